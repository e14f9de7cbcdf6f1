#pragma once
// The league as CSV: NAME-players.csv and NAME-teams.csv, each a header row
// and one row per player or team, as lines for the files' line writing.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

// last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
std::vector<std::string> players_csv(const League& league);
// team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
std::vector<std::string> teams_csv(const League& league);

}  // namespace dugout
