// The games in the exports: the standings and results files, a player's G,
// R, RBI, SB, TB, SLG and OPS, the web page's standings, results, box scores,
// leaders and game-by-game charts, and the printout of the standings and
// results that the PDF holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/export_command.h"
#include "common/text.h"
#include "export_fixture.h"
#include "exports/box_files.h"
#include "exports/csv_export.h"
#include "exports/game_series.h"
#include "exports/html_page.h"
#include "exports/league_rows.h"
#include "exports/pdf_export.h"
#include "exports/season_page.h"
#include "game_log_fixture.h"
#include "games/results_printout.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/season_tables.h"
#include "platform/headless.h"
#include "storage/posix_files.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

const std::string baker_row = "2,BAKER,B,02", cole_row = "3,COLE,C,01", davis_row = "4,DAVIS,D,03";

// Three teams, one named with a comma and one with markup; four players.
// Their games, as a box score, the games screen and UPDATE A PLAYER log them:
//  - ADAMS's carried totals (10 at-bats, 3 hits), a start, not a game;
//  - game 1, 06-14: RAMS 7 at OWLS 5 (ADAMS, COLE; BAKER);
//  - game 2, played 06-10 and entered after game 1: OWLS 2 at <B&B> 4;
//  - game 3, 06-20, undone whole (an undo row in the results and the log);
//  - a game of ADAMS through UPDATE A PLAYER on 06-12;
//  - ADAMS's line of game 1 corrected on the games screen on 12-23.
struct GameLeague {
    League league;
    GameLeague() {
        load_league(league, "CITY LEAGUE", {"RAMS", "OWLS, THE", "<B&B>"},
                    {player("ADAMS", "A", "01", {18, 4, 1, 3, 0, 0, 0, 0, 0, 0, 0}, 1),
                     player("BAKER", "B", "02", {7, 3, 0, 2, 1, 0, 1, 1, 7, 6, 1}, 2),
                     player("COLE", "C", "01", {3, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 3),
                     player("DAVIS", "D", "03", {4, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 4)});
        league.base_name = "CITY";
        league.game_log.rows = parse_game_log(
            log_header + log_row(1, adams_row, "10,3,0,3,0,0,0,0,0,0,0", "carried", "", "2026-06-01") +
            box_log_row(2, adams_row, "4,2,1,1,0,0,0,0,0,0,0", "game", "", "2026-06-14", 1, "2,3,1") +
            box_log_row(3, cole_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-14", 1, ",,") +
            box_log_row(4, baker_row, "4,1,0,1,0,0,1,0,5,4,1", "game", "", "2026-06-14", 1, "0,0,0") +
            box_log_row(5, baker_row, "3,2,0,1,1,0,0,1,2,2,0", "game", "", "2026-06-10", 2, "1,1,1") +
            box_log_row(6, davis_row, "4,3,1,1,1,0,0,0,0,0,0", "game", "", "2026-06-10", 2, "2,2,0", "3,CF,1,0,1,0,2") +
            box_log_row(7, adams_row, "4,4,0,4,0,0,0,0,0,0,0", "game", "", "2026-06-20", 3, "1,0,0") +
            box_log_row(8, adams_row, "-4,-4,0,-4,0,0,0,0,0,0,0", "undo", "7", "2026-12-23", 3, "-1,0,0") +
            log_row(9, adams_row, "4,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-06-12") +
            box_log_row(10, adams_row, "-4,-2,-1,-1,0,0,0,0,0,0,0", "undo", "2", "2026-12-23", 1, "-2,-3,-1") +
            box_log_row(11, adams_row, "4,1,1,0,0,0,0,0,0,0,0", "game", "2", "2026-12-23", 1, "1,2,0"));
        int highest = 0;
        league.results.rows = parse_results(std::string(results_header) + "\r\n" +
                                                "1,2026-06-14,1,2,7,5,game,,,\r\n"
                                                "2,2026-06-10,2,3,2,4,game,,0 2 0,1 0 3\r\n"
                                                "3,2026-06-20,1,3,1,1,game,,,\r\n"
                                                "4,2026-12-23,1,3,1,1,undo,3,,\r\n",
                                            highest);
    }
};

TEST(StandingsCsv, EveryTeamInTheStandingsOrderWithPercentageAndGamesBehindAsShown) {
    const GameLeague g;
    const std::vector<std::string> expected = {
        "team,team_name,G,W,L,T,PCT,GB,RS,RA",
        "1,RAMS,1,1,0,0,1.000,-,7,5",
        "3,<B&B>,1,1,0,0,1.000,0,4,2",
        "2,\"OWLS, THE\",2,0,2,0,.000,1.5,7,11",
    };
    EXPECT_EQ(spreadsheet_lines(standings_csv(g.league)), expected);
}

TEST(ResultsCsv, TheGamesThatStandInTheOrderPlayed) {
    const GameLeague g;
    const std::vector<std::string> expected = {
        "game,date,visitors,visitors_name,visitors_runs,home,home_name,home_runs,visitors_innings,home_innings",
        "2,2026-06-10,2,\"OWLS, THE\",2,3,<B&B>,4,0 2 0,1 0 3",
        "1,2026-06-14,1,RAMS,7,2,\"OWLS, THE\",5,,",
    };
    EXPECT_EQ(spreadsheet_lines(results_csv(g.league)), expected);
    League none = g.league;
    none.results.rows.clear();
    EXPECT_EQ(spreadsheet_lines(results_csv(none)), std::vector<std::string>{expected[0]});
    EXPECT_EQ(spreadsheet_lines(standings_csv(none))[1], "1,RAMS,0,0,0,0,.000,-,0,0");
}

// Each line that stands of the games that stand, in the order played: game 1's
// ADAMS as corrected, no line of the undone game 3 nor of UPDATE A PLAYER.
// Figures not typed are empty; a line kept before assists reads A as
// CH - PO - ER.
TEST(BoxLinesCsv, EveryLineThatStandsInTheOrderPlayed) {
    const GameLeague g;
    const std::vector<std::string> expected = {
        "game,team,order,position,last_name,initial,AB,R,H,RBI,2B,3B,HR,BB,HBP,SO,SB,CS,SF,SH,PO,A,E",
        "2,2,,,BAKER,B,3,1,2,1,1,0,0,0,,1,1,,,,2,0,0",
        "2,3,3,CF,DAVIS,D,4,2,3,2,1,0,1,0,1,0,0,0,0,1,0,2,0",
        "1,1,,,COLE,C,3,,1,,0,0,0,0,,0,,,,,0,0,0",
        "1,2,,,BAKER,B,4,0,1,0,0,0,0,1,,0,0,,,,4,0,1",
        "1,1,,,ADAMS,A,4,1,1,2,0,0,1,0,,0,0,,,,0,0,0",
    };
    EXPECT_EQ(spreadsheet_lines(box_lines_csv(g.league)), expected);
    GameLeague assisted;
    assisted.league.game_log.rows[3].figures = {4, 1, 0, 1, 0, 0, 1, 0, 7, 4, 1};  // CH 7, PO 4, E 1: 2 assists
    EXPECT_EQ(spreadsheet_lines(box_lines_csv(assisted.league))[4], "1,2,,,BAKER,B,4,0,1,0,0,0,0,1,,0,0,,,,4,2,1");
    League none = g.league;
    none.results.rows.clear();
    EXPECT_EQ(spreadsheet_lines(box_lines_csv(none)), std::vector<std::string>{expected[0]});
}

TEST(PlayersCsv, GamesAndBoxFiguresFromTheLogSluggingFromTheCounts) {
    const GameLeague g;
    const std::vector<std::string> csv = spreadsheet_lines(players_csv(g.league));
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[0],
              "last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC,G,R,RBI,SB,TB,SLG,OPS");
    // ADAMS: the UPDATE game and the corrected line are his two games; the
    // carried row, the undone game 3 and the line corrected are none. R, RBI
    // and SB are the sums of his rows. TB 3 + 4, SLG 7/18, OPS 4/18 + 7/18.
    EXPECT_EQ(csv[1], "ADAMS,A,1,RAMS,18,4,0.222,1,3,0,0,0,0.222,0,0,0,0,0.000,2,1,2,0,7,0.389,0.611");
    // BAKER: two games, a walk in them: OBP 4/8, SLG 4/7, OPS .500 + .571.
    EXPECT_EQ(csv[2], "BAKER,B,2,\"OWLS, THE\",7,3,0.429,0,2,1,0,1,0.500,1,7,6,1,0.857,2,1,1,1,4,0.571,1.071");
    // COLE: one game, its R, RBI and SB not typed: 0.
    EXPECT_EQ(csv[3], "COLE,C,1,RAMS,3,1,0.333,0,1,0,0,0,0.333,0,0,0,0,0.000,1,0,0,0,1,0.333,0.667");
    EXPECT_EQ(csv[4], "DAVIS,D,3,<B&B>,4,3,0.750,1,1,1,0,0,0.750,0,0,0,0,0.000,1,2,2,0,7,1.750,2.500");
}

// Walks alone make an on-base percentage and so an OPS, with no slugging.
TEST(PlayersCsv, APlayerWithoutAnAtBatHasNoSluggingAndNoLogNoGames) {
    League league;
    load_league(league, "L", {"RAMS"}, {player("WALKER", "W", "01", {0, 0, 0, 0, 0, 0, 3, 0, 2, 2, 0}, 1)});
    EXPECT_EQ(spreadsheet_lines(players_csv(league))[1],
              "WALKER,W,1,RAMS,0,0,0.000,0,0,0,0,3,1.000,0,2,2,0,1.000,0,0,0,0,0,0.000,1.000");
}

// The fewest plate appearances: OBP counts from the first one, the record
// holds it so, and OPS is OBP + SLG on every row. Columns AB to BB, OBP,
// then TB, SLG and OPS.
struct FewAppearancesCase {
    const char* name;
    Counts counts;
    const char* batting;   // AB,HIT,AVG,HR,1B,2B,3B,BB,OBP
    const char* slugging;  // TB,SLG,OPS
};

class FewAppearances : public ::testing::TestWithParam<FewAppearancesCase> {};

TEST_P(FewAppearances, OnBaseFromTheFirstAndOpsOnEveryRow) {
    const FewAppearancesCase& c = GetParam();
    League league;
    load_league(league, "L", {"RAMS"}, {player("ONE", "O", "01", c.counts, 1)});
    EXPECT_EQ(spreadsheet_lines(players_csv(league))[1],
              std::string("ONE,O,1,RAMS,") + c.batting + ",0,0,0,0,0.000,0,0,0,0," + c.slugging);
}

INSTANTIATE_TEST_SUITE_P(
    Players, FewAppearances,
    ::testing::Values(
        FewAppearancesCase{
            "OneAtBatOneHit", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "1,1,1.000,0,1,0,0,0,1.000", "1,1.000,2.000"},
        FewAppearancesCase{
            "NoAtBatOneWalk", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "0,0,0.000,0,0,0,0,1,1.000", "0,0.000,1.000"},
        FewAppearancesCase{"NoAtBatNoWalk", {}, "0,0,0.000,0,0,0,0,0,0.000", "0,0.000,0.000"},
        FewAppearancesCase{
            "TwoAtBatsOneSingle", {2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "2,1,0.500,0,1,0,0,0,0.500", "1,0.500,1.000"},
        FewAppearancesCase{
            "TwoAtBatsNoHit", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "2,0,0.000,0,0,0,0,0,0.000", "0,0.000,0.000"}),
    [](const auto& p) { return p.param.name; });

// The series of a record as "date average" pairs, the start first when there is one.
std::vector<std::string> points(const GameSeries& s) {
    std::vector<std::string> out;
    if (s.has_start) out.push_back("start " + decimal_figure(s.start));
    for (const SeriesPoint& p : s.games) out.push_back(p.date + " " + decimal_figure(p.average));
    return out;
}

TEST(GameByGame, TheGamesThatCountByTheDateTheyWerePlayed) {
    const GameLeague g;
    const std::vector<GameSeries> series = game_series_by_record(g.league);
    // ADAMS: from the carried .300, the UPDATE game of 06-12 (3 for 14), then
    // game 1 of 06-14 as corrected (4 for 18); game 3 and its undo left out.
    EXPECT_EQ(points(series[1]), (std::vector<std::string>{"start 0.300", "2026-06-12 0.214", "2026-06-14 0.222"}));
    // BAKER: game 2, played first though entered later, then game 1.
    EXPECT_EQ(points(series[2]), (std::vector<std::string>{"2026-06-10 0.667", "2026-06-14 0.429"}));
    EXPECT_TRUE(points(series[5]).empty());
}

GameLogRow plain_row(int entry, int record, float at_bats, float hits, std::string_view kind, int of = 0,
                     std::string date = "2026-05-01") {
    GameLogRow row;
    row.entry = entry;
    row.record = record;
    row.date = std::move(date);
    row.figures[figure::at_bats] = at_bats;
    row.figures[figure::hits] = hits;
    row.kind = std::string(kind);
    row.of = of;
    return row;
}

TEST(GameByGame, AnUndoOfNothingIsPartOfTheStartAndAnEditOfAnEditKeepsTheFirstPlace) {
    League league;
    league.game_log.rows = {
        plain_row(1, 1, 10, 4, carried_kind, 0, "2026-05-15"),
        plain_row(2, 1, 4, 2, game_kind, 0, "2026-05-01"),
        plain_row(3, 1, 4, 1, game_kind, 0, "2026-05-08"),
        plain_row(4, 1, -4, -2, undo_kind, 2, "2026-05-20"),   // the first game edited ...
        plain_row(5, 1, 3, 3, game_kind, 2, "2026-05-20"),     // ... into 3 for 3,
        plain_row(6, 1, -3, -3, undo_kind, 5, "2026-05-21"),   // and edited again ...
        plain_row(7, 1, 2, 0, game_kind, 5, "2026-05-21"),     // ... into 0 for 2
        plain_row(8, 1, -5, -1, undo_kind, 99, "2026-05-22"),  // an undo of an entry the log lacks
    };
    // From 3 for 5 (the carried row and the undo of nothing), the twice
    // corrected game in the first game's place, then the second game.
    EXPECT_EQ(points(game_series_by_record(league)[1]),
              (std::vector<std::string>{"start 0.600", "2026-05-01 0.429", "2026-05-08 0.364"}));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The text of an element's markup, tags taken out.
std::string text_of_markup(std::string_view html) {
    std::string text;
    bool in_tag = false;
    for (char c : html) {
        if (c == '<') in_tag = true;
        if (!in_tag) text.push_back(c);
        if (c == '>') in_tag = false;
    }
    return text;
}

// The rows of the table with the id, each as its cells' texts.
// The text of the <pre> of the id, as the page holds it (escaped).
std::string pre_text(const std::string& page, const std::string& id) {
    const std::size_t start = page.find("<pre class=\"box-text\" id=\"" + id + "\">");
    if (start == std::string::npos) return "(none)";
    const std::size_t from = page.find('>', start) + 1;
    return page.substr(from, page.find("</pre>", from) - from);
}

std::vector<std::vector<std::string>> table_rows(const std::string& page, const std::string& id) {
    std::vector<std::vector<std::string>> rows;
    const std::size_t start = page.find("id=\"" + id + "\"");
    if (start == std::string::npos) return rows;
    const std::size_t end = page.find("</table>", start);
    for (std::size_t tr = page.find("<tr", start); tr < end; tr = page.find("<tr", tr + 1)) {
        const std::size_t tr_end = page.find("</tr>", tr);
        std::vector<std::string> cells;
        for (std::size_t cell = page.find("<t", tr + 3); cell < tr_end; cell = page.find("<t", cell + 1)) {
            if (page.compare(cell, 3, "<td") != 0 && page.compare(cell, 3, "<th") != 0) continue;
            const std::size_t open_end = page.find('>', cell) + 1;
            const std::size_t close = page.find("</t", open_end);
            cells.push_back(text_of_markup(page.substr(open_end, close - open_end)));
            cell = close;
        }
        rows.push_back(cells);
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(WebPage, TheStandingsAndTheResultsOfTheGamesThatStand) {
    const GameLeague g;
    const std::string page = joined(league_page(g.league, "12-23-2026"));
    EXPECT_EQ(table_rows(page, "standings-table"),
              (Rows{{"Team", "G", "W", "L", "T", "PCT", "GB", "RS", "RA", "STRK"},
                    {"RAMS", "1", "1", "0", "0", "1.000", "-", "7", "5", "W1"},
                    {"&lt;B&amp;B&gt;", "1", "1", "0", "0", "1.000", "0", "4", "2", "W1"},
                    {"OWLS, THE", "2", "0", "2", "0", ".000", "1.5", "7", "11", "L2"}}));
    EXPECT_EQ(table_rows(page, "results-table"),
              (Rows{{"Date", "Visitors", "R", "Home", "R", "Box score"},
                    {"06-10-2026", "OWLS, THE", "2", "&lt;B&amp;B&gt;", "4", "Game 2"},
                    {"06-14-2026", "RAMS", "7", "OWLS, THE", "5", "Game 1"}}));
    EXPECT_NE(page.find("<td class=\"name won\">RAMS</td><td class=\"won\">7</td>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"#game-1\">Game 1</a>"), std::string::npos);
    // The batting totals by team are the team statistics now.
    EXPECT_EQ(table_rows(page, "team-statistics-table")[2][0], "RAMS");
    EXPECT_NE(page.find("<h2 id=\"team-statistics-h\">Team statistics</h2>"), std::string::npos);
    EXPECT_EQ(page.find("Team standings"), std::string::npos);
    EXPECT_NE(page.find("4 players \xC2\xB7 2 games \xC2\xB7 as of"), std::string::npos);
    EXPECT_EQ(page.find("<B&B>"), std::string::npos);
}

TEST(WebPage, EachGameHasItsBoxScoreWithBothTeamsLinesAndTotals) {
    const GameLeague g;
    const std::string page = joined(league_page(g.league, "12-23-2026"));
    EXPECT_EQ(page.find("id=\"game-3\""), std::string::npos) << "an undone game has no box score";
    const std::size_t game_1 = page.find("<details class=\"box\" id=\"game-1\">");
    ASSERT_NE(game_1, std::string::npos);
    EXPECT_LT(page.find("<details class=\"box\" id=\"game-2\">"), game_1) << "in the order played";
    EXPECT_NE(
        page.find("<summary><time datetime=\"2026-06-14\">06-14-2026</time> RAMS 7 at OWLS, THE 5</summary>", game_1),
        std::string::npos);
    // The visitors: COLE's line without R and RBI, ADAMS's as corrected; the
    // home team's name escaped.
    EXPECT_EQ(pre_text(page, "box-1-line"),
              "                         R   H   E\n"
              "RAMS                     7   2   0\n"
              "OWLS, THE                5   1   1");
    EXPECT_EQ(pre_text(page, "box-1-visitors"),
              "RAMS                        AB   R   H RBI  BB  SO  PO   A   E\n"
              "COLE, C                      3       1       0   0   0   0   0\n"
              "ADAMS, A                     4   1   1   2   0   0   0   0   0\n"
              "Totals                       7   1   2   2   0   0   0   0   0\n"
              "HR: ADAMS.");
    EXPECT_EQ(pre_text(page, "box-1-home"),
              "OWLS, THE                   AB   R   H RBI  BB  SO  PO   A   E\n"
              "BAKER, B                     4   0   1   0   1   0   4   0   1\n"
              "Totals                       4   0   1   0   1   0   4   0   1");
    EXPECT_EQ(pre_text(page, "box-2-home").rfind("&lt;B&amp;B&gt; ", 0), 0u);
    // Closed on the screen; printing opens every one.
    EXPECT_EQ(page.find("<details open"), std::string::npos);
    EXPECT_NE(page.find("window.addEventListener(\"beforeprint\",function(){document.querySelectorAll(\"details.box\")"
                        ".forEach(function(d){d.open=true;});});"),
              std::string::npos);
    EXPECT_EQ(page.find("<B&B>"), std::string::npos);
}

TEST(WebPage, ThePlayerTableHoldsGamesRunsRunsBattedInStolenBasesSluggingAndOps) {
    const GameLeague g;
    const std::string page = joined(league_page(g.league, "12-23-2026"));
    const Rows rows = table_rows(page, "players-table");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Last name", "FI",  "Team", "G",   "AB",  "HIT", "AVG", "HR",
                                                 "1B",        "2B",  "3B",   "BB",  "OBP", "SO",  "CH",  "PO",
                                                 "ER",        "FPC", "R",    "RBI", "SB",  "SLG", "OPS"}));
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"ADAMS", "A", "RAMS", "2", "18", "4",    ".222", "1", "3", "0",    "0",   "0",
                                        ".222",  "0", "0",    "0", "0",  ".000", "1",    "2", "0", ".389", ".611"}));
    // Every sortable heading names its own column.
    for (std::size_t col = 0; col < rows[0].size(); ++col)
        EXPECT_NE(page.find("data-col=\"" + std::to_string(col) + "\"", page.find("id=\"players-table\"")),
                  std::string::npos)
            << col;
}

TEST(WebPage, TheGameByGameChartsCountGamesNotRows) {
    const GameLeague g;
    const std::string page = joined(league_page(g.league, "12-23-2026"));
    EXPECT_NE(page.find("ADAMS, A.: batting average after each of 2 games, 06-12-2026 to 06-14-2026, from .300 "
                        "carried in, last .222</title>"),
              std::string::npos);
    EXPECT_NE(page.find("BAKER, B.: batting average after each of 2 games, 06-10-2026 to 06-14-2026, last .429"),
              std::string::npos);
    EXPECT_NE(page.find("COLE, C.: batting average after each of 1 game, 06-14-2026, last .333"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"fig note\">2 games \xC2\xB7 AVG .222</div>"), std::string::npos);
    // ADAMS's line: the start (a hollow dot) at .300 and his two games at
    // .214 and .222, on a scale to .500.
    EXPECT_NE(page.find("<polyline class=\"line\" points=\"4,18.4 90,24.6 176,24\"/>\n<circle class=\"start\""),
              std::string::npos);
    EXPECT_EQ(page.find(" rows of the game log"), std::string::npos);
}

TEST(Leaders, SluggingAndOpsOfTheQualifiedRunsBattedInFromTheFirst) {
    League league;
    load_league(league, "L", {"A"},
                {player("SHORT", "A", "01", {9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 1),  // 4.000 on 9 at-bats
                 player("POWER", "A", "01", {10, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 2),
                 player("SPEED", "A", "01", {10, 5, 0, 5, 0, 0, 5, 0, 0, 0, 0}, 3)});
    league.game_log.rows = parse_game_log(
        log_header + box_log_row(1, "3,SPEED,A,01", "10,5,0,5,0,0,5,0,0,0,0", "game", "", "2026-06-14", 1, "3,0,4") +
        box_log_row(2, "2,POWER,A,01", "10,3,3,0,0,0,0,0,0,0,0", "game", "", "2026-06-14", 1, "3,5,0"));
    // SHORT has no row of the log, so no line of the season; no game of the
    // results stands, so any plate appearance qualifies.
    const std::vector<SeasonRow> rows = season_batting_rows(league);
    auto names = [&](std::string_view title) {
        std::vector<std::string> out;
        for (const SeasonLeaderRule& rule : season_leader_rules)
            if (rule.title == title)
                for (const SeasonRow* p : season_leaders(rows, rule))
                    out.push_back(
                        trim_right(column_text(league.players[static_cast<std::size_t>(p->slot)], Col::last_name)) +
                        " " + figure_text(p->figures[rule.figure]));
        return out;
    };
    EXPECT_EQ(names("Slugging percentage"), (std::vector<std::string>{"POWER 1.200", "SPEED .500"}));
    // OPS: POWER .300 + 1.200; SPEED 10/15 + .500.
    EXPECT_EQ(names("On-base plus slugging"), (std::vector<std::string>{"POWER 1.500", "SPEED 1.167"}));
    EXPECT_EQ(names("Runs batted in"), (std::vector<std::string>{"POWER 5"})) << "SPEED has none";
    const std::string page = joined(league_page(league, "12-23-2026"));
    for (const char* table : {"leaders-slg", "leaders-ops", "leaders-rbi"})
        EXPECT_NE(page.find(std::string("id=\"") + table + "\""), std::string::npos) << table;
    EXPECT_NE(page.find("Runs batted in <span class=\"note\">at least 1</span>"), std::string::npos);
    EXPECT_NE(page.find("On-base plus slugging <span class=\"note\">at least 3.1 plate appearances per team game"
                        "</span>"),
              std::string::npos);
}

// The printout of the standings and results, as the printer gets it (the
// R screen's P; its lines are tested with the screen).
std::string printout_of(const League& league) {
    Harness h;
    h.league = league;
    print_results(h.ctx);
    return h.tp.printer.out;
}

std::vector<std::string> printed_lines(const std::string& page) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(page.substr(start, end - start));
    return lines;
}

TEST(ResultsPrintout, FortyFiveLinesAPageEachPageUnderTheHeadAndTheGamesCaptions) {
    GameLeague g;
    for (int game = 5; game < 65; ++game)  // 60 more games of RAMS at OWLS
        g.league.results.rows.push_back({game, "2026-07-01", 1, 2, 3, 2, "game", 0});
    const std::string out = printout_of(g.league);
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = out.find(form_feed, start)) != std::string::npos;
         start = end + form_feed.size())
        pages.push_back(out.substr(start, end - start));
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> first = printed_lines(pages[0]), second = printed_lines(pages[1]);
    const std::size_t head = 9;  // three blank lines, title, date, a gap, the standings' captions between rules
    ASSERT_GT(second.size(), head + 1);
    // The games go on under the head and their own captions, and none is lost.
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + static_cast<long>(head)),
              std::vector<std::string>(first.begin(), first.begin() + static_cast<long>(head)));
    EXPECT_NE(second[head].find("GAME"), std::string::npos) << second[head];
    EXPECT_EQ(first.size(), head + 45);
    EXPECT_EQ(first.size() + second.size() - 2 * head, 3 + 2 + 62 + 1);  // teams, gap and captions twice, games
    EXPECT_NE(pages[1].find("     64 07-01-2026"), std::string::npos);
}

