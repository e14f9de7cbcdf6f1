#pragma once
// The three handlings of failure and the end of the program.
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/program_end.h"

namespace dugout {

struct Ctx;

// The handling in force; at most one at a time.
enum class Handling {
    none,            // a failure ends the program with a notice
    listing,         // the file selection's listing: a failure is ignored
    team_file_test,  // the file selection's test of the team file: the league counts as new
    general,         // from the first fielding summary until the next file selection
};

// Takes up a failure that no local handling caught: under the general handling
// writes "ERROR NUMBER " and "In Line " lines, otherwise a notice naming the
// failure's text, and its detail on row 14 when it has one; then ends the
// program, the detail as the notice's last line. Never returns.
[[noreturn]] void end_on_failure(Ctx& ctx, const Failure& failure);

}  // namespace dugout
