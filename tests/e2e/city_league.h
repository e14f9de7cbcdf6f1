#pragma once
// A small league the tests write into a pane's folder before the program
// starts: CITY, two teams, three players whose figures were worked out by
// hand.
#include <string>
#include <vector>

#include "league_files.h"

namespace dugout::e2e {

inline const std::string city_name = "CITY LEAGUE";
inline const std::vector<std::string> city_teams = {"TIGERS", "BEARS"};

// SMITH: 3 hits in 10 at-bats (.300), (3 + 2) / (10 + 2) on base (.417),
// 11 of 12 chances (.917). DOE: 8 in 20 (.400), 13 / 25 (.520), no errors.
inline const std::vector<std::string> city_records = {
    record("SMITH", 'J', "01", {10, 3, 1, 2, 0, 0, 2, 4, 12, 9, 1}, {" .300", " .417", " .917"}, 1),
    record("JONES", 'B', "02", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, no_figures, 2),
    record("DOE", 'A', "02", {20, 8, 2, 4, 2, 0, 5, 3, 30, 20, 0}, {" .400", " .520", "1.000"}, 3),
};

inline const std::string city_team_file = team_file(city_name, city_teams);

inline void write_city_league(const std::string& folder, const std::vector<std::string>& records = city_records) {
    write_file(folder + "/CITY.tms", city_team_file);
    write_file(folder + "/CITY.ply", join(records));
}

inline std::string city_league_file(const std::string& folder) { return read_file(folder + "/CITY.ply"); }

}  // namespace dugout::e2e
