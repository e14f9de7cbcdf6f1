/*
 * Looks up teams and players in the loaded league's tables, whose entries are used from 1 up. Team
 * numbers arrive as floats, so team_slot turns one into an index only when it is whole and in
 * range.
 */
#include "league/league.h"

#include <cmath>

#include "common/numbers.h"
#include "league/record_layout.h"

namespace dugout {

std::optional<int> team_slot(float team) {
    // The range is tested before the cast, which is undefined for a float no int can hold. A NaN
    // passes both range tests but differs from its own floor, so it is refused as well.
    if (team < 0 || team > max_teams || team != std::floor(team)) return std::nullopt;
    return static_cast<int>(team);
}

std::string team_name(const League& league, int team) {
    if (team < 1 || team > max_teams) return "";
    return trim_right(league.teams[static_cast<std::size_t>(team)]);
}

const PlayerRecord* player_numbered(const League& league, int record_number) {
    for (int i = 1; i <= league.player_count; ++i)
        if (record_number_of(league.players[static_cast<std::size_t>(i)]) == record_number)
            return &league.players[static_cast<std::size_t>(i)];
    return nullptr;
}

PlayerRecord* player_numbered(League& league, int record_number) {
    // The cast only gives back the write access the caller's own League already has.
    return const_cast<PlayerRecord*>(player_numbered(static_cast<const League&>(league), record_number));
}

bool names_a_team(const League& league, float team) {
    return team >= 1 && team <= static_cast<float>(league.team_count);
}

}  // namespace dugout
