#include "players/add_player.h"

namespace dugout {

// Not built yet: returns to the main menu.
void add_players(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
