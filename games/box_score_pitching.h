#pragma once
// A box score's pitching lines as they are typed: after a team's batting
// lines, up to six lines in the order its pitchers pitched, the first the
// starter. Each line: NO (the number of the pitcher's batting line in the
// team's lines), IP as innings and outs ("5.2"), H, R, ER, BB, SO, HR (two
// places each), BF and pitches (three, blank for none) and DEC (W, L, S or blank). A line of blanks is no pitcher.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_def.h"
#include "forms/form_run_state.h"
#include "games/box_score.h"
#include "league/pitching_file.h"
#include "stats/pitching.h"

namespace dugout {

struct League;

inline constexpr int pitching_lines_per_team = 6;
inline constexpr int pitching_field_count = 11;
// The fields of a line, from 1.
inline constexpr int pitcher_field = 1, innings_field = 2, batters_field = 9, pitches_field = 10, decision_field = 11;

// The screen while a team's pitching is typed: the lines on rows 8 to 13
// under the captions of row 7, the team's batting lines by their numbers on
// rows 15 to 18 (four columns of four a page), the totals on row 19. NO has
// three places: a team can have as many lines as the league has players.
inline constexpr int pitching_first_row = 8;
inline constexpr int pitching_roster_title_row = 14;
inline constexpr int pitching_roster_first_row = 15;
inline constexpr int pitching_roster_rows = 4, pitching_roster_columns = 4;
inline constexpr int pitching_name_column = 6;  // the pitcher's last name, 13 places
inline constexpr int pitching_name_width = 13;
inline constexpr int pitching_initial_column = 20;

inline constexpr std::array<FieldDef, pitching_field_count> pitching_fields = {{
    {2, pitching_first_row, 3, 'N', "###", 0, max_players, 0, 7, 0},  // NO
    {23, pitching_first_row, 4, 'N', "##.#", 0, 99.2f, 0, 7, 1},      // IP
    {29, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // H
    {33, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // R
    {37, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // ER
    {41, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // BB
    {45, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // SO
    {49, pitching_first_row, 2, 'N', "##", 0, 99, 0, 7, 0},           // HR
    {52, pitching_first_row, 3, 'N', "###", 0, 999, 0, 7, 0},         // BF, none when blank
    {56, pitching_first_row, 3, 'N', "###", 0, 999, 0, 7, 0},         // pitches, none when blank
    {62, pitching_first_row, 1, 'C', "U", 0, 0, 0, 7, 0},             // DEC
}};
static_assert(fits_screen(pitching_fields[0]) && fits_screen(pitching_fields[1]) &&
              fits_screen(pitching_fields[pitching_field_count - 1]));

// The captions over the lines, row 6 from column 2.
inline constexpr std::string_view pitching_captions_row =
    " NO LAST NAME    FI    IP   H   R  ER  BB  SO  HR  BF PIT DEC";

// Six lines of blanks.
std::vector<FieldValues> blank_pitching();
// Whether any of a line's fields was typed.
bool pitching_typed(const FieldValues& line);

// A team's lines of a stored game in the order they were written, each
// pitcher's NO his place among the team's batting lines; blank lines after
// them up to six (a pitcher no longer among the lines is left out).
std::vector<FieldValues> stored_pitching(const League& league, int game, int team, const std::vector<BoxLine>& lines);

// The team's pitching lines (blanks when none were typed yet).
const std::vector<FieldValues>& pitching_of(const BoxScore& box, int team);

// The team's typed lines as pitching lines, in their order, the first the
// starter, each pitcher his record number; a line whose NO names no batting
// line, whose IP has outs past 2 or whose DEC is no decision is left out
// (the team's check refuses it first).
struct TypedPitching {
    std::size_t index;  // of the line, from 0
    PitchingLine line;
};
std::vector<TypedPitching> typed_pitching(const BoxScore& box, int team);

// Why the team's pitching can't stand, as the refusal says it, with the line
// and field to put the cursor on; nothing when it can. First the form of each
// typed line (its NO, its IP's outs, its DEC), then the rules of
// stats/pitching.h in their order.
struct PitchingLineRefusal {
    std::string message;
    std::size_t line;  // from 0
    int column;        // the field, from 1
};
std::optional<PitchingLineRefusal> team_pitching_refusal(const League& league, const BoxScore& box, int team);

// The rows of both teams' pitching lines (the visitors' first) for the game
// number, dated with the game.
std::vector<PitchingRow> box_pitching_rows(const League& league, const BoxScore& box, int game);

// The undo rows of the game's pitching rows that stand, numbered with the
// undo's game; dated when written.
std::vector<PitchingRow> pitching_undo_rows(const League& league, int game, int undo);

}  // namespace dugout
