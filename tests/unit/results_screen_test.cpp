// The results screen of the main menu's "R": the standings and the games,
// a game's box score, a whole game undone and edited as one change, the
// printout; and the games screen's second page of columns for box scores.
#include "games/results_screen.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "game_log_fixture.h"
#include "platform/cp437.h"
#include "screens/screen_library.h"
#include "tests/support/expected_screen.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string& header = log_header;
const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";
// Order gives the team numbers: TIGERS is 1 and LIONS is 2. The results below and the "02" in the
// player rows refer to these positions, so swapping the two lines would turn every game around.
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
const std::string jones_row = "4,JONES,K,02";

// Two games: the TIGERS 7 at the LIONS 5 on 12-10, a 3-3 tie of the LIONS at
// the TIGERS on 12-12; before them a game of ADAMS and SMITH each.
const std::string season_log =
    header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
    log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
    box_log_row(3, adams_row, "4,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-10", 1, "1,1,0") +
    box_log_row(4, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 1, "2,2,") +
    box_log_row(5, jones_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-12", 2, "1,0,0");
const std::string season_results =
    results_head + "1,2026-12-10,1,2,7,5,game,,,\r\n" + "2,2026-12-12,2,1,3,3,game,,,\r\n";
// Their pitchers: ADAMS won game 1 for the TIGERS, SMITH lost it for the
// LIONS; JONES and BAKER pitched the tie.
const std::string pitching_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";
const std::string season_pitching = pitching_head + "1,2026-12-10,1,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n" +
                                    "2,2026-12-10,1,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n" +
                                    "3,2026-12-12,2,4,JONES,K,2,27,3,3,3,0,2,0,,1,game,,,\r\n" +
                                    "4,2026-12-12,2,3,BAKER,B,1,27,3,3,2,1,4,0,,1,game,,,\r\n";
// The totals must equal the sum of the player's log rows, or the load appends a carried row and
// the entry numbers expected below shift. For ADAMS, entries 1 and 3 give at-bats 3 + 4 = 7 and
// hits 1 + 2 = 3.
const PlayerRecord adams = player("ADAMS", "A", "01", {7, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1);
const PlayerRecord smith = player("SMITH", "J", "02", {7, 3, 0, 3}, 2);
// BAKER has no log row and so no figures; he holds record 3, which leaves JONES at the record 4
// that jones_row names.
const PlayerRecord baker = player("BAKER", "B", "01", {}, 3);
const PlayerRecord jones = player("JONES", "K", "02", {2, 1, 0, 1}, 4);

struct East {
    Harness h;
    explicit East(const std::vector<PlayerRecord>& players = {adams, smith, baker, jones},
                  const std::string& log = season_log, const std::string& results = season_results) {
        std::string ply;
        for (const auto& p : players) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.gms", log);
        if (!results.empty()) h.tp.folder.write("EAST.res", results);
        if (!results.empty()) h.tp.folder.write("EAST.pit", season_pitching);
        h.keys("4EAST\r");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    East& key(const Key& k) {
        h.key(k);
        return *this;
    }
    void play() { h.run_program(); }
    std::string ply() const { return h.tp.folder.read("EAST.ply").value_or(""); }
    std::string log() const { return h.tp.folder.read("EAST.gms").value_or(""); }
    std::string results() const { return h.tp.folder.read("EAST.res").value_or(""); }
    std::string pitching() const { return h.tp.folder.read("EAST.pit").value_or(""); }
    std::string row(int r) const { return cp437_to_utf8(h.tp.row_trimmed(r)); }
    std::string message() const { return h.tp.row_trimmed(25); }
    bool reverse(int r, int c) const { return h.cell(r, c).bg == 7; }
};

TEST(ResultsScreen, TheStandingsAboveTheGamesBelowTheNewestHighlighted) {
    East l;
    l.keys("R").play();
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "results_screen", ScreenLayers::text_and_colours));
    for (int c = 2; c <= 79; ++c) EXPECT_TRUE(l.reverse(18, c)) << "column " << c;
    EXPECT_FALSE(l.reverse(17, 2));
    // Up chooses the game before; Down stays on the newest.
    East up;
    up.keys("R").key(key::up).play();
    EXPECT_TRUE(up.reverse(17, 2));
    EXPECT_FALSE(up.reverse(18, 2));

    East menu;
    menu.play();
    EXPECT_EQ(menu.h.tp.row_trimmed(20),
              centred("B Box score  G Player's games  R Results  S Season  X Exports  O Options"));
    for (const char* back : {"\x1b", "m", "M"}) {
        East l2;
        l2.keys(std::string("R") + back).play();
        EXPECT_EQ(l2.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 4 Teams: 2")) << back;
    }
    East other;
    other.keys("Rx").play();
    EXPECT_EQ(other.h.tp.bell_count(), 1);
}

TEST(ResultsScreen, ThePaintedCaptionsAreTheOnesPrinted) {
    const std::vector<std::string> rows = screen_rows_of("RESULTS");
    ASSERT_EQ(rows.size(), 25u);
    // rows counts from 0, so this is screen row 2; the substr skips the frame's left edge. The
    // captions exist both in the painted screen and as constants, and a change to one alone fails
    // here.
    EXPECT_EQ(rows[1].substr(1, standings_captions.size()), standings_captions);
    EXPECT_EQ(rows[15].substr(1, results_captions.size()), results_captions);
}

TEST(ResultsScreen, ALeagueWithoutAGameOffersNone) {
    East l({adams, smith},
           header + log_row(1, adams_row, "7,3,0,3,0,0,1,0,3,2,1", "carried") +
               log_row(2, smith_row, "7,3,0,3,0,0,0,0,0,0,0", "carried"),
           "");
    l.keys("R").play();
    // With nothing played the two teams are level and stand by team number. The leader's games
    // behind is a dash, while a level team shows 0.
    EXPECT_EQ(l.row(3), "║  1 TIGERS                   0   0   0   0   .000      -     0    0  -        ║");
    EXPECT_EQ(l.row(4), "║  2 LIONS                    0   0   0   0   .000      0     0    0  -        ║");
    EXPECT_EQ(l.row(17), "║            No game yet: B on the main menu enters a box score.               ║");
    for (const auto& [key, what] :
         std::vector<std::pair<std::string, std::string>>{{"u", "undo"}, {"e", "edit"}, {"\r", "show"}}) {
        East refused({adams, smith}, l.log(), "");
        // Each of the three commands needs a chosen game, so on an empty list each must answer
        // with its own message and a single tone.
        refused.keys("R" + key).play();
        EXPECT_EQ(refused.message(), centred("There is no game to " + what + ". Strike any key."));
        EXPECT_EQ(refused.h.tp.tone_count(500, 1), 1);
    }
}

TEST(ResultsScreen, EnterShowsTheGamesBoxScoreAsANewspaperPrintsIt) {
    East l;
    l.keys("R").key(key::up).key(key::enter).play();
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "results_box_score", ScreenLayers::text_and_colours));
    // The whole box score fits: no place among its lines, and no key moves them.
    EXPECT_EQ(l.h.at(3, 60, 19), std::string(19, ' '));
    East moved;
    moved.keys("R").key(key::up).key(key::enter);
    for (const Key& k : {extended_key(key::scan_page_down), key::down, key::end}) moved.key(k);
    moved.play();
    EXPECT_TRUE(matches_expected_screen(moved.h.tp.console, "results_box_score"));
    EXPECT_EQ(moved.h.tp.bell_count(), 0);
    East back;
    back.keys("R").key(key::enter).keys("\x1b").play();
    EXPECT_EQ(back.row(1), "╔═════════════════════════════════╡ RESULTS ╞══════════════════════════════════╗");
}

