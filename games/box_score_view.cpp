/*
 * Breaks a stored game's box score into rows that fit the frame and lets the user scroll, print or
 * leave it. The text is built once, before the key loop, and held in a BoxView with the index of
 * the first line shown. Each key changes that index or prints, and the whole screen is then drawn
 * again from the BoxView. The index stays between 0 and last_top, so the drawing code can count on
 * it.
 */
#include "games/box_score_view.h"

#include <algorithm>
#include <string_view>

#include "common/date.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "games/box_score_printout.h"
#include "games/key_map.h"
#include "league/league.h"
#include "platform/cp437.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int heading_row = 2, date_row = 3, help_row = 23;
constexpr int place_column = 60;  // "lines 18-34 of 43", right-aligned to column 78
constexpr std::size_t place_width = 19;
constexpr std::string_view continued = "  ";
constexpr std::string_view no_lines = "No line of this game in the log: only its score.";

enum class Action { line_up, line_down, page_up, page_down, first, last, print, back, none };

const KeyAction<Action> view_keys[] = {
    {key::up, Action::line_up},
    {key::down, Action::line_down},
    {extended_key(key::scan_page_up), Action::page_up},
    {extended_key(key::scan_page_down), Action::page_down},
    {key::home, Action::first},
    {key::end, Action::last},
    {"P", Action::print},
    {key::esc, Action::back},
    {"M", Action::back},
};

// A team's part holds a head and its totals whether or not it has a line.
bool without_lines(const BoxScoreText::Team& team) { return team.batting.size() <= 2 && team.pitching.empty(); }

// One line as rows no wider than the width (more than the lead of two).
void add_fitted(std::vector<std::string>& out, std::string line, std::size_t width) {
    std::string_view lead;
    while (lead.size() + line.size() > width) {
        // The inner min keeps the unsigned subtraction from wrapping, and the room of at least 1
        // means each turn takes something off the line, so the loop ends.
        const std::size_t room = std::max<std::size_t>(width - std::min(width, lead.size()), 1);
        // A blank at index `room` itself counts, since the row then holds exactly `room`
        // characters. With width 10, "SMITH doubled twice" gives "SMITH", "  doubled" and "
        // twice": the first row has room for 10, the later ones for 8.
        std::size_t cut = line.rfind(' ', room);
        // No blank after a word: the word is cut where the row ends.
        if (cut == std::string::npos || line.find_first_not_of(' ') >= cut) cut = room;
        std::string row = std::string(lead) + line.substr(0, cut);
        row.erase(row.find_last_not_of(' ') + 1);
        out.push_back(std::move(row));
        // The blanks at the break are dropped, so the next row starts with a word right after its
        // lead. When only blanks were left, the line is finished and no empty row is added.
        const std::size_t next = line.find_first_not_of(' ', cut);
        line = next == std::string::npos ? "" : line.substr(next);
        lead = continued;
        if (line.empty()) return;
    }
    out.push_back(std::string(lead) + line);
}

struct BoxView {
    std::string heading, date;
    std::vector<std::string> lines;
    std::size_t top = 0;  // the first line shown
};

// The largest first line that still fills the screen: 43 lines on 17 rows give 26. It is 0 when
// all the lines fit.
std::size_t last_top(const BoxView& v) {
    const auto rows = static_cast<std::size_t>(box_view_rows);
    return v.lines.size() > rows ? v.lines.size() - rows : 0;
}

// Signed arithmetic, because a page up from near the top goes below zero and would wrap in
// std::size_t. With 43 lines, a page down from 17 gives 34 and is held at 26, so the last
// screenful stays full.
void move(BoxView& v, long long by) {
    const long long top = static_cast<long long>(v.top) + by;
    v.top = static_cast<std::size_t>(std::clamp(top, 0LL, static_cast<long long>(last_top(v))));
}

// Where the lines shown stand among them all, when they are not all shown.
std::string place_of(const BoxView& v) {
    if (v.lines.size() <= static_cast<std::size_t>(box_view_rows)) return "";
    const std::size_t last = std::min(v.top + box_view_rows, v.lines.size());
    return "lines " + std::to_string(v.top + 1) + "-" + std::to_string(last) + " of " + std::to_string(v.lines.size());
}

void draw(Ctx& ctx, const BoxView& v) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::boxview);
    ctx.io.console.set_colour(colours::bright);
    show_message(ctx, heading_row, v.heading);
    ctx.io.console.set_colour(colours::bright);
    show_message(ctx, date_row, v.date);
    write_at(ctx, date_row, place_column, colours::resting, right_aligned(place_of(v), place_width));
    for (int r = 0; r < box_view_rows; ++r) {
        // Rows past the last line are written as blanks across the full width.
        const std::size_t i = v.top + static_cast<std::size_t>(r);
        write_at(ctx, box_view_first_row + r, box_view_column, colours::resting,
                 blank_filled(i < v.lines.size() ? v.lines[i] : "", box_view_width));
    }
    ctx.io.console.set_colour(colours::resting);
}

}  // namespace

std::vector<std::string> box_view_lines(const BoxScoreText& box, std::size_t width) {
    std::vector<std::string> text = box_score_lines(box);
    // Both teams must be without lines for the short form; one team's lines alone are enough to
    // show the full box score.
    if (without_lines(box.visitors) && without_lines(box.home)) {
        text = box.line_score;
        text.emplace_back();
        text.emplace_back(no_lines);
    }
    // Converted to code page 437 before fitting, so that one byte is one column. In UTF-8 an
    // accented letter takes several bytes, which would spoil the width and could be cut in two.
    std::vector<std::string> out;
    for (const std::string& line : text) add_fitted(out, utf8_to_cp437(line), width);
    return out;
}

void show_box_score(Ctx& ctx, const GameResult& game) {
    // The heading is already in the league file's bytes and goes in unconverted, unlike the lines.
    BoxView v{box_score_heading(ctx.league, game), clock_date(game.date),
              box_view_lines(stored_box_score_text(ctx.league, game))};
    const auto page = static_cast<long long>(box_view_rows);
    for (;;) {
        draw(ctx, v);
        switch (action_of<Action>(view_keys, ctx.io.keyboard.wait(), Action::none)) {
            case Action::line_up: move(v, -1); break;
            case Action::line_down: move(v, 1); break;
            case Action::page_up: move(v, -page); break;
            case Action::page_down: move(v, page); break;
            case Action::first: v.top = 0; break;
            case Action::last: v.top = last_top(v); break;
            case Action::print:
                print_box_score(ctx, game);
                notify(ctx, help_row, "Printout Complete. Strike any key.");
                break;
            case Action::back: return;
            case Action::none: ctx.io.speaker.bell(); break;
        }
    }
}

}  // namespace dugout
