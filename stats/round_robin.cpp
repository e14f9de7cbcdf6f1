#include "stats/round_robin.h"

namespace dugout {
namespace {

// One meeting of every pair by the circle method: with an even count m (an
// odd count gains a bye as its last team), the last team stays put while the
// others turn. Alternating the home side with the distance from the round's
// own team, and the last team's with the round, leaves each team home and
// away within one of each other.
std::vector<std::vector<Pairing>> one_cycle(int teams) {
    const int m = teams + teams % 2, turning = m - 1;
    std::vector<std::vector<Pairing>> rounds;
    for (int r = 0; r < turning; ++r) {
        std::vector<Pairing> games;
        auto add = [&](int home, int visitors) {
            if (home < teams && visitors < teams) games.push_back({visitors + 1, home + 1});
        };
        if (r % 2 != 0)
            add(m - 1, r);
        else
            add(r, m - 1);
        for (int k = 1; k < m / 2; ++k) {
            const int a = (r + k) % turning, b = (r - k + turning) % turning;
            if (k % 2 != 0)
                add(a, b);
            else
                add(b, a);
        }
        rounds.push_back(std::move(games));
    }
    return rounds;
}

}  // namespace

std::vector<std::vector<Pairing>> round_robin(int teams, int meetings) {
    std::vector<std::vector<Pairing>> rounds;
    if (teams < 2 || meetings < 1) return rounds;
    const std::vector<std::vector<Pairing>> cycle = one_cycle(teams);
    // Every second meeting swaps the sides, so each pair's home games and each
    // team's stay within one of its away games over all the meetings.
    for (int meeting = 0; meeting < meetings; ++meeting)
        for (std::vector<Pairing> games : cycle) {
            if (meeting % 2 != 0)
                for (Pairing& g : games) g = {g.home, g.visitors};
            rounds.push_back(std::move(games));
        }
    return rounds;
}

}  // namespace dugout
