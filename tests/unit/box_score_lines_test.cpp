// A box score's lines as they are typed: the player by his number or the
// first letters of his name (a choice when several fit), one line a player,
// the order and position stored with the line, the next order offered, Enter
// on a line ended before; and the game's line score, stored and refused, its
// window of 12 innings moving on to the 30th and back.
#include "games/box_score_lines.h"

#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "games/inning_window.h"
#include "league/game_results.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";

// The TIGERS: SMITH A, SMITH J and ADAMS, in that order; the LIONS: JONES.
struct East {
    Harness h;
    East() {
        h.tp.folder.write("EAST.ply", player("SMITH", "A", "01", {}, 1) + player("SMITH", "J", "01", {}, 2) +
                                          player("ADAMS", "B", "01", {}, 3) + player("JONES", "K", "02", {}, 4));
        h.tp.folder.write("EAST.tms", team_file);
        h.keys("4EAST\r");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        h.run_program();
        return *this;
    }
    // Keys queued before the run: text, then a key pressed some times.
    East& type(const std::string& text, const Key& k = {}, int times = 0) {
        h.keys(text);
        for (int i = 0; i < times; ++i) h.key(k);
        return *this;
    }
    std::string message() const { return h.tp.row_trimmed(25); }
    std::string screen() const {
        std::string text;
        for (int r = 1; r <= 25; ++r) text += h.tp.row_trimmed(r) + "\n";
        return text;
    }
    std::pair<int, int> cursor() const { return {h.tp.console.cursor_row(), h.tp.console.cursor_col()}; }
    const League& league() const { return h.league; }
};

// The TIGERS 1 at the LIONS 0, no line score.
const std::string game = "B\r1\r1\r2\r0\x1b";

TEST(BoxScoreLines, ThePlayerByHisNumberOrTheFirstLettersOfHisName) {
    struct Case {
        const char* name;
        std::string keys;  // from the first line's order, back to the player
        std::string shown;
        std::string message;
    };
    const Key back = key::shift_tab;
    const std::vector<Case> cases = {
        {"his number in the list", "3\r", "ADAMS B    ", ""},
        {"the first letters of one name", "AD\r", "ADAMS B    ", ""},
        {"several names: the choice offered", "SM\r", "SM         ", "1 SMITH A  2 SMITH J  Which?"},
        {"several names: the second chosen", "SM\r2", "SMITH J    ", ""},
        {"several names: Esc chooses none", "SM\r\x1b", "SM         ", "No player chosen."},
        {"the whole name of one of them", "SMITH J\r", "SMITH J    ", ""},
        {"no such number", "9\r", "9          ", "No player of the team has that number or a name beginning so."},
        {"no such name", "ZZ\r", "ZZ         ", "No player of the team has that number or a name beginning so."},
    };
    for (const Case& c : cases) {
        East l;
        l.h.keys(game);
        l.h.key(back);
        l.keys(c.keys);
        EXPECT_EQ(l.h.at(8, 2, 11), c.shown) << c.name;
        EXPECT_NE(l.message().find(c.message), std::string::npos) << c.name << ": " << l.message();
    }
    // A player already on a line is refused for another.
    East twice;
    twice.h.keys(game + "\r\r1.");  // SMITH A's line, then SMITH J offered
    twice.h.key(back);
    twice.keys("1\r");
    EXPECT_NE(twice.message().find("SMITH A has a line already."), std::string::npos) << twice.message();
}

