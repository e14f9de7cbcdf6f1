// A box score's pitching lines on the BOX SCORE screen: the grid after each
// team's batting lines, the pitcher's name once his NO is typed, the checks
// when the team is ended (each refusal naming the pitcher and the rule), the
// way back to the batting lines, and a stored game's lines filled for an edit.
#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";
const std::string pitching_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";

// ADAMS and BAKER play for the TIGERS (their NO 1 and 2), SMITH and JONES for the LIONS.
const PlayerRecord adams = player("ADAMS", "A", "01", {}, 1);
const PlayerRecord smith = player("SMITH", "J", "02", {}, 2);
const PlayerRecord baker = player("BAKER", "B", "01", {}, 3);
const PlayerRecord jones = player("JONES", "K", "02", {}, 4);

// The game's fields of the TIGERS at the LIONS with the runs given; ADAMS's
// line (AB 4, every run of the TIGERS, H 1, so 1B 1) and BAKER's (every
// figure 0), the TIGERS then ended.
std::string tigers_at_lions(int tigers, int lions) {
    return "B\r1\r" + std::to_string(tigers) + "\r2\r" + std::to_string(lions) + "\x1b" + "\r\r4\r" +
           std::to_string(tigers) + "\r1." + "." + "\x1b";
}

struct East {
    Harness h;
    explicit East(const std::string& pitching = "", const std::string& log = log_header,
                  const std::string& results = "") {
        h.tp.folder.write("EAST.ply", adams + smith + baker + jones);
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.gms", log);
        if (!results.empty()) h.tp.folder.write("EAST.res", results);
        if (!pitching.empty()) h.tp.folder.write("EAST.pit", pitching);
        h.keys("4EAST\r");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    East& key(const Key& k, int times = 1) {
        for (int i = 0; i < times; ++i) h.key(k);
        return *this;
    }
    void play() { h.run_program(); }
    std::string message() const { return h.tp.row_trimmed(25); }
    std::pair<int, int> cursor() const { return {h.tp.console.cursor_row(), h.tp.console.cursor_col()}; }
    std::string at(int r, int c, int n) const { return h.at(r, c, n); }
};

TEST(BoxScorePitching, TheGridAfterTheBattingLinesTheNameOnceChosen) {
    East l;
    l.keys(tigers_at_lions(7, 5) + "1\r5.24\r").play();
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "box_score_pitching", ScreenLayers::text_and_colours));
    EXPECT_EQ(l.cursor(), std::make_pair(8, 34));  // on R

    // Innings of two digits typed with their point: the point past the whole
    // part already is the one passed.
    East two_digits;
    two_digits.keys(tigers_at_lions(7, 5) + "1\r12.14\r").play();
    EXPECT_EQ(two_digits.at(8, 23, 8), "12.1   4");
    EXPECT_EQ(two_digits.cursor(), std::make_pair(8, 34));

    // A NO that names no batting line names nobody.
    East none;
    none.keys(tigers_at_lions(7, 5) + "2\r").play();
    EXPECT_EQ(none.at(8, 6, 15), "BAKER         B");
    East changed;
    changed.keys(tigers_at_lions(7, 5) + "2\r").key(key::shift_tab).keys("1\r").play();
    EXPECT_EQ(changed.at(8, 6, 15), "ADAMS         A");
}

struct Refusal {
    const char* name;
    std::string keys;  // from the game's fields to the team's end
    std::string message;
    std::pair<int, int> cursor;  // once a key is struck
};

TEST(BoxScorePitching, EachRuleRefusedWhenTheTeamIsEnded) {
    const std::string won = tigers_at_lions(7, 5), lost = tigers_at_lions(3, 5), tied = tigers_at_lions(5, 5);
    // "1\r9\r" is ADAMS for 9 innings; eight Enters pass H to HR, BF and
    // pitches; a DEC moves on to the next line.
    const std::string adams9 = "1\r9\r", to_dec = "\r\r\r\r\r\r\r\r";
    const std::vector<Refusal> cases = {
        {"no pitcher", won + "\x1b", "TIGERS: played lines need a pitcher. Strike a key.", {8, 4}},
        {"a line without its NO",
         won + "\r9\r\x1b",
         "Pitching line 1: NO is a batting line's number, 1 to 2. Strike a key.",
         {8, 4}},
        {"a NO of 0",
         won + adams9 + to_dec + "\r0\r\x1b",
         "Pitching line 2: NO is a batting line's number, 1 to 2. Strike a key.",
         {9, 4}},
        {"outs past 2",
         won + "1\r5.3\x1b",
         "A ADAMS: IP is innings and outs, the outs 0, 1 or 2. Strike a key.",
         {8, 24}},
        {"no such decision",
         won + adams9 + to_dec + "X\x1b",
         "A ADAMS: DEC is W, L, S or blank. Strike a key.",
         {8, 62}},
        {"ER above R", won + adams9 + "\r2\r3\r\x1b", "A ADAMS: ER can't be more than R. Strike a key.", {8, 38}},
        {"a pitcher twice",
         won + adams9 + to_dec + "\r1\r\x1b",
         "A ADAMS: a pitcher stands on one line only. Strike a key.",
         {9, 4}},
        {"W for the team that lost",
         lost + adams9 + to_dec + "W\x1b",
         "A ADAMS: W only for a pitcher of the winning team. Strike a key.",
         {8, 62}},
        {"L for the team that won",
         won + adams9 + to_dec + "L\x1b",
         "A ADAMS: L only for a pitcher of the losing team. Strike a key.",
         {8, 62}},
        {"W in a tie", tied + adams9 + to_dec + "W\x1b", "A ADAMS: no W or L in a tie. Strike a key.", {8, 62}},
        {"two wins",
         won + adams9 + to_dec + "W2\r\r" + to_dec + "W\x1b",
         "B BAKER: W for one pitcher only. Strike a key.",
         {9, 62}},
        {"S in a tie",
         tied + adams9 + to_dec + "S\x1b",
         "A ADAMS: S only for a pitcher of the winning team. Strike a key.",
         {8, 62}},
        {"S for the pitcher with the W",
         won + adams9 + to_dec + "S1\r\r" + to_dec + "W\x1b",
         "A ADAMS: S not for the pitcher with the W. Strike a key.",
         {8, 62}},
    };
    for (const Refusal& c : cases) {
        East refused;
        refused.keys(c.keys).play();
        EXPECT_EQ(refused.message(), centred(c.message)) << c.name;
        EXPECT_EQ(refused.h.tp.tone_count(1200, 2), 1) << c.name;
        East resumed;
        resumed.keys(c.keys + "x").play();
        EXPECT_EQ(resumed.cursor(), c.cursor) << c.name;
        EXPECT_EQ(resumed.message(), "") << c.name;
        EXPECT_FALSE(resumed.h.tp.folder.exists("EAST.res")) << c.name;
        EXPECT_FALSE(resumed.h.tp.folder.exists("EAST.pit")) << c.name;
    }
    // Within the rules: a win and a save for the winners, blanks between lines passed by.
    East stands;
    stands.keys(won + adams9 + to_dec + "W" + std::string(11, '\r') + "2\r1\r" + to_dec + "S\x1b").play();
    EXPECT_EQ(stands.at(6, 3, 12), "HOME  LIONS ");
}

