#pragma once
// The player record's arithmetic and storage: a new record, its totals read
// and written through the columns of league/record_layout.h (in
// league/record_totals.h), a game added.
#include <string>
#include <string_view>

#include "common/context.h"
#include "league/record_layout.h"
#include "league/record_totals.h"
#include "stats/batting.h"

namespace dugout {

PlayerRecord new_player_record(std::string_view last_name, std::string_view initial, std::string_view team_no,
                               int record_number);
// Writes the record into the league file at the position its column 78 names,
// flushed to the disk before returning: over the record there, or, for a new
// player, as the record after the last.
void store_player_record(Ctx& ctx, const PlayerRecord& record);
void store_new_player_record(Ctx& ctx, const PlayerRecord& record);
// Raises what store_player_record would refuse the record for (the league
// file replaced, removed or cut short since the load), writing nothing.
void check_player_record_store(Ctx& ctx, const PlayerRecord& record);

}  // namespace dugout
