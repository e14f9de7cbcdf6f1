/*
 * Turns the league's pitchers into fixed-width text lines, then shows them a page at a time or
 * prints them. The screen and the printout both take their lines from pitching_list_lines, so both
 * follow one order and one layout. The captions, the figures of a line and the width check all
 * walk the same table of columns, so a column is added, moved or widened there and nowhere else.
 * The screen loop builds its lines once on entry and redraws the current page after each key.
 */
#include "reports/pitching_list.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr std::size_t name_width = 13;
constexpr std::string_view name_captions = "LAST NAME    FI TM";  // the name, a blank, FI, a blank, TM

// A lambda without captures converts to the plain function pointer held here, so the whole table
// can be constexpr and its widths can be added up at compile time.
struct FigureColumn {
    std::string_view caption;
    std::size_t width;  // the blanks before the figure included, one of which always stays
    std::string (*text)(const PitchingSeason& s);
};

std::string count(int value) { return std::to_string(value); }

// The season's figures in the order of the list's columns.
constexpr std::array<FigureColumn, 15> figure_columns = {{
    {"G", 3, [](const PitchingSeason& s) { return count(s.games); }},
    {"GS", 3, [](const PitchingSeason& s) { return count(s.starts); }},
    {"W", 3, [](const PitchingSeason& s) { return count(s.wins); }},
    {"L", 3, [](const PitchingSeason& s) { return count(s.losses); }},
    {"SV", 3, [](const PitchingSeason& s) { return count(s.saves); }},
    {"IP", 6, [](const PitchingSeason& s) { return innings_text(s.figures.outs); }},
    {"H", 4, [](const PitchingSeason& s) { return count(s.figures.hits); }},
    {"R", 4, [](const PitchingSeason& s) { return count(s.figures.runs); }},
    {"ER", 4, [](const PitchingSeason& s) { return count(s.figures.earned_runs); }},
    {"BB", 4, [](const PitchingSeason& s) { return count(s.figures.walks); }},
    {"SO", 4, [](const PitchingSeason& s) { return count(s.figures.strikeouts); }},
    {"HR", 3, [](const PitchingSeason& s) { return count(s.figures.home_runs); }},
    {"ERA", 6, [](const PitchingSeason& s) { return era_text(s.figures); }},
    {"WHIP", 5, [](const PitchingSeason& s) { return whip_text(s.figures); }},
    {"SO/9", 5, [](const PitchingSeason& s) { return strikeouts_per_nine_text(s.figures); }},
}};

// The name part takes 18 columns and the fifteen figures 60, which makes 78. Widening one figure
// means taking the same number of columns from another, or the check below stops the build.
constexpr std::size_t line_width() {
    std::size_t width = name_captions.size();
    for (const FigureColumn& c : figure_columns) width += c.width;
    return width;
}
static_assert(line_width() == 78, "a pitcher's line fills columns 2 to 79 of the screen");

constexpr int first_line_row = 4;
constexpr int page_row = 23, page_column = 67;
constexpr std::size_t page_width = 12;

// Pages count from 0 here and from 1 in the text shown. An empty list gets its message in place of
// the lines and leaves before the page arithmetic.
void draw_page(Ctx& ctx, const std::vector<std::string>& lines, std::size_t page, std::size_t pages) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::pitching);
    if (lines.empty()) {
        show_message(ctx, first_line_row, "No pitching lines in the league yet.");
        return;
    }
    const std::size_t first = page * pitching_lines_per_page;
    const std::size_t last = std::min(first + pitching_lines_per_page, lines.size());
    for (std::size_t i = first; i < last; ++i)
        write_at(ctx, first_line_row + static_cast<int>(i - first), 2, colours::resting, lines[i]);
    // A list that fits on one page carries no page number. Right-aligning in a fixed width keeps
    // the end of the text in column 78 however many digits it has.
    if (pages > 1)
        write_at(ctx, page_row, page_column, colours::resting,
                 right_aligned("page " + std::to_string(page + 1) + "/" + std::to_string(pages), page_width));
    ctx.io.console.set_colour(colours::resting);
}

// The single blank before the rules and the captions matches the one print_pitching_list puts
// before each pitcher's line, which keeps the figures under their captions on paper.
void print_pitching_header(Ctx& ctx) {
    print_blank_lines(ctx, 3, step::pitching_top_blanks);
    print_centred(ctx, "Pitching: " + trim_right(ctx.league.league_name));
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, "", step::pitching_gap);
    print_line(ctx, " " + printed_rule, step::pitching_rule_above);
    print_line(ctx, " " + pitching_captions(), step::pitching_columns);
    print_line(ctx, " " + printed_rule, step::pitching_rule_below);
    print_line(ctx, "", step::pitching_head_end);
}

