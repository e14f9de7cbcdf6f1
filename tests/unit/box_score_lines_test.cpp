// A box score's lines as they are typed: the player by his number or the
// first letters of his name (a choice when several fit), one line a player,
// the order and position stored with the line, the next order offered, Enter
// on a line ended before; and the game's line score, stored and refused.
#include "games/box_score_lines.h"

#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "league/game_results.h"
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
    std::string message() const { return h.tp.row_trimmed(25); }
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

}  // namespace
}  // namespace dugout::testing
