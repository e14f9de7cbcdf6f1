#include "players/correct_player.h"

namespace dugout {

// Not built yet: returns to the main menu.
void correct_players(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
