#pragma once
// The web page's charts as inline SVG: scalable, drawn with the page's own
// colours, each with a title and a description for screen readers.
#include <string>
#include <vector>

#include "exports/game_series.h"
#include "exports/league_rows.h"

namespace dugout {

// A horizontal bar for each team's batting average, the best first.
std::string team_average_chart(const std::vector<TeamRow>& teams);

// A small line chart of a player's average after each game that counts, from
// the totals carried in (a hollow dot) when there are any, labelled for
// screen readers with the player's name, the number of games and their
// dates; empty without a game.
std::string player_average_chart(const GameSeries& series, const std::string& player, int id);

// "3 games", "1 game".
std::string games_counted(std::size_t games);

}  // namespace dugout
