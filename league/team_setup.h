#pragma once
#include "app/app_state.h"

namespace dugout {

// Menu choice 3, "TEAM LIST": names the league and its teams.
void run_team_setup(Ctx& ctx);

}  // namespace dugout