// A game stored with its score alone (no line of it in the log or the
// pitching lines) shows its line score and says it has no line; P prints it.
TEST(ResultsScreen, AGameWithoutALineShowsItsLineScoreAndSaysSo) {
    const std::string results = season_results + "3,2026-12-14,1,2,2,1,game,,0 1 1,1 0 0\r\n";
    East l({adams, smith, baker, jones}, season_log, results);
    l.keys("R").key(key::enter).play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    EXPECT_EQ(l.row(2), "║                            TIGERS 2 at LIONS 1                               ║");
    EXPECT_EQ(l.row(5), "║                       1  2  3     R   H   E                                  ║");
    // No line: the hits and errors are not known, so they are not shown as 0.
    EXPECT_EQ(l.row(6), "║ TIGERS                0  1  1     2                                          ║");
    EXPECT_EQ(l.row(7), "║ LIONS                 1  0  0     1                                          ║");
    EXPECT_EQ(l.row(8), "║                                                                              ║");
    EXPECT_EQ(l.row(9), "║ No line of this game in the log: only its score.                             ║");
    for (int r = 10; r <= 21; ++r) EXPECT_EQ(l.row(r), "║" + std::string(78, ' ') + "║") << "row " << r;
    East printed({adams, smith, baker, jones}, season_log, results);
    printed.keys("R").key(key::enter).keys("p").play();
    EXPECT_NE(printed.h.tp.printer.out.find("TIGERS 2 at LIONS 1"), std::string::npos);
    EXPECT_NE(printed.row(23).find("Printout Complete. Strike any key."), std::string::npos);
}

