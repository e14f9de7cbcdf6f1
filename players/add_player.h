#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 1, "ADD A PLAYER".
void add_players(Ctx& ctx);

}  // namespace dugout
