/*
 * Gives each kind of printed line and each page or printout end a number of its own, 901 to 912
 * for the schedule and 913 to 919 for the box.
 */
#pragma once
// Step numbers of the games' printouts of their own (see common/steps.h).
namespace dugout::step {
inline constexpr int schedule_top_blanks = 901;
inline constexpr int schedule_gap = 902;
inline constexpr int schedule_rule_above = 903;
inline constexpr int schedule_standings_captions = 904;
inline constexpr int schedule_rule_below = 905;
// Also passed for the division names and the LEAGUE heading.
inline constexpr int schedule_standing_line = 906;
// Passed after each division's table as well.
inline constexpr int schedule_games_gap = 907;
inline constexpr int schedule_games_captions = 908;
inline constexpr int schedule_game_line = 909;
inline constexpr int schedule_page_end = 910;
inline constexpr int schedule_end = 911;
inline constexpr int schedule_printout_end = 912;
inline constexpr int box_top_blanks = 913;
inline constexpr int box_heading = 914;
inline constexpr int box_line = 915;
inline constexpr int box_page_end = 916;
inline constexpr int box_end = 917;
inline constexpr int box_printout_end = 918;
inline constexpr int box_games_gap = 919;
}  // namespace dugout::step
