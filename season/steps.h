#pragma once
// Step numbers of the season tables (see common/steps.h).
namespace dugout::step {
inline constexpr int season_top_blanks = 801;
inline constexpr int season_gap = 802;
inline constexpr int season_rule_above = 803;
inline constexpr int season_columns = 804;
inline constexpr int season_rule_below = 805;
inline constexpr int season_head_end = 806;
inline constexpr int season_line = 807;
inline constexpr int season_page_end = 808;
inline constexpr int season_end = 809;
inline constexpr int season_printout_end = 810;
}  // namespace dugout::step
