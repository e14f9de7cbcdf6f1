#pragma once
// The web page's schedule, each piece nothing when the league has no
// schedule: the link in its sections' list, the next games at the top of the
// page, and the section "Schedule": the season's standings with GR (games
// remaining) and the leader's clinched mark, every game by date with its
// result filled in, and a link to the league's and each team's calendar.
#include <string>

#include "league/league.h"

namespace dugout {

std::string schedule_nav_item(const League& league);

// The games to play from `today` (YYYY-MM-DD) on, the nearest first, at most five.
std::string next_games_section(const League& league, const std::string& today);

std::string schedule_section(const League& league);

}  // namespace dugout
