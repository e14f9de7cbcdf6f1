// The schedule screen (key S of the results screen): the season's standings
// with the games left, the schedule's games played, to play and cancelled,
// and a game moved, cancelled and added, each one appended row.
#include "games/schedule_screen.h"

#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "games/schedule_printout.h"
#include "platform/cp437.h"
#include "stats/clinch.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// The league's name, its number of teams, then one line for each team; a team's place in this list
// is the number the result and schedule rows use, TIGERS 1 and LIONS 2.
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
// The TIGERS 7 at the LIONS 5 on 12-10, a 3-3 tie of the LIONS at the TIGERS on 12-12.
const std::string results =
    std::string(results_header) + "\r\n1,2026-12-10,1,2,7,5,game,\r\n" + "2,2026-12-12,2,1,3,3,game,\r\n";
// The tie was a playoff game; two season games are still to play.
const std::string schedule = std::string(schedule_header) + "\r\n" +
                             "1,2026-12-10,,1,2,,season,scheduled,\r\n"
                             "2,2026-12-12,,2,1,,playoff,scheduled,\r\n"
                             "3,2026-12-19,,1,2,NORTH PARK,season,scheduled,\r\n"
                             "4,2026-12-26,19:00,2,1,,season,scheduled,\r\n";

// A two-team league on disk with the program's keys queued as far as the schedule screen. A test
// adds its own keys, calls play once, then reads the screen, the file or the printer.
struct East {
    Harness h;
    East() {
        h.tp.folder.write("EAST.ply", std::string(player("ADAMS", "A", "01", {}, 1)));
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.res", results);
        h.tp.folder.write("EAST.sch", schedule);
        // 4 and the name load the league, R opens the results screen and S the schedule. Keys
        // queued by a test follow these, so they act on the schedule screen.
        h.keys("4EAST\rRS");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    void play() { h.run_program(); }
    // Converted from the screen's code page, so the expected rows can be written with their box
    // lines as UTF-8 text.
    std::string row(int r) const { return cp437_to_utf8(h.tp.row_trimmed(r)); }
    // A missing file reads as empty text, which then fails the comparison with the expected rows.
    std::string file() const { return h.tp.folder.read("EAST.sch").value_or(""); }
    // Background 7 is what a highlighted cell has.
    bool reverse(int r, int c) const { return h.cell(r, c).bg == 7; }
};

TEST(ScheduleScreen, SeasonStandingsWithGamesLeftAndEveryGameByDate) {
    East e;
    e.play();
    EXPECT_EQ(e.row(1), "╔════════════════════════════════╡ SCHEDULE ╞══════════════════════════════════╗");
    // The playoff tie counts in neither team's season line.
    EXPECT_EQ(e.row(3), "║  1 TIGERS                   1   1   0   0  1.000      -    2                 ║");
    // The LIONS are one full game behind: one win fewer and one loss more, halved. Both teams have
    // games 3 and 4 left.
    EXPECT_EQ(e.row(4), "║  2 LIONS                    1   0   1   0   .000      1    2                 ║");
    EXPECT_EQ(e.row(17), "║     1 12-10-2026        S TIGERS            LIONS             final 7-5      ║");
    EXPECT_EQ(e.row(18), "║     2 12-12-2026        P LIONS             TIGERS            final 3-3      ║");
    EXPECT_EQ(e.row(19), "║     3 12-19-2026        S TIGERS            LIONS             NORTH PARK     ║");
    EXPECT_EQ(e.row(20), "║     4 12-26-2026  19:00 S LIONS             TIGERS                           ║");
    // The highlight starts on game 3, as 1 and 2 have results, and V and C act on the highlighted
    // game. The key cases below rely on this start.
    EXPECT_TRUE(e.reverse(19, 2)) << "the first game to play is highlighted";
    EXPECT_FALSE(e.reverse(17, 2));
}

TEST(ScheduleScreen, FTurnsToThePlayoffsStandingsAndGames) {
    East e;
    e.keys("F").play();
    // The cut counts bytes: the border character takes three in UTF-8, so 79 bytes are the first
    // 77 columns, up to the end of PLAYOFFS.
    EXPECT_EQ(e.row(2).substr(0, 79), "║ No TEAM                     G   W   L   T    PCT     GB   GR       PLAYOFFS");
    EXPECT_EQ(e.row(3), "║  1 TIGERS                   1   0   0   1   .500      -    0                 ║");
    EXPECT_EQ(e.row(17), "║     2 12-12-2026        P LIONS             TIGERS            final 3-3      ║");
    // An empty row under game 2 shows that the three season games are left out of this list.
    EXPECT_EQ(e.row(18), "║                                                                              ║");
}

// Changes are appended and never edit a row. The new row takes the next entry, 5, and its last
// field names the row it replaces, 3; that field is empty for an added game. In the case that
// keeps the date, Return alone leaves 12-19 as it was, but an empty field clears NORTH PARK.
TEST(ScheduleScreen, AGameMovedCancelledOrAddedIsOneRowAppended) {
    struct Case {
        const char* name;
        std::string keys, row;
        bool up_first = false;  // onto game 2, which was played
    } cases[] = {
        {"moved", "V12-20-2026\r18:30\rSOUTH, 2\rY", "5,2026-12-20,18:30,1,2,\"SOUTH, 2\",season,scheduled,3\r\n"},
        {"moved, its date kept", "V\r\r\rY", "5,2026-12-19,,1,2,,season,scheduled,3\r\n"},
        {"cancelled", "CY", "5,2026-12-19,,1,2,NORTH PARK,season,cancelled,3\r\n"},
        {"added", "A12-27-2026\r2\r1\rP\r\rY", "5,2026-12-27,,2,1,,playoff,scheduled,\r\n"},
        {"a played game is not moved", "V", "", true},
        {"a played game is not cancelled", "C", "", true},
        {"no such date", "V02-30-2026\r", ""},
        {"no such time", "V\r7pm\r", ""},
        {"not confirmed", "CN", ""},
        {"a team against itself", "A12-27-2026\r2\r2\r", ""},
    };
    // Each case gets a new league, since a row appended by one would change the file the next
    // expects.
    for (const Case& c : cases) {
        East e;
        // Queued ahead of the case's own keys, so the highlight is already on game 2 when V or C
        // arrives.
        if (c.up_first) e.h.key(key::up);
        e.keys(c.keys).play();
        // A case with an empty row expects the file exactly as it was, so a refused or unconfirmed
        // change must write nothing.
        EXPECT_EQ(e.file(), schedule + c.row) << c.name;
        if (c.up_first) {
            EXPECT_NE(e.row(25).find("This game was played"), std::string::npos) << c.name;
        }
    }
}

TEST(ScheduleScreen, AMovedGameStaysOneGameAndACancelledOneLeavesTheGamesLeft) {
    East e;
    // The two empty answers leave the time blank and clear the field, which is why NORTH PARK is
    // gone from the row below.
    e.keys("V12-20-2026\r\r\rY");  // game 3 moved
    e.h.key(key::down);
    e.keys("CY").play();  // then game 4 cancelled
    // The appended row has entry 5, yet the game keeps its number 3 and is listed once, with the
    // new date.
    EXPECT_EQ(e.row(19), "║     3 12-20-2026        S TIGERS            LIONS                            ║");
    EXPECT_EQ(e.row(20), "║     4 12-26-2026  19:00 S LIONS             TIGERS            cancelled      ║");
    // Two games were left; the moved one still counts and the cancelled one does not, which leaves
    // 1.
    EXPECT_EQ(e.row(3), "║  1 TIGERS                   1   1   0   0  1.000      -    1                 ║");
}

TEST(ScheduleScreen, PPrintsTheStandingsWithGamesLeftAndEveryGame) {
    East e;
    e.keys("P").play();
    const std::string expected =
        crlf(" ") + crlf(" ") + crlf(" ") + crlf(centred("Schedule of EAST")) + crlf(centred("12-23-2026")) + crlf("") +
        crlf(page_rule) + crlf("  No TEAM                     G   W   L   T    PCT     GB   GR") + crlf(page_rule) +
        crlf("   1 TIGERS                   1   1   0   0  1.000      -    2") +
        crlf("   2 LIONS                    1   0   1   0   .000      1    2") + crlf("") +
        crlf("   GAME DATE        TIME  K VISITORS          HOME              RESULT") +
        crlf("      1 12-10-2026        S TIGERS            LIONS             final 7-5") +
        crlf("      2 12-12-2026        P LIONS             TIGERS            final 3-3") +
        crlf("      3 12-19-2026        S TIGERS            LIONS             NORTH PARK") +
        crlf("      4 12-26-2026  19:00 S LIONS             TIGERS") + form_feed;
    // Compared as a whole, so every blank line counts, and the last game's line ends with the form
    // feed in place of a line end.
    EXPECT_EQ(e.h.tp.printer.out, expected);
}

// The league is built in memory and printed directly, without a load or a key. The games behind
// are worked out against each table's own first team: the BEARS, 0-0, stand at -0.5 under the 0-1
// LIONS in NORTH, but at 0.5 under the 1-0 TIGERS in the league.
TEST(SchedulePrintout, EachDivisionsTableThenTheLeagues) {
    Harness h;
    League& league = h.ctx.league;
    league.base_name = "EAST";
    league.league_name = "EAST";
    league.team_count = 3;
    league.teams[1] = team_name("TIGERS");
    league.teams[2] = team_name("LIONS");
    league.teams[3] = team_name("BEARS");
    int highest = 0;
    league.results.rows = parse_results(results, highest);
    league.schedule.rows = parse_schedule(schedule, highest);
    league.divisions = {{"NORTH", {2, 3}}, {"SOUTH", {1}}};
    print_schedule(h.ctx);
    const std::string& out = h.tp.printer.out;
    const std::string expected_tables =
        crlf(" NORTH") + crlf("   2 LIONS                    1   0   1   0   .000      -    2") +
        crlf("   3 BEARS                    0   0   0   0   .000   -0.5    0") + crlf("") + crlf(" SOUTH") +
        crlf("   1 TIGERS                   1   1   0   0  1.000      -    2") + crlf("") + crlf(" LEAGUE") +
        crlf("   1 TIGERS                   1   1   0   0  1.000      -    2") +
        crlf("   2 LIONS                    1   0   1   0   .000      1    2") +
        crlf("   3 BEARS                    0   0   0   0   .000    0.5    0") + crlf("");
    // The rule is part of the search, so the first division has to follow the column headings at
    // once.
    EXPECT_NE(out.find(crlf(page_rule) + expected_tables), std::string::npos) << out;
}

// The leader is taken to lose its games left and each other team to win its own. At 6-0 with 2
// left the worst is 6-2; a 3-3 team with 2 left reaches 5-3 and is beaten, while a 4-2 team
// reaches 6-2 and is level, which is not enough.
TEST(Clinch, TheLeadersWorstBeatsEveryOthersBest) {
    // Games played are the sum of the other three, so a case cannot contradict itself.
    auto team = [](int number, int w, int l, int t) { return Standing{number, w + l + t, w, l, t}; };
    struct Case {
        const char* name;
        std::vector<Standing> table;
        // Indexed by team number, with slot 0 unused, and not by place in the table.
        std::vector<int> remaining;
        bool clinched;
    } cases[] = {
        {"games left decide", {team(1, 6, 0, 0), team(2, 3, 3, 0)}, {0, 2, 2}, true},
        {"the other can still tie", {team(1, 6, 0, 0), team(2, 4, 2, 0)}, {0, 2, 2}, false},
        {"the season over, a lead", {team(1, 5, 3, 0), team(2, 4, 4, 0)}, {0, 0, 0}, true},
        {"the season over, level", {team(1, 4, 4, 0), team(2, 4, 4, 0)}, {0, 0, 0}, false},
        {"a tie is half a win", {team(1, 5, 0, 1), team(2, 3, 2, 1)}, {0, 1, 1}, true},
        {"a tie short of it", {team(1, 5, 0, 1), team(2, 4, 1, 1)}, {0, 1, 1}, false},
        {"a third team still close", {team(1, 6, 0, 0), team(2, 1, 5, 0), team(3, 4, 2, 0)}, {0, 2, 2, 2}, false},
        {"no game yet", {team(1, 0, 0, 0), team(2, 0, 0, 0)}, {0, 0, 0}, false},
    };
    // In the case of three teams, the second row is out of reach but the third can still get to
    // 6-2, so every row below the leader has to be looked at.
    for (const Case& c : cases) EXPECT_EQ(leader_clinched(c.table, c.remaining), c.clinched) << c.name;
}

}  // namespace
}  // namespace dugout::testing
