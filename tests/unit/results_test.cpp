// The results NAME.res, read and written; the games that stand; the
// standings' arithmetic; what the game log says of each game and player.
#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "league/box_scores.h"
#include "league/game_results.h"
#include "stats/standings.h"
#include "storage/posix_files.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";

TEST(Results, RowsAsTheirLinesAndBack) {
    const std::vector<std::pair<GameResult, std::string>> cases = {
        {{1, "2026-06-14", 1, 2, 7, 5, "game", 0}, "1,2026-06-14,1,2,7,5,game,,,\r\n"},
        {{2, "2026-06-20", 1, 2, 7, 5, "undo", 1}, "2,2026-06-20,1,2,7,5,undo,1,,\r\n"},
        {{3, "2026-06-14", 12, 3, 0, 99, "game", 1}, "3,2026-06-14,12,3,0,99,game,1,,\r\n"},
    };
    for (const auto& [row, line] : cases) {
        EXPECT_EQ(result_line(row), line);
        int highest = 0;
        const auto read = parse_results(results_head + line, highest);
        ASSERT_EQ(read.size(), 1u) << line;
        EXPECT_EQ(result_line(read[0]), line);
        EXPECT_EQ(highest, row.game);
    }
}

TEST(Results, ReadingKeepsWholeRowsOnlyAsTheLogIsRead) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> games;  // of the rows read
        int highest;
    };
    const std::string one = "1,2026-06-14,1,2,7,5,game,,,\r\n";
    const std::vector<Case> cases = {
        {"header alone", results_head, {}, 0},
        {"a torn last line", results_head + one + "2,2026-06-15,2,1,3", {1}, 1},
        {"lines ended by LF alone", "game\n1,2026-06-14,1,2,7,5,game,\n", {1}, 1},
        {"quoted fields and blanks", "\"4\",\"2026-06-14\", 1 ,2,7,5,\"game\",\"\"\r\n", {4}, 4},
        {"damaged lines are left out, their numbers still counted",
         results_head + "5,2026-06-14,1,1,7,5,game,,,\r\n" +  // one team twice
             "6,2026-06-14,1,13,7,5,game,,,\r\n" +            // no such team
             "7,2026-06-14,1,2,100,5,game,,,\r\n" +           // runs past 99
             "8,14-06-2026,1,2,7,5,game,\r\n" +               // a date of another form
             "9,2026-06-14,1,2,7,5,undo,,,\r\n" +             // an undo of nothing
             "10,2026-06-14,1,2,7,5,game\r\n" +               // seven fields
             "11,2026-06-14,1,2,7,5,win,\r\n" +               // no kind
             "1000000000,2026-06-14,1,2,7,5,game,,,\r\n" +    // a number past what is written
             "0,2026-06-14,1,2,7,5,game,,,\r\n" + one,
         {1},
         11},
    };
    for (const Case& c : cases) {
        int highest = 0;
        std::vector<int> games;
        for (const GameResult& r : parse_results(c.text, highest)) games.push_back(r.game);
        EXPECT_EQ(games, c.games) << c.name;
        EXPECT_EQ(highest, c.highest) << c.name;
    }
}

GameResults results_of(std::vector<GameResult> rows) { return GameResults{std::move(rows), 1}; }

TEST(Results, ReadOnlyAsTheExportsReadThem) {
    TempFolder folder;
    PosixFiles files(folder.path());
    EXPECT_TRUE(read_results(files, "EAST", 1).rows.empty());
    folder.write("EAST.res", results_head + "1,2026-06-14,1,2,7,5,game,,,\r\n" + "7,2026-06-15,2,1,x,5,game,\r\n");
    const GameResults results = read_results(files, "EAST", 1);
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].home_runs, 5);
    EXPECT_EQ(results.next_game, 8);  // past the damaged line's number too
}

TEST(Results, TheGamesThatStandInTheOrderPlayed) {
    // Game 1 stands; 2 was undone by 4; 3 was edited into 6, which names it
    // and was played before 1; 5 is later than all.
    const GameResults results = results_of({
        {1, "2026-06-14", 1, 2, 7, 5, "game", 0},
        {2, "2026-06-15", 2, 3, 1, 0, "game", 0},
        {3, "2026-06-16", 3, 1, 2, 2, "game", 0},
        {4, "2026-06-20", 2, 3, 1, 0, "undo", 2},
        {5, "2026-06-21", 1, 3, 4, 4, "game", 0},
        {6, "2026-06-10", 3, 1, 2, 3, "game", 3},
    });
    std::vector<int> standing;
    for (const GameResult* r : games_that_stand(results)) standing.push_back(r->game);
    EXPECT_EQ(standing, (std::vector<int>{6, 1, 5}));
    EXPECT_EQ(result_numbered(results, 4)->of, 2);
    EXPECT_EQ(result_numbered(results, 8), nullptr);
}

Standing standing_of(const std::vector<Standing>& table, int team) {
    for (const Standing& s : table)
        if (s.team == team) return s;
    return {};
}

