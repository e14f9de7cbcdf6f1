#pragma once
#include "common/context.h"

namespace dugout {

// Draws the help line and the eight numbered items over the menu screen, lets
// the user choose with the arrows and Enter or a digit, clears the screen and
// returns the number 1..8 of the choice.
int run_menu_bar(Ctx& ctx);

}  // namespace dugout
