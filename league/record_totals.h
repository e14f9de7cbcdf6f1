#pragma once
// A player record's totals: read from its columns, and written into them as
// the record's text of counts and figures. Storing, undoing and completing a
// change all write a record through these.
#include <stdexcept>
#include <string>
#include <string_view>

#include "league/record_layout.h"
#include "stats/player_totals.h"

namespace dugout {

// A total that does not fit its record column (above 999, home runs above 99):
// writing it would run into the neighbouring column, so it is refused.
struct ColumnOverflow : std::runtime_error {
    std::string column;  // the caption of the column, for example "AB" or "HR"
    explicit ColumnOverflow(std::string caption)
        : std::runtime_error("total does not fit column " + caption), column(std::move(caption)) {}
};

// Team and the eleven counts of a record (or of its first 77 columns).
PlayerTotals read_player_totals(std::string_view record);
// Rewrites columns 21 to 77 in place; raises ColumnOverflow and leaves the
// record untouched when a total does not fit.
void write_player_totals(PlayerRecord& record, const PlayerTotals& totals);
// The text of a count or a figure, exactly `width` characters.
std::string format_column(float value, int width);
// The 5-character text of a figure.
std::string figure_text(float value);

}  // namespace dugout
