#include "league/select_league.h"

namespace dugout {

// Not built yet: returns to the main menu.
void select_league_file(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
