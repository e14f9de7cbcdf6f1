#pragma once
#include "app/app_state.h"

namespace dugout {

// Lets the user pick a player by last name and first initial, confirming each
// candidate by name and team. Sets chosen_player and returns true, or returns
// false when the user gives up (the caller then goes back to the main menu).
bool find_player(Ctx& ctx);

}  // namespace dugout
