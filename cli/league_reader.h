#pragma once
// A league read from its two files for the command-line tools. Nothing is
// locked, created or written, so it can be read while a Dugout has it loaded.
#include <stdexcept>
#include <string>
#include <vector>

#include "league/league.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace dugout {

// Why a tool cannot go on, in words for its user: which file and what is wrong.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StoredLeague {
    League league;                     // as SELECT DISK FILE loads it
    std::vector<std::string> records;  // the league file's records, byte for byte
};

// Reads base_name.ply and base_name.tms with the program's own loading rules,
// and the game log, the results, the pitching lines and the schedule beside them (without
// the pitching rows of a change that never reached its result).
// Raises ToolError for a missing file, a league file that is not whole 78-byte
// records or holds more than 220, a team file that does not load, and a log
// or results file that cannot be read.
StoredLeague read_league(Files& files, const std::string& base_name);

// "NAME.ply: File not found".
std::string failure_message(const std::string& file_name, const Failure& failure);

}  // namespace dugout
