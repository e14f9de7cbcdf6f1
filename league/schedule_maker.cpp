/*
 * Makes the rows of a season by giving each round of a round robin its own playing day, and makes
 * the rows that call off the games still to play. Both only return rows; numbering and writing
 * them is left to the append.
 */
#include "league/schedule_maker.h"

#include <algorithm>

#include "common/calendar.h"
#include "league/scheduled_games.h"
#include "stats/round_robin.h"

namespace dugout {

std::vector<int> game_days(int start_day, const std::vector<int>& weekdays, std::size_t count) {
    std::vector<int> days;
    // With no weekday to match, the loop below would never end.
    if (weekdays.empty()) return days;
    // The start day itself can be chosen: from a Wednesday, with Tuesday and Thursday and a count
    // of 3, the days are Thursday, Tuesday, Thursday.
    for (int day = start_day; days.size() < count; ++day)
        if (std::find(weekdays.begin(), weekdays.end(), weekday_of_day(day)) != weekdays.end()) days.push_back(day);
    return days;
}

std::vector<ScheduleRow> made_schedule(const ScheduleRequest& request) {
    const auto rounds = round_robin(request.teams, request.meetings);
    const std::vector<int> days = game_days(request.start_day, request.weekdays, rounds.size());
    std::vector<ScheduleRow> rows;
    for (std::size_t r = 0; r < rounds.size() && r < days.size(); ++r)
        for (const Pairing& p : rounds[r]) {
            // Entry and `of` stay 0, and kind and status keep their defaults, season and
            // scheduled.
            ScheduleRow row;
            row.date = date_of_day(days[r]);
            row.time = request.time;
            row.visitors = p.visitors;
            row.home = p.home;
            row.field = request.field;
            rows.push_back(std::move(row));
        }
    return rows;
}

std::vector<ScheduleRow> cancelled_rows(const Schedule& schedule, const GameResults& results) {
    std::vector<ScheduleRow> rows;
    for (const ScheduledGame& g : scheduled_games(schedule, results))
        if (g.to_play()) {
            ScheduleRow row = *g.row;
            row.status = std::string(cancelled_status);
            // Replaces any `of` copied along: cancelling row 7, itself a change of 3, must name 7,
            // since 3 is already replaced.
            row.of = row.entry;
            rows.push_back(std::move(row));
        }
    return rows;
}

}  // namespace dugout
