#include "players/update_player.h"

namespace dugout {

// Not built yet: returns to the main menu.
void update_players(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
