#pragma once
// The league as CSV files for people: NAME-players.csv and NAME-teams.csv,
// each a header row and one row per player or team, and the game log's copy,
// as lines for the files' line writing. Every field is a spreadsheet field
// (common/csv.h): a name a spreadsheet would take as a formula shows as text.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

// last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
std::vector<std::string> players_csv(const League& league);
// team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC
std::vector<std::string> teams_csv(const League& league);

// The game log's lines (without their ends) as NAME-games.csv: each line as it
// is, but a field that begins like a formula written as text, and a line that
// does not read as a row (a hand edit's damage) as one field of text, so that
// nothing of it can reach a spreadsheet as a formula.
std::vector<std::string> games_csv(std::vector<std::string> log_lines);

}  // namespace dugout