enum class Action { page_up, page_down, print, back, none };

// Any key without a meaning here becomes none, which the loop answers with the bell.
Action action_of(const Key& k) {
    if (k == extended_key(key::scan_page_up)) return Action::page_up;
    if (k == extended_key(key::scan_page_down)) return Action::page_down;
    if (k == "P" || k == "p") return Action::print;
    if (k == key::esc) return Action::back;
    return Action::none;
}

}  // namespace

std::string pitching_captions() {
    std::string line(name_captions);
    for (const FigureColumn& c : figure_columns) line += right_aligned(std::string(c.caption), c.width);
    return line;
}

// The name, initial and team come from the player record, the figures from the pitcher's own
// season. The slot indexes the players directly, so the pitcher must have been taken from this
// same league.
std::string pitcher_line(const League& league, const Pitcher& pitcher) {
    const PlayerRecord& record = league.players[static_cast<std::size_t>(pitcher.slot)];
    // 13 + 1 + 1 + 1 + 2 columns make the 18 of name_captions; a change to one needs the same
    // change to the other, or the figures slide away from their captions.
    std::string line = blank_filled(trim_right(column_text(record, Col::last_name)), name_width) + " " +
                       blank_filled(column_text(record, Col::initial), 1) + " " +
                       blank_filled(column_text(record, Col::team), 2);
    for (const FigureColumn& c : figure_columns) line += column_cell(c.text(pitcher.season), c.width);
    return line;
}

// The single flag is enough because the order puts the qualified first. With everyone qualified
// the heading never appears, and with nobody qualified it is the first line. It counts as a line
// of the page like any other.
std::vector<std::string> pitching_list_lines(const League& league) {
    std::vector<std::string> lines;
    bool heading_written = false;
    for (const Pitcher& p : pitching_list_order(league_pitchers(league))) {
        if (!p.qualified && !heading_written) {
            lines.push_back(blank_filled(not_qualified_heading, line_width()));
            heading_written = true;
        }
        lines.push_back(pitcher_line(league, p));
    }
    return lines;
}

void run_pitching_list(Ctx& ctx) {
    const std::vector<std::string> lines = pitching_list_lines(ctx.league);
    const std::size_t per_page = pitching_lines_per_page;
    // Rounds up: 18 lines give 1 page and 19 give 2. An empty list still counts as one page,
    // because pages - 1 below is unsigned and would wrap at zero.
    const std::size_t pages = std::max<std::size_t>(1, (lines.size() + per_page - 1) / per_page);
    std::size_t page = 0;
    for (;;) {
        draw_page(ctx, lines, page, pages);
        switch (action_of(ctx.io.keyboard.wait())) {
            // The page number is unsigned, so it is tested before one is taken off; on the first
            // page PgUp just draws that page again.
            case Action::page_up: page = page > 0 ? page - 1 : 0; break;
            case Action::page_down: page = std::min(page + 1, pages - 1); break;
            case Action::print:
                // If the printout is abandoned, the exception passes through this loop and ends
                // the screen, so the notice below appears only after a printout that went through.
                print_pitching_list(ctx);
                notify(ctx, message_row, "Printout Complete. Strike any key.");
                break;
            case Action::back: return;
            case Action::none: ctx.io.speaker.bell(); break;
        }
    }
}

void print_pitching_list(Ctx& ctx) {
    const std::vector<std::string> lines = pitching_list_lines(ctx.league);
    begin_printout(ctx, "pitching-list");
    print_pitching_header(ctx);
    if (lines.empty()) print_line(ctx, " No pitching lines in the league yet.", step::pitching_line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        print_line(ctx, " " + trim_right(lines[i]), step::pitching_line);
        // The page breaks only when more lines follow: 45 lines stay on one page, while 46 bring a
        // form feed and a new header after the 45th. Without the second test a full last page
        // would be followed by a page with a header alone.
        if ((i + 1) % printed_page_lines == 0 && i + 1 < lines.size()) {
            print_form_feed(ctx, step::pitching_page_end);
            print_pitching_header(ctx);
        }
    }
    print_form_feed(ctx, step::pitching_end);
    end_printout(ctx, step::pitching_printout_end);
}

}  // namespace dugout
