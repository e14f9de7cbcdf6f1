// The player record: layout, totals arithmetic, figure texts and storing.
#include "league/player_record.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// The order is that of the record's counts. The last four may be left out, so a case about batting
// gives seven figures.
std::array<float, 11> game(float ab, float hit, float hr, float b1, float b2, float b3, float bb, float so = 0,
                           float ch = 0, float po = 0, float er = 0) {
    return {ab, hit, hr, b1, b2, b3, bb, so, ch, po, er};
}

// Reads, adds and writes in the order the program's parts need. The record starts at zero, so its
// averages are those of this one game.
PlayerRecord updated(const std::array<float, 11>& g) {
    PlayerRecord r = new_player_record("SMITH", "J", "03", 5);
    write_player_totals(r, apply_game(read_player_totals(r), g));
    return r;
}

// These three cut the averages out by position, five characters each. The test of the new record's
// layout below checks the positions themselves.
std::string avg(const PlayerRecord& r) { return r.substr(28, 5); }
std::string obp(const PlayerRecord& r) { return r.substr(50, 5); }
std::string fpc(const PlayerRecord& r) { return r.substr(72, 5); }

TEST(PlayerRecord, NewRecordLayout) {
    PlayerRecord r = new_player_record("SMITH", "J", "03", 5);
    ASSERT_EQ(r.size(), 78u);
    EXPECT_EQ(r.substr(0, 19), "SMITH          J 03");
    EXPECT_EQ(r.substr(19, 58), "   0   0 0.000  0   0  0  0  0 0.000   0   0   0   0 0.000");
    // The last byte holds the record number plus 32: 5 is stored as 37.
    EXPECT_EQ(r[77], static_cast<char>(37));
    EXPECT_EQ(record_number_of(r), 5);
    EXPECT_EQ(avg(r), "0.000");
    EXPECT_EQ(obp(r), "0.000");
    EXPECT_EQ(fpc(r), "0.000");

    PlayerRecord no_initial = new_player_record("JONES", " ", " 7", 220);
    EXPECT_EQ(no_initial.substr(14, 5), "    7");
    // 220 + 32 = 252 is above 127, so the byte has to be read as unsigned or it could compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(no_initial[77]), 252);
}

TEST(PlayerRecord, TeamReadsAsANumber) {
    for (const char* team : {"03", " 3", "3 "}) {
        EXPECT_EQ(read_player_totals(new_player_record("A", "B", team, 1)).team, 3) << team;
    }
    // A blank team is number 0 and raises no error.
    EXPECT_EQ(read_player_totals(new_player_record("A", "B", "  ", 1)).team, 0);
}

struct FigureCase {
    const char* name;
    std::array<float, 11> g;
    const char* avg;
    const char* obp;
    const char* fpc;
};

class Figures : public ::testing::TestWithParam<FigureCase> {};

// A case is applied to an empty record, and the averages are compared as text, with their blanks,
// because the record is stored in fixed columns.
TEST_P(Figures, AreComputedAndWritten) {
    const FigureCase& c = GetParam();
    PlayerRecord r = updated(c.g);
    EXPECT_EQ(avg(r), c.avg);
    EXPECT_EQ(obp(r), c.obp);
    EXPECT_EQ(fpc(r), c.fpc);
}

// AVG is hits by at-bats, OBP is hits and walks by at-bats and walks, FPC is chances less errors
// by chances. With 4 at-bats, 2 hits and a walk OBP is 3 / 5 = .600; 12 errors in 10 chances give
// -.200. Where the divisor is 0 the text is 0.000, as the AVG in the cases with walks alone shows.
INSTANTIATE_TEST_SUITE_P(
    Games, Figures,
    ::testing::Values(
        FigureCase{"ThreeAtBatsOneHit", game(3, 1, 0, 1, 0, 0, 0), " .333", " .333", "0.000"},
        FigureCase{"OneAtBatOneHit", game(1, 1, 0, 1, 0, 0, 0), "1.000", "1.000", "0.000"},
        FigureCase{"TwoForTwo", game(2, 2, 0, 2, 0, 0, 0), "1.000", "1.000", "0.000"},
        FigureCase{"OneWalkOnly", game(0, 0, 0, 0, 0, 0, 1), "0.000", "1.000", "0.000"},
        FigureCase{"TwoWalksOnly", game(0, 0, 0, 0, 0, 0, 2), "0.000", "1.000", "0.000"},
        FigureCase{"TenChancesNoError", game(0, 0, 0, 0, 0, 0, 0, 0, 10, 4, 0), "0.000", "0.000", "1.000"},
        FigureCase{"TenChancesOneError", game(0, 0, 0, 0, 0, 0, 0, 0, 10, 4, 1), "0.000", "0.000", " .900"},
        FigureCase{"ThirtyAtBatsOneHit", game(30, 1, 0, 1, 0, 0, 0), " .033", " .033", "0.000"},
        FigureCase{"MoreHitsThanAtBats", game(3, 4, 0, 4, 0, 0, 0), " 1.33", " 1.33", "0.000"},
        FigureCase{"FourAtBatsTwoHitsOneWalk", game(4, 2, 0, 2, 0, 0, 1), " .500", " .600", "0.000"},
        FigureCase{"MoreErrorsThanChances", game(0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 12), "0.000", "0.000", "-.200"}),
    [](const auto& p) { return p.param.name; });

