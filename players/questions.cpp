/*
 * Resolves team numbers held as floats, for looking up a name and for testing a typed number.
 */
#include "players/questions.h"

#include <cmath>

#include "app/numbers.h"

namespace dugout {

std::string team_name_of(const AppState& st, float team) {
    // Without the floor test, 2.5 would be cut to team 2 by the cast.
    if (team < 1 || team > max_teams || team != std::floor(team)) return "";
    return trim_right(st.teams[static_cast<int>(team)]);
}

bool team_exists(const AppState& st, float team) { return team >= 1 && team <= st.team_count; }

}  // namespace dugout
