#pragma once
// The one argument every procedure of the commands takes: the loaded league,
// the platform, and the failure handling in force.
#include "platform/platform.h"

namespace dugout {

struct League;  // league/league.h: the commands that read it include it

// How a failure that no command caught is taken up. The listing and the
// team-file test of the file selection catch their own failures where they
// happen; only the general handling changes what the end looks like.
enum class Handling {
    none,     // the program ends with a notice naming the failure
    general,  // "ERROR NUMBER" and "In Line" lines: from the first fielding summary to the next file selection
};

struct Ctx {
    League& league;
    Platform& io;
    Handling handling = Handling::none;
};

}  // namespace dugout
