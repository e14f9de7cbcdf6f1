#pragma once
// The web page's charts as inline SVG: scalable, drawn with the page's own
// colours, each with a title and a description for screen readers.
#include <string>
#include <vector>

#include "exports/league_rows.h"
#include "league/game_log.h"

namespace dugout {

// A horizontal bar for each team's batting average, the best first.
std::string team_average_chart(const std::vector<TeamRow>& teams);

// A small line chart of a player's averages after each row of the game log, labelled for screen readers with the
// player's name; empty when there are none.
std::string player_average_chart(const std::vector<double>& averages, const std::string& player, int id);

}  // namespace dugout
