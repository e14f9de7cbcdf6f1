#pragma once
#include "app/app_state.h"

namespace dugout {

// Menu choice 4, "SELECT DISK FILE": lists, loads or creates a league.
void select_league_file(Ctx& ctx);

}  // namespace dugout
