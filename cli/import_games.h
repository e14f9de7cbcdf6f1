#pragma once
// dugout import-games NAME RESULTS.csv LINES.csv [PITCHING.csv]
//   [--add-players] [--allow-duplicates]
// stores the games of the three files (the forms dugout export writes:
// cli/box_import_files.h) in the league, each as one change of the box
// scores through every check of the box score form (cli/game_import.h). A
// game refused stores nothing and is named with its file's line and the
// rule; the others go on. Held under the league's lock, as import is.
#include <string>
#include <vector>

#include "cli/tool_io.h"

namespace dugout {

inline constexpr const char* import_games_usage =
    "usage: dugout import-games NAME RESULTS.csv LINES.csv [PITCHING.csv] [--add-players] [--allow-duplicates]";

// The arguments after the command word, options anywhere among them. 0 when
// every game was stored; 1 when any was refused, a row tied to no game, or a
// league or file that cannot be used (the games stored before it stay); 2
// for arguments that make no such command. A summary goes to the error
// stream.
int run_import_games(const std::vector<std::string>& args);
int run_import_games(const std::vector<std::string>& args, const ToolIo& io);

}  // namespace dugout
