#include "league/team_setup.h"

namespace dugout {

// Not built yet: returns to the main menu.
void run_team_setup(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
