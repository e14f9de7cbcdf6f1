#include "stats/clinch.h"

#include <algorithm>

namespace dugout {
namespace {

int left_to(const std::vector<int>& remaining, int team) {
    return team >= 0 && static_cast<std::size_t>(team) < remaining.size() ? remaining[static_cast<std::size_t>(team)]
                                                                          : 0;
}

}  // namespace

bool leader_clinched(const std::vector<Standing>& table, const std::vector<int>& remaining) {
    if (table.size() < 2 || table.front().games == 0) return false;
    const Standing& leader = table.front();
    // The leader's worst: every game left lost. Points are 2W + T over 2G.
    const long long worst_points = 2LL * leader.wins + leader.ties;
    const long long worst_games = leader.games + left_to(remaining, leader.team);
    for (std::size_t i = 1; i < table.size(); ++i) {
        const Standing& t = table[i];
        const int left = left_to(remaining, t.team);
        const long long best_points = 2LL * (t.wins + left) + t.ties;
        const long long best_games = std::max(t.games + left, 1);
        // Percentages compared exactly; a tie is no lead.
        if (worst_points * best_games <= best_points * worst_games) return false;
    }
    return true;
}

}  // namespace dugout
