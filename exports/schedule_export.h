#pragma once
// The schedule as NAME-schedule.csv, the form `dugout import-schedule` reads:
// game,date,time,visitors,visitors_name,home,home_name,field,kind,status,
// visitors_runs,home_runs; every game in date order, cancelled ones too, the
// status scheduled, played or cancelled and the score once played.
#include <string>
#include <vector>

#include "common/csv.h"
#include "league/league.h"

namespace dugout {

std::string schedule_csv_name(const std::string& base_name);
CsvTable schedule_csv(const League& league);

}  // namespace dugout