TEST(ResultsScreen, UndoTakesTheWholeGameBackAsOneChange) {
    East declined;
    declined.keys("Run").play();
    EXPECT_EQ(declined.results(), season_results);

    East l;
    l.keys("Ruy").play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    EXPECT_EQ(l.results(), season_results + "3,2026-12-23,2,1,3,3,undo,2,,\r\n");
    EXPECT_EQ(l.log(), season_log + box_log_row(6, jones_row, "-2,-1,0,-1,0,0,0,0,0,0,0", "undo", "5", "2026-12-23", 3,
                                                "-1,0,0"));
    // Its pitchers' lines are taken back with it.
    EXPECT_EQ(l.pitching(), season_pitching + "5,2026-12-23,3,4,JONES,K,2,-27,-3,-3,-3,0,-2,0,,1,undo,3,,\r\n" +
                                "6,2026-12-23,3,3,BAKER,B,1,-27,-3,-3,-2,-1,-4,0,,1,undo,4,,\r\n");
    EXPECT_EQ(l.ply(), adams + smith + baker + player("JONES", "K", "02", {}, 4));
    EXPECT_EQ(log_mismatches(l.ply(), l.log()), "");
    // The game is gone from the games and from the standings.
    EXPECT_EQ(l.row(3), "║  1 TIGERS                   1   1   0   0  1.000      -     7    5  W1       ║");
    EXPECT_EQ(l.row(18), "║                                                                              ║");
}

TEST(ResultsScreen, AnUndoThatWouldTakeATotalBelowZeroIsRefused) {
    // SMITH's record holds less than the game his line says he played
    // (another program changed it): the load carries the difference, and an
    // undo of the game would take his totals below 0.
    East l({adams, player("SMITH", "J", "02", {}, 2), baker, jones});
    l.keys("R").key(key::up).keys("uy").play();
    EXPECT_EQ(l.message(), centred("Not stored: J SMITH: the AB season total would fall below 0. Strike any key."));
    // ADAMS alone could bear the undo, 7 - 4 = 3 at-bats, but SMITH would go to 0 - 3. One refused
    // line refuses the game, and no result row is written.
    EXPECT_EQ(l.results(), season_results);
}

TEST(ResultsScreen, EditIsTheUndoAndTheCorrectedGameAsOneChange) {
    East l;
    // Game 1 chosen and edited: ADAMS's at-bats 5 instead of 4, the rest kept.
    l.keys("R")
        .key(key::up)
        .keys(
            "e\x1b"
            "\r\r\r5\x1by\x1b\x1by\x1b"
            "y")
        .play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    // One result row takes the game back and stores the corrected one. A
    // line written before the assists were kept shows them as CH - PO - ER,
    // and the corrected line keeps them so (none of order to A typed else).
    const std::string assists_0 = ",,,,,,0";
    // One result row takes the game back and stores the corrected one.
    EXPECT_EQ(l.results(), season_results + "3,2026-12-10,1,2,7,5,game,1,,\r\n");
    EXPECT_EQ(l.log(),
              season_log +
                  box_log_row(6, adams_row, "-4,-2,0,-2,0,0,-1,0,-3,-2,-1", "undo", "3", "2026-12-23", 3, "-1,-1,0") +
                  box_log_row(7, smith_row, "-3,-1,0,-1,0,0,0,0,0,0,0", "undo", "4", "2026-12-23", 3, "-2,-2,") +
                  box_log_row(8, adams_row, "5,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-10", 3, "1,1,0", assists_0) +
                  box_log_row(9, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 3, "2,2,", assists_0));
    EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {8, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1) + smith + baker + jones);
    // The pitchers' lines too: taken back and written again, as the edit numbers them.
    EXPECT_EQ(l.pitching(), season_pitching + "5,2026-12-23,3,1,ADAMS,A,1,-27,-5,-5,-4,-1,-6,0,W,1,undo,1,,\r\n" +
                                "6,2026-12-23,3,2,SMITH,J,2,-24,-7,-7,-7,-2,-3,-1,L,1,undo,2,,\r\n" +
                                "7,2026-12-10,3,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n" +
                                "8,2026-12-10,3,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n");
    // Back on the results, the corrected game highlighted in the place of its date.
    EXPECT_EQ(l.row(17), "║     3 12-10-2026  TIGERS                 7   LIONS                  5        ║");
    EXPECT_TRUE(l.reverse(17, 2));

    East discarded;
    discarded.keys("R")
        .key(key::up)
        .keys(
            "e\x1b\x1by\x1b\x1by\x1b"
            "dy")
        .play();
    EXPECT_EQ(discarded.results(), season_results);
    EXPECT_EQ(discarded.row(1), "╔═════════════════════════════════╡ RESULTS ╞══════════════════════════════════╗");
}

