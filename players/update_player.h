#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 2, "UPDATE A PLAYER": adds one game to a player's totals.
void update_players(Ctx& ctx);

}  // namespace dugout
