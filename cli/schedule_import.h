#pragma once
// The rows of a schedule file to import (NAME-schedule.csv, the export's
// form): a header row naming its columns, of which date, visitors and home
// are needed and time, field, kind and status read when there. Every row is
// checked before anything is stored, so one bad row keeps them all out.
#include <string>
#include <string_view>
#include <vector>

#include "cli/import_rows.h"
#include "league/league.h"

namespace dugout {

struct ScheduleImportPlan {
    std::vector<ScheduleRow> rows;  // the games to add, entries given when appended
    int already = 0;                // rows naming a game the schedule holds (same date, time and teams)
    int cancelled = 0;              // rows of cancelled games, not imported
    std::vector<ImportProblem> problems;
};

// The file's text as new games of the league's schedule: a date YYYY-MM-DD
// (or MM-DD-YYYY) the calendar has, a time HH:MM or empty, visitors and home
// two different teams of the league, a field as the schedule takes it, a
// kind season, playoff or exhibition (empty: season). A row the schedule
// holds already (or an earlier row) is left out, so an export imports again
// without doubling its games; a cancelled row is left out too.
ScheduleImportPlan plan_schedule_import(const League& league, std::string_view text);

}  // namespace dugout
