// One real game typed through the box score's keys as a person types it
// (tests/support/box_1956_keys.h), and what it must show once stored: every
// batter's figures and every pitcher's line as the published box score gives
// them (tests/data/box-1956-05-16), the sums, the innings and the ERAs.
#include <gtest/gtest.h>

#include <map>

#include "league/game_results.h"
#include "league/league.h"
#include "stats/pitching.h"
#include "tests/support/box_1956_data.h"
#include "tests/support/box_1956_game.h"

namespace dugout::testing {
namespace {

// An empty field of the published data counts as 0; text that does not start with a number makes
// std::stof throw, which fails the test.
float number(const std::string& text) { return text.empty() ? 0 : std::stof(text); }

// The keys are queued before the program runs, because a keyboard whose script is empty throws
// ScriptEnd at the first wait.
struct Game1956 {
    Harness h;
    Game1956() {
        type_box_1956(h);
        h.run_program();
    }
};

TEST(BoxScore1956, TheTypedGameStoresThePublishedFigures) {
    Game1956 g;
    // The notice is read only when the assertion fails, that is, when ended holds a value.
    ASSERT_FALSE(g.h.ended.has_value()) << g.h.ended->notice[0];
    const League& league = g.h.league;
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += g.h.tp.row(r) + "\n";
    // Stops the test before rows[0] is read from an empty list, and prints the last screen to show
    // where the typing ended up.
    ASSERT_EQ(league.results.rows.size(), 1U) << screen;
    const GameResult& result = league.results.rows[0];
    EXPECT_EQ(result.date, "1956-05-16");
    // Team 1 visits and wins 4 to 1 at team 2; the batters' runs summed below must come to the
    // same 4 and 1.
    EXPECT_EQ(std::make_tuple(result.visitors, result.visitors_runs, result.home, result.home_runs),
              std::make_tuple(1, 4, 2, 1));

    // Every batter's line, in the published order, with the published figures.
    const auto lines = box_1956_rows(std::string(DUGOUT_TEST_DATA) + "/box-1956-05-16", "box-lines.csv");
    // The loop reads both lists by one index, so a difference in length has to end the test here.
    ASSERT_EQ(league.game_log.rows.size(), lines.size());
    std::map<std::string, std::array<float, 6>> sums;  // AB R H RBI BB SO a team
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& want = lines[i];
        const GameLogRow& row = league.game_log.rows[i];
        SCOPED_TRACE(want.at("last_name"));
        EXPECT_EQ(row.last_name, want.at("last_name"));
        EXPECT_EQ(row.game, 1);
        const GameFigures& f = row.figures;
        EXPECT_EQ(f[figure::at_bats], number(want.at("AB")));
        EXPECT_EQ(f[figure::hits], number(want.at("H")));
        EXPECT_EQ(f[figure::home_runs], number(want.at("HR")));
        EXPECT_EQ(f[figure::doubles], number(want.at("2B")));
        EXPECT_EQ(f[figure::triples], number(want.at("3B")));
        // Singles are what remains of the hits: 3 hits with one double and one home run would
        // leave 1.
        EXPECT_EQ(f[figure::singles],
                  number(want.at("H")) - number(want.at("2B")) - number(want.at("3B")) - number(want.at("HR")));
        EXPECT_EQ(f[figure::walks], number(want.at("BB")));
        EXPECT_EQ(f[figure::strikeouts], number(want.at("SO")));
        // These figures can be empty, and an empty one does not equal 0, so a batter without runs
        // must have a stored 0.
        EXPECT_EQ(row.box[box_figure::runs], number(want.at("R")));
        EXPECT_EQ(row.box[box_figure::runs_batted_in], number(want.at("RBI")));
        EXPECT_EQ(row.box[box_figure::stolen_bases], number(want.at("SB")));
        // The first batter of a team creates its entry, with all six sums at 0.
        auto& s = sums[want.at("team")];
        // Taken from the stored row, not the published line, and in the order of the sums: AB, R,
        // H, RBI, BB, SO.
        const float add[] = {f[figure::at_bats], *row.box[box_figure::runs],
                             f[figure::hits],    *row.box[box_figure::runs_batted_in],
                             f[figure::walks],   f[figure::strikeouts]};
        for (std::size_t k = 0; k < s.size(); ++k) s[k] += add[k];
    }
    // Small whole numbers add up exactly as floats, so plain equality will do.
    EXPECT_EQ(sums["1"], (std::array<float, 6>{37, 4, 13, 4, 6, 6}));
    EXPECT_EQ(sums["2"], (std::array<float, 6>{28, 1, 3, 1, 4, 3}));

    // The pitchers in the order they pitched, their innings the game's outs.
    const auto pitchers = box_1956_rows(std::string(DUGOUT_TEST_DATA) + "/box-1956-05-16", "box-pitching.csv");
    ASSERT_EQ(league.pitching.rows.size(), pitchers.size());
    // An earned run average is 27 times the earned runs over the outs: 2 runs in 13 outs make 54 /
    // 13, or 4.15.
    const std::map<std::string, std::string> eras = {{"MCDERMOTT", "2.70"}, {"MORGAN", "0.00"}, {"GARCIA", "4.15"},
                                                     {"DALEY", "9.00"},     {"MCLISH", "0.00"}, {"MOSSI", "0.00"}};
    std::map<std::string, int> outs;
    for (std::size_t i = 0; i < pitchers.size(); ++i) {
        const auto& want = pitchers[i];
        const PitchingRow& row = league.pitching.rows[i];
        SCOPED_TRACE(want.at("last_name"));
        EXPECT_EQ(row.last_name, want.at("last_name"));
        const std::string ip = want.at("IP");
        // The digit after the point counts outs, not tenths: 6.1 is 3 * 6 + 1 = 19 outs. The point
        // must be there, as in 9.0 for 27, since both halves are cut at it.
        EXPECT_EQ(row.figures.outs, 3 * std::stoi(ip.substr(0, ip.find('.'))) + std::stoi(ip.substr(ip.find('.') + 1)));
        EXPECT_EQ(row.figures.hits, number(want.at("H")));
        EXPECT_EQ(row.figures.runs, number(want.at("R")));
        EXPECT_EQ(row.figures.earned_runs, number(want.at("ER")));
        EXPECT_EQ(row.figures.walks, number(want.at("BB")));
        EXPECT_EQ(row.figures.strikeouts, number(want.at("SO")));
        EXPECT_EQ(row.figures.home_runs, number(want.at("HR")));
        EXPECT_EQ(decision_text(row.decision), want.at("decision"));
        EXPECT_EQ(row.batters_faced, std::nullopt);  // the published box score has neither
        EXPECT_EQ(row.pitches, std::nullopt);
        // A pitcher who is not in the table makes at throw, so a new name in the data needs an ERA
        // above.
        EXPECT_EQ(era_text(row.figures), eras.at(want.at("last_name")));
        outs[want.at("team")] += row.figures.outs;
    }
    // Nine innings of three outs for each side; the home team was behind, so it batted in the
    // ninth too.
    EXPECT_EQ(outs["1"], 27);
    EXPECT_EQ(outs["2"], 27);
}

}  // namespace
}  // namespace dugout::testing
