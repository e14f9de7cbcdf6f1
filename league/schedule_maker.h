#pragma once
// A season's schedule made from a round robin: each round on one game day,
// the game days the chosen weekdays of the weeks from the start on.
#include <string>
#include <vector>

#include "league/game_results.h"
#include "league/schedule_file.h"

namespace dugout {

struct ScheduleRequest {
    int teams = 0;
    int meetings = 1;           // how often every pair meets
    int start_day = 0;          // the first day a game may be on (common/calendar.h)
    std::vector<int> weekdays;  // 0 Sunday to 6 Saturday, at least one
    std::string time;           // HH:MM or empty
    std::string field;          // or empty
};

// The game days from the start on: every day of one of the weekdays, as many as asked.
std::vector<int> game_days(int start_day, const std::vector<int>& weekdays, std::size_t count);

// The season's games as new rows (their entries given when appended), in
// the order of their days, each a season game as scheduled.
std::vector<ScheduleRow> made_schedule(const ScheduleRequest& request);

// The rows that cancel every game of the schedule still to play (replacing
// a schedule keeps the games played and the rows of the old one).
std::vector<ScheduleRow> cancelled_rows(const Schedule& schedule, const GameResults& results);

}  // namespace dugout
