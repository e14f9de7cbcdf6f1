#pragma once
// A sample league for a newcomer to try the reports and sorts at once: eight
// teams and forty players with plausible season figures, made with the
// program's own record operations so the files are exactly what it writes.
#include "common/context.h"

namespace dugout {

inline constexpr const char* sample_base_name = "SAMPLE";

// Writes SAMPLE.ply and SAMPLE.tms into the folder of ctx.io.files, replacing
// any earlier sample, and leaves the league loaded in ctx.league.
void write_sample_league(Ctx& ctx);

}  // namespace dugout
