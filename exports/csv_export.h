#pragma once
// The league as CSV: NAME-players.csv, NAME-teams.csv, NAME-standings.csv and
// NAME-results.csv, each a header row and one row per player, team or game,
// as lines for the files' line writing. Every row goes through csv_row.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

// last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC,G,R,RBI,SB,TB,SLG,OPS
std::vector<std::string> players_csv(const League& league);
// team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
std::vector<std::string> teams_csv(const League& league);
// team,team_name,G,W,L,T,PCT,GB,RS,RA: the standings' order, PCT and GB as
// the standings show them (".667", "-" for the leader, "1.5").
std::vector<std::string> standings_csv(const League& league);
// game,date,visitors,visitors_name,visitors_runs,home,home_name,home_runs:
// the games that stand, in the order played, the date YYYY-MM-DD.
std::vector<std::string> results_csv(const League& league);

}  // namespace dugout