// A half-typed line can always be made blank again, and a blank line is no
// line: line 5 given an IP and a letter in DEC, then DEC and IP emptied with
// a blank (the refusal's key, then from its NO), and the team ends.
TEST(BoxScorePitching, EveryFieldCanBeEmptiedAndABlankLineIsNoLine) {
    // ADAMS on line 1; Down to line 5's H, back to its IP, "5", Tab to DEC, "X".
    const std::string half_typed = tigers_at_lions(7, 5) + "1\r9\r";
    East typed;
    typed.keys(half_typed).key(key::down, 4).key(key::shift_tab).keys("5").key(key::tab, 9).keys("X\x1b").play();
    EXPECT_EQ(typed.message(), centred("Pitching line 5: NO is a batting line's number, 1 to 2. Strike a key."));
    EXPECT_EQ(typed.at(12, 23, 4), " 5.0");
    EXPECT_EQ(typed.at(12, 62, 1), "X");

    East emptied;
    emptied.keys(half_typed).key(key::down, 4).key(key::shift_tab).keys("5").key(key::tab, 9).keys("X\x1bx");
    emptied.key(key::tab, 10).keys(" ").key(key::shift_tab, 10).keys(" ");
    emptied.play();
    EXPECT_EQ(emptied.at(12, 23, 4), "    ");
    EXPECT_EQ(emptied.at(12, 62, 1), " ");
    East ended;
    ended.keys(half_typed).key(key::down, 4).key(key::shift_tab).keys("5").key(key::tab, 9).keys("X\x1bx");
    ended.key(key::tab, 10).keys(" ").key(key::shift_tab, 10).keys(" \x1b").play();
    EXPECT_EQ(ended.at(6, 3, 12), "HOME  LIONS ");
}

TEST(BoxScorePitching, UpLeadsBackToTheBattingLinesAndTheLinesAreKept) {
    const std::string typed = tigers_at_lions(7, 5) + "1\r9\r5";
    East back;
    back.keys(typed).key(key::up).play();
    EXPECT_EQ(back.at(6, 3, 16), "VISITORS  TIGERS");
    EXPECT_EQ(back.at(7, 2, 6), "PLAYER");            // the batting captions painted again
    EXPECT_EQ(back.cursor(), std::make_pair(9, 15));  // on BAKER's order, where editing stood

    // Ended again, the pitching as it was typed; from the LIONS' first line
    // Up leads to the TIGERS' pitching.
    East again;
    again.keys(typed).key(key::up).keys("\x1b").play();
    EXPECT_EQ(again.at(8, 2, 29), "  1 ADAMS         A   9.0   5");
    East home;
    home.keys(typed + "\r\r\r\r\r\r\r\rW\x1b").key(key::up).play();
    EXPECT_EQ(home.at(6, 3, 16), "VISITORS  TIGERS");
    EXPECT_EQ(home.at(6, 68, 12), "    pitching");
    EXPECT_EQ(home.cursor(), std::make_pair(9, 4));
}

TEST(BoxScorePitching, AStoredGamesPitchersFillTheEdit) {
    const std::string log = log_header +
                            box_log_row(1, adams_row, "4,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 1, ",,") +
                            box_log_row(2, "2,SMITH,J,02", "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 1, ",,");
    const std::string pitching = pitching_head + "1,2026-12-10,1,3,BAKER,B,1,27,5,5,4,1,6,0,W,1,game,,,\r\n" +
                                 "2,2026-12-10,1,4,JONES,K,2,24,7,7,7,2,3,1,L,1,game,,,\r\n";
    East l(pitching, log, results_head + "1,2026-12-10,1,2,7,5,game,,,\r\n");
    // The players' records hold the game, as the load's reconciliation makes them.
    l.keys("Re\x1b\x1b").play();
    EXPECT_EQ(l.at(8, 2, 61), "  2 BAKER         B   9.0   5   5   4   1   6   0           W");
    EXPECT_EQ(l.at(14, 2, 24), "NO of each batting line:");
    EXPECT_EQ(l.at(15, 2, 9), "  1 ADAMS");
    EXPECT_EQ(l.at(16, 2, 9), "  2 BAKER");
}

}  // namespace
}  // namespace dugout::testing