// The PDF's document: the league's printouts end with the standings and results.
TEST(ResultsPrintout, TheLeaguesDocumentHoldsItBeforeTheSeasonTables) {
    const GameLeague g;
    FixedClock clock;
    TempFolder folder;
    PosixFiles files(folder.path());
    CapturePrinter printer;
    print_league_document(g.league, clock, files, printer, 0);
    const std::string standings = printout_of(g.league);
    ASSERT_GT(printer.out.size(), standings.size());
    const std::size_t at = printer.out.find(standings);
    ASSERT_NE(at, std::string::npos);
    // Then each game's box score in the order played, each from a page of
    // its own; the league has no pitcher: the season's batting follows them.
    const std::size_t box_2 = printer.out.find("OWLS, THE 2 at <B&B> 4\r\n", at + standings.size()),
                      box_1 = printer.out.find("RAMS 7 at OWLS, THE 5\r\n", at + standings.size());
    EXPECT_EQ(printer.out.substr(at + standings.size(), 9), " \r\n \r\n \r\n");
    ASSERT_NE(box_2, std::string::npos);
    ASSERT_NE(box_1, std::string::npos);
    EXPECT_LT(box_2, box_1);
    EXPECT_NE(printer.out.find("HR: ADAMS.", box_1), std::string::npos);
    const std::size_t batting = printer.out.find("Batting: CITY LEAGUE");
    EXPECT_LT(box_1, batting);
    // The last box score's page ends right before the batting's heading.
    const std::size_t last_end = printer.out.rfind("\f\r\n", batting);
    EXPECT_GT(last_end, box_1);
    EXPECT_EQ(printer.out.substr(last_end + 3, 9), " \r\n \r\n \r\n");
    EXPECT_EQ(trimmed(printer.out.substr(last_end + 12, batting + 20 - last_end - 12)), "Batting: CITY LEAGUE");
}