// A game keeps its players as they were in it: BAKER pitched the tie for
// the TIGERS without a batting line and is on the LIONS now. Enter shows
// his line, and an edit that changes nothing writes it back as it was.
TEST(ResultsScreen, APitcherOnAnotherTeamNowKeepsHisLineInTheGame) {
    const PlayerRecord moved = player("BAKER", "B", "02", {}, 3);
    East shown({adams, smith, moved, jones});
    shown.keys("R").key(key::enter).play();
    // The home team's pitchers, the last part of the box score.
    EXPECT_EQ(shown.row(19), "║ TIGERS                      IP   H   R  ER  BB  SO  HR  BF  NP               ║");
    EXPECT_EQ(shown.row(20), "║ BAKER, B                   9.0   3   3   2   1   4   0                       ║");

    East edited({adams, smith, moved, jones});
    edited.keys("Re\x1b\x1by\x1b\x1b\x1by").play();
    ASSERT_FALSE(edited.h.ended.has_value()) << edited.h.ended->notice[0];
    EXPECT_EQ(edited.pitching(), season_pitching + "5,2026-12-23,3,4,JONES,K,2,-27,-3,-3,-3,0,-2,0,,1,undo,3,,\r\n" +
                                     "6,2026-12-23,3,3,BAKER,B,1,-27,-3,-3,-2,-1,-4,0,,1,undo,4,,\r\n" +
                                     "7,2026-12-12,3,4,JONES,K,2,27,3,3,3,0,2,0,,1,game,,,\r\n" +
                                     "8,2026-12-12,3,3,BAKER,B,1,27,3,3,2,1,4,0,,1,game,,,\r\n");
}

// A stored game with more pitching lines than a box score holds (a file
// changed by hand) is not edited: no line is dropped without a word.
TEST(ResultsScreen, AGameWhoseLinesABoxScoreCantHoldIsNotEdited) {
    std::string pitching = season_pitching;
    for (int entry = 5; entry <= 10; ++entry)
        pitching += std::to_string(entry) + ",2026-12-12,2,3,BAKER,B,1,0,0,0,0,0,0,0,,0,game,,,\r\n";
    East l;
    l.h.tp.folder.write("EAST.pit", pitching);
    l.keys("R").key(key::up).key(key::down).keys("e").play();
    EXPECT_EQ(l.message(), centred("Game 2 has pitching lines a box score can't hold. Not edited. Strike a key."));
    EXPECT_EQ(l.pitching(), pitching);
}

// A stored game of more innings than the screen's 12 is edited whole: the
// second window shows its 13th to 19th, and the edit stored without a change
// writes its line scores as they were.
TEST(ResultsScreen, AGameOfNineteenInningsIsEditedWhole) {
    const std::string visitors = "0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2",
                      home = "0 0 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    const std::string results = results_head + "1,2026-12-10,1,2,7,5,game,,,\r\n" + "2,2026-12-12,2,1,3,3,game,," +
                                visitors + "," + home + "\r\n";
    const std::string to_second_window(5 + 2 * 12, '\r');  // from the date past the home team's 12th
    East shown({adams, smith, baker, jones}, season_log, results);
    shown.keys("R").key(key::up).key(key::down).keys("e" + to_second_window).play();
    EXPECT_EQ(shown.row(2), "║ DATE 12-12-2026           13 14 15 16 17 18 19 20 21 22 23 24   R   H   E    ║");
    EXPECT_EQ(shown.row(3), "║ VISITORS  2 LIONS          0  0  0  0  0  0  2                  3   1   0    ║");
    EXPECT_EQ(shown.row(4), "║ HOME      1 TIGERS         0  0  0  0  0  0  0                  3            ║");

    East edited({adams, smith, baker, jones}, season_log, results);
    edited.keys("R").key(key::up).key(key::down).keys("e" + to_second_window + "\x1b\x1by\x1b\x1b\x1by").play();
    ASSERT_FALSE(edited.h.ended.has_value()) << edited.h.ended->notice[0];
    EXPECT_EQ(edited.results(), results + "3,2026-12-12,2,1,3,3,game,2," + visitors + "," + home + "\r\n");
}