TEST(BoxScoreLines, OrderAndPositionAreStoredAndTheNextOrderOffered) {
    // SMITH A bats first in CF, then LF (a full position moves on; AB 1, R 1);
    // SMITH J is offered as the second.
    const std::string first = game + "1\rCF-LF1\r1.";
    East l;
    l.keys(first);
    EXPECT_EQ(l.h.at(9, 2, 15), "SMITH J      2 ");
    EXPECT_EQ(l.cursor(), std::make_pair(9, 17));  // on his position
    // SMITH J at SS; ADAMS, offered third, a substitute taking SMITH J's place:
    // his order typed over the offer, PH.
    East stored;
    stored.h.keys(first + "SS\r3.");
    stored.h.key(key::shift_tab);
    stored.keys(
        "2\rPH\r.\x1b"
        "1\r9\r\r\r\r\r\r\r\r\rW\x1b"
        "."
        "\x1b"
        "1\r9\r\r\r\r\r\r\r\r\rL\x1b"
        "y");
    const auto& rows = stored.league().game_log.rows;
    ASSERT_EQ(rows.size(), 4u) << stored.message();
    EXPECT_EQ(rows[0].order, 1);
    EXPECT_EQ(rows[0].position, "CF-LF");
    EXPECT_EQ(rows[1].order, 2);
    EXPECT_EQ(rows[1].position, "SS");
    EXPECT_EQ(rows[2].last_name, "ADAMS");
    EXPECT_EQ(rows[2].order, 2);
    EXPECT_EQ(rows[2].position, "PH");
    EXPECT_EQ(rows[3].order, std::nullopt);  // JONES: no order typed
    EXPECT_EQ(rows[3].position, "");
    // A position that is none is refused as it is left.
    East refused;
    refused.keys(game + "\rXX\r");
    EXPECT_NE(refused.message().find("Positions: 1-9 P C 1B"), std::string::npos) << refused.message();
}

TEST(BoxScoreLines, EnterOnALineEndedBeforeEndsItAgainOnceNothingButZeroFollows) {
    // SMITH A's line ended (AB 4, R 1); Up to it, Enter through its order,
    // position and AB, then from its R: only 0 follows, so the line ends
    // again and the next line's player is taken up.
    East l;
    l.h.keys(game + "\r\r4\r1.");
    l.h.key(key::up);
    l.keys("\r\r\r\r");
    EXPECT_EQ(l.cursor(), std::make_pair(9, 2));
    // While a line is first typed its fields after the cursor are blank, and
    // Enter goes field by field.
    FieldValues ended{};
    for (int k = 1; k <= box_column_count; ++k) ended[static_cast<std::size_t>(k)] = " 0";
    ended[first_figure_field] = " 4";
    ended[first_figure_field + 1] = " 1";
    EXPECT_TRUE(done_after(ended, first_figure_field + 1));
    EXPECT_FALSE(done_after(ended, first_figure_field));  // R is 1
    FieldValues typing = ended;
    typing[first_figure_field + 5] = "  ";
    EXPECT_FALSE(done_after(typing, first_figure_field + 1));
}

TEST(BoxScoreLines, TheLineScoreIsStoredAndMustAddUpToTheRuns) {
    // Nine innings each: the TIGERS 1 in the third, the LIONS' ninth not played.
    const std::string innings = "\r\r1\r" + std::string(9, '\r') + std::string(8, '\r') + "X";
    East stored;
    stored.keys("B\r1\r1\r2\r0\r" + innings + "\x1b" + "\r\r\r1.\x1b" + "1\r9\r\r\r\r\r\r\r\r\rW\x1b" + "." + "\x1b" +
                "1\r8\r\r\r\r\r\r\r\r\rL\x1b" + "y");
    ASSERT_EQ(stored.league().results.rows.size(), 1u) << stored.message();
    const GameResult& result = stored.league().results.rows[0];
    EXPECT_EQ(line_score_text(result.visitors_innings), "0 0 1 0 0 0 0 0 0");
    EXPECT_EQ(line_score_text(result.home_innings), "0 0 0 0 0 0 0 0 X");

    struct Case {
        const char* name;
        std::string keys;  // the game's fields, then Esc
        std::string message;
    };
    const std::vector<Case> cases = {
        {"the visitors' innings short of their runs", "B\r1\r2\r2\r0\r\r\r1\x1b",
         "The TIGERS' line score adds up to 1, their RUNS are 2."},
        {"the home team's innings past their runs", "B\r1\r0\r2\r0\r" + std::string(12, '\r') + "3\x1b",
         "The LIONS' line score adds up to 3, their RUNS are 0."},
        {"X before the home team's last inning",
         "B\r1\r1\r2\r0\r1\r" + std::string(11, '\r') + "X\r\r\r\r\r\r\r\r1\x1b",
         "Only the home team's last inning can be X."},
        {"X for the visitors", "B\r1\r1\r2\r0\rX\r", "An inning's runs are a number."},
    };
    for (const Case& c : cases) {
        East l;
        l.keys(c.keys);
        EXPECT_NE(l.message().find(c.message), std::string::npos) << c.name << ": " << l.message();
        EXPECT_TRUE(l.league().results.rows.empty()) << c.name;
    }
}

