/*
 * Turns a schedule file's text into the games to append, storing nothing itself. The first row
 * that is neither blank nor malformed is the header; columns_of finds from it where each column
 * stands, and later rows are read through that map by cell and checked by game_of. One set of
 * keys, filled from the league's schedule and then from the accepted rows, keeps repeated games
 * out. The caller has to see that problems is empty before it uses the rows.
 */
#include "cli/schedule_import.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>

#include "common/calendar.h"
#include "common/csv.h"
#include "common/text.h"
#include "league/game_log.h"
#include "league/scheduled_games.h"

namespace dugout {
namespace {

// The values index both Columns and column_names, so the two lists keep one order and column_count
// stays last.
enum Column : std::size_t { date, time, visitors, home, field, kind, status, column_count };
constexpr std::array<std::string_view, column_count> column_names{"date",  "time", "visitors", "home",
                                                                  "field", "kind", "status"};
using Columns = std::array<std::optional<std::size_t>, column_count>;

Columns columns_of(const CsvRow& header) {
    Columns columns;
    for (std::size_t i = 0; i < header.count; ++i)
        for (std::size_t c = 0; c < column_count; ++c)
            if (lowercase(trimmed(header.fields[i])) == column_names[c] && !columns[c]) columns[c] = i;
    return columns;
}

// A column the header lacks and a row too short to reach it both read as empty, which is how
// optional columns may be left out.
std::string cell(const CsvRow& row, const Columns& columns, Column c) {
    const auto at = columns[c];
    return at && *at < row.count ? std::string(trimmed(row.fields[*at])) : std::string();
}

std::optional<int> team_of(std::string_view text, int team_count) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int team = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        team = team * 10 + (ch - '0');
    }
    if (team < 1 || team > team_count) return std::nullopt;
    return team;
}

// A row's game, or the reason it is none.
std::optional<ScheduleRow> game_of(const League& league, const CsvRow& csv, const Columns& columns,
                                   std::string& problem) {
    ScheduleRow row;
    row.date = cell(csv, columns, date);
    if (!day_of_date(row.date)) row.date = iso_date(row.date);  // MM-DD-YYYY as the clock writes it
    if (!day_of_date(row.date)) return problem = "no date of the calendar (YYYY-MM-DD)", std::nullopt;
    row.time = cell(csv, columns, time);
    if (const char* p = time_problem(row.time)) return problem = p, std::nullopt;
    const auto v = team_of(cell(csv, columns, visitors), league.team_count);
    const auto h = team_of(cell(csv, columns, home), league.team_count);
    if (!v || !h || *v == *h)
        return problem =
                   "visitors and home must be two different teams of the league's " + std::to_string(league.team_count),
               std::nullopt;
    row.visitors = *v;
    row.home = *h;
    row.field = cell(csv, columns, field);
    if (const char* p = field_problem(row.field)) return problem = p, std::nullopt;
    // Column:: is needed because the string declared here already hides the enumerator of the same
    // name in its own initializer.
    const std::string kind = cell(csv, columns, Column::kind);
    if (!kind.empty()) row.kind = kind;
    if (!is_game_kind(row.kind)) return problem = "the kind is season, playoff or exhibition", std::nullopt;
    return row;
}

using GameKey = std::tuple<std::string, std::string, int, int>;
// Field and kind are no part of the key: a row that differs from a held game only in these counts
// as already scheduled.
GameKey key_of(const ScheduleRow& r) { return {r.date, r.time, r.visitors, r.home}; }

}  // namespace

ScheduleImportPlan plan_schedule_import(const League& league, std::string_view text) {
    ScheduleImportPlan plan;
    std::set<GameKey> held;
    // Cancelled games stay out of the set, so a file can add the same game again.
    for (const ScheduledGame& g : scheduled_games(league.schedule, league.results))
        if (!g.cancelled()) held.insert(key_of(*g.row));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::optional<Columns> columns;
    for_each_csv_row(text, [&](const CsvRow& csv) {
        if (csv.count == 1 && trimmed(csv.fields[0]).empty()) return;  // a blank line
        if (!csv.problem.empty()) return plan.problems.push_back({csv.line, std::string(csv.problem)});
        if (!columns) {
            columns = columns_of(csv);
            if (!(*columns)[date] || !(*columns)[visitors] || !(*columns)[home])
                plan.problems.push_back({csv.line, "the header row names no date, visitors and home columns"});
            return;
        }
        if (!(*columns)[date]) return;
        // Tested before game_of, so a cancelled row with bad cells is counted and not reported.
        if (cell(csv, *columns, status) == cancelled_status) return void(++plan.cancelled);
        std::string problem;
        auto row = game_of(league, csv, *columns, problem);
        if (!row) return plan.problems.push_back({csv.line, problem});
        // insert both asks and records: of two equal new rows the first is added and the second
        // raises already by one.
        if (!held.insert(key_of(*row)).second) return void(++plan.already);
        plan.rows.push_back(std::move(*row));
    });
    if (!columns) plan.problems.push_back({0, "no header row"});
    return plan;
}

}  // namespace dugout