TEST(ResultsScreen, KShowsThePitchingListAndEscComesBack) {
    East l;
    l.keys("Rk").play();
    EXPECT_EQ(l.row(1), "╔══════════════════════════════════ PITCHING ══════════════════════════════════╗");
    // Two games a team: six outs qualify; by ERA, the lowest first.
    EXPECT_EQ(l.row(4), "║BAKER         B 01  1  1  0  0  0   9.0   3   3   2   1   4  0  2.00 0.44  4.0║");
    EXPECT_EQ(l.row(5), "║JONES         K 02  1  1  0  0  0   9.0   3   3   3   0   2  0  3.00 0.33  2.0║");
    EXPECT_EQ(l.row(6), "║ADAMS         A 01  1  1  1  0  0   9.0   5   5   4   1   6  0  4.00 0.67  6.0║");
    EXPECT_EQ(l.row(7), "║SMITH         J 02  1  1  0  1  0   8.0   7   7   7   2   3  1  7.88 1.13  3.4║");
    East back;
    back.keys("Rk\x1b").play();
    EXPECT_EQ(back.row(1), "╔═════════════════════════════════╡ RESULTS ╞══════════════════════════════════╗");
    EXPECT_EQ(back.h.tp.bell_count(), 0);
}

TEST(ResultsScreen, ThePrintoutIsTheStandingsAndTheResults) {
    East l;
    l.keys("Rp").play();
    const std::string printed_standings =
        crlf(" " + std::string(" No TEAM                     G   W   L   T    PCT     GB    RS   RA  STRK")) +
        crlf(page_rule);
    // The TIGERS have a win and a tie, (1 + 0.5) / 2 = .750, and the LIONS 0.5 / 2 = .250. The
    // LIONS are ((1 - 0) + (1 - 0)) / 2 = 1 game behind. Runs for the TIGERS are 7 + 3 = 10,
    // against 5 + 3 = 8.
    const std::string expected =
        crlf(" ") + crlf(" ") + crlf(" ") + crlf(centred("Standings and results of EAST")) +
        crlf(centred("12-23-2026")) + crlf("") + crlf(page_rule) + printed_standings +
        crlf("   1 TIGERS                   2   1   0   1   .750      -    10    8  T1") +
        crlf("   2 LIONS                    2   0   1   1   .250      1     8   10  T1") + crlf("") +
        crlf("   GAME DATE        VISITORS               R   HOME                   R") +
        crlf("      1 12-10-2026  TIGERS                 7   LIONS                  5") +
        crlf("      2 12-12-2026  LIONS                  3   TIGERS                 3") + form_feed;
    EXPECT_EQ(l.h.tp.printer.out, expected);
    EXPECT_EQ(l.message(), centred("Printout Complete. Strike any key."));
}

