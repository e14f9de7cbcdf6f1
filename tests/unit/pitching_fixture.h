#pragma once
// A league with a few games and their pitchers, as the pitching tests read
// it: EAST, TIGERS (1) and LIONS (2), three games that stand and a fourth
// taken back, and twelve players of whom ten pitched.
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {

inline const std::string pitching_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";
inline const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";

// A row's line: "record,last_name,initial,team", "outs,H,R,ER,BB,SO,HR" and
// "decision,starter,kind,of", then "BF,pitches" (empty unless given).
inline std::string pit_row(int entry, int game, const std::string& who, const std::string& counts,
                           const std::string& rest, const std::string& date = "2026-06-14",
                           const std::string& faced = ",") {
    return std::to_string(entry) + "," + date + "," + std::to_string(game) + "," + who + "," + counts + "," + rest +
           "," + faced + "\r\n";
}
// A results row: "game,date,visitors,home,visitors_runs,home_runs,kind,of",
// then the two line scores (empty unless given).
inline std::string res_row(const std::string& fields, const std::string& innings = ",") {
    return fields + "," + innings + "\r\n";
}

inline const std::string east_teams = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";

inline std::vector<PlayerRecord> east_pitchers() {
    const char* names[][3] = {{"ADAMS", "A", " 1"}, {"BAKER", "B", " 1"}, {"CLARK", "C", " 1"}, {"DAVIS", "D", " 2"},
                              {"EVANS", "E", " 2"}, {"FOX", "F", " 2"},   {"GRANT", "G", " 2"}, {"HILL", "H", " 2"},
                              {"IRWIN", "I", " 1"}, {"JONES", "J", " 1"}, {"KING", "K", " 2"},  {"LEE", "L", " 1"}};
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 12; ++i) players.push_back(player(names[i][0], names[i][1], names[i][2], {}, i + 1));
    return players;
}

// Game 1: TIGERS 5 at LIONS 3; 2: LIONS 4 at TIGERS 4; 3: TIGERS 2 at LIONS 6;
// 4: LIONS 1 at TIGERS 0, taken back by 5. Each team has three games.
inline const std::string east_results = results_head + res_row("1,2026-06-01,1,2,5,3,game,") +
                                        res_row("2,2026-06-02,2,1,4,4,game,") + res_row("3,2026-06-03,1,2,2,6,game,") +
                                        res_row("4,2026-06-04,2,1,1,0,game,") + res_row("5,2026-06-05,2,1,1,0,undo,4");

// Their seasons: ADAMS 6.0 IP 4 ER (6.00), BAKER 4.0 IP 0 ER, CLARK 1.0 IP,
// DAVIS 8.0 IP 3 ER (3.38), EVANS 3.0 IP 1 ER (3.00), FOX no out, GRANT 2.2
// IP 1 ER, HILL's one game taken back, JONES 3.0 IP 2 ER (6.00), KING 3.0
// IP 1 ER (3.00), LEE 8.0 IP 6 ER (6.75); IRWIN never pitched.
inline const std::string east_pitching =
    pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "18,7,4,4,2,6,1", "W,1,game,", "2026-06-01") +
    pit_row(2, 1, "2,BAKER,B,1", "9,1,0,0,0,3,0", "S,0,game,", "2026-06-01") +
    pit_row(3, 1, "4,DAVIS,D,2", "24,9,5,3,3,8,2", "L,1,game,", "2026-06-01") +
    pit_row(4, 1, "7,GRANT,G,2", "3,1,0,0,1,1,0", ",0,game,", "2026-06-01") +
    pit_row(5, 2, "10,JONES,J,1", "9,4,3,2,1,2,0", ",1,game,", "2026-06-02") +
    pit_row(6, 2, "3,CLARK,C,1", "3,0,0,0,0,1,0", ",0,game,", "2026-06-02") +
    pit_row(7, 2, "2,BAKER,B,1", "3,0,1,0,0,0,0", ",0,game,", "2026-06-02") +
    pit_row(8, 2, "5,EVANS,E,2", "9,5,1,1,2,4,0", ",1,game,", "2026-06-02") +
    pit_row(9, 2, "6,FOX,F,2", "0,3,2,2,1,0,1", ",0,game,", "2026-06-02") +
    pit_row(10, 2, "7,GRANT,G,2", "5,2,1,1,0,2,0", ",0,game,", "2026-06-02") +
    pit_row(11, 3, "12,LEE,L,1", "24,8,6,6,4,3,1", "L,1,game,", "2026-06-03") +
    pit_row(12, 3, "11,KING,K,2", "9,3,1,1,0,5,0", "W,1,game,", "2026-06-03") +
    pit_row(13, 4, "8,HILL,H,2", "27,2,0,0,1,9,0", "W,1,game,", "2026-06-04") +
    pit_row(14, 5, "8,HILL,H,2", "-27,-2,0,0,-1,-9,0", "W,1,undo,13", "2026-06-05");

// EAST written into the test's folder and loaded; the keys typed after it
// run where the test says.
struct EastPitchingLeague {
    Harness h;
    explicit EastPitchingLeague(const std::string& pitching = east_pitching,
                                const std::vector<PlayerRecord>& players = east_pitchers(),
                                const std::string& results = east_results) {
        std::string ply;
        for (const PlayerRecord& p : players) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", east_teams);
        h.tp.folder.write("EAST.res", results);
        h.tp.folder.write("EAST.pit", pitching);
        h.keys("4EAST\r");
        h.run_program();
    }
};

}  // namespace dugout::testing
