#pragma once
// The team's players under the box score's grid, each by the number a line's
// player field takes him by: his place in team_roster, which never changes
// while the box score is typed. A team that fits the cells shows in number
// order. A longer team shows first the players still without a line, those
// with one after them, so that the likely ones are on the screen; when even
// those don't fit, the last cell says how many more follow and the key that
// turns the list to them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "games/box_score.h"
#include "platform/keyboard.h"

namespace dugout {

struct Ctx;

// A function key: neither the grid nor the field editor takes one.
inline const Key team_list_key = key::f(2);
inline constexpr std::string_view team_list_key_name = "F2";

// Draws the list's cells from page `page` (from 0) on rows 20 to 22, those
// with a line dimmed.
void show_team_list(Ctx& ctx, const std::vector<int>& roster, const std::vector<BoxLine>& lines, std::size_t page);

// The list turned to its next cells (after the last, its first again) when
// the key is team_list_key and the team needs more than one page; false for
// any other key.
bool turn_team_list(Ctx& ctx, const std::vector<int>& roster, const std::vector<BoxLine>& lines, std::size_t& page,
                    const Key& k);

}  // namespace dugout
