#pragma once
// The game log's lines as the tests write and expect them.
#include <string>

namespace dugout::testing {

inline const std::string log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB,order,position,"
    "HBP,SF,SH,CS,A\r\n";
// The header of a log written before the batting order and the figures
// after SB, whose rows end at SB.
inline const std::string box_log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB\r\n";
// What a row of each earlier form lacks, empty, in the current form.
inline const std::string later_columns = ",,,,,,,";
// The header of a log written before the box scores, whose rows end at `of`.
inline const std::string earlier_log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of\r\n";

// A line of the log: `who` is "record,last_name,initial,team", `figures` the
// eleven figures; no game, no R, RBI or SB, as UPDATE A PLAYER writes it.
inline std::string log_row(int entry, const std::string& who, const std::string& figures, const std::string& kind,
                           const std::string& of = "", const std::string& date = "2026-12-23") {
    return std::to_string(entry) + "," + date + "," + who + "," + figures + "," + kind + "," + of + ",,,," +
           later_columns + "\r\n";
}
// The same line as a log of the earlier form holds it.
inline std::string earlier_log_row(int entry, const std::string& who, const std::string& figures,
                                   const std::string& kind, const std::string& of = "",
                                   const std::string& date = "2026-12-23") {
    return std::to_string(entry) + "," + date + "," + who + "," + figures + "," + kind + "," + of + "\r\n";
}
// A box score's line: the game's number and "R,RBI,SB" after the row's own
// fields, and `later` "order,position,HBP,SF,SH,CS,A" (all empty unless given).
inline std::string box_log_row(int entry, const std::string& who, const std::string& figures, const std::string& kind,
                               const std::string& of, const std::string& date, int game, const std::string& box,
                               const std::string& later = later_columns.substr(1)) {
    return std::to_string(entry) + "," + date + "," + who + "," + figures + "," + kind + "," + of + "," +
           std::to_string(game) + "," + box + "," + later + "\r\n";
}

// Who the two players of the test leagues are, as their log rows name them.
inline const std::string adams_row = "1,ADAMS,A,01", smith_row = "2,SMITH,J,02";

}  // namespace dugout::testing
