#pragma once
#include <string_view>

#include "common/context.h"

namespace dugout {

// The choices past the eight items are letters: letter i of `letters` (typed
// in either case) is choice first_letter_choice + i.
inline constexpr int first_letter_choice = 9;

// Draws the help line and the eight numbered items over the menu screen, lets
// the user choose with the arrows and Enter, a digit or one of the letters,
// clears the screen and returns the number of the choice.
int run_menu_bar(Ctx& ctx, std::string_view letters = {});

}  // namespace dugout
