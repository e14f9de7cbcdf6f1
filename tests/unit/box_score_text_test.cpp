// A stored game's box score as a newspaper's lines: the order of the lines,
// the substitutes, the totals, the notes and the pitchers.
#include "reports/box_score_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "stats/pitching.h"
#include "tests/support/box_1956_data.h"

namespace dugout {
namespace {

using testing::box_1956_rows;

// Builds game rows by hand or from the 1956 data files, has the box score code turn them into
// text, and compares that text with the expected lines. The rows stay in a vector owned by the
// test, while a BoxScoreSide holds bare pointers to them. A vector must therefore be complete
// before addresses are taken from it, and must outlive the sides that use it. Many expected
// strings are compared whole, so a change of one space in a column fails a test.
GameLogRow line(std::string last, std::optional<int> order, std::string position = "") {
    GameLogRow row;
    row.last_name = std::move(last);
    row.initial = "A";
    row.order = order;
    row.position = std::move(position);
    return row;
}

std::vector<std::string> names_of(const std::vector<const GameLogRow*>& lines) {
    std::vector<std::string> names;
    for (const GameLogRow* row : lines) names.push_back(row->last_name);
    return names;
}

TEST(BoxScoreText, LinesGoInBattingOrderThoseWithoutAPlaceAfterInTheirStoredOrder) {
    // FIRST and FIRSTSUB share place 1, and the two NOPLACE rows have none, so the expected order
    // also requires that equal rows keep their stored order. The sort has to be a stable one.
    const std::vector<GameLogRow> rows = {line("NOPLACE1", {}), line("THIRD", 3),    line("FIRST", 1),
                                          line("NOPLACE2", {}), line("FIRSTSUB", 1), line("SECOND", 2)};
    std::vector<const GameLogRow*> lines;
    for (const GameLogRow& row : rows) lines.push_back(&row);
    EXPECT_EQ(names_of(in_batting_order(lines)),
              (std::vector<std::string>{"FIRST", "FIRSTSUB", "SECOND", "THIRD", "NOPLACE1", "NOPLACE2"}));
}

TEST(BoxScoreText, ASubstituteIsIndentedUnderHisPlaceWithHisPositionAndTheTotalsAddUp) {
    // SUB is stored last but shares place 1 with LEAD, so he must come out at batting[2], between
    // LEAD and NEXT.
    std::vector<GameLogRow> rows = {line("LEAD", 1, "SS"), line("NEXT", 2, "CF"), line("SUB", 1, "PH")};
    rows[2].figures[figure::at_bats] = 1;
    rows[0].figures[figure::at_bats] = 3;
    rows[0].figures[figure::hits] = 2;
    rows[0].box[box_figure::runs] = 1;
    rows[1].figures[figure::at_bats] = 4;
    // Chances 3, less putouts 2 and errors 1, leave 0, and the totals line ends in 2, 0, 1. The
    // column after H stays blank there because no row has runs batted in.
    rows[1].figures[figure::chances] = 3;
    rows[1].figures[figure::putouts] = 2;
    rows[1].figures[figure::errors] = 1;
    GameResult result;
    result.visitors_runs = 1;
    result.visitors_innings = {0, 1, 0};
    // The home side's third inning has no value, which prints as X. A 0 in its place would say
    // that the inning was played without a run.
    result.home_innings = {0, 0, std::nullopt};
    BoxScoreSide visitors{"HAWKS", {&rows[0], &rows[1], &rows[2]}, {}}, home{"OWLS", {}, {}};
    const BoxScoreText box = box_score_text(result, visitors, home);
    const std::vector<std::string>& batting = box.visitors.batting;
    // Five lines are the heading, three batters and the totals. The check is an ASSERT because the
    // lines below index up to batting[4].
    ASSERT_EQ(batting.size(), 5u);
    EXPECT_EQ(batting[0].find("HAWKS"), 0u);
    // With 0 as its start, rfind can match at the front alone, so this tests a prefix. For SUB the
    // prefix includes the two spaces of his indent.
    EXPECT_EQ(batting[1].rfind("LEAD, A", 0), 0u);
    EXPECT_EQ(batting[2].rfind("  SUB, A", 0), 0u);
    EXPECT_EQ(batting[3].rfind("NEXT, A", 0), 0u);
    EXPECT_NE(batting[1].find("SS"), std::string::npos);
    EXPECT_NE(batting[2].find("PH"), std::string::npos);
    // AB 8, R 1 (only one line typed it), H 2; the line score's E is the lines' errors.
    EXPECT_EQ(batting[4], "Totals                       8   1   2       0   0   2   0   1");
    EXPECT_EQ(box.line_score[0], "                      1  2  3     R   H   E");
    EXPECT_EQ(box.line_score[1], "HAWKS                 0  1  0     1   2   1");
    // The OWLS have no line: their hits and errors are not known.
    EXPECT_EQ(box.line_score[2], "OWLS                  0  0  X     0        ");
    // A side without pitchers gets no pitching lines at all, not even the heading.
    EXPECT_TRUE(box.visitors.pitching.empty());
    EXPECT_EQ(box.visitors.notes, "");
}

TEST(BoxScoreText, TheNotesNameEachKindsPlayersWithACountAboveOne) {
    // LATE is stored first but bats second. The expected "2B: EARLY, LATE" therefore shows that
    // the notes sort by batting order themselves.
    std::vector<GameLogRow> rows = {line("LATE", 2), line("EARLY", 1)};
    rows[0].figures[figure::doubles] = 1;
    rows[0].figures[figure::home_runs] = 2;
    rows[1].figures[figure::doubles] = 1;
    rows[1].box[box_figure::stolen_bases] = 1;
    // A stored zero counts as nothing to report: the expected notes have no entry for caught
    // stealing.
    rows[1].box[box_figure::caught_stealing] = 0;
    rows[0].box[box_figure::sacrifice_flies] = 1;
    rows[0].box[box_figure::sacrifice_hits] = 1;
    rows[1].box[box_figure::hit_by_pitch] = 1;
    rows[1].figures[figure::triples] = 1;
    EXPECT_EQ(box_score_notes({&rows[0], &rows[1]}),
              "2B: EARLY, LATE. 3B: EARLY. HR: LATE (2). SB: EARLY. SF: LATE. SH: LATE. HBP: EARLY.");
    EXPECT_EQ(box_score_notes({}), "");
}

// The game of tests/data/box-1956-05-16 as the rows its import stores.
struct Game1956 {
    // side() hands out pointers into these two vectors, so the Game1956 must stay alive and
    // unchanged while a side made from it is in use.
    std::vector<GameLogRow> lines;
    std::vector<PitchingRow> pitchers;
    BoxScoreSide side(int team, const std::string& name) const {
        BoxScoreSide s{name, {}, {}};
        for (const GameLogRow& row : lines)
            if (row.team == std::to_string(team)) s.lines.push_back(&row);
        for (const PitchingRow& row : pitchers)
            if (row.team == std::to_string(team)) s.pitchers.push_back(&row);
        return s;
    }
};

Game1956 game_1956() {
    const std::string folder = std::string(DUGOUT_TEST_DATA) + "/box-1956-05-16";
    Game1956 game;
    for (const auto& f : box_1956_rows(folder, "box-lines.csv")) {
        // No batting order is given, so these batters keep the order of the file, which the checks
        // on batting[1] and the notes rely on.
        GameLogRow row = line(f.at("last_name"), {});
        row.initial = f.at("initial");
        row.team = f.at("team");
        // at() throws if the column is missing and stof throws on text that isn't a number, so a
        // damaged data file fails the test rather than giving zeros.
        row.figures[figure::at_bats] = std::stof(f.at("AB"));
        row.figures[figure::hits] = std::stof(f.at("H"));
        row.figures[figure::doubles] = std::stof(f.at("2B"));
        row.figures[figure::triples] = std::stof(f.at("3B"));
        row.figures[figure::home_runs] = std::stof(f.at("HR"));
        row.figures[figure::walks] = std::stof(f.at("BB"));
        row.figures[figure::strikeouts] = std::stof(f.at("SO"));
        row.box[box_figure::runs] = std::stof(f.at("R"));
        row.box[box_figure::runs_batted_in] = std::stof(f.at("RBI"));
        row.box[box_figure::stolen_bases] = std::stof(f.at("SB"));
        game.lines.push_back(row);
    }
    for (const auto& f : box_1956_rows(folder, "box-pitching.csv")) {
        PitchingRow row;
        row.last_name = f.at("last_name");
        row.initial = f.at("initial");
        row.team = f.at("team");
        // The figures are filled by position: outs, H, R, ER, BB, SO, HR. Innings are turned into
        // outs first, so 4.1 becomes 4 x 3 + 1 = 13 and must print as 4.1 again.
        row.figures = {outs_of_innings(f.at("IP")).value(),
                       std::stoi(f.at("H")),
                       std::stoi(f.at("R")),
                       std::stoi(f.at("ER")),
                       std::stoi(f.at("BB")),
                       std::stoi(f.at("SO")),
                       std::stoi(f.at("HR"))};
        row.decision = decision_of(f.at("decision")).value();
        game.pitchers.push_back(row);
    }
    return game;
}

TEST(BoxScoreText, TheGameOf1956ReadsAsItsPublishedBoxScore) {
    const Game1956 game = game_1956();
    GameResult result;
    result.visitors_runs = 4;
    result.home_runs = 1;
    const BoxScoreText box = box_score_text(result, game.side(1, "YANKEES"), game.side(2, "INDIANS"));
    // No line score was kept: R H E alone.
    EXPECT_EQ(box.line_score[1], "YANKEES                  4  13   0");
    EXPECT_EQ(box.line_score[2], "INDIANS                  1   3   0");
    EXPECT_EQ(box.visitors.notes, "HR: MARTIN, MANTLE.");
    EXPECT_EQ(box.home.notes, "");
    // Thirteen lines are the heading, eleven batters and the totals.
    EXPECT_EQ(box.visitors.batting.size(), 13u);
    EXPECT_EQ(box.visitors.batting[1].rfind("MARTIN, B ", 0), 0u);
    EXPECT_EQ(box.visitors.batting.back(), "Totals                      37   4  13   4   6   6   0   0   0");
    EXPECT_EQ(box.home.batting.back(), "Totals                      28   1   3   1   4   3   0   0   0");
    ASSERT_EQ(box.home.pitching.size(), 5u);
    EXPECT_EQ(box.home.pitching[0], "INDIANS                     IP   H   R  ER  BB  SO  HR  BF  NP");
    // BF and NP have headings, but the rows carry no such figures, so the line ends after HR
    // without trailing spaces.
    EXPECT_EQ(box.home.pitching[1], "GARCIA, M (L)              4.1   7   2   2   2   3   1");
    EXPECT_EQ(box.home.pitching[4], "MOSSI, D                   2.0   2   0   0   2   1   0");
    ASSERT_EQ(box.visitors.pitching.size(), 3u);
    EXPECT_EQ(box.visitors.pitching[2], "MORGAN, T (W)              5.2   0   0   0   0   3   0");
    const std::vector<std::string> all = box_score_lines(box);
    // The joined text must start with the line score's head and end with the home side's last
    // pitcher.
    EXPECT_EQ(all.front(), box.line_score[0]);
    EXPECT_EQ(all.back(), box.home.pitching.back());
}

}  // namespace
}  // namespace dugout
