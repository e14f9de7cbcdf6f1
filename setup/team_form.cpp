/*
 * Moves the league's name and team names between the League and the form's numbered values; both
 * copies must use the same shift, team t at t + 1.
 */
#include "setup/team_form.h"

#include "forms/form_run.h"

namespace dugout {

void clear_team_list(League& league) {
    league.league_name.clear();
    for (int t = 1; t <= max_teams; ++t) league.teams[static_cast<std::size_t>(t)].clear();
}

void copy_in_team_list(const League& league, FieldValues& values) {
    values[1] = league.league_name;
    for (int t = 1; t <= max_teams; ++t)
        values[static_cast<std::size_t>(t) + 1] = league.teams[static_cast<std::size_t>(t)];
}

void after_paint_team_list(Ctx& ctx, const League&) {
    // A slot on the screen that nothing ever fills.
    write_at(ctx, 2, 46, colours::bright, std::string(8, ' '));
}

// Names are taken as typed; run_team_setup trims the league name and counts the teams afterwards.
void copy_out_team_list(const FieldValues& values, League& league) {
    league.league_name = values[1];
    for (int t = 1; t <= max_teams; ++t)
        league.teams[static_cast<std::size_t>(t)] = values[static_cast<std::size_t>(t) + 1];
}

}  // namespace dugout
