/*
 * Flattens the league's schedule into a CSV table, one line per game, with the score looked up in
 * the league's results.
 */
#include "exports/schedule_export.h"

#include "common/csv.h"
#include "exports/league_rows.h"
#include "league/scheduled_games.h"

namespace dugout {

std::string schedule_csv_name(const std::string& base_name) { return base_name + "-schedule.csv"; }

CsvTable schedule_csv(const League& league) {
    CsvTable table = {{"game", "date", "time", "visitors", "visitors_name", "home", "home_name", "field", "kind",
                       "status", "visitors_runs", "home_runs"}};
    for (const ScheduledGame& g : scheduled_games(league.schedule, league.results)) {
        const ScheduleRow& r = *g.row;
        // A result number of 0 or below means none is linked to the game. When the lookup finds
        // nothing either, the game counts as scheduled and both run fields stay empty.
        const GameResult* played = g.result > 0 ? result_numbered(league.results, g.result) : nullptr;
        // Cancellation outranks a result.
        const std::string status = g.cancelled() ? "cancelled" : played ? "played" : "scheduled";
        table.push_back({std::to_string(g.game), r.date, r.time, std::to_string(r.visitors),
                         team_title(league, r.visitors), std::to_string(r.home), team_title(league, r.home), r.field,
                         r.kind, status, played ? std::to_string(played->visitors_runs) : "",
                         played ? std::to_string(played->home_runs) : ""});
    }
    return table;
}

}  // namespace dugout
