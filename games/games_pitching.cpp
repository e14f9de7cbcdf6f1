/*
 * Formats one player's pitching rows as fixed-width text lines for the games screen. The undone
 * flags are worked out over the whole file and looked up by each row's place in it, then
 * line_of_row lays out the figures and the mark.
 */
#include "games/games_pitching.h"

#include "common/numbers.h"
#include "league/game_log.h"

namespace dugout {
namespace {

constexpr std::size_t line_width = 78, mark_width = 12;

// The row's kind is tested first, so a row that takes another back reads "undoes 12" whatever its
// own undone flag says.
std::string mark_of(const PitchingRow& row, bool undone) {
    if (row.kind == pitching_undo_kind) return "undoes " + std::to_string(row.of);
    return undone ? "undone" : "";
}

std::string line_of_row(const PitchingRow& row, bool undone) {
    const PitchingFigures& f = row.figures;
    // The widths here must agree with pitching_game_captions: the figures fill 59 columns, the
    // length of that caption line, and the blank and the mark bring it to 72 before padding.
    std::string line = right_aligned(std::to_string(row.entry), 5) + " " + blank_filled(clock_date(row.date), 10) +
                       right_aligned(std::to_string(row.game), 6) + right_aligned(innings_text(f.outs), 6);
    for (int count : {f.hits, f.runs, f.earned_runs, f.walks, f.strikeouts, f.home_runs})
        line += right_aligned(std::to_string(count), 4);
    line += right_aligned(std::string(decision_text(row.decision)), 4) + right_aligned(row.starter ? "1" : "0", 3);
    return blank_filled(line + " " + blank_filled(mark_of(row, undone), mark_width), line_width);
}

}  // namespace

std::vector<std::string> pitching_game_lines(const std::vector<PitchingRow>& rows, int record) {
    const std::vector<bool> undone = undone_pitching_rows(rows);
    std::vector<std::string> lines;
    // `i` is a place in `rows`, not a count of this player's rows, so it indexes both `rows` and
    // `undone`.
    for (std::size_t i : pitcher_rows(rows, record)) lines.push_back(line_of_row(rows[i], undone[i]));
    return lines;
}

}  // namespace dugout
