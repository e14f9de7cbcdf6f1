#pragma once
#include "app/app_state.h"

namespace dugout {

// Draws the help line and the eight numbered items over the menu screen, lets
// the user choose with the arrows and Enter or a digit, leaves the number 1..8
// in menu_choice and clears the screen.
void run_menu_bar(Ctx& ctx);

}  // namespace dugout
