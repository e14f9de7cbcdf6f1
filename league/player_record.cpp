/*
 * Builds a new player's record and puts records into the league file at the position each one
 * carries in column 78. Both stores share one helper that either appends or overwrites, and the
 * check uses the same position test. A number outside the league is refused before the file is
 * touched.
 */
#include "league/player_record.h"

#include "league/league.h"
#include "league/steps.h"
#include "platform/failure.h"

namespace dugout {

PlayerRecord new_player_record(std::string_view last_name, std::string_view initial, std::string_view team_no,
                               int record_number) {
    PlayerRecord record(record_size, ' ');
    set_column_text(record, Col::last_name, last_name);
    set_column_text(record, Col::initial, initial.substr(0, 1));
    set_column_text(record, Col::team, team_no);
    // Rewrites columns 21 to 77 only, so the name, initial and team set above stay.
    write_player_totals(record, PlayerTotals{});
    set_record_number(record, record_number);
    return record;
}

namespace {

// A record number outside the league would write before the file or far
// past its end; only a damaged file can hold one.
int position_of(std::string_view record) {
    const int number = record_number_of(record);
    if (number < 1 || number > max_players) throw Failure(code::bad_file_name_or_number, step::store_player_record);
    return number;
}

void store_record(Ctx& ctx, const PlayerRecord& record, bool is_new) {
    std::string bytes = record;
    // A record cut short gets a blank in column 78: code 32 less 32 gives number 0, which
    // position_of refuses.
    bytes.resize(record_size, ' ');
    const int number = position_of(bytes);
    if (is_new)
        ctx.io.files.append_record(ctx.league.file_name, number, bytes, step::store_player_record);
    else
        ctx.io.files.write_record(ctx.league.file_name, number, bytes, step::store_player_record);
}

}  // namespace

void store_player_record(Ctx& ctx, const PlayerRecord& record) { store_record(ctx, record, false); }

void check_player_record_store(Ctx& ctx, const PlayerRecord& record) {
    ctx.io.files.check_record(ctx.league.file_name, position_of(record), record_size, step::store_player_record);
}

void store_new_player_record(Ctx& ctx, const PlayerRecord& record) { store_record(ctx, record, true); }

}  // namespace dugout