TEST(ResultsScreen, PInTheBoxScorePrintsItAsANewspaperDoes) {
    East l;
    l.keys("R").key(key::up).key(key::enter).keys("p").play();
    const std::string expected = crlf(" ") + crlf(" ") + crlf(" ") + crlf(centred("TIGERS 7 at LIONS 5")) +
                                 crlf(centred("12-10-2026")) + crlf("") + crlf("                          R   H   E") +
                                 crlf(" TIGERS                   7   2   1") +
                                 crlf(" LIONS                    5   1   0") + crlf("") +
                                 crlf(" TIGERS                      AB   R   H RBI  BB  SO  PO   A   E") +
                                 crlf(" ADAMS, A                     4   1   2   1   1   0   2   0   1") +
                                 crlf(" Totals                       4   1   2   1   1   0   2   0   1") + crlf("") +
                                 crlf(" TIGERS                      IP   H   R  ER  BB  SO  HR  BF  NP") +
                                 crlf(" ADAMS, A (W)               9.0   5   5   4   1   6   0") + crlf("") +
                                 crlf(" LIONS                       AB   R   H RBI  BB  SO  PO   A   E") +
                                 crlf(" SMITH, J                     3   2   1   2   0   0   0   0   0") +
                                 crlf(" Totals                       3   2   1   2   0   0   0   0   0") + crlf("") +
                                 crlf(" LIONS                       IP   H   R  ER  BB  SO  HR  BF  NP") +
                                 crlf(" SMITH, J (L)               8.0   7   7   7   2   3   1") + form_feed;
    EXPECT_EQ(l.h.tp.printer.out, expected);
    EXPECT_NE(l.row(23).find("Printout Complete. Strike any key."), std::string::npos);
    // A key and the view is back as it was.
    East back;
    back.keys("R").key(key::up).key(key::enter).keys("p ").play();
    EXPECT_TRUE(matches_expected_screen(back.h.tp.console, "results_box_score"));
}

TEST(GamesScreen, TabShowsABoxScoresGameOpponentAndRunsAndAnUndoOfOneLineLeavesTheResult) {
    East l;
    l.keys("GJONES\rK\x1by").key(key::tab).play();
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "games_screen_box_columns"));
    East back;
    back.keys("GJONES\rK\x1by").key(key::tab).key(key::shift_tab).play();
    EXPECT_EQ(back.row(5), trim_right(cp437_to_utf8(screen_rows_of("PGAMES")[4])));  // the captions as painted

    East undone;
    undone.keys("GJONES\rK\x1byuy").play();
    EXPECT_EQ(undone.results(), season_results);
    EXPECT_EQ(undone.log(), season_log + box_log_row(6, jones_row, "-2,-1,0,-1,0,0,0,0,0,0,0", "undo", "5",
                                                     "2026-12-23", 2, "-1,0,0"));
    // The game stands, its score too; JONES is no line of it any more.
    East results({adams, smith, baker, player("JONES", "K", "02", {}, 4)}, undone.log());
    results.keys("R\r").play();
    EXPECT_EQ(results.row(2), "║                            LIONS 3 at TIGERS 3                               ║");
    EXPECT_EQ(results.row(3), "║                                 12-12-2026                                   ║");
    EXPECT_EQ(results.row(6), "║ LIONS                    3                                                   ║");
    // The LIONS' batting without a line, their pitcher's line standing.
    EXPECT_EQ(results.row(9), "║ LIONS                       AB   R   H RBI  BB  SO  PO   A   E               ║");
    EXPECT_EQ(results.row(10), "║ Totals                                                                       ║");
    EXPECT_EQ(results.row(13), "║ JONES, K                   9.0   3   3   3   0   2   0                       ║");
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

TEST(ResultsScreen, AGameWhoseLinesAreOfAnotherTeamIsADamagedLineNamedAtTheLoad) {
    // Game 2 says the TIGERS played team 3, but its one line is JONES's of
    // the LIONS: the results screen could show none of its lines, and an undo
    // of it would take back one it never showed.
    const std::string results = results_head + "1,2026-12-10,1,2,7,5,game,,,\r\n" + "2,2026-12-12,1,3,3,3,game,,,\r\n";
    East loaded({adams, smith, baker, jones}, season_log, results);
    loaded.play();
    EXPECT_EQ(loaded.message(),
              centred("EAST.res line 3: game 2 has lines of another team, left out. Strike any key."));

    // The games shown are those that stand; the newest, game 1, is undone whole.
    East l({adams, smith, baker, jones}, season_log, results);
    l.keys(" Ruy").play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    EXPECT_EQ(l.results(), results + "3,2026-12-23,1,2,7,5,undo,1,,\r\n");
    EXPECT_EQ(l.log(),
              season_log +
                  box_log_row(6, adams_row, "-4,-2,0,-2,0,0,-1,0,-3,-2,-1", "undo", "3", "2026-12-23", 3, "-1,-1,0") +
                  box_log_row(7, smith_row, "-3,-1,0,-1,0,0,0,0,0,0,0", "undo", "4", "2026-12-23", 3, "-2,-2,"));
    EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {3, 1, 0, 1}, 1) + player("SMITH", "J", "02", {4, 2, 0, 2}, 2) +
                           baker + jones);
}

}  // namespace
}  // namespace dugout::testing
