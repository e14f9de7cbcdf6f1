#include "league/league.h"

#include <cmath>

#include "common/numbers.h"

namespace dugout {

std::optional<int> team_slot(float team) {
    if (team < 0 || team > max_teams || team != std::floor(team)) return std::nullopt;
    return static_cast<int>(team);
}

std::string team_name(const League& league, int team) {
    if (team < 1 || team > max_teams) return "";
    return trim_right(league.teams[static_cast<std::size_t>(team)]);
}

bool names_a_team(const League& league, float team) {
    return team >= 1 && team <= static_cast<float>(league.team_count);
}

}  // namespace dugout
