// The team's list under the box score's grid (rows 20 to 22): every player
// of a long team reachable by his number, those without a line first, F2
// turning the list to the rest.
#include "games/box_score_roster.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// The TIGERS 7 at the LIONS 5, today's date kept: the TIGERS' lines follow.
const std::string tigers_at_lions = "B\r1\r7\r2\r5\x1b";
const Key f2 = team_list_key;

// A league of the TIGERS (the players given, team 01) and the LIONS (one
// player), no games yet.
struct ListLeague {
    Harness h;
    explicit ListLeague(std::vector<PlayerRecord> tigers) {
        std::string ply;
        for (const PlayerRecord& p : tigers) ply += p;
        ply += player("LION", "L", "02", {}, static_cast<int>(tigers.size()) + 1);
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n");
        h.tp.folder.write("EAST.gms", "");
        h.keys("4EAST\r" + tigers_at_lions);
    }
    ListLeague& keys(const std::vector<Key>& ks) {
        for (const Key& k : ks) h.key(k);
        return *this;
    }
    ListLeague& play() {
        h.run_program();
        return *this;
    }
    // The list's three rows, columns 2 to 79, the blanks after them cut.
    std::vector<std::string> list() const {
        std::vector<std::string> rows;
        for (int r = 20; r <= 22; ++r) rows.push_back(trim_right(h.at(r, 2, 78)));
        return rows;
    }
    int colour_at(int row, int column) const { return h.cell(row, column).fg; }
};

// 28 TIGERS, P001 to P028 but for the fifth, CARRASQUEL C: a name the
// narrower cells cut.
std::vector<PlayerRecord> twenty_eight() {
    std::vector<PlayerRecord> players = numbered_players(28, "01");
    players[4] = player("CARRASQUEL", "C", "01", {}, 5);
    return players;
}

// Five lines ended as offered (P001 to CARRASQUEL), then the sixth line's
// player field reached, the list turned, and the 25th player typed by his
// number, his line ended.
const std::vector<Key> five_lines = {".", ".", ".", ".", "."};
std::vector<Key> five_lines_then_25th() {
    std::vector<Key> keys = five_lines;
    for (const Key& k : {key::shift_tab, f2, Key("2"), Key("5"), Key(".")}) keys.push_back(k);
    return keys;
}

const std::vector<std::string> first_cells = {
    " 1 P001 A     4 P004 A     7 P007 A    10 P010 A    13 P013 A    16 P016 A",
    " 2 P002 A     5 CARRASQUE  8 P008 A    11 P011 A    14 P014 A    17 P017 A",
    " 3 P003 A     6 P006 A     9 P009 A    12 P012 A    15 P015 A    +11 F2",
};
// Once 1 to 5 (and then 25) have a line: the 22 others first.
const std::vector<std::string> without_a_line_first = {
    " 6 P006 A     9 P009 A    12 P012 A    15 P015 A    18 P018 A    21 P021 A",
    " 7 P007 A    10 P010 A    13 P013 A    16 P016 A    19 P019 A    22 P022 A",
    " 8 P008 A    11 P011 A    14 P014 A    17 P017 A    20 P020 A    +11 F2",
};

TEST(BoxScoreTeamList, ALongTeamShowsItsFirstCellsAndTheKeyTurnsToTheRestAndBack) {
    EXPECT_EQ(ListLeague(twenty_eight()).play().list(), first_cells);
    const std::vector<std::string> rest = {
        "18 P018 A    21 P021 A    24 P024 A    27 P027 A",
        "19 P019 A    22 P022 A    25 P025 A    28 P028 A",
        "20 P020 A    23 P023 A    26 P026 A",
    };
    ListLeague turned(twenty_eight());
    turned.keys({f2}).play();
    EXPECT_EQ(turned.list(), rest);
    EXPECT_EQ(turned.h.tp.console.cursor_row(), 8);  // the cursor back in the line's field
    EXPECT_EQ(turned.h.tp.console.cursor_col(), 15);
    EXPECT_EQ(ListLeague(twenty_eight()).keys({f2, f2}).play().list(), first_cells);
}

TEST(BoxScoreTeamList, ThePlayersWithALineGoLastDimmedAndTheNumbersStay) {
    EXPECT_EQ(ListLeague(twenty_eight()).keys(five_lines).play().list(), without_a_line_first);
    // The 25th picked on the list's second cells: they stay in view, him
    // among those with a line.
    ListLeague picked(twenty_eight());
    picked.keys(five_lines_then_25th()).play();
    const std::vector<std::string> second_cells = {
        "23 P023 A    27 P027 A     2 P002 A     5 CARRASQUE",
        "24 P024 A    28 P028 A     3 P003 A    25 P025 A",
        "26 P026 A     1 P001 A     4 P004 A",
    };
    EXPECT_EQ(picked.list(), second_cells);
    EXPECT_EQ(picked.colour_at(20, 2), colour::bright_white);  // 23, no line
    EXPECT_EQ(picked.colour_at(22, 15), colour::light_grey);   // 1, a line
    EXPECT_EQ(picked.colour_at(21, 41), colour::light_grey);   // 25, a line
    EXPECT_EQ(picked.h.at(13, 2, 11), "P025 A     ");          // the sixth line his
    EXPECT_EQ(ListLeague(twenty_eight()).keys(five_lines_then_25th()).keys({f2}).play().list(), without_a_line_first);
}

