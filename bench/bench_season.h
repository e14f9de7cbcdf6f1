#pragma once
// The bench league with a season of box scores: the 220 players of the bench
// league, every total the sum of their rows in the game log BENCH.gms, and
// the results BENCH.res, written with the program's own record, log and
// results writers. What the exports and a league with results are measured on.
#include "common/context.h"

namespace dugout::bench {

struct SeasonSize {
    int games = 0;   // games entered as box scores, each a result and a line for every player who played
    int undone = 0;  // of them, taken back whole afterwards: an undo result and an undo row a line
    int lines_a_side = 5;
};

// 2,000 results and 20,000 log rows: 1,960 games of ten lines, 40 of them undone.
inline constexpr SeasonSize export_bench_season{1960, 40, 5};

// Writes BENCH.ply, BENCH.tms, BENCH.gms and BENCH.res into the folder of
// ctx.io.files (which must not hold them yet) and leaves the league loaded
// in ctx.league with its log and results.
void write_bench_season(Ctx& ctx, const SeasonSize& size);

}  // namespace dugout::bench
