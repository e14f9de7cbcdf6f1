#pragma once
// Step numbers of the player commands (see common/steps.h).
namespace dugout::step {
inline constexpr int store_player_record = 401;
inline constexpr int log_game = 402;
inline constexpr int log_undo = 403;
inline constexpr int log_edit = 404;
}  // namespace dugout::step
