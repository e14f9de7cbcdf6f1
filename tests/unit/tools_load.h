#pragma once
// The league as the command-line tools read it: the program's one load over
// an overlay of the folder, its carried rows dated by a fixed clock.
#include <string>

#include "cli/league_reader.h"
#include "platform/overlay_files.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {

inline StoredLeague tools_read(Files& folder, const std::string& base_name, const std::string& date = "12-23-2026") {
    OverlayFiles overlay(folder);
    FixedClock clock;
    clock.date = date;
    return read_league(overlay, base_name, clock);
}

}  // namespace dugout::testing
