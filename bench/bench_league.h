#pragma once
// The league that the benchmarks and the byte budgets work on: a full league
// of 12 teams and 220 players with a season of figures, written with the
// program's own record and team-file operations so the files are exactly
// what it writes itself.
#include <string>
#include <vector>

#include "common/context.h"
#include "league/league.h"

namespace dugout::bench {

inline constexpr const char* bench_base_name = "BENCH";
inline constexpr const char* bench_league_name = "BENCH LEAGUE";

// Player n (1..220) of the league: last name, first initial and team number
// text, each name and initial pair different from every other.
struct BenchPlayer {
    std::string last_name;
    std::string initial;
    std::string team_no;
};
BenchPlayer bench_player(int n);

// The records of the league in memory, without touching any file.
void fill_bench_league(League& league);

// Writes BENCH.ply and BENCH.tms into the folder of ctx.io.files (which must
// not hold them yet) and leaves the league loaded in ctx.league.
void write_bench_league(Ctx& ctx);

// The same league with a season of `rows` rows in its game log BENCH.gms:
// each player's games one by one, every tenth of them undone again, and
// totals that are the sum of the player's rows, so a load finds the log
// adding up. Leaves the league loaded in ctx.league, its log read.
void write_bench_league_with_log(Ctx& ctx, int rows);

// The same league with a season of `games` box scores: each game two teams
// of five players' lines, so ten rows of its number in BENCH.gms, and its
// row in BENCH.res; totals the sums of the rows. Leaves the records in
// ctx.league; a load reads the log and the results.
void write_bench_league_with_season(Ctx& ctx, int games);

// The players of a team, by record number, in league-file order.
std::vector<int> bench_team_players(int team);

}  // namespace dugout::bench
