#pragma once
// Step numbers of the games' printouts of their own (see common/steps.h).
namespace dugout::step {
inline constexpr int schedule_top_blanks = 801;
inline constexpr int schedule_gap = 802;
inline constexpr int schedule_rule_above = 803;
inline constexpr int schedule_standings_captions = 804;
inline constexpr int schedule_rule_below = 805;
inline constexpr int schedule_standing_line = 806;
inline constexpr int schedule_games_gap = 807;
inline constexpr int schedule_games_captions = 808;
inline constexpr int schedule_game_line = 809;
inline constexpr int schedule_page_end = 810;
inline constexpr int schedule_end = 811;
inline constexpr int schedule_printout_end = 812;
}  // namespace dugout::step
