/*
 * Adds up players' records by team, then derives the team figures from the sums.
 */
#include "league/team_totals.h"

#include "league/player_record.h"

namespace dugout {

void add_to_team_totals(TeamTotalsTable& totals, const PlayerRecord& record) {
    const PlayerTotals p = read_player_totals(record);
    // A record without a usable team changes nothing.
    const std::optional<int> slot = team_slot(p.team);
    if (!slot) return;
    add_player_to_team(totals[static_cast<std::size_t>(*slot)], p);
}

void work_out_team_figures(TeamTotalsTable& totals) {
    for (int slot = 1; slot <= max_teams; ++slot) work_out_team_figures(totals[static_cast<std::size_t>(slot)]);
}

TeamTotalsTable league_team_totals(const League& league) {
    TeamTotalsTable totals{};
    for (int i = 1; i <= league.player_count; ++i)
        add_to_team_totals(totals, league.players[static_cast<std::size_t>(i)]);
    // Must follow the last record: an average comes from the summed counts and cannot itself be
    // added up.
    work_out_team_figures(totals);
    return totals;
}

}  // namespace dugout