// 1/16 is exactly .0625 and comes out as .063, so a half is rounded up. Above 1 a decimal is given
// up: 4/3 is 1.33. A value just under 2 becomes a plain 2, but one just under 1 keeps its zeros as
// 1.000.
TEST(PlayerRecord, FormatColumnRounding) {
    struct Case {
        float value;
        int width;
        const char* text;
    };
    for (auto [value, width, text] : std::vector<Case>{{1.0f / 3, 5, " .333"},
                                                       {2.0f / 3, 5, " .667"},
                                                       {1.0f / 16, 5, " .063"},
                                                       {1.0f / 30, 5, " .033"},
                                                       {7.0f / 80, 5, " .088"},
                                                       {3.0f / 7, 5, " .429"},
                                                       {4.0f / 3, 5, " 1.33"},
                                                       {0.9996f, 5, "1.000"},
                                                       {0.2996f, 5, " .300"},
                                                       {12, 3, " 12"},
                                                       {999, 3, "999"},
                                                       {0, 3, "  0"},
                                                       {0.99999994f, 5, "1.000"},
                                                       {1.99999988f, 5, "    2"}})
        EXPECT_EQ(format_column(value, width), text) << value;
    // format_column gives a plain 0 for a zero count, while an average of exactly 0 or 1 needs its
    // three decimals.
    EXPECT_EQ(figure_text(0), "0.000");
    EXPECT_EQ(figure_text(1), "1.000");
}

TEST(PlayerRecord, GameAddsToTotalsAndKeepsNameColumns) {
    PlayerRecord r = updated(game(4, 2, 0, 2, 0, 0, 1, 1, 3, 2, 1));
    EXPECT_EQ(r.substr(0, 20), "SMITH          J 03 ");
    EXPECT_EQ(r.substr(20, 57), "  4   2  .500  0   2  0  0  1  .600   1   3   2   1  .667");
    EXPECT_EQ(record_number_of(r), 5);

    PlayerRecord twice = r;
    write_player_totals(twice, apply_game(read_player_totals(r), game(0, 0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(twice, r);  // a game of zeros changes no count and recomputes the same figures
}

TEST(PlayerRecord, TotalsThatDoNotFitAreRefusedAndNothingIsWritten) {
    PlayerRecord r = new_player_record("SMITH", "J", "03", 5);
    PlayerTotals t = read_player_totals(r);
    t.at_bats = 999;
    // 999 is the largest number the three columns of AB can hold, so this write must still
    // succeed.
    write_player_totals(r, apply_game(t, game(0, 0, 0, 0, 0, 0, 0)));
    const PlayerRecord before = r;
    // The exception is caught by hand because the test also asks which column it names.
    try {
        write_player_totals(r, apply_game(read_player_totals(r), game(1, 0, 0, 0, 0, 0, 0)));
        FAIL() << "an at-bat total of 1000 was written";
    } catch (const ColumnOverflow& e) {
        EXPECT_EQ(e.column, "AB");
    }
    // The record must be unchanged to the last byte, so a total that does not fit has to be found
    // before anything is written.
    EXPECT_EQ(r, before);

    t = read_player_totals(r);
    // HR has two columns, so the limit is 99 here; the 999 at-bats beside it still fit and must
    // not be the column reported.
    t.home_runs = 99;
    try {
        write_player_totals(r, apply_game(t, game(0, 0, 1, 0, 0, 0, 0)));
        FAIL() << "100 home runs were written";
    } catch (const ColumnOverflow& e) {
        EXPECT_EQ(e.column, "HR");
    }
}

TEST(PlayerRecord, StoreWritesAtTheRecordsOwnPosition) {
    Harness h;
    h.league.file_name = "TEST.ply";
    PlayerRecord a = new_player_record("ADAMS", "A", "01", 1);
    PlayerRecord b = new_player_record("BAKER", "B", "02", 2);
    PlayerRecord c = new_player_record("CLARK", "C", "01", 3);
    h.tp.folder.write("TEST.ply", a + b + c);
    // Reordered in memory (as a sort does), then one record changes and is stored.
    write_player_totals(a, apply_game(read_player_totals(a), game(4, 2, 0, 2, 0, 0, 0)));
    // The record's last byte says 1, so it goes to the first place. Comparing the whole file shows
    // that the other two were not touched.
    store_player_record(h.ctx, a);
    EXPECT_EQ(h.tp.folder.read("TEST.ply"), a + b + c);

    PlayerRecord damaged = a;
    // A blank is 32, and 32 - 32 = 0 is no position in the file, so storing must fail before it
    // writes.
    damaged[77] = ' ';  // record number 0
    EXPECT_THROW(store_player_record(h.ctx, damaged), Failure);
    EXPECT_EQ(h.tp.folder.read("TEST.ply"), a + b + c);
}

}  // namespace
}  // namespace dugout::testing
