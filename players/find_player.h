#pragma once
#include <optional>

#include "common/context.h"

namespace dugout {

// Lets the user pick a player by last name and first initial, confirming each
// candidate by name and team. Returns the chosen player's entry in the
// player table, or nothing when the user gives up (the caller then goes back
// to the main menu).
std::optional<int> find_player(Ctx& ctx);

}  // namespace dugout
