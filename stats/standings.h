#pragma once
// The standings of a league from its games: each team's won-lost record, its
// percentage, games behind the leader, runs scored and allowed and its
// current streak, in the order a standings table lists them.
#include <span>
#include <string>
#include <vector>

namespace dugout {

// How the percentage counts a tie: as half a win and half a loss, (W + T/2)
// / G, or not at all, W / (W + L).
enum class TiesRule { half, ignore };

// One game that stands, as its score: the two teams by number and their runs.
struct GameScore {
    int visitors = 0, home = 0;
    int visitors_runs = 0, home_runs = 0;
};

struct Standing {
    int team = 0;
    int games = 0, wins = 0, losses = 0, ties = 0;
    int runs_scored = 0, runs_allowed = 0;
    char streak_kind = 0;  // 'W', 'L' or 'T' of the latest game; 0 before the first
    int streak = 0;        // games of that kind in a row, the latest included
};

// Every team 1 to team_count with its record from the games, given in the
// order they were played (a team outside 1 to team_count counts for its
// opponent only). Ordered by percentage, then wins, both highest first, then
// by team number. The percentage is the rule's.
std::vector<Standing> standings(std::span<const GameScore> games, int team_count, TiesRule ties);

// The percentage, (W + T/2) / G or W / (W + L) by the rule, as a point and
// three decimals, rounded half up on its exact value: ".667"; "1.000" only
// when it is exactly 1 (a record short of it stops at ".999"); ".000"
// without a game (without a decision).
std::string percentage_text(const Standing& s, TiesRule ties);

// Games behind the leader, ((leader's W - W) + (L - leader's L)) / 2, in
// halves: "2", "1.5", "0.5", "0"; a team ahead of the leader in that count
// (more wins and losses both) is behind by a negative number, "-1". "-" for
// the leader itself.
std::string games_behind_text(const Standing& leader, const Standing& team);
// The same count in halves, for readers that want the number: 3 for 1.5.
int games_behind_halves(const Standing& leader, const Standing& team);

// "W3", "L1", "T1"; "-" before the first game.
std::string streak_text(const Standing& s);

}  // namespace dugout
