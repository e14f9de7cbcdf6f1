/*
 * Gives the printing code a distinct whole number to pass along with what it prints, so that a
 * failure can be reported by the place it happened. The numbers run in blocks, one block to a
 * report, with gaps left between the blocks. A value must stay unique across the whole list,
 * because two places sharing one could not be told apart afterwards.
 */
#pragma once
// Step numbers of the reports (see common/steps.h): every place that sends to the
// printer has its own.
namespace dugout::step {
inline constexpr int print_centred = 601;
inline constexpr int header_top_blanks = 602;
inline constexpr int header_gap = 603;
inline constexpr int header_rule_above = 604;
inline constexpr int header_columns = 605;
inline constexpr int header_rule_below = 606;
inline constexpr int header_end = 607;

inline constexpr int player_list_line = 610;
inline constexpr int player_list_page_end = 611;
inline constexpr int player_list_end = 612;
inline constexpr int player_list_printout_end = 613;

inline constexpr int roster_line = 620;
// One roster ends with this form feed, so in a printout of all teams the same step comes up once a
// team. The two steps after it each close a printout: 622 that of a single team, 623 that of all
// teams.
inline constexpr int roster_end = 621;
inline constexpr int roster_printout_end = 622;
inline constexpr int all_rosters_printout_end = 623;

// The batting and fielding blocks run in parallel: a fielding step is its batting counterpart plus
// 10, as 633 and 643 for the captions.
inline constexpr int batting_top_blanks = 630;
inline constexpr int batting_gap = 631;
inline constexpr int batting_rule_above = 632;
inline constexpr int batting_columns = 633;
inline constexpr int batting_rule_below = 634;
inline constexpr int batting_head_end = 635;
inline constexpr int batting_team_line = 636;
inline constexpr int batting_team_spacing = 637;
inline constexpr int batting_end = 638;
inline constexpr int batting_printout_end = 639;

inline constexpr int fielding_top_blanks = 640;
inline constexpr int fielding_gap = 641;
inline constexpr int fielding_rule_above = 642;
inline constexpr int fielding_columns = 643;
inline constexpr int fielding_rule_below = 644;
inline constexpr int fielding_head_end = 645;
inline constexpr int fielding_team_line = 646;
inline constexpr int fielding_team_spacing = 647;
inline constexpr int fielding_end = 648;
inline constexpr int fielding_printout_end = 649;

inline constexpr int games_top_blanks = 650;
inline constexpr int games_gap = 651;
inline constexpr int games_rule_above = 652;
inline constexpr int games_columns = 653;
inline constexpr int games_rule_below = 654;
inline constexpr int games_season_line = 655;
inline constexpr int games_season_gap = 656;
inline constexpr int games_captions = 657;
inline constexpr int games_line = 658;
inline constexpr int games_page_end = 659;
inline constexpr int games_end = 660;
// This block has twelve steps and so runs past 659, which is why the results start at 670.
inline constexpr int games_printout_end = 661;

inline constexpr int results_top_blanks = 670;
inline constexpr int results_gap = 671;
inline constexpr int results_rule_above = 672;
inline constexpr int results_standings_captions = 673;
inline constexpr int results_rule_below = 674;
inline constexpr int results_standing_line = 675;
inline constexpr int results_games_gap = 676;
inline constexpr int results_games_captions = 677;
inline constexpr int results_game_line = 678;
inline constexpr int results_page_end = 679;
inline constexpr int results_end = 680;
inline constexpr int results_printout_end = 681;
}  // namespace dugout::step
