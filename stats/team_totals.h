#pragma once
// A team's season totals, added up from its players' totals, and the team
// figures worked out from them.
#include <cstdint>

#include "stats/player_totals.h"

namespace dugout {

struct TeamTotals {
    float at_bats = 0, hits = 0, home_runs = 0, singles = 0, doubles = 0, triples = 0, walks = 0;
    float strikeouts = 0;
    // Whole numbers; 32 bits, so a large league's sums cannot wrap.
    std::int32_t chances = 0, putouts = 0, errors = 0;
    float average = 0, on_base = 0, fielding = 0;
};

// Adds one player's counting totals to the team's.
void add_player_to_team(TeamTotals& team, const PlayerTotals& player);

// The team's batting average, on-base and fielding figures, from its totals.
void work_out_team_figures(TeamTotals& team);

}  // namespace dugout