// The league's innings a game: a seven-inning game's home half of the
// seventh may be X where the league plays seven, never where it plays nine.
TEST(BoxScoreLines, TheLineScoresRegulationInningsAreTheLeagues) {
    East east;
    BoxScore box;
    box.visitors = 1;
    box.home = 2;
    box.visitors_runs = 2;
    box.home_runs = 3;
    for (std::size_t i = 0; i < 7; ++i) {
        box.innings[0][i] = i == 0 ? " 2" : " 0";
        box.innings[1][i] = i == 6 ? " X" : i == 1 ? " 3" : " 0";
    }
    box.regulation_innings = 7;
    EXPECT_EQ(innings_played(box), 7);
    EXPECT_FALSE(line_score_refusal(east.league(), box).has_value());
    box.regulation_innings = 9;
    EXPECT_EQ(innings_played(box), 9);
    ASSERT_TRUE(line_score_refusal(east.league(), box).has_value());
    EXPECT_EQ(line_score_refusal(east.league(), box)->message,
              "Only the home team's last inning can be X. Please re-enter.");
}

// After the ninth place the next line is offered the tenth only where the
// league bats more places (its settings' box_batting_places).
TEST(BoxScoreLines, TheOrderOfferedGoesAsFarAsTheLeaguesBattingPlaces) {
    East east;
    BoxLine ninth = blank_line(1, &east.h.league);
    ninth.cells[line_order_field] = " 9";
    const std::vector<int> roster = {1, 2};
    EXPECT_EQ(offered_line(east.league(), roster, {ninth}).cells[line_order_field], "  ");
    east.h.league.settings.box_batting_places = 10;
    EXPECT_EQ(offered_line(east.league(), roster, {ninth}).cells[line_order_field], "10");
}

// The line score's window: 12 innings of each team on the screen, every
// inning up to the league's most in the box score; the window moves on past
// the home team's last inning of it and back before the visitors' first, its
// captions the innings' numbers, and no field past the last inning.
std::string enters(int n) { return std::string(static_cast<std::size_t>(n), '\r'); }

// The TIGERS 2 at the LIONS 1: B, the date as it stands, the teams and runs;
// the cursor on the visitors' first inning.
const std::string tigers_2_lions_1 = "B\r1\r2\r2\r1\r";
// After the line score: SMITH A R 2, the TIGERS ended, he their pitcher
// with the W; JONES R 1, the LIONS' pitcher with the L; stored.
const std::string the_lines =
    "\x1b"
    "\r\r\r2.\x1b"
    "1\r9\r\r\r\r\r\r\r\r\rW\x1b"
    "\r\r\r1.\x1b"
    "1\r8\r\r\r\r\r\r\r\r\rL\x1b"
    "y";

// The window's captions as row 2 shows them, from the first inning's column.
std::string captions(const East& l) { return l.h.at(2, inning_column(1), 3 * screen_innings - 1); }

