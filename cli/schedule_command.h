#pragma once
// The schedule's tools of the command line:
//   dugout schedule NAME --start=DATE --days=Sat[,Wed...] --rounds=N
//                        [--time=HH:MM] [--field=TEXT] [--replace]
//                               a balanced round robin of the league's teams
//   dugout import-schedule NAME FILE.csv
//                               games added from a file of NAME-schedule.csv's form
#include <string>
#include <vector>

#include "cli/tool_io.h"

namespace dugout {

inline constexpr const char* schedule_usage =
    "usage: dugout schedule NAME --start=DATE --days=Sat[,Wed...] --rounds=N [--time=HH:MM] [--field=TEXT] "
    "[--replace]";
inline constexpr const char* import_schedule_usage = "usage: dugout import-schedule NAME FILE.csv";

// The most meetings of every pair a made schedule takes.
inline constexpr int max_meetings = 9;

// The arguments after the command word. 0 when done; 1 for a league that
// cannot be read or written, one that has a schedule already (without
// --replace), a league in use, or bad rows; 2 for arguments that make no
// such command.
int run_schedule(const std::vector<std::string>& args);
int run_schedule(const std::vector<std::string>& args, const ToolIo& io);
int run_import_schedule(const std::vector<std::string>& args);
int run_import_schedule(const std::vector<std::string>& args, const ToolIo& io);

}  // namespace dugout
