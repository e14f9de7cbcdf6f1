#pragma once
// The player record: one fixed-column line of exactly 78 bytes that holds a
// player's name, team, season totals and three derived figures as display
// text. It is also the league-file record, the sort item and (columns 1 to 77)
// the line of the player lists.
//
//  Columns  Caption  Content
//  1-15     LAST     last name, blank-filled (column 15 stays blank)
//  16       F        first initial
//  18-19    TM       team number, the two characters as typed
//  21-23    AB       at-bats              25-27  HIT  hits
//  29-33    AVG      batting average      35-36  HR   home runs
//  38-40    1B       singles              41-43  2B   doubles
//  44-46    3B       triples              47-49  BB   walks
//  51-55    OBP      on-base percentage   57-59  SO   strikeouts
//  61-63    CH       fielding chances     65-67  PO   putouts
//  69-71    ER       errors               73-77  FPC  fielding percentage
//  78                record number: the character of code 32 + position in the file
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "league/tables.h"

namespace dugout {

// Columns 17 to 77 of a new record: every count 0, every figure "0.000".
inline constexpr std::string_view zero_template =
    "  0   0   0 0.000  0   0  0  0  0 0.000   0   0   0   0 0.000";
static_assert(zero_template.size() == 61);

struct SortKey {
    int start;   // first column
    int length;
};
// The 15 sortable columns, keys 1 to 15 at indexes 0 to 14: name and initial,
// team, hits, average, home runs, singles, doubles, triples, walks, on-base,
// strikeouts, chances, putouts, errors, fielding.
inline constexpr std::array<SortKey, 15> SortKeyColumns = {{{1, 16},  {18, 2},  {25, 3},  {29, 5},  {35, 2},
                                                            {38, 3},  {41, 3},  {44, 3},  {47, 3},  {51, 5},
                                                            {57, 3},  {61, 3},  {65, 3},  {69, 3},  {73, 5}}};

// One player's numbers, all single precision, the counts whole.
struct PlayerTotals {
    float team = 0;
    float at_bats = 0, hits = 0, home_runs = 0, singles = 0, doubles = 0, triples = 0, walks = 0;
    float strikeouts = 0, chances = 0, putouts = 0, errors = 0;
    float average = 0, on_base = 0, fielding = 0;  // computed, never read back
};

// A total that does not fit its record column (above 999, home runs above 99):
// writing it would run into the neighbouring column, so it is refused.
struct ColumnOverflow : std::runtime_error {
    std::string column;  // the caption of the column, for example "AB" or "HR"
    explicit ColumnOverflow(std::string caption)
        : std::runtime_error("total does not fit column " + caption), column(std::move(caption)) {}
};

PlayerRecord new_player_record(std::string_view last_name, std::string_view initial, std::string_view team_no,
                               int record_number);
// The code of column 78 minus 32.
int record_number_of(std::string_view record);
// Team and the eleven counts of a record (or of its first 77 columns).
PlayerTotals read_player_totals(std::string_view record);
// The game's eleven figures added, the three figures computed.
PlayerTotals apply_game(const PlayerTotals& totals, const std::array<float, 11>& game_figures);
// Rewrites columns 21 to 77 in place; raises ColumnOverflow and leaves the
// record untouched when a total does not fit.
void write_player_totals(PlayerRecord& record, const PlayerTotals& totals);
// The text of a count or a figure, exactly `width` characters.
std::string format_column(float value, int width);
// The 5-character text of a figure.
std::string figure_text(float value);
// Writes the record into the league file at the position its column 78 names,
// flushed to the disk before returning: over the record there, or, for a new
// player, as the record after the last.
void store_player_record(Ctx& ctx, const PlayerRecord& record);
void store_new_player_record(Ctx& ctx, const PlayerRecord& record);

}  // namespace dugout