TEST(BoxScoreLines, TheLineScoresWindowMovesWindowByWindow) {
    struct Case {
        const char* name;
        int window, from, to;  // to as the field editor chose it
        InningPlace place;
    };
    const int home_first = first_inning_field + screen_innings, home_last = game_field_count;
    const int visitors_last = home_first - 1;
    const std::vector<Case> cases = {
        {"the visitors' 12th to the home team's 1st", 0, visitors_last, home_first, {0, home_first}},
        {"the home team's 12th to the visitors' 13th", 0, home_last, 1, {1, first_inning_field}},
        {"the home team's 24th to the visitors' 25th", 1, home_last, 1, {2, first_inning_field}},
        {"back from the visitors' 13th to the home team's 12th",
         1,
         first_inning_field,
         home_runs_field,
         {0, home_last}},
        {"back from the visitors' 25th to the home team's 24th",
         2,
         first_inning_field,
         home_runs_field,
         {1, home_last}},
        {"back from the visitors' 1st to the home team's runs",
         0,
         first_inning_field,
         home_runs_field,
         {0, home_runs_field}},
        {"the visitors' 30th past the closed fields to the home team's 25th",
         2,
         first_inning_field + 5,
         first_inning_field + 6,
         {2, home_first}},
        {"back from the home team's 25th to the visitors' 30th",
         2,
         home_first,
         home_first - 1,
         {2, first_inning_field + 5}},
        {"the home team's 30th to the date: no 31st", 2, home_first + 5, home_first + 6, {2, date_field}},
        {"up from the date to the home team's 30th", 2, date_field, home_last, {2, home_first + 5}},
        {"up from the date to the home team's 12th", 0, date_field, home_last, {0, home_last}},
        {"within a window", 1, first_inning_field + 3, first_inning_field + 4, {1, first_inning_field + 4}},
    };
    for (const Case& c : cases) {
        const InningPlace place = inning_move(c.window, c.from, c.to);
        EXPECT_EQ(std::make_pair(place.window, place.field), std::make_pair(c.place.window, c.place.field)) << c.name;
    }
    EXPECT_EQ(inning_windows, 3);
    EXPECT_EQ(field_inning(home_first + 5, 2), 30);
    EXPECT_EQ(field_inning(home_first + 6, 2), 0);
}

// A 14-inning game typed through the keys: the 13th and 14th in the second
// window, the first shown again by Shift-Tab from the visitors' 13th.
TEST(BoxScoreLines, AGameOfFourteenInningsIsTypedInTheSecondWindow) {
    // The TIGERS 1 in the 1st and in the 14th, the LIONS 1 in the 5th.
    const std::string first_window = "1\r" + enters(11) + enters(4) + "1\r" + enters(7);
    East back;
    back.type(tigers_2_lions_1 + first_window, key::shift_tab, 1).keys("");
    EXPECT_EQ(captions(back), " 1  2  3  4  5  6  7  8  9 10 11 12");
    EXPECT_EQ(back.cursor(), std::make_pair(4, inning_column(screen_innings)));  // the home team's 12th
    EXPECT_EQ(back.h.at(4, inning_column(5), 2), " 1");

    East l;
    l.keys(tigers_2_lions_1 + first_window + "\r1\r" + enters(10) + "\r0\r");
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "box_score_innings_13_14"));
    EXPECT_EQ(captions(l), "13 14 15 16 17 18 19 20 21 22 23 24");
    EXPECT_EQ(l.cursor(), std::make_pair(4, inning_column(3)));  // the home team's 15th

    East stored;
    stored.keys(tigers_2_lions_1 + first_window + "\r1\r" + enters(10) + "\r0" + the_lines);
    ASSERT_EQ(stored.league().results.rows.size(), 1u) << stored.screen();
    const GameResult& result = stored.league().results.rows[0];
    EXPECT_EQ(line_score_text(result.visitors_innings), "1 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(line_score_text(result.home_innings), "0 0 0 0 1 0 0 0 0 0 0 0 0 0");
}