TEST(Standings, RecordsRunsAndStreaks) {
    // Team 1 beats 2 twice and ties 3; 3 beats 2; team 4 has played no game
    // and stands level with 2 at .000, both without a win: by team number.
    const std::vector<GameScore> games = {{1, 2, 7, 5}, {2, 1, 3, 4}, {3, 2, 6, 0}, {1, 3, 2, 2}};
    const std::vector<Standing> table = standings(games, 4, TiesRule::half);
    ASSERT_EQ(table.size(), 4u);
    std::vector<int> order;
    for (const Standing& s : table) order.push_back(s.team);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4}));
    const Standing t1 = standing_of(table, 1), t2 = standing_of(table, 2), t3 = standing_of(table, 3),
                   t4 = standing_of(table, 4);
    EXPECT_EQ((std::array<int, 6>{t1.games, t1.wins, t1.losses, t1.ties, t1.runs_scored, t1.runs_allowed}),
              (std::array<int, 6>{3, 2, 0, 1, 13, 10}));
    EXPECT_EQ((std::array<int, 6>{t2.games, t2.wins, t2.losses, t2.ties, t2.runs_scored, t2.runs_allowed}),
              (std::array<int, 6>{3, 0, 3, 0, 8, 17}));
    EXPECT_EQ(percentage_text(t1, TiesRule::half), ".833");
    EXPECT_EQ(percentage_text(t3, TiesRule::half), ".750");
    EXPECT_EQ(percentage_text(t2, TiesRule::half), ".000");
    EXPECT_EQ(percentage_text(t4, TiesRule::half), ".000");
    EXPECT_EQ(streak_text(t1), "T1");
    EXPECT_EQ(streak_text(t2), "L3");
    EXPECT_EQ(streak_text(t4), "-");
    EXPECT_EQ(games_behind_text(t1, t1), "-");
    EXPECT_EQ(games_behind_text(t1, t3), "0.5");
    EXPECT_EQ(games_behind_text(t1, t2), "2.5");
    EXPECT_EQ(games_behind_text(t1, t4), "1");
    EXPECT_EQ(games_behind_halves(t1, t2), 5);
}

TEST(Standings, PercentagesAndTheirOrder) {
    struct Case {
        int wins, losses, ties;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2, 1, 0, ".667"},    {1, 2, 0, ".333"},  {1, 15, 0, ".063"},  // .0625 rounds half up
        {0, 0, 1, ".500"},    {3, 0, 0, "1.000"}, {2, 0, 2, ".750"} /* ties count half */,
        {1999, 1, 0, ".999"},  // .9995 stops short of a perfect record
    };
    for (const Case& c : cases) {
        Standing s{.team = 1, .games = c.wins + c.losses + c.ties, .wins = c.wins, .losses = c.losses, .ties = c.ties};
        EXPECT_EQ(percentage_text(s, TiesRule::half), c.text) << c.wins << "-" << c.losses << "-" << c.ties;
    }
    // Equal percentages: more wins first, then the lower team number.
    const std::vector<GameScore> games = {{3, 4, 1, 0}, {3, 4, 1, 0}, {4, 3, 1, 0}, {1, 2, 1, 0},
                                          {5, 6, 1, 0}, {5, 6, 1, 0}, {6, 5, 1, 0}};
    const std::vector<Standing> table = standings(games, 6, TiesRule::half);
    std::vector<int> order;
    for (const Standing& s : table) order.push_back(s.team);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 4, 6, 2}));
    EXPECT_EQ(games_behind_text(table[0], table[1]), "0");
    // A team behind the leader on percentage but ahead of it in the count.
    const Standing leader{.team = 1, .games = 1, .wins = 1}, other{.team = 2, .games = 6, .wins = 5, .losses = 1};
    EXPECT_EQ(games_behind_text(leader, other), "-1.5");
}

TEST(BoxScores, TheLinesOfAGameAndAPlayersSeason) {
    GameLog log;
    log.rows =
        parse_game_log(log_header + log_row(1, adams_row, "2,1,0,1,0,0,0,0,0,0,0", "carried") +
                       box_log_row(2, adams_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-06-14", 1, "1,2,1") +
                       box_log_row(3, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-14", 1, "0,,") +
                       box_log_row(4, adams_row, "3,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-06-15", 2, "2,0,0") +
                       log_row(5, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game") +
                       // The games screen: SMITH's line of game 1 edited, ADAMS's of game 2 undone.
                       box_log_row(6, smith_row, "-3,-1,0,-1,0,0,0,0,0,0,0", "undo", "3", "2026-12-23", 1, "0,,") +
                       box_log_row(7, smith_row, "3,2,0,2,0,0,0,0,0,0,0", "game", "3", "2026-12-23", 1, "1,1,") +
                       box_log_row(8, adams_row, "-3,0,0,0,0,0,0,0,0,0,0", "undo", "4", "2026-12-23", 2, "-2,0,0"));
    ASSERT_EQ(log.rows.size(), 8u);
    EXPECT_EQ(undone_rows(log), (std::vector<bool>{false, false, true, true, false, false, false, false}));
    EXPECT_EQ(rows_that_stand(log), (std::vector<std::size_t>{1, 4, 6}));
    EXPECT_EQ(game_lines(log, 1), (std::vector<std::size_t>{1, 6}));
    EXPECT_EQ(game_lines(log, 2), std::vector<std::size_t>{});
    EXPECT_EQ(game_lines(log, 3), std::vector<std::size_t>{});
    EXPECT_EQ(team_of_row(log.rows[1]), 1);
    EXPECT_EQ(team_of_row(log.rows[6]), 2);
    const std::vector<PlayerSeason> seasons = seasons_by_record(log);
    // ADAMS: the box-score game of game 1 (game 2's is undone; the carried row is none).
    EXPECT_EQ(seasons[1].games, 1);
    EXPECT_EQ(seasons[1].runs, 1);
    EXPECT_EQ(seasons[1].runs_batted_in, 2);
    EXPECT_EQ(seasons[1].stolen_bases, 1);
    // SMITH: the corrected line and the game of UPDATE A PLAYER.
    EXPECT_EQ(seasons[2].games, 2);
    EXPECT_EQ(seasons[2].runs, 1);
    EXPECT_EQ(seasons[2].runs_batted_in, 1);
    EXPECT_EQ(seasons[2].stolen_bases, 0);
}

}  // namespace
}  // namespace dugout::testing
