#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 7, "CORRECT A PLAYER".
void correct_players(Ctx& ctx);

}  // namespace dugout
