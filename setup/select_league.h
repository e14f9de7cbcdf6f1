#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 4, "SELECT DISK FILE": lists the league files, asks for a name,
// then loads that league or, once confirmed, creates it and goes on to the
// team set-up.
void select_league_file(Ctx& ctx);

}  // namespace dugout
