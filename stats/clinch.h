#pragma once
// Whether the leader of a table has clinched it: even losing every game it
// has left, its percentage stays above that of every other team winning
// every game left to it.
#include <vector>

#include "stats/standings.h"

namespace dugout {

// `table` in the standings' order; remaining[t] the games team t has still
// to play (index 0 unused). False for a table of one team or none, and for a
// leader without a game.
bool leader_clinched(const std::vector<Standing>& table, const std::vector<int>& remaining);

}  // namespace dugout
