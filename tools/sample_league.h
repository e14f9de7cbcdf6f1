#pragma once
// A sample league for a newcomer to try everything at once: eight teams and
// forty players with a season of box scores behind their totals (every
// team's games with both teams' lines in the game log, every result in the
// results file), made with the program's own record, log and results
// operations so the files are exactly what it writes.
#include "common/context.h"

namespace dugout {

inline constexpr const char* sample_base_name = "SAMPLE";

// The season: every team plays the seven others once and its first
// opponent again, one round of four games each Saturday from May 2, 2026.
inline constexpr int sample_rounds = 8;
inline constexpr int sample_games = sample_rounds * 4;
// Its schedule (SAMPLE.sch): those rounds, and two more Saturdays to play.
inline constexpr int sample_scheduled_rounds = sample_rounds + 2;

// Writes SAMPLE.ply, SAMPLE.tms, SAMPLE.gms, SAMPLE.res, SAMPLE.pit and
// SAMPLE.sch into the folder of
// ctx.io.files, replacing any earlier sample, and leaves the league loaded
// in ctx.league with its log and results. The same bytes on every machine:
// nothing comes from the clock or a seed outside.
void write_sample_league(Ctx& ctx);

}  // namespace dugout
