/*
 * Picks the leaders of a season table under a given rule and sets them out as lines for print.
 * season_leader_lines fetches a table's rows once, hands them to season_leaders for every rule of
 * that table, and turns the pointers it gets back into numbered lines. Those pointers lead into
 * the row vector, so the vector has to outlive the board. print_season_leaders passes the finished
 * lines to the page printer of the season screen.
 */
#include "season/season_leaders.h"

#include <algorithm>

#include "common/numbers.h"
#include "league/league.h"
#include "league/league_settings.h"
#include "league/record_layout.h"
#include "reports/print_lines.h"
#include "season/season_screen.h"

namespace dugout {
namespace {

constexpr std::size_t name_width = 13, team_width = 21, figure_width = 7;

// Text wider than the column comes back whole and pushes the line out; the season table's own
// right_aligned puts asterisks instead.
std::string right_aligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::vector<const SeasonRow*> season_leaders(const std::vector<SeasonRow>& rows, const SeasonLeaderRule& rule) {
    const bool lower_first = season_columns(rule.table)[rule.figure].lower_first;
    // Equal figures: the one with more behind it first.
    const std::size_t weight =
        rule.table == SeasonTable::batting ? static_cast<std::size_t>(Bat::PA) : static_cast<std::size_t>(Pit::IP);
    std::vector<const SeasonRow*> board;
    for (const SeasonRow& r : rows) {
        const Figure& f = r.figures[rule.figure];
        // A rate takes the qualified rows. A count takes figures of 1 or more, so 0 over 1 stays
        // out.
        if (has_value(f) && (rule.rate ? r.qualified : f.numerator >= f.denominator)) board.push_back(&r);
    }
    // When a is below b, a goes first just if the lowest leads: an ERA of 2.10 stands before 3.00,
    // but 20 home runs stand behind 30.
    std::sort(board.begin(), board.end(), [&](const SeasonRow* a, const SeasonRow* b) {
        const Figure &fa = a->figures[rule.figure], &fb = b->figures[rule.figure];
        if (figure_below(fa, fb)) return lower_first;
        if (figure_below(fb, fa)) return !lower_first;
        if (a->figures[weight].numerator != b->figures[weight].numerator)
            return a->figures[weight].numerator > b->figures[weight].numerator;
        // std::sort does not keep the order of equal elements, so the record number settles it.
        return a->record < b->record;
    });
    std::size_t keep = std::min(board.size(), season_leaders_shown);
    // Ties with the last one kept are judged by the printed text. With hits of 50, 48, 47, 45, 44,
    // 44, 40, keep goes from 5 to 6 and stops at the 40. The test for keep above 0 shields
    // text(keep - 1) on an empty board.
    auto text = [&](std::size_t i) { return figure_text(board[i]->figures[rule.figure]); };
    while (keep > 0 && keep < board.size() && text(keep) == text(keep - 1)) ++keep;
    board.resize(keep);
    return board;
}

std::string leader_note(const League& league, const SeasonLeaderRule& rule) {
    if (!rule.rate) return "at least 1";
    if (rule.table == SeasonTable::batting)
        return "at least " + hundredths_text(league.settings.batting_qualifier_hundredths) +
               " plate appearances per team game";
    return "at least " + hundredths_text(league.settings.pitching_qualifier_hundredths) + " innings per team game";
}

std::vector<std::string> season_leader_lines(const League& league) {
    std::vector<std::string> lines;
    for (SeasonTable table : {SeasonTable::batting, SeasonTable::pitching}) {
        const std::vector<SeasonRow> rows = season_rows(league, table);
        if (rows.empty()) continue;
        for (const SeasonLeaderRule& rule : season_leader_rules) {
            if (rule.table != table) continue;
            const SeasonColumn& column = season_columns(table)[rule.figure];
            if (!lines.empty()) lines.emplace_back();
            lines.push_back(std::string(rule.title) + " (" + std::string(column.caption) + "), " +
                            leader_note(league, rule));
            const auto board = season_leaders(rows, rule);
            if (board.empty()) lines.emplace_back("   Nobody qualifies yet.");
            int place = 0;
            for (std::size_t i = 0; i < board.size(); ++i) {
                const std::string text = figure_text(board[i]->figures[rule.figure]);
                // Equal printed figures share a place, and the next place counts those before it:
                // 30, 28, 28, 25 get 1, 2, 2, 4.
                if (i == 0 || text != figure_text(board[i - 1]->figures[rule.figure])) place = static_cast<int>(i) + 1;
                const PlayerRecord& record = league.players[static_cast<std::size_t>(board[i]->slot)];
                lines.push_back(right_aligned(std::to_string(place), 4) + "  " +
                                blank_filled(trim_right(column_text(record, Col::last_name)), name_width) + " " +
                                blank_filled(column_text(record, Col::initial), 1) + "  " +
                                blank_filled(trim_right(team_name(league, board[i]->team)), team_width) +
                                right_aligned(text, figure_width));
            }
        }
    }
    return lines;
}

void print_season_leaders(Ctx& ctx) {
    const std::vector<std::string> lines = season_leader_lines(ctx.league);
    if (lines.empty()) return;
    print_season_pages(ctx, "season-leaders", {"Leaders: " + trim_right(ctx.league.league_name)}, "", lines);
}

}  // namespace dugout
