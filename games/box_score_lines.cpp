/*
 * Supports the typing of a team's batting lines and of the line score, keeping no state between
 * calls. A new line comes from offered_line, and offered_start then picks its first field still to
 * be typed. The figure fields carry the line's state: a blank one means the line has not ended,
 * which is why fill_rest writes zeros and done_after looks for blanks. For the line score,
 * line_score_refusal combines innings_played and line_score_runs and reports the first thing that
 * does not fit, so a second fault shows only after the first is mended.
 */
#include "games/box_score_lines.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "league/league.h"

namespace dugout {
namespace {

// Parts are compared with these as exact text, so "ss" in small letters or "CF - LF" with inner
// blanks names no position.
constexpr std::array<std::string_view, 22> positions = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                        "9",  "P",  "C",  "1B", "2B", "3B", "SS", "LF",
                                                        "CF", "RF", "DH", "PH", "PR", "EH"};

bool blank(std::string_view text) { return trim_right(text).empty(); }

std::string trimmed(std::string_view text) {
    std::string t = trim_right(text);
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
}

}  // namespace

bool is_position(std::string_view text) {
    const std::string t = trimmed(text);
    if (t.empty()) return true;
    std::size_t from = 0;
    for (;;) {
        const std::size_t dash = t.find('-', from);
        // For "CF-LF" the first dash is at 2, giving "CF"; the next search from 3 finds none, and
        // a count of npos takes the rest, "LF".
        const std::string_view part = std::string_view(t).substr(from, dash == std::string::npos ? dash : dash - from);
        if (std::find(positions.begin(), positions.end(), part) == positions.end()) return false;
        if (dash == std::string::npos) return true;
        // After a trailing dash, as in "CF-", from equals the size; the next part is then empty,
        // is not in the table, and the text is refused.
        from = dash + 1;
    }
}

BoxLine offered_line(const League& league, const std::vector<int>& roster, const std::vector<BoxLine>& lines) {
    auto has_line = [&](int number) {
        return std::any_of(lines.begin(), lines.end(), [&](const BoxLine& l) { return l.record == number; });
    };
    std::size_t from = 0;
    if (!lines.empty()) {
        // If the last line's player is not in the roster, from stays 0 and the search starts at
        // the top.
        const auto last = std::find(roster.begin(), roster.end(), lines.back().record);
        if (last != roster.end()) from = static_cast<std::size_t>(last - roster.begin()) + 1;
    }
    // 0 stands for no player here, so no roster entry may be numbered 0.
    int offered = 0;
    for (std::size_t n = 0; n < roster.size() && offered == 0; ++n) {
        const int number = roster[(from + n) % roster.size()];
        if (!has_line(number)) offered = number;
    }
    BoxLine line = blank_line(offered, &league);
    line.offered = true;
    if (!lines.empty()) {
        const float order = text_number(lines.back().cells[line_order_field]);
        // After place 3 comes " 4"; after the last batting place the cell stays as blank_line made
        // it, not starting again at 1.
        if (order >= 1 && order < static_cast<float>(league.settings.box_batting_places))
            line.cells[line_order_field] = right_aligned(std::to_string(static_cast<int>(order) + 1), 2);
    }
    return line;
}

int offered_start(const BoxLine& line) {
    if (line.record == 0) return line_player_field;
    return blank(line.cells[line_order_field]) ? line_order_field : line_position_field;
}

void fill_rest(FieldValues& cells) {
    for (int k = first_figure_field; k <= box_column_count; ++k) {
        std::string& cell = cells[static_cast<std::size_t>(k)];
        if (blank(cell)) cell = " 0";
    }
}

bool done_after(const FieldValues& cells, int field) {
    if (field < first_figure_field) return false;
    for (int k = first_figure_field; k <= box_column_count; ++k) {
        const std::string& cell = cells[static_cast<std::size_t>(k)];
        // One blank figure anywhere, even before the field, means the line has not been ended.
        if (blank(cell)) return false;  // not ended yet: typing goes on field by field
        if (k > field && text_number(cell) != 0) return false;
    }
    return true;
}

float team_sum(const std::vector<BoxLine>& lines, std::string_view caption) {
    float sum = 0;
    for (const BoxLine& line : lines) sum += line_figure(line.cells, caption);
    return sum;
}

bool has_line_score(const BoxScore& box) {
    for (const auto& side : box.innings)
        for (const std::string& inning : side)
            if (!blank(inning)) return true;
    return false;
}

int innings_played(const BoxScore& box) {
    // Starting from the regulation innings keeps a short line score at full length. An entry at
    // index 10 makes it 11 innings, even if index 9 is blank on both sides.
    int last = box.regulation_innings;
    for (const auto& side : box.innings)
        for (std::size_t i = 0; i < side.size(); ++i)
            if (!blank(side[i])) last = std::max(last, static_cast<int>(i) + 1);
    return last;
}

std::optional<std::string> inning_problem(std::string_view value, bool home) {
    const std::string t = trimmed(value);
    if (t.empty() || (home && t == "X")) return std::nullopt;
    // Digits only, so "-1" and "1.5" are refused along with letters; a small "x" is refused for
    // the home team too.
    if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::string(home ? "An inning's runs are a number, or X for a half not played. Please re-enter."
                            : "An inning's runs are a number. Please re-enter.");
}

int line_score_runs(const BoxScore& box, int side) {
    int runs = 0;
    for (const std::string& inning : box.innings[static_cast<std::size_t>(side)])
        runs += static_cast<int>(text_number(trimmed(inning) == "X" ? "" : inning));
    return runs;
}

std::optional<LineScoreRefusal> line_score_refusal(const League& league, const BoxScore& box) {
    if (!has_line_score(box)) return std::nullopt;
    const int played = innings_played(box);
    const auto& home = box.innings[1];
    // Stops short of the last inning played: with 9 played, an X in the ninth passes, while one in
    // the eighth is refused with inning 8 and field 0.
    for (int i = 0; i < played - 1; ++i)
        if (trimmed(home[static_cast<std::size_t>(i)]) == "X")
            return LineScoreRefusal{"Only the home team's last inning can be X. Please re-enter.", 0, i + 1};
    const int teams[] = {box.visitors, box.home}, runs[] = {box.visitors_runs, box.home_runs};
    const int runs_fields[] = {visitors_runs_field, home_runs_field};
    for (int side = 0; side < 2; ++side) {
        const int sum = line_score_runs(box, side);
        if (sum != runs[side])
            return LineScoreRefusal{"The " + team_name(league, teams[side]) + "' line score adds up to " +
                                        std::to_string(sum) + ", their RUNS are " + std::to_string(runs[side]) +
                                        ". Please re-enter.",
                                    runs_fields[side]};
    }
    return std::nullopt;
}

}  // namespace dugout
