#pragma once
// One real game typed on the box score screen as a person would type it: the
// game of tests/data/box-1956-05-16 (the YANKEES 4 at the INDIANS 1, May 16,
// 1956), its two rosters in the league in that order, each line's player
// taken as offered, the order and position left empty (the published box
// score has neither), each figure typed with Enter after it ("." ends the
// line, the rest 0), then the pitching lines and Y to store. The unit test
// and the bench type the same keys.
#include <array>
#include <string_view>

namespace dugout::testing {

// The rosters, in league-file order: team 1 the YANKEES, team 2 the INDIANS.
struct RosterPlayer {
    std::string_view last, initial;
    int team;
};
inline constexpr std::array<RosterPlayer, 25> box_1956_players = {{
    {"MARTIN", "B", 1},  {"COLLINS", "J", 1},  {"MANTLE", "M", 1},     {"BERRA", "Y", 1},     {"ROBINSON", "E", 1},
    {"SKOWRON", "B", 1}, {"BAUER", "H", 1},    {"MCDOUGALD", "G", 1},  {"MCDERMOTT", "M", 1}, {"MORGAN", "T", 1},
    {"RIZZUTO", "P", 1}, {"BUSBY", "J", 2},    {"AVILA", "B", 2},      {"ROSEN", "A", 2},     {"WERTZ", "V", 2},
    {"SMITH", "A", 2},   {"COLAVITO", "R", 2}, {"CARRASQUEL", "C", 2}, {"HEGAN", "J", 2},     {"NARAGON", "H", 2},
    {"GARCIA", "M", 2},  {"DALEY", "B", 2},    {"MCLISH", "C", 2},     {"LOCKLIN", "S", 2},   {"MOSSI", "D", 2},
}};

// The keys from B on the main menu to Y for "Store this game?", each step's
// count in brackets. Esc ends a step of its own: a terminal driver waits for
// the screen after it, so that the next key is not taken for an Alt key.
inline constexpr std::array<std::string_view, 37> box_1956_keys = {{
    "B05161956"
    "1\r4\r2\r1\x1b",  // the game: the date (a full field moves on), the YANKEES 4 at the INDIANS 1 (17)
    "\r\r4\r2\r2\r1\r\r\r1\r2\r\r1.",  // MARTIN: AB 4 R 2 H 2 RBI 1 HR 1 BB 2 SO 1 (19)
    "\r\r5\r\r1\r\r\r\r\r\r\r1.",      // COLLINS: AB 5 H 1 SO 1 (15)
    "\r\r4\r1\r3\r1\r\r\r1\r1.",       // MANTLE: AB 4 R 1 H 3 RBI 1 HR 1 BB 1 (16)
    "\r\r3\r\r1\r1.",                  // BERRA: AB 3 H 1 RBI 1 (9)
    "\r\r3\r\r1\r\r\r\r\r1.",          // ROBINSON: AB 3 H 1 BB 1 (13)
    "\r\r1.",                          // SKOWRON: AB 1 (4)
    "\r\r5\r\r\r\r\r\r\r\r\r2.",       // BAUER: AB 5 SO 2 (14)
    "\r\r4\r1\r3\r\r\r\r\r1\r\r1.",    // MCDOUGALD: AB 4 R 1 H 3 BB 1 SO 1 (17)
    "\r\r2.",                          // MCDERMOTT: AB 2 (4)
    "\r\r2\r\r1\r\r\r\r\r1.",          // MORGAN: AB 2 H 1 BB 1 (13)
    "\r\r4\r\r1\r1\r\r\r\r\r\r1.",     // RIZZUTO: AB 4 H 1 RBI 1 SO 1 (16)
    "\x1b",                            // the team ended (1)
    "9\r3.13\r1\r1\r4.",               // MCDERMOTT 3.1 (13)
    "10\r5.2\r\r\r\r3\r\r\r\rW",       // MORGAN 5.2, no BF or pitches, the W (a full DEC moves on) (16)
    "\x1b",                            // the pitching ended (1)
    "\r\r4\r\r1\r\r\r\r\r\r\r1.",      // BUSBY: AB 4 H 1 SO 1 (15)
    "\r\r4.",                          // AVILA: AB 4 (4)
    "\r\r4\r1\r1.",                    // ROSEN: AB 4 R 1 H 1 (8)
    "\r\r3\r\r\r\r\r\r\r1.",           // WERTZ: AB 3 BB 1 (12)
    "\r\r2\r\r\r\r\r\r\r2.",           // SMITH: AB 2 BB 2 (12)
    "\r\r3\r\r1\r1\r\r\r\r\r\r1.",     // COLAVITO: AB 3 H 1 RBI 1 SO 1 (16)
    "\r\r2\r\r\r\r\r\r\r1\r\r1.",      // CARRASQUEL: AB 2 BB 1 SO 1 (15)
    "\r\r2.",                          // HEGAN: AB 2 (4)
    "\r\r1.",                          // NARAGON: AB 1 (4)
    "\r\r2.",                          // GARCIA: AB 2 (4)
    ".",                               // DALEY: every figure 0 (1)
    ".",                               // MCLISH: every figure 0 (1)
    "\r\r1.",                          // LOCKLIN: AB 1 (4)
    ".",                               // MOSSI: every figure 0 (1)
    "\x1b",                            // the team ended (1)
    "10\r4.17\r2\r2\r2\r3\r1\r\r\rL",  // GARCIA 4.1, no BF or pitches, the L (21)
    "11\r2\r3\r2\r2\r1\r1\r1.",        // DALEY 2.0 (17)
    "12\r0.21\r\r\r1\r1.",             // MCLISH 0.2 (14)
    "14\r2\r2\r\r\r2\r1.",             // MOSSI 2.0 (13)
    "\x1b",                            // the pitching ended (1)
    "y",                               // Store this game? Y (1)
}};

}  // namespace dugout::testing
