#pragma once
// Step numbers of the player commands (see app/steps.h).
namespace dugout::step {
inline constexpr int store_player_record = 401;
}  // namespace dugout::step