// The refusals at Esc reach an inning of another window: the window moves
// to it and the cursor stands on it.
TEST(BoxScoreLines, ALineScoreRefusalInAnotherWindowShowsThatWindow) {
    const std::string to_second = "1\r" + enters(11) + enters(4) + "1\r" + enters(7);
    const std::string first = " 1  2  3  4  5  6  7  8  9 10 11 12", second = "13 14 15 16 17 18 19 20 21 22 23 24";
    struct Case {
        const char* name;
        std::string keys;  // from the visitors' 1st inning
        int back;          // Shift-Tabs after them, then Esc
        std::string message, captions;
        std::pair<int, int> cursor;
    };
    const std::vector<Case> cases = {
        {"X in the home team's 9th of 14, Esc in the second window",
         "1\r" + enters(11) + enters(4) + "1\r\r\r\rX\r\r\r\r\r1",
         0,
         "Only the home team's last inning can be X.",
         first,
         {4, inning_column(9)}},
        {"X in the home team's 13th of 14, Esc back in the first window",
         to_second + "\r1\r" + enters(10) + "X\r0",
         14,
         "Only the home team's last inning can be X.",
         second,
         {4, inning_column(1)}},
        {"the sum short of the runs: the runs in the window where Esc was",
         to_second + "\r" + enters(11) + "\r0",
         0,
         "The TIGERS' line score adds up to 1, their RUNS are 2.",
         second,
         {3, box_game_fields[visitors_runs_field - 1].column + 1}},
    };
    for (const Case& c : cases) {
        East l;
        l.type(tigers_2_lions_1 + c.keys, key::shift_tab, c.back).keys("\x1b");
        EXPECT_NE(l.message().find(c.message), std::string::npos) << c.name << ": " << l.message();
        EXPECT_EQ(captions(l), c.captions) << c.name;
        EXPECT_EQ(l.cursor(), c.cursor) << c.name;
        EXPECT_TRUE(l.league().results.rows.empty()) << c.name;
    }
}

// The last window holds innings 25 to 30 and nothing past them: Enter from
// the visitors' 30th goes to the home team's 25th, from the home team's
// 30th to the date; a game of 30 innings stores every one.
TEST(BoxScoreLines, ThirtyInningsAndNoFieldPastThem) {
    const std::string to_last = enters(24) + enters(24);
    East last;
    last.keys(tigers_2_lions_1 + to_last);
    EXPECT_EQ(captions(last), "25 26 27 28 29 30                  ");
    EXPECT_EQ(last.h.at(3, inning_column(7), 3 * 6 - 1), std::string(17, ' '));
    EXPECT_EQ(last.cursor(), std::make_pair(3, inning_column(1)));

    East across;
    across.keys(tigers_2_lions_1 + to_last + enters(6));
    EXPECT_EQ(across.cursor(), std::make_pair(4, inning_column(1)));  // the home team's 25th
    East past;
    past.keys(tigers_2_lions_1 + to_last + enters(12));
    EXPECT_EQ(past.cursor(), std::make_pair(2, box_game_fields[date_field - 1].column));  // the date
    EXPECT_EQ(captions(past), "25 26 27 28 29 30                  ");

    // The TIGERS 1 in the 1st and 1 in the 30th, the LIONS 1 in the 2nd.
    East stored;
    stored.keys(tigers_2_lions_1 + "1\r" + enters(11) + "\r1\r" + enters(10) + enters(24) + enters(5) + "1\r" +
                enters(5) + "0\x1b" + the_lines.substr(1));
    ASSERT_EQ(stored.league().results.rows.size(), 1u) << stored.screen();
    const GameResult& result = stored.league().results.rows[0];
    EXPECT_EQ(result.visitors_innings.size(), most_innings);
    std::string thirty = "1";
    for (int i = 2; i < last_inning; ++i) thirty += " 0";
    EXPECT_EQ(line_score_text(result.visitors_innings), thirty + " 1");
    EXPECT_EQ(result.home_innings.size(), most_innings);
}

}  // namespace
}  // namespace dugout::testing
