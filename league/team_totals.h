#pragma once
// The season totals of every team, added up from its players' records, and
// the team figures worked out from them (the arithmetic is in stats/).
#include <array>
#include <optional>

#include "league/league.h"
#include "stats/team_totals.h"

namespace dugout {

// Slots 0 to 12 by team number; slot 0 gathers players without a team and is
// shown in no summary.
using TeamTotalsTable = std::array<TeamTotals, max_teams + 1>;

// Adds the record's counting columns to the slot of its team, if it has one.
void add_to_team_totals(TeamTotalsTable& totals, const PlayerRecord& record);

// Batting average, on-base and fielding figures of slots 1 to 12, from the totals.
void work_out_team_figures(TeamTotalsTable& totals);

// Every team's totals and figures, from the league's players.
TeamTotalsTable league_team_totals(const League& league);

}  // namespace dugout
