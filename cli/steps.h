/*
 * Compile-time integers in dugout::step, one distinct value for each step. Being inline constexpr,
 * they can be included by many sources without clashing definitions. The values rise in the order
 * declared and leave gaps between groups, as from 725 to 730, so a group can grow without
 * renumbering its neighbours.
 */
#pragma once
// Step numbers of the command-line tools and of NAME.pdf (see common/steps.h).
namespace dugout::step {
inline constexpr int tool_read_league = 701;
inline constexpr int tool_measure_league = 702;
inline constexpr int export_pdf_scratch = 713;
inline constexpr int export_pdf_end = 714;
inline constexpr int export_pdf_move = 715;
inline constexpr int season_test_new_league = 720;
inline constexpr int season_create_league = 721;
inline constexpr int season_lock_league = 722;
inline constexpr int season_write_players = 723;
inline constexpr int season_write_teams = 724;
inline constexpr int season_remove_half_made = 725;
inline constexpr int import_lock_league = 730;
inline constexpr int import_measure_rows = 731;
inline constexpr int import_read_rows = 732;
inline constexpr int import_write_players = 733;
inline constexpr int import_games_lock = 740;
inline constexpr int import_games_measure = 741;
inline constexpr int import_games_read = 742;
}  // namespace dugout::step
