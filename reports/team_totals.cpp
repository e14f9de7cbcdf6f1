/*
 * Adds players' records into sums for each team and works out three ratios from them. The records
 * go in first, one call each, and work_out_team_figures follows the last, because it reads the
 * sums as they stand.
 */
#include "reports/team_totals.h"

#include <cmath>

#include "common/numbers.h"
#include "players/player_record.h"

namespace dugout {
namespace {

std::int32_t whole(float count) { return static_cast<std::int32_t>(round_half_even(count)); }

}  // namespace

void add_to_team_totals(TeamTotalsTable& totals, const PlayerRecord& record) {
    const PlayerTotals p = read_player_totals(record);
    const std::optional<int> slot = team_slot(p.team);
    // A record whose team has no slot is left out of the sums altogether.
    if (!slot) return;
    TeamTotals& t = totals[static_cast<std::size_t>(*slot)];
    t.at_bats += p.at_bats;
    t.hits += p.hits;
    t.home_runs += p.home_runs;
    t.singles += p.singles;
    t.doubles += p.doubles;
    t.triples += p.triples;
    t.walks += p.walks;
    t.strikeouts += p.strikeouts;
    t.chances += whole(p.chances);
    t.putouts += whole(p.putouts);
    t.errors += whole(p.errors);
}

void work_out_team_figures(TeamTotalsTable& totals) {
    for (int slot = 1; slot <= max_teams; ++slot) {
        TeamTotals& t = totals[static_cast<std::size_t>(slot)];
        // On-base is tested on at-bats alone: walks without at-bats give 0.
        t.average = t.at_bats > 0 ? t.hits / t.at_bats : 0;
        // 30 hits and 10 walks in 100 at-bats give 40 / 110, about .364.
        t.on_base = t.at_bats > 0 ? (t.hits + t.walks) / (t.at_bats + t.walks) : 0;
        // The counts are integers, so without the casts 48 / 50 would give 0 instead of .96.
        t.fielding = t.chances > 0 ? static_cast<float>(t.chances - t.errors) / static_cast<float>(t.chances) : 0;
    }
}

}  // namespace dugout
