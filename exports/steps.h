#pragma once
// Step numbers of the exports (see common/steps.h).
namespace dugout::step {
inline constexpr int export_write_file = 710;
inline constexpr int export_read_game_log = 712;
}  // namespace dugout::step
