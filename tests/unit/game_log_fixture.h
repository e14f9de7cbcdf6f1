#pragma once
// The game log's lines as the tests write and expect them.
#include <string>

namespace dugout::testing {

inline const std::string log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of\r\n";

// A line of the log: `who` is "record,last_name,initial,team", `figures` the
// eleven figures.
inline std::string log_row(int entry, const std::string& who, const std::string& figures, const std::string& kind,
                           const std::string& of = "", const std::string& date = "2026-12-23") {
    return std::to_string(entry) + "," + date + "," + who + "," + figures + "," + kind + "," + of + "\r\n";
}

// Who the two players of the test leagues are, as their log rows name them.
inline const std::string adams_row = "1,ADAMS,A,01", smith_row = "2,SMITH,J,02";

}  // namespace dugout::testing
