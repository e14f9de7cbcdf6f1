#pragma once
// The schedule as games: each game's row in force, the changes it has had,
// and the result that played it. A result is matched to its scheduled game
// when the date and both teams agree, so a game typed freely finds its game
// as one chosen from the schedule does, and an undone game, which no longer
// stands, leaves its game to play again.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "league/game_results.h"
#include "league/schedule_file.h"

namespace dugout {

struct ScheduledGame {
    int game = 0;                      // the entry of its first row: the game's number for good
    const ScheduleRow* row = nullptr;  // the row in force
    int sequence = 0;                  // the changes since the first row
    int result = 0;                    // the result's game number that played it; 0: not played
    bool cancelled() const { return row->status == cancelled_status; }
    bool to_play() const { return result == 0 && !cancelled(); }
};

// Every game of the schedule, cancelled ones included, by date, then time
// (a game without a time first), then number. The pointers are into the
// schedule's rows.
std::vector<ScheduledGame> scheduled_games(const Schedule& schedule, const GameResults& results);

// What each game that stands counts for, by its result's game number: the
// kind of its scheduled game; a game the schedule does not hold counts for
// the season, as every game did before there was a schedule.
std::string_view result_kind(const std::vector<ScheduledGame>& games, int result_game);

// The same for every game at once: the kind of each result the schedule
// plays, by its game number; empty for a league without a schedule.
using ResultKinds = std::unordered_map<int, std::string>;
ResultKinds result_kinds(const Schedule& schedule, const GameResults& results);
// A game's kind from those: a game they do not hold, or none (0), counts for
// the season.
std::string_view kind_of_game(const ResultKinds& kinds, int game);

// The games still to play of the season, for teams 1 to team_count (index 0 unused).
std::vector<int> season_games_remaining(const std::vector<ScheduledGame>& games, int team_count);

// The games to play dated `from` (YYYY-MM-DD) or later, nearest first, at
// most `limit`; the earlier ones not played yet after them, latest first.
std::vector<const ScheduledGame*> next_games(const std::vector<ScheduledGame>& games, std::string_view from,
                                             std::size_t limit);

}  // namespace dugout
