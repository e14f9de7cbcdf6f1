#include "league/team_setup.h"

#include "app/numbers.h"
#include "app/prompts.h"
#include "forms/form_engine.h"
#include "league/team_file.h"

namespace dugout {
namespace {

constexpr int team_form = 1;

// Teams are counted up to the first empty name; names after it are not kept.
int count_teams(const TeamTable& teams) {
    for (int t = 1; t <= max_teams; ++t)
        if (teams[t].empty() || teams[t][0] == ' ') return t - 1;
    return max_teams;
}

// The form until the user says the names are right; false for "M"enu.
bool edit_until_confirmed(Ctx& ctx) {
    for (;;) {
        ctx.st.form.loaded_screen = no_screen;
        run_form(ctx, team_form, false);
        attention_tone(ctx);
        show_message(ctx, 25, "Is this information correct? (Y/N)");
        if (ask_choice(ctx, "YyNn") == 'Y') return true;
        show_message(ctx, 25, "(C)ontinue Team Editing or (M)enu? (C/M)");
        if (ask_choice(ctx, "CcMm") == 'M') return false;
    }
}

}  // namespace

void run_team_setup(Ctx& ctx) {
    AppState& st = ctx.st;
    if (!edit_until_confirmed(ctx)) return;
    st.league_name = trim_right(st.league_name);
    st.team_count = count_teams(st.teams);
    write_team_file(ctx);
    ctx.io.console.clear();
    show_message(ctx, 10, "TEAMS FOR " + st.league_name + " STORED. HIT ANY KEY FOR MENU");
    wait_for_key(ctx);
}

}  // namespace dugout
