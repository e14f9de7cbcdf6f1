#pragma once
// The league as CSV files for people: NAME-players.csv, NAME-teams.csv,
// NAME-standings.csv and NAME-results.csv, each a header row and one row per
// player, team or game, and the game log's copy, as tables of fields. They
// reach a file only through spreadsheet_lines (common/csv.h), which writes
// every field as a spreadsheet field: a name a spreadsheet would take as a
// formula shows as text.
#include <string>
#include <vector>

#include "common/csv.h"
#include "league/league.h"

namespace dugout {

// last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC,G,R,RBI,SB,TB,SLG,OPS
CsvTable players_csv(const League& league);
// team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
CsvTable teams_csv(const League& league);
// team,team_name,G,W,L,T,PCT,GB,RS,RA: the standings' order, PCT and GB as
// the standings show them (".667", "-" for the leader, "1.5").
CsvTable standings_csv(const League& league);
// game,date,visitors,visitors_name,visitors_runs,home,home_name,home_runs,
// visitors_innings,home_innings: the games that stand, in the order played,
// the date YYYY-MM-DD, each line score its runs by inning parted by blanks
// ("0 1 0 X"), empty for a game without one.
CsvTable results_csv(const League& league);

// The game log's lines (without their ends) as NAME-games.csv: each line
// that reads as a row as its fields, and a line that does not (a hand edit's
// damage) as one field holding the line, so that written through
// spreadsheet_lines nothing of it can reach a spreadsheet as a formula. A
// line Dugout wrote comes out as it is unless a field begins like a formula.
CsvTable games_csv(const std::vector<std::string>& log_lines);

}  // namespace dugout
