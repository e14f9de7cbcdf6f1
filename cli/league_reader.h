#pragma once
// A league read for the command-line tools by the program's own load
// (league/league_load.h), over an overlay of its folder: it shows what
// SELECT DISK FILE would show, a change cut short settled, yet nothing is
// locked, created or written, so it can be read while a Dugout has it loaded.
#include <stdexcept>
#include <string>
#include <vector>

#include "league/league.h"
#include "platform/devices.h"
#include "platform/failure.h"
#include "platform/overlay_files.h"

namespace dugout {

// Why a tool cannot go on, in words for its user: which file and what is wrong.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StoredLeague {
    League league;                     // as SELECT DISK FILE loads it
    std::vector<std::string> records;  // the league file's records as the folder holds them, byte for byte
};

// Loads base_name's league through the overlay of its folder; the clock
// dates the rows the load carries. What the load settled stays in the
// overlay, so later reads through it (the export's copy of the game log)
// see the same league.
// Raises ToolError for a league file that is missing, not whole 78-byte
// records or holds more than 220, and for any file the load refuses, named.
StoredLeague read_league(OverlayFiles& folder, const std::string& base_name, Clock& clock);

// What a failure of the league's load says, named by the file its step
// works on: "NAME.gms: Disk full".
std::string load_failure_message(const std::string& base_name, const Failure& failure);

// "NAME.ply: File not found".
std::string failure_message(const std::string& file_name, const Failure& failure);

}  // namespace dugout
