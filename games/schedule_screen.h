#pragma once
// The schedule screen "SCHEDULE", key S of the results screen: the season's
// standings with GR (the games each team has left) and the leader's mark once
// it has clinched, and below every game of the schedule by date, played,
// to play and cancelled. Up and Down (PgUp, PgDn by pages) choose a game, V
// moves the game (a new date, time and field), C cancels it, A adds a game,
// F turns between the season and the playoffs (their standings and games),
// P prints the schedule (games/schedule_printout.h), Esc or M go back.
#include <string>
#include <string_view>

#include "common/context.h"
#include "league/scheduled_games.h"
#include "stats/standings.h"

namespace dugout {

inline constexpr std::string_view schedule_standings_captions =
    " No TEAM                     G   W   L   T    PCT     GB   GR";
inline constexpr std::string_view schedule_games_captions =
    "  GAME DATE        TIME  K VISITORS          HOME              RESULT";
inline constexpr int first_schedule_game_row = 17;  // rows 17 to 21
inline constexpr int schedule_games_per_page = 5;
inline constexpr std::string_view clinched_mark = "clinched";

// A team's line: number, name, G, W, L, T, PCT, GB, GR and the mark; 78 characters.
std::string schedule_standing_line(const Ctx& ctx, const Standing& leader, const Standing& team, int remaining,
                                   bool clinched);
// A game's line: number, date (MM-DD-YYYY), time, kind (S, P or X), the two
// teams and its score, "cancelled" or its field; 78 characters.
std::string scheduled_game_line(const Ctx& ctx, const ScheduledGame& game);

void run_schedule_screen(Ctx& ctx);

}  // namespace dugout
