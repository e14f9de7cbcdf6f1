#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 3, "TEAM LIST": names the league and its teams.
void run_team_setup(Ctx& ctx);

}  // namespace dugout
