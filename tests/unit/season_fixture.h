#pragma once
// A league on disk with two box scores stored and its log adding up (EAST:
// four players, two teams, the game log, the results and the pitching
// lines), and a folder's files as a map, to set a crash state up and to see
// what a load left.
#include <filesystem>
#include <map>
#include <string>

#include "game_log_fixture.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {

using FolderState = std::map<std::string, std::string>;

inline FolderState folder_state(const TempFolder& folder) {
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory()) state[name] = folder.read(name).value_or("");
    }
    return state;
}

inline void write_folder(const TempFolder& folder, const FolderState& files) {
    for (const auto& [name, bytes] : files) folder.write(name, bytes);
}

inline const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";
inline const std::string pitching_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";
inline const std::string east_team_file =
    "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
inline const std::string jones_row = "4,JONES,K,02";

// Two games stored, their log adding up to the records.
inline FolderState season() {
    const std::string log = log_header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
                            log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
                            box_log_row(3, adams_row, "4,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-10", 1, "1,1,0") +
                            box_log_row(4, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 1, "2,2,") +
                            box_log_row(5, jones_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-12", 2, "1,0,0");
    return {{"EAST.ply", player("ADAMS", "A", "01", {7, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1) +
                             player("SMITH", "J", "02", {7, 3, 0, 3}, 2) + player("BAKER", "B", "01", {}, 3) +
                             player("JONES", "K", "02", {2, 1, 0, 1}, 4)},
            {"EAST.tms", east_team_file},
            {"EAST.gms", log},
            {"EAST.res", results_head + "1,2026-12-10,1,2,7,5,game,,,\r\n" + "2,2026-12-12,2,1,3,3,game,,,\r\n"},
            {"EAST.pit", pitching_head + "1,2026-12-10,1,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n"
                                         "2,2026-12-10,1,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n"
                                         "3,2026-12-12,2,4,JONES,K,2,27,3,3,3,0,2,0,,1,game,,,\r\n"}};
}

// Game 3 of a box score written up to its commit point and no further: its
// log rows (ADAMS scoring 5 runs) and pitching lines, a torn line after
// them, and no result row.
inline FolderState cut_before_the_result_row() {
    FolderState cut = season();
    cut["EAST.gms"] += box_log_row(6, adams_row, "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, "5,,") +
                       box_log_row(7, smith_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, ",,") +
                       "8,2026-12-20,3,BAK";
    cut["EAST.pit"] += "4,2026-12-20,3,1,ADAMS,A,1,27,1,0,0,0,9,0,W,1,game,,,\r\n";
    return cut;
}

}  // namespace dugout::testing
