#pragma once
// The team file, base_name + ".tms": lines ended by CR LF (LF alone is read
// too): the league's name, the number of teams in the number-to-text form
// followed by one blank, then the name of each team, taken whole.
#include <string>
#include <vector>

#include "common/context.h"
#include "league/league.h"

namespace dugout {

inline const std::string unnamed_league = "LEAGUE NOT NAMED";

std::string team_file_name(const std::string& base_name);

// Replaces the team file whole with league_name, team_count and the names of
// teams 1 to team_count.
void write_team_file(Ctx& ctx);

// The team file a new league starts with: "LEAGUE NOT NAMED", one team, " ".
void write_placeholder_team_file(Ctx& ctx);

// Reads league_name, team_count and the team names; the entries above the
// count become empty. "Subscript out of range" for more than 12 teams, "Input
// past end of file" for fewer name lines than the count, both before any
// entry is stored.
void load_team_file(Ctx& ctx);

// The lines write_team_file writes for a league.
std::vector<std::string> team_file_lines(const League& league);
// What load_team_file takes from the lines of a team file, with its checks.
void take_team_file_lines(League& league, const std::vector<std::string>& lines);

}  // namespace dugout
