#include "setup/team_setup.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/team_file.h"
#include "setup/team_form.h"

namespace dugout {
namespace {

// Teams are counted up to the first empty name; names after it are not kept.
int count_teams(const TeamTable& teams) {
    for (int t = 1; t <= max_teams; ++t)
        if (teams[t].empty() || teams[t][0] == ' ') return t - 1;
    return max_teams;
}

// The form until the user says the names are right; false for "M"enu.
bool edit_until_confirmed(Ctx& ctx) {
    for (;;) {
        run_form(ctx, team_list_screen, ctx.league, false);
        if (ask_yes_no(ctx, message_row, "Is this information correct? (Y/N)")) return true;
        show_message(ctx, message_row, "(C)ontinue Team Editing or (M)enu? (C/M)");
        if (ask_choice(ctx, "CcMm") == 'M') return false;
    }
}

}  // namespace

void run_team_setup(Ctx& ctx) {
    League& league = ctx.league;
    if (!edit_until_confirmed(ctx)) return;
    league.league_name = trim_right(league.league_name);
    league.team_count = count_teams(league.teams);
    write_team_file(ctx);
    ctx.io.console.clear();
    show_message(ctx, 10, "TEAMS FOR " + league.league_name + " STORED. HIT ANY KEY FOR MENU");
    wait_for_key(ctx);
}

}  // namespace dugout
