/*
 * Sets one game's box score as lines of fixed-width text: the line score, then for each team a
 * batting table, notes and a pitching table. box_score_side picks a team's rows out of the league,
 * box_score_text turns two such sides and the result into blocks of lines, and box_score_lines
 * joins the blocks into one list. Cells are measured in UTF-8 characters, not bytes, so accented
 * names keep the columns straight. The sides only point at the league's rows, which must stay in
 * place until the text is made.
 */
#include "reports/box_score_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "stats/pitching.h"
#include "stats/player_totals.h"

namespace dugout {
namespace {

// The widths of the columns, in characters: a name and its position, and
// every figure's cell.
constexpr std::size_t name_width = 20, position_width = 6, cell_width = 4;

// The characters of a UTF-8 text: every byte that starts one.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cut to `width` characters (never inside one) or filled with blanks to it.
std::string left_cell(std::string_view text, std::size_t width) {
    // Bytes of the form 10xxxxxx continue a character, the others start one. The loop stops only
    // at a starting byte, so the last character that fits keeps all its bytes; shown never passes
    // width, so the padding cannot go below zero.
    std::string cell;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && shown == width) break;
        if (starts) ++shown;
        cell += text[i];
    }
    return cell + std::string(width - shown, ' ');
}

// Without the blanks an empty last cell leaves.
std::string trimmed(std::string line) {
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // goes.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Never cuts: text that fills the cell or more gets one blank in front and widens the line, so
// figures do not run together. In 4 characters "12" becomes "  12" and "1234" becomes " 1234".
std::string right_cell(std::string_view text, std::size_t width = cell_width) {
    const std::size_t n = characters(text);
    return n >= width ? " " + std::string(text) : std::string(width - n, ' ') + std::string(text);
}

// A figure as a whole number, or with hundredths when a damaged file gave a fraction.
std::string figure_text(double value) {
    // The bound keeps the cast within the range of long long. 3 gives "3" and 2.5 gives "2.50"; a
    // NaN, unequal to itself, takes the second way too.
    if (value == std::floor(value) && std::fabs(value) < 1e9) return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string name_of(const GameLogRow& row) {
    return row.initial.empty() ? row.last_name : row.last_name + ", " + row.initial;
}

// A batting column: its caption and a line's figure (absent where not typed).
struct BattingColumn {
    std::string_view caption;
    std::optional<float> (*value)(const GameLogRow&);
};
// The index is a template argument so that each column is a plain function pointer, which the
// constexpr tables can hold.
template <std::size_t I>
std::optional<float> figure_of(const GameLogRow& row) {
    return row.figures[I];
}
template <std::size_t I>
std::optional<float> box_of(const GameLogRow& row) {
    return row.box[I];
}
std::optional<float> assists(const GameLogRow& row) { return assists_of(row); }

constexpr std::array<BattingColumn, 9> batting_columns = {{
    {"AB", figure_of<figure::at_bats>},
    {"R", box_of<box_figure::runs>},
    {"H", figure_of<figure::hits>},
    {"RBI", box_of<box_figure::runs_batted_in>},
    {"BB", figure_of<figure::walks>},
    {"SO", figure_of<figure::strikeouts>},
    {"PO", figure_of<figure::putouts>},
    {"A", assists},
    {"E", figure_of<figure::errors>},
}};

// Expects the lines in batting order, since a substitute is known only by having the same place as
// the line just before. Orders 1, 2, 2, 3 indent the third line by two blanks, which count towards
// its 20 characters of name.
std::vector<std::string> batting_of(const std::string& team, const std::vector<const GameLogRow*>& lines) {
    std::string head = left_cell(team, name_width) + std::string(position_width, ' ');
    for (const BattingColumn& c : batting_columns) head += right_cell(c.caption);
    std::vector<std::string> out{head};
    std::array<double, batting_columns.size()> totals{};
    // Tells a column that adds up to 0 from one in which no line had a figure; the second stays
    // blank in the totals.
    std::array<bool, batting_columns.size()> typed{};
    std::optional<int> last_order;
    bool first = true;
    for (const GameLogRow* row : lines) {
        // A later line of the same place is the player who came in for it.
        const bool substitute = !first && row->order && row->order == last_order;
        first = false;
        last_order = row->order;
        std::string line =
            left_cell((substitute ? "  " : "") + name_of(*row), name_width) + left_cell(row->position, position_width);
        for (std::size_t k = 0; k < batting_columns.size(); ++k) {
            const std::optional<float> value = batting_columns[k].value(*row);
            if (value) {
                totals[k] += *value;
                typed[k] = true;
            }
            line += right_cell(value ? figure_text(*value) : "");
        }
        out.push_back(trimmed(line));
    }
    std::string total = left_cell("Totals", name_width + position_width);
    for (std::size_t k = 0; k < batting_columns.size(); ++k)
        total += right_cell(typed[k] ? figure_text(totals[k]) : "");
    out.push_back(trimmed(total));
    return out;
}

// A kind of the notes: its caption and a line's count of it.
struct NoteKind {
    std::string_view caption;
    std::optional<float> (*value)(const GameLogRow&);
};
constexpr std::array<NoteKind, 8> note_kinds = {{
    {"2B", figure_of<figure::doubles>},
    {"3B", figure_of<figure::triples>},
    {"HR", figure_of<figure::home_runs>},
    {"SB", box_of<box_figure::stolen_bases>},
    {"CS", box_of<box_figure::caught_stealing>},
    {"SF", box_of<box_figure::sacrifice_flies>},
    {"SH", box_of<box_figure::sacrifice_hits>},
    {"HBP", box_of<box_figure::hit_by_pitch>},
}};

// The name cell gives up two characters to the wider IP cell, 24 + 6 against 26 + 4, so the later
// columns line up with those of the batting table. No pitchers gives no lines at all, not even the
// captions, and box_score_lines then leaves the block out.
std::vector<std::string> pitching_of(const std::string& team, const std::vector<const PitchingRow*>& pitchers) {
    if (pitchers.empty()) return {};
    constexpr std::array<std::string_view, 9> captions = {"IP", "H", "R", "ER", "BB", "SO", "HR", "BF", "NP"};
    std::string head = left_cell(team, name_width + position_width - 2);
    for (std::string_view c : captions) head += right_cell(c, c == "IP" ? 6 : cell_width);
    std::vector<std::string> out{head};
    for (const PitchingRow* p : pitchers) {
        const PitchingFigures& f = p->figures;
        const std::string_view decision = decision_text(p->decision);
        std::string name = p->initial.empty() ? p->last_name : p->last_name + ", " + p->initial;
        if (!decision.empty()) name += " (" + std::string(decision) + ")";
        std::string line = left_cell(name, name_width + position_width - 2) + right_cell(innings_text(f.outs), 6);
        for (int v : {f.hits, f.runs, f.earned_runs, f.walks, f.strikeouts, f.home_runs})
            line += right_cell(std::to_string(v));
        for (const std::optional<int>& v : {p->batters_faced, p->pitches})
            line += right_cell(v ? std::to_string(*v) : "");
        out.push_back(trimmed(line));
    }
    return out;
}

double sum_of(const std::vector<const GameLogRow*>& lines, std::size_t figure_index) {
    double sum = 0;
    for (const GameLogRow* row : lines) sum += row->figures[figure_index];
    return sum;
}

std::vector<std::string> line_score_of(const GameResult& result, const BoxScoreSide& visitors,
                                       const BoxScoreSide& home) {
    // The longer score sets the number of columns, so both rows stay aligned. With 9 innings for
    // the visitors and 8 for the home team, the ninth home cell is an X, as is an inning held
    // without a value.
    const std::size_t innings = std::max(result.visitors_innings.size(), result.home_innings.size());
    auto row = [&](const std::string& name, const LineScore& score, int runs, const BoxScoreSide& side) {
        std::string line = left_cell(name, name_width);
        for (std::size_t i = 0; i < innings; ++i) {
            const std::optional<int> inning = i < score.size() ? score[i] : std::optional<int>();
            line += right_cell(inning ? std::to_string(*inning) : "X", 3);
        }
        // A team without a line in the log has no known hits or errors: blank, not 0.
        const auto sum_cell = [&](std::size_t figure) {
            return right_cell(side.lines.empty() ? "" : figure_text(sum_of(side.lines, figure)));
        };
        return line + "  " + right_cell(std::to_string(runs)) + sum_cell(figure::hits) + sum_cell(figure::errors);
    };
    std::string head(name_width, ' ');
    for (std::size_t i = 0; i < innings; ++i) head += right_cell(std::to_string(i + 1), 3);
    head += "  " + right_cell("R") + right_cell("H") + right_cell("E");
    return {head, row(visitors.name, result.visitors_innings, result.visitors_runs, visitors),
            row(home.name, result.home_innings, result.home_runs, home)};
}

}  // namespace

// The side holds pointers into the league's rows, not copies, so the league must outlive it and
// its rows must not move meanwhile. The row numbers are used unchecked and must lie within their
// tables.
BoxScoreSide box_score_side(const League& league, const std::vector<std::size_t>& log_rows,
                            const std::vector<std::size_t>& pitching_rows, int team, std::string name) {
    BoxScoreSide side{std::move(name), {}, {}};
    for (std::size_t i : log_rows)
        if (team_of_row(league.game_log.rows[i]) == team) side.lines.push_back(&league.game_log.rows[i]);
    for (std::size_t i : pitching_rows)
        if (const PitchingRow& row = league.pitching.rows[i]; text_number(row.team) == static_cast<float>(team))
            side.pitchers.push_back(&row);
    return side;
}

std::vector<const GameLogRow*> in_batting_order(std::vector<const GameLogRow*> lines) {
    // Rows without an order go last. The sort must be stable: lines of the same place keep the
    // order they came in, which lets batting_of take the first as the starter and the later ones
    // as substitutes. Orders 2, none, 1, 2 become 1, 2, 2, none.
    std::stable_sort(lines.begin(), lines.end(), [](const GameLogRow* a, const GameLogRow* b) {
        if (!a->order || !b->order) return a->order.has_value() && !b->order.has_value();
        return *a->order < *b->order;
    });
    return lines;
}

// Goes kind by kind, each with its players in batting order, and skips a kind nobody has. A count
// of 1 is left unsaid: one double for Hill and two for Reed give "2B: Hill, Reed (2).".
std::string box_score_notes(const std::vector<const GameLogRow*>& lines) {
    const std::vector<const GameLogRow*> ordered = in_batting_order(lines);
    std::string notes;
    for (const NoteKind& kind : note_kinds) {
        std::string names;
        for (const GameLogRow* row : ordered) {
            const std::optional<float> count = kind.value(*row);
            if (!count || *count <= 0) continue;
            names += (names.empty() ? "" : ", ") + row->last_name;
            if (*count != 1) names += " (" + figure_text(*count) + ")";
        }
        if (!names.empty()) notes += (notes.empty() ? "" : " ") + std::string(kind.caption) + ": " + names + ".";
    }
    return notes;
}

BoxScoreText box_score_text(const GameResult& result, const BoxScoreSide& visitors, const BoxScoreSide& home) {
    BoxScoreText box;
    box.line_score = line_score_of(result, visitors, home);
    auto team = [](const BoxScoreSide& side) {
        // The batting table relies on this order. box_score_notes sorts again, which changes
        // nothing because the sort is stable. Pitchers stay in the order they were given.
        const std::vector<const GameLogRow*> ordered = in_batting_order(side.lines);
        return BoxScoreText::Team{batting_of(side.name, ordered), box_score_notes(ordered),
                                  pitching_of(side.name, side.pitchers)};
    };
    box.visitors = team(visitors);
    box.home = team(home);
    return box;
}

// A blank line comes before each team and before its pitching table, while the notes follow
// straight after the totals. A team without pitchers gets no blank line for them, so none is
// doubled or left at the end.
std::vector<std::string> box_score_lines(const BoxScoreText& box) {
    std::vector<std::string> out = box.line_score;
    for (const BoxScoreText::Team* team : {&box.visitors, &box.home}) {
        out.emplace_back();
        out.insert(out.end(), team->batting.begin(), team->batting.end());
        if (!team->notes.empty()) out.push_back(team->notes);
        if (!team->pitching.empty()) {
            out.emplace_back();
            out.insert(out.end(), team->pitching.begin(), team->pitching.end());
        }
    }
    return out;
}

}  // namespace dugout
