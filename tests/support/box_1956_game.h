#pragma once
// The league AL56 with the game of tests/data/box-1956-05-16 typed into it
// through the box score's keys (tests/support/box_1956_keys.h): the harness
// holds the keys up to "n" for no other box score, back on the main menu.
#include <string>
#include <string_view>

#include "tests/support/box_1956_keys.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {

inline void type_box_1956(Harness& h) {
    std::string ply;
    int n = 0;
    for (const RosterPlayer& p : box_1956_players)
        ply += player(std::string(p.last), std::string(p.initial), "0" + std::to_string(p.team), {}, ++n);
    h.tp.folder.write("AL56.ply", ply);
    h.tp.folder.write("AL56.tms",
                      "AMERICAN\r\n 2 \r\n" + team_name("YANKEES") + "\r\n" + team_name("INDIANS") + "\r\n");
    h.keys("4AL56\r");
    for (std::string_view step : box_1956_keys) h.keys(std::string(step));
    h.keys("n");  // no other box score
}

}  // namespace dugout::testing
