// The numbered files' later columns: the line scores as their field and
// back, and a league whose files are of the earlier forms brought forward
// once at the load, every row read as before and no line lost.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_log_fixture.h"
#include "league/box_score_change.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/line_score.h"
#include "league/pitching_file.h"
#include "pitching_fixture.h"
#include "platform/failure.h"

namespace dugout::testing {
namespace {

constexpr std::optional<int> X = std::nullopt;

TEST(LineScore, FieldsAndBack) {
    struct Case {
        const char* field;
        std::optional<LineScore> read;
        const char* written;  // as written back
    };
    const Case cases[] = {
        {"", LineScore{}, ""},
        {"   ", LineScore{}, ""},
        {"0 1 0 2 0 0 0 1 X", LineScore{0, 1, 0, 2, 0, 0, 0, 1, X}, "0 1 0 2 0 0 0 1 X"},
        {" 10  0\t3 x ", LineScore{10, 0, 3, X}, "10 0 3 X"},
        {"99", LineScore{99}, "99"},
        {"0 X 1", std::nullopt, ""},  // X only as the last half
        {"X X", std::nullopt, ""},    // once
        {"100", std::nullopt, ""},    // an inning's runs past 99
        {"-1 0", std::nullopt, ""},   // no sign
        {"1,0", std::nullopt, ""},    // blanks part them
        {"1.5", std::nullopt, ""},    // whole numbers
        {"+1", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_score_of(c.field), c.read) << c.field;
        if (c.read) {
            EXPECT_EQ(line_score_text(*c.read), c.written) << c.field;
        }
    }
    std::string most, past;
    for (std::size_t i = 0; i < most_innings; ++i) most += "0 ";
    past = most + "0";
    EXPECT_EQ(line_score_of(most)->size(), most_innings);
    EXPECT_EQ(line_score_of(past), std::nullopt);
}

TEST(LineScore, RefusedAgainstTheGamesRuns) {
    struct Case {
        LineScore visitors, home;
        int visitors_runs, home_runs;
        bool refused;
    };
    const Case cases[] = {
        {{}, {}, 3, 2, false},
        {{1, 0, 2}, {0, 0, 1}, 3, 1, false},
        {{1, 0, 0}, {0, 3, X}, 1, 3, false},  // the home team ahead leaves out its last half
        {{1, 0, 2}, {}, 3, 0, true},          // one team alone
        {{1, 0, 2}, {0, 1}, 3, 1, true},      // innings differ
        {{1, 0, X}, {0, 0, 1}, 1, 1, true},   // the visitors bat every half
        {{1, 0, 2}, {0, 0, 1}, 4, 1, true},   // not the visitors' runs
        {{1, 0, 2}, {0, 0, 1}, 3, 2, true},   // not the home runs
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_score_refusal(c.visitors, c.home, c.visitors_runs, c.home_runs).has_value(), c.refused)
            << line_score_text(c.visitors) << " / " << line_score_text(c.home);
}

TEST(Results, LineScoresAsTheirFields) {
    GameResult game{4, "2026-06-14", 1, 2, 3, 4, "game", 0, {1, 0, 2}, {0, 0, 4}};
    EXPECT_EQ(result_line(game), "4,2026-06-14,1,2,3,4,game,,1 0 2,0 0 4\r\n");
    int highest = 0;
    const auto read = parse_results(results_head + result_line(game) + "5,2026-06-14,1,2,3,4,game,,1 X 0,0 0 4\r\n" +
                                        "6,2026-06-14,1,2,3,4,game,\r\n" + "7,2026-06-14,1,2,3,4,game,,\r\n",
                                    highest);
    ASSERT_EQ(read.size(), 2u);  // a line score that is none, and nine fields, are damaged
    EXPECT_EQ(read[0].visitors_innings, game.visitors_innings);
    EXPECT_EQ(read[0].home_innings, game.home_innings);
    EXPECT_TRUE(read[1].visitors_innings.empty());  // a row of the earlier form has none
    EXPECT_EQ(read[1].game, 6);
    EXPECT_EQ(highest, 7);
}

bool replaced(const Harness& h) {
    return std::any_of(h.tp.files.calls.begin(), h.tp.files.calls.end(),
                       [](const FileCall& c) { return c.op == FileOp::replace_text_file; });
}

// EAST with its results and pitching lines of the earlier forms and a log
// of the form before the order and position: a damaged line in each, and a
// last line a write never finished.
TEST(FileForms, EarlierFormsAreBroughtForwardOnceWithNothingLost) {
    const std::string earlier_results =
        "game,date,visitors,home,visitors_runs,home_runs,kind,of\r\n"
        "1,2026-06-01,1,2,5,3,game,\r\n"
        "2,2026-06-02,2,1,x,4,game,\r\n"
        "3,2026-06-03,2,1,1,0,undo,1\r\n"
        "4,2026-06-0";
    const std::string current_results = results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n" +
                                        "2,2026-06-02,2,1,x,4,game,\r\n" + "3,2026-06-03,2,1,1,0,undo,1,,\r\n";
    const std::string earlier_pitching =
        "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of\r\n"
        "1,2026-06-01,1,1,ADAMS,A,1,27,3,3,3,1,6,0,W,1,game,\r\n"
        "2,2026-06-01,1,4,DAVIS,D,2,24,5,5,4,2,3,1,Q,1,game,\r\n"
        "3,2026-06-03,3,1,ADAMS,A,1,-27,-3,-3,-3,-1,-6,0,W,1,undo,1\r\n";
    const std::string current_pitching = pitching_head + "1,2026-06-01,1,1,ADAMS,A,1,27,3,3,3,1,6,0,W,1,game,,,\r\n" +
                                         "2,2026-06-01,1,4,DAVIS,D,2,24,5,5,4,2,3,1,Q,1,game,\r\n" +
                                         "3,2026-06-03,3,1,ADAMS,A,1,-27,-3,-3,-3,-1,-6,0,W,1,undo,1,,\r\n";
    Harness h;
    std::string ply;
    std::vector<PlayerRecord> players = east_pitchers();
    players[0] = player("ADAMS", "A", " 1", {3, 1, 0, 1}, 1);
    for (const PlayerRecord& p : players) ply += p;
    // The log's row of the box form: its 23 fields, "R,RBI,SB" last.
    const std::string log_line = "1,2026-06-01,1,ADAMS,A, 1,3,1,0,1,0,0,0,0,0,0,0,game,,1,1,0,\r\n";
    const std::string log_damaged = "2,2026-06-01,1,ADAMS,A, 1,3,1,0,1,0,0,0,0,0,0,0,game,,1,1,0,z\r\n";
    h.tp.folder.write("EAST.ply", ply);
    h.tp.folder.write("EAST.tms", east_teams);
    h.tp.folder.write("EAST.res", earlier_results);
    h.tp.folder.write("EAST.pit", earlier_pitching);
    h.tp.folder.write("EAST.gms", box_log_header + log_line + log_damaged);
    h.keys("4EAST\r");
    h.run_program();
    ASSERT_FALSE(h.ended.has_value()) << h.ended->notice[0];
    EXPECT_EQ(h.tp.folder.read("EAST.res"), current_results);
    EXPECT_EQ(h.tp.folder.read("EAST.pit"), current_pitching);
    EXPECT_EQ(h.tp.folder.read("EAST.gms"),
              log_header + log_line.substr(0, log_line.size() - 2) + later_columns + "\r\n" + log_damaged);
    // The rows read as they did.
    ASSERT_EQ(h.league.results.rows.size(), 2u);
    EXPECT_EQ(h.league.results.rows[1].of, 1);
    ASSERT_EQ(h.league.pitching.rows.size(), 2u);
    EXPECT_EQ(h.league.pitching.rows[1].of, 1);
    EXPECT_EQ(h.league.pitching.next_entry, 4);
    ASSERT_EQ(h.league.game_log.rows.size(), 1u);
    EXPECT_EQ(h.league.game_log.rows[0].box[box_figure::runs], 1.0f);
    EXPECT_EQ(h.league.game_log.rows[0].order, std::nullopt);
    EXPECT_FALSE(h.tp.folder.exists("EAST.res.tmp"));
    EXPECT_FALSE(h.tp.folder.exists("EAST.pit.tmp"));

    // Once: the next load leaves them as they are.
    Harness again;
    for (const char* name : {"EAST.ply", "EAST.tms", "EAST.res", "EAST.pit", "EAST.gms"})
        again.tp.folder.write(name, *h.tp.folder.read(name));
    again.keys("4EAST\r");
    again.run_program();
    EXPECT_FALSE(replaced(again));
    EXPECT_EQ(again.tp.folder.read("EAST.res"), current_results);
    EXPECT_EQ(again.tp.folder.read("EAST.pit"), current_pitching);
}

// The change of the box scores writes a game's line scores, and refuses,
// before its first byte, line scores that do not fit the game's runs.
TEST(FileForms, TheChangeWritesLineScoresAndRefusesThemWhenTheyDoNotFit) {
    EastPitchingLeague east;
    Ctx& ctx = east.h.ctx;
    const std::string before = *east.h.tp.folder.read("EAST.res");
    const int number = next_game_number(ctx.league);
    BoxScoreChange wrong;
    wrong.results = {{number, "2026-06-20", 1, 2, 3, 1, "game", 0, {1, 2, 0}, {0, 0, 0}}};  // the home run missing
    EXPECT_THROW(write_box_score_change(ctx, wrong), Failure);
    EXPECT_EQ(east.h.tp.folder.read("EAST.res"), before);
    BoxScoreChange right = wrong;
    right.results[0].home_innings = {0, 1, X};
    write_box_score_change(ctx, right);
    EXPECT_EQ(east.h.tp.folder.read("EAST.res"),
              before + std::to_string(number) + ",2026-06-20,1,2,3,1,game,,1 2 0,0 1 X\r\n");
}

}  // namespace
}  // namespace dugout::testing
