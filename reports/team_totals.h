#pragma once
// The season totals of every team, added up from its players' records, and
// the team figures worked out from them.
#include <array>
#include <cstdint>
#include <optional>

#include "league/league.h"

namespace dugout {

struct TeamTotals {
    float at_bats = 0, hits = 0, home_runs = 0, singles = 0, doubles = 0, triples = 0, walks = 0;
    float strikeouts = 0;
    // Whole numbers; 32 bits, so a large league's sums cannot wrap.
    std::int32_t chances = 0, putouts = 0, errors = 0;
    float average = 0, on_base = 0, fielding = 0;
};

// Slots 0 to 12 by team number; slot 0 gathers players without a team and is
// shown in no summary.
using TeamTotalsTable = std::array<TeamTotals, max_teams + 1>;

// Adds the record's counting columns to the slot of its team, if it has one.
void add_to_team_totals(TeamTotalsTable& totals, const PlayerRecord& record);

// Batting average, on-base and fielding figures of slots 1 to 12, from the totals.
void work_out_team_figures(TeamTotalsTable& totals);

}  // namespace dugout
