#pragma once
// The season tools of the command line:
//   dugout new-season OLD NEW   a new league NEW with OLD's name, teams and
//                               players in OLD's order, every total zero
//   dugout import NAME FILE.csv [--allow-duplicates]
//                               players added from last_name,initial,team rows
#include <string>
#include <vector>

#include "cli/tool_io.h"
#include "league/league.h"

namespace dugout {

inline constexpr const char* new_season_usage = "usage: dugout new-season OLD NEW";
inline constexpr const char* import_usage = "usage: dugout import NAME FILE.csv [--allow-duplicates]";

// The arguments after the command word. 0 when done; 1 for a league that
// cannot be read or written, a NEW that exists, a league in use, or bad rows;
// 2 for arguments that make no such command.
int run_new_season(const std::vector<std::string>& args);
int run_new_season(const std::vector<std::string>& args, const ToolIo& io);
int run_import(const std::vector<std::string>& args);
int run_import(const std::vector<std::string>& args, const ToolIo& io);

// The league's players for a new season, in the league file's order: each
// record as ADD A PLAYER writes it for the same name, initial and team.
std::vector<PlayerRecord> new_season_records(const League& old);

}  // namespace dugout