TEST(ExportCommand, WritesTheStandingsAndTheResultsFromTheLeaguesFiles) {
    TempFolder folder;
    const GameLeague g;
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= g.league.player_count; ++i) players.push_back(g.league.players[i]);
    write_league(folder, "CITY", "CITY LEAGUE", {"RAMS", "OWLS, THE", "<B&B>"}, players);
    std::string log = log_header, results = std::string(results_header) + "\r\n";
    for (const GameLogRow& row : g.league.game_log.rows) log += game_log_line(row);
    for (const GameResult& row : g.league.results.rows) results += result_line(row);
    folder.write("CITY.gms", log);
    folder.write("CITY.res", results);
    const ToolRun run = run_tool(run_export_command, folder, {"CITY", "--format=csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "CITY-players.csv\nCITY-teams.csv\nCITY-games.csv\nCITY-standings.csv\nCITY-results.csv\n"
              "CITY-box-lines.csv\nCITY-box-pitching.csv\nCITY-batting.csv\n");
    auto file = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        return text;
    };
    EXPECT_EQ(folder.read("CITY-standings.csv"), file(spreadsheet_lines(standings_csv(g.league))));
    EXPECT_EQ(folder.read("CITY-results.csv"), file(spreadsheet_lines(results_csv(g.league))));
    EXPECT_EQ(folder.read("CITY-players.csv"), file(spreadsheet_lines(players_csv(g.league))));
    EXPECT_EQ(folder.read("CITY.res"), results) << "read, never changed";

    std::filesystem::remove(folder.file("CITY.res"));
    std::filesystem::create_directory(folder.file("CITY.res"));  // a folder where the results go
    const ToolRun unreadable = run_tool(run_export_command, folder, {"CITY"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "dugout: CITY.res: Path/File access error\n");
}

}  // namespace
}  // namespace dugout::testing
