#pragma once
// Key B with a schedule: before each box score the scheduled games not
// played yet up to today, the nearest date first, one key a game (its date
// and teams filled in), or a game not on the schedule; and the kind of such
// a game asked before it is stored, a playoff or exhibition game added to the
// schedule so that the standings leave it out of the season.
#include <optional>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "games/box_score.h"
#include "league/scheduled_games.h"

namespace dugout {

// The most games offered, one a digit key.
inline constexpr std::size_t offered_games = 9;

// The games offered on `today` (YYYY-MM-DD): those to play dated today or
// before, the latest first.
std::vector<const ScheduledGame*> games_to_offer(const std::vector<ScheduledGame>& games, std::string_view today);

enum class Offer { chosen, unscheduled, leave };

// Shows the offer when the league has games to play up to today; `box` gets
// the chosen game's date and teams. Without such a game: unscheduled at once.
Offer offer_scheduled_game(Ctx& ctx, BoxScore& box);

// Before a new game is stored: a game of a league with a schedule that
// matches none of its games to play asks its kind, and a playoff or an
// exhibition game is added to the schedule (before the game is stored, so
// the game finds it). Nothing for a league without a schedule.
void schedule_unscheduled_game(Ctx& ctx, const BoxScore& box);

}  // namespace dugout
