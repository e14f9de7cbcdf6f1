#pragma once
// A balanced round robin: every pair of teams meets a given number of times,
// each team at most once a round, a team without an opponent in a round (an
// odd count) having a bye, and home and away within one of each other for
// every pair and for every team.
#include <vector>

namespace dugout {

struct Pairing {
    int visitors = 0, home = 0;  // teams 1 to the count
};

// The rounds in order, each its games: (teams - 1) rounds a meeting of every
// pair for an even count, teams rounds for an odd one; none for fewer than 2
// teams or no meetings.
std::vector<std::vector<Pairing>> round_robin(int teams, int meetings);

}  // namespace dugout
