#pragma once
// The player record's arithmetic and storage: a new record, its totals read
// and written through the columns of league/record_layout.h, a game added.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/context.h"
#include "league/record_layout.h"
#include "stats/batting.h"

namespace dugout {

// A total that does not fit its record column (above 999, home runs above 99):
// writing it would run into the neighbouring column, so it is refused.
struct ColumnOverflow : std::runtime_error {
    std::string column;  // the caption of the column, for example "AB" or "HR"
    explicit ColumnOverflow(std::string caption)
        : std::runtime_error("total does not fit column " + caption), column(std::move(caption)) {}
};

PlayerRecord new_player_record(std::string_view last_name, std::string_view initial, std::string_view team_no,
                               int record_number);
// Team and the eleven counts of a record (or of its first 77 columns).
PlayerTotals read_player_totals(std::string_view record);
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
// Raises what store_player_record would refuse the record for (the league
// file replaced, removed or cut short since the load), writing nothing.
void check_player_record_store(Ctx& ctx, const PlayerRecord& record);

}  // namespace dugout