TEST(BoxScoreTeamList, TheTwentyFifthPickedByHisNumberIsStored) {
    ListLeague l(twenty_eight());
    l.keys(five_lines_then_25th());
    // The team ended (its runs not the score's: go on), its pitcher the first
    // line; the LIONS' one line, their pitcher; the game stored, no other.
    l.h.keys(
        "\x1by"
        "1\r9\r5\r5\r4\r1\r6\r0\r\r\rW\x1b"
        ".\x1by"
        "1\r8\r7\r7\r7\r2\r3\r1\r\r\rL\x1b"
        "yn");
    l.play();
    const std::string log = l.h.tp.folder.read("EAST.gms").value_or("");
    EXPECT_NE(log.find(",25,P025,A,01,"), std::string::npos) << log;
    EXPECT_EQ(log.find(",6,P006,A,"), std::string::npos) << log;  // the line offered him, the number took 25
}

// The layout by the team's size: five cells of 15 a row while 15 players
// fit, six of 13 for more; the key only turns a list that needs it.
TEST(BoxScoreTeamList, TheCellsByTheTeamsSize) {
    struct Case {
        int players;
        std::string last_row, first_row_after_key;
    };
    const std::string five_wide = " 1 P001 A       4 P004 A       7 P007 A      10 P010 A      13 P013 A";
    const std::string six_wide = " 1 P001 A     4 P004 A     7 P007 A    10 P010 A    13 P013 A    16 P016 A";
    const std::vector<Case> cases = {
        {15, " 3 P003 A       6 P006 A       9 P009 A      12 P012 A      15 P015 A", five_wide},
        {16, " 3 P003 A     6 P006 A     9 P009 A    12 P012 A    15 P015 A", six_wide},
        {18, " 3 P003 A     6 P006 A     9 P009 A    12 P012 A    15 P015 A    18 P018 A", six_wide},
        {19, " 3 P003 A     6 P006 A     9 P009 A    12 P012 A    15 P015 A    +2 F2", "18 P018 A"},
        {35, " 3 P003 A     6 P006 A     9 P009 A    12 P012 A    15 P015 A    +18 F2",
         "18 P018 A    21 P021 A    24 P024 A    27 P027 A    30 P030 A    33 P033 A"},
    };
    for (const Case& c : cases) {
        ListLeague before(numbered_players(c.players, "01"));
        EXPECT_EQ(before.play().list()[2], c.last_row) << c.players;
        ListLeague after(numbered_players(c.players, "01"));
        EXPECT_EQ(after.keys({f2}).play().list()[0], c.first_row_after_key) << c.players;
    }
    // 36: a third page of two, then the first again.
    ListLeague third(numbered_players(36, "01"));
    EXPECT_EQ(third.keys({f2}).play().list()[2].substr(65), "+2 F2");
    EXPECT_EQ(ListLeague(numbered_players(36, "01")).keys({f2, f2}).play().list(),
              (std::vector<std::string>{"35 P035 A", "36 P036 A", ""}));
    EXPECT_EQ(ListLeague(numbered_players(36, "01")).keys({f2, f2, f2}).play().list()[0], six_wide);
}

// The list shows a name as the line shows it, so that typing what it shows
// picks the player: a ten-letter last name is cut to nine, the initial kept.
TEST(BoxScoreTeamList, TypingTheNameTheListShowsPicksThePlayer) {
    const std::vector<PlayerRecord> tigers = {player("ADAMS", "A", "01", {}, 1),
                                              player("WILLIAMSON", "J", "01", {}, 2)};
    ListLeague shown(tigers);
    const std::string cell = trim_right(shown.play().h.at(21, 2, 14));
    EXPECT_EQ(cell, " 2 WILLIAMSO J");
    ListLeague typed(tigers);
    typed.keys({key::shift_tab});
    typed.h.keys(cell.substr(3) + "\r");
    typed.play();
    EXPECT_EQ(trim_right(typed.h.tp.row_trimmed(25)), "");  // no refusal
    EXPECT_EQ(typed.h.at(8, 2, 11), "WILLIAMSO J");
}

}  // namespace
}  // namespace dugout::testing
