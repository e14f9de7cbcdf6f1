#include "reports/results_printout.h"

#include <cstdio>
#include <vector>

#include "common/numbers.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/league.h"
#include "reports/number_mask.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"

namespace dugout {
namespace {

// A table of the printout: its captions and its lines, each without the
// margin of one blank every printed line has.
struct PrintedTable {
    std::string captions;
    std::vector<std::string> lines;
    std::string empty;  // the line printed when there is none
};

std::string formatted(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

constexpr const char* standings_format = "%-24s%5s%5s%5s%5s%7s%7s%6s%6s  %s";
constexpr const char* results_format = "%6s  %-10s  %-24s%3s  %-24s%3s";

// "01 RIVERSIDE RAMS        ": the number and the name as the team file holds them.
std::string team_label(const League& league, int team) {
    const std::string name = team >= 1 && team <= league.team_count ? league.teams[static_cast<std::size_t>(team)] : "";
    return mask_text(team, "## ") + blank_filled(trim_right(name), 21);
}

PrintedTable standings_table(const League& league) {
    PrintedTable table{
        formatted(standings_format, "TM TEAM", "G", "W", "L", "T", "PCT", "GB", "RS", "RA", "STRK"), {}, "No teams."};
    const std::vector<Standing> rows = league_standings(league);
    for (const Standing& s : rows) {
        const auto n = [](int v) { return std::to_string(v); };
        table.lines.push_back(formatted(standings_format, team_label(league, s.team).c_str(), n(s.games).c_str(),
                                        n(s.wins).c_str(), n(s.losses).c_str(), n(s.ties).c_str(),
                                        percentage_text(s).c_str(), games_behind_text(rows.front(), s).c_str(),
                                        n(s.runs_scored).c_str(), n(s.runs_allowed).c_str(), streak_text(s).c_str()));
    }
    return table;
}

PrintedTable results_table(const League& league) {
    PrintedTable table{formatted(results_format, "GAME", "DATE", "VISITORS", "R", "HOME", "R"), {}, "No games yet."};
    for (const GameResult* r : games_that_stand(league.results))
        table.lines.push_back(formatted(results_format, std::to_string(r->game).c_str(), clock_date(r->date).c_str(),
                                        team_label(league, r->visitors).c_str(),
                                        std::to_string(r->visitors_runs).c_str(), team_label(league, r->home).c_str(),
                                        std::to_string(r->home_runs).c_str()));
    return table;
}

void print_captions(Ctx& ctx, const PrintedTable& table) {
    print_line(ctx, " " + printed_rule, step::results_rule_above);
    print_line(ctx, " " + table.captions, step::results_columns);
    print_line(ctx, " " + printed_rule, step::results_rule_below);
    print_line(ctx, "", step::results_head_end);
}

void print_page_head(Ctx& ctx, const PrintedTable& table) {
    print_blank_lines(ctx, 3, step::results_top_blanks);
    print_centred(ctx, standings_and_results_title(ctx));
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, "", step::results_gap);
    print_captions(ctx, table);
}

// The lines of the tables, 45 to a page. A table after the first starts
// under its captions on the same page when they and one line still fit,
// on the next page otherwise; every page's head has the captions of the
// table it goes on with.
class Pages {
public:
    explicit Pages(Ctx& ctx) : ctx_(ctx) {}

    void print(const PrintedTable& table) {
        const std::vector<std::string> lines = table.lines.empty() ? std::vector{table.empty} : table.lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!open_ || used_ >= printed_page_lines || (i == 0 && used_ + captions_lines + 1 > printed_page_lines)) {
                new_page(table);
            } else if (i == 0) {
                print_line(ctx_, "", step::results_gap);
                print_captions(ctx_, table);
                used_ += captions_lines;
            }
            print_line(ctx_, " " + lines[i], step::results_line);
            ++used_;
        }
    }

private:
    static constexpr int captions_lines = 5;  // a blank line, the captions between rules, a blank line

    void new_page(const PrintedTable& table) {
        if (open_) print_form_feed(ctx_, step::results_page_end);
        print_page_head(ctx_, table);
        open_ = true;
        used_ = 0;
    }

    Ctx& ctx_;
    bool open_ = false;
    int used_ = 0;
};

}  // namespace

std::string standings_and_results_title(const Ctx& ctx) {
    return "Standings and Results: " + trim_right(ctx.league.league_name);
}

void print_standings_and_results(Ctx& ctx) {
    begin_printout(ctx, results_printout_title);
    Pages pages(ctx);
    pages.print(standings_table(ctx.league));
    pages.print(results_table(ctx.league));
    print_form_feed(ctx, step::results_end);
    end_printout(ctx, step::results_printout_end);
}

}  // namespace dugout
