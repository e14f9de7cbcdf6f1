#pragma once
// Step numbers of the league storage (see common/steps.h).
namespace dugout::step {
inline constexpr int list_league_files = 201;
inline constexpr int test_team_file = 202;
inline constexpr int open_league_file = 203;
inline constexpr int count_league_records = 204;
inline constexpr int delete_league_file = 205;
inline constexpr int write_placeholder_team_file = 206;
inline constexpr int read_team_file = 207;
inline constexpr int team_count_too_large = 208;
inline constexpr int team_file_too_short = 209;
inline constexpr int measure_league_file = 210;
inline constexpr int too_many_records = 211;
inline constexpr int read_league_records = 212;
inline constexpr int write_team_file = 213;
inline constexpr int lock_league_file = 214;
inline constexpr int read_game_log = 215;
inline constexpr int reconcile_game_log = 216;
inline constexpr int bring_game_log_forward = 217;
inline constexpr int read_results = 218;
inline constexpr int store_box_score_rows = 219;
inline constexpr int store_box_score_result = 220;
inline constexpr int store_box_score_record = 221;
inline constexpr int cut_unstored_change = 222;
inline constexpr int complete_stored_change = 223;
inline constexpr int test_league_files = 224;
// The pitching lines keep their own numbers, apart from the box scores' store.
inline constexpr int read_pitching = 240;
inline constexpr int store_box_score_pitching = 241;
inline constexpr int cut_unstored_pitching = 242;
inline constexpr int bring_results_forward = 243;
inline constexpr int bring_pitching_forward = 244;
// The league's settings.
inline constexpr int read_settings = 250;
inline constexpr int store_settings = 251;
// The schedule.
inline constexpr int read_schedule = 260;
inline constexpr int store_schedule = 261;
// The draft of a box score being typed.
inline constexpr int write_box_draft = 270;
inline constexpr int read_box_draft = 271;
inline constexpr int remove_box_draft = 272;
inline constexpr int set_aside_box_draft = 273;
// A player's record stored and a game's log rows keep the numbers they had
// when the player commands wrote them, which notices have shown since.
inline constexpr int store_player_record = 401;
inline constexpr int log_game = 402;
inline constexpr int log_undo = 403;
inline constexpr int log_edit = 404;
}  // namespace dugout::step
