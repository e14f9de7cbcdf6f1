// Pitching in the exports: NAME-pitching.csv, the web page's pitching
// leaders and table, a game's pitchers in its box score, and which files an
// export writes.
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "exports/box_files.h"
#include "exports/export_files.h"
#include "exports/html_page.h"
#include "exports/pitching_page.h"
#include "exports/pitching_rows.h"
#include "exports/season_page.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"
#include "pitching_fixture.h"

namespace dugout::testing {
namespace {

// Compares the whole file, heading included, so a changed column, rounding or order fails here.
TEST(PitchingCsv, OneRowPerPitcherInTheLeagueFilesOrder) {
    EastPitchingLeague east;
    // As a sort leaves the table: the file keeps the league file's order.
    std::swap(east.h.league.players[1], east.h.league.players[12]);
    // The rates come from the outs, not from IP as it reads: ADAMS has 4 earned runs in 18 outs, 4
    // x 27 / 18 = 6.00, and a WHIP of (7 + 2) x 3 / 18 = 1.50. Halves round up: DAVIS's 3 x 27 /
    // 24 = 3.375 is 3.38. In IP the figure after the point counts outs, so GRANT's 8 outs are 2.2.
    const std::vector<std::string> expected = {
        "last_name,initial,team,team_name,G,GS,W,L,SV,IP,outs,H,R,ER,BB,SO,HR,ERA,WHIP,CG,SHO,BF,PC,SO/9,BB/9,H/9",
        "ADAMS,A,1,TIGERS,1,1,1,0,0,6.0,18,7,4,4,2,6,1,6.00,1.50,0,0,,,9.0,3.0,10.5",
        "BAKER,B,1,TIGERS,2,0,0,0,1,4.0,12,1,1,0,0,3,0,0.00,0.25,0,0,,,6.8,0.0,2.3",
        "CLARK,C,1,TIGERS,1,0,0,0,0,1.0,3,0,0,0,0,1,0,0.00,0.00,0,0,,,9.0,0.0,0.0",
        "DAVIS,D,2,LIONS,1,1,0,1,0,8.0,24,9,5,3,3,8,2,3.38,1.50,0,0,,,9.0,3.4,10.1",
        "EVANS,E,2,LIONS,1,1,0,0,0,3.0,9,5,1,1,2,4,0,3.00,2.33,0,0,,,12.0,6.0,15.0",
        "FOX,F,2,LIONS,1,0,0,0,0,0.0,0,3,2,2,1,0,1,,,0,0,,,,,",  // no out: no ERA, no WHIP, no rate
        "GRANT,G,2,LIONS,2,0,0,0,0,2.2,8,3,1,1,1,3,0,3.38,1.50,0,0,,,10.1,3.4,10.1",
        "JONES,J,1,TIGERS,1,1,0,0,0,3.0,9,4,3,2,1,2,0,6.00,1.67,0,0,,,6.0,3.0,12.0",
        "KING,K,2,LIONS,1,1,1,0,0,3.0,9,3,1,1,0,5,0,3.00,1.00,1,0,,,15.0,0.0,9.0",  // the only pitcher of game 3,
        "LEE,L,1,TIGERS,1,1,0,1,0,8.0,24,8,6,6,4,3,1,6.75,1.50,1,0,,,3.4,4.5,9.0",
    };
    EXPECT_EQ(spreadsheet_lines(pitching_csv(east.h.league)), expected);
    EXPECT_EQ(pitching_csv_name("EAST"), "EAST-pitching.csv");
}

TEST(PitchingCsv, WrittenWhenTheLeagueHasPitchingLines) {
    EastPitchingLeague east;
    // Takes the names alone, in the order the files are listed, since that order is compared too.
    auto names = [](const std::vector<ExportFile>& files) {
        std::vector<std::string> out;
        for (const ExportFile& f : files) out.push_back(f.name);
        return out;
    };
    League& league = east.h.league;
    // Both exports below are asked for with the same three switches, so the one file by which they
    // differ comes from the pitching lines.
    const auto with = league_exports(east.h.tp.files, league, "12-23-2026", {true, true, false});
    EXPECT_EQ(names(with), (std::vector<std::string>{"EAST-players.csv", "EAST-teams.csv", "EAST-standings.csv",
                                                     "EAST-results.csv", "EAST-box-lines.csv", "EAST-box-pitching.csv",
                                                     "EAST-pitching.csv", "EAST.html"}));
    // The seventh file of the list above, EAST-pitching.csv; its lines are the ones the function
    // gives by itself.
    EXPECT_EQ(with[6].lines, spreadsheet_lines(pitching_csv(league)));

    // With an empty pitching file the season file is left out, while EAST-box-pitching.csv is
    // still in the list.
    EastPitchingLeague none("");
    EXPECT_EQ(names(league_exports(none.h.tp.files, none.h.league, "12-23-2026", {true, true, false})),
              (std::vector<std::string>{"EAST-players.csv", "EAST-teams.csv", "EAST-standings.csv", "EAST-results.csv",
                                        "EAST-box-lines.csv", "EAST-box-pitching.csv", "EAST.html"}));
}

// Every pitcher of the games that stand, in the order played and pitched,
// IP as it reads, BF and pitches empty where not kept; HILL's game taken
// back is none.
TEST(BoxPitchingCsv, EveryLineThatStandsInTheOrderPlayed) {
    // A copy, since one row is changed before the league is built from it.
    std::string pitching = east_pitching;
    const std::string first_end = "W,1,game,,,\r\n";
    // find gives the first row with this end, which is ADAMS's in game 1, and gives it 29 batters
    // faced and 101 pitches. Were the text not there, replace would throw, so a changed fixture
    // cannot pass unnoticed.
    pitching.replace(pitching.find(first_end), first_end.size(), "W,1,game,,29,101\r\n");
    EastPitchingLeague east(pitching);
    const std::vector<std::string> lines = spreadsheet_lines(box_pitching_csv(east.h.league));
    // The heading and 12 lines, which is also the sum of the G column in the season file above.
    // The check stops the test before an index past the end.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "game,team,last_name,initial,IP,H,R,ER,BB,SO,HR,BF,pitches,decision");
    EXPECT_EQ(lines[1], "1,1,ADAMS,A,6.0,7,4,4,2,6,1,29,101,W");
    EXPECT_EQ(lines[2], "1,1,BAKER,B,3.0,1,0,0,0,3,0,,,S");
    EXPECT_EQ(lines[4], "1,2,GRANT,G,1.0,1,0,0,1,1,0,,,");
    // GRANT's second game: 1.2 here and 1.0 in game 1 are 5 and 3 outs, together the 8 outs of his
    // season row.
    EXPECT_EQ(lines[10], "2,2,GRANT,G,1.2,2,1,1,0,2,0,,,");
    EXPECT_EQ(lines[12], "3,2,KING,K,3.0,3,1,1,0,5,0,,,W");
}

// Gives one leaders' table as "NAME figure" lines, in the order season_leaders puts them. The rows
// name their players by slot, so they must have been made from the same league.
std::vector<std::string> board(const League& league, const std::vector<SeasonRow>& rows, Pit figure) {
    // A figure's number is compared together with its table, as the rule holds it as a plain
    // index.
    for (const SeasonLeaderRule& rule : season_leader_rules)
        if (rule.table == SeasonTable::pitching && rule.figure == static_cast<std::size_t>(figure)) {
            std::vector<std::string> out;
            for (const SeasonRow* r : season_leaders(rows, rule))
                out.push_back(
                    trim_right(column_text(league.players[static_cast<std::size_t>(r->slot)], Col::last_name)) + " " +
                    figure_text(r->figures[rule.figure]));
            return out;
        }
    // Without a rule for the figure the list is empty, which matches no board expected below.
    return {};
}

TEST(PitchingLeaders, TheBestFiveAndAnyTiedWithTheFifth) {
    EastPitchingLeague east;
    const League& league = east.h.league;
    // Made once and used for each board. For ERA and WHIP a pitcher needs enough outs: GRANT's
    // 3.38 would stand beside DAVIS's, but his 8 outs fall short where EVANS's 9 are enough. The
    // board of strikeouts has no such bar, and GRANT is on it.
    const std::vector<SeasonRow> rows = season_pitching_rows(league);
    // Qualified only: LEE (6.75) is sixth after JONES, who ties ADAMS's 6.00;
    // CLARK's 0.00 is over 1 inning of 3 team games.
    EXPECT_EQ(board(league, rows, Pit::ERA), (std::vector<std::string>{"BAKER 0.00", "EVANS 3.00", "KING 3.00",
                                                                       "DAVIS 3.38", "ADAMS 6.00", "JONES 6.00"}));
    // DAVIS, LEE and ADAMS are exactly 1.50: more outs first, then the file's order.
    EXPECT_EQ(board(league, rows, Pit::WHIP),
              (std::vector<std::string>{"BAKER 0.25", "KING 1.00", "DAVIS 1.50", "LEE 1.50", "ADAMS 1.50"}));
    // Three with 3 strikeouts tie for fifth: LEE, BAKER and GRANT by their outs.
    EXPECT_EQ(board(league, rows, Pit::SO),
              (std::vector<std::string>{"DAVIS 8", "ADAMS 6", "KING 5", "EVANS 4", "LEE 3", "BAKER 3", "GRANT 3"}));
    // HILL's win was taken back with his game.
    EXPECT_EQ(board(league, rows, Pit::W), (std::vector<std::string>{"ADAMS 1", "KING 1"}));
    // One name and no more: pitchers with a zero do not fill up the five places.
    EXPECT_EQ(board(league, rows, Pit::SV), (std::vector<std::string>{"BAKER 1"}));
}

// How many times the text stands in the page.
std::size_t count_of(const std::string& page, const std::string& text) {
    std::size_t n = 0;
    // Goes on one character after each find, so places that overlap are counted as well.
    for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) ++n;
    return n;
}

// Ends every line with LF, so that a text running over several lines can be searched for in the
// page.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PitchingPage, LeadersAndEveryPitcherInTheListsOrder) {
    EastPitchingLeague east;
    const std::string sections = pitching_sections(east.h.league);
    for (const char* id : {"pitching-leaders-era", "pitching-leaders-whip", "pitching-leaders-so", "pitching-leaders-w",
                           "pitching-leaders-sv", "pitching-table"})
        EXPECT_EQ(count_of(sections, std::string("id=\"") + id + "\""), 1u) << id;
    // Places shared by equal figures: 1, 2, 2, 4, 5, 5 in ERA.
    const std::size_t era = sections.find("pitching-leaders-era"), whip = sections.find("pitching-leaders-whip");
    // The piece from the ERA board up to the WHIP board, so the places counted next are those of
    // ERA alone. This needs the ERA board to come first.
    const std::string era_table = sections.substr(era, whip - era);
    // EVANS and KING share place 2, so DAVIS follows as 4 and there is no 3.
    EXPECT_EQ(count_of(era_table, "<tr><td>2</td>"), 2u);
    EXPECT_EQ(count_of(era_table, "<tr><td>5</td>"), 2u);
    // JONES is the sixth name on the board but has ADAMS's 6.00, and so his place 5.
    EXPECT_NE(era_table.find("<tr><td>5</td><th scope=\"row\" class=\"name\">JONES, J. <span class=\"team\">TIGERS"
                             "</span></th><td>6.00</td></tr>"),
              std::string::npos);
    // The table in the pitching list's order, each row with its 15 figures.
    const std::size_t table = sections.find("id=\"pitching-table\"");
    // The order is by ERA among those with enough outs, BAKER to LEE, then the others by ERA,
    // CLARK before GRANT, and last FOX, who has none. Where each name is found must therefore grow
    // from one to the next.
    std::vector<std::size_t> at;
    for (const char* name :
         {">BAKER<", ">EVANS<", ">KING<", ">DAVIS<", ">ADAMS<", ">JONES<", ">LEE<", ">CLARK<", ">GRANT<", ">FOX<"})
        at.push_back(sections.find(name, table));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    // The page writes "-" for a figure that cannot be worked out, where the CSV file leaves the
    // field empty.
    EXPECT_NE(sections.find("<td>1</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0.0</td><td>3</td><td>2</td>"
                            "<td>2</td><td>1</td><td>0</td><td>1</td><td>-</td><td>-</td><td>-</td></tr>",
                            table),
              std::string::npos);  // FOX, without an out

    const std::string page = joined(league_page(east.h.league, "12-23-2026"));
    EXPECT_EQ(count_of(page, "<li><a href=\"#pitching\">Pitching</a></li>"), 1u);
    // The sections stand in the page unchanged and in one piece.
    EXPECT_NE(page.find(sections), std::string::npos);
}

// The file has its heading but no rows. Each part then gives an empty text, so the page can take
// them in without asking first.
TEST(PitchingPage, NothingWithoutAPitcher) {
    EastPitchingLeague none(pitching_head);
    EXPECT_EQ(pitching_sections(none.h.league), "");
    EXPECT_EQ(pitching_nav_item(none.h.league), "");
    EXPECT_EQ(box_score_pitching(none.h.league, 1, 1), "");
    // Searched over the whole page, so neither a heading nor a link to the missing section may be
    // left.
    EXPECT_EQ(joined(league_page(none.h.league, "12-23-2026")).find("Pitching"), std::string::npos);
}

TEST(PitchingPage, AGamesPitchersInItsBoxScore) {
    EastPitchingLeague east;
    // Game 1, team 1: the pitchers come in the order they pitched, the starter first.
    const std::vector<GamePitcher> tigers = game_pitchers(east.h.league, 1, 1);
    ASSERT_EQ(tigers.size(), 2u);
    EXPECT_EQ(tigers[0].last_name, "ADAMS");
    EXPECT_EQ(tigers[0].innings, "6.0");
    EXPECT_EQ(tigers[0].decision, "W");
    EXPECT_EQ(tigers[1].last_name, "BAKER");
    EXPECT_EQ(tigers[1].decision, "S");
    EXPECT_EQ(game_pitchers(east.h.league, 1, 2).size(), 2u);
    EXPECT_TRUE(game_pitchers(east.h.league, 4, 2).empty());  // taken back

    const std::string lions = box_score_pitching(east.h.league, 1, 2);
    EXPECT_NE(lions.find("<caption>Pitching <span class=\"note\">LIONS</span></caption>"), std::string::npos);
    EXPECT_NE(lions.find("<tr><th scope=\"row\" class=\"name\">DAVIS, D.</th><td>8.0</td><td>9</td><td>5</td>"
                         "<td>3</td><td>3</td><td>8</td><td>2</td><td>L</td></tr>\n<tr><th scope=\"row\" "
                         "class=\"name\">GRANT, G.</th><td>1.0</td><td>1</td><td>0</td><td>0</td><td>1</td><td>1</td>"
                         "<td>0</td><td></td></tr>"),
              std::string::npos);
    // A game taken back has no pitchers, and so no empty table either.
    EXPECT_EQ(box_score_pitching(east.h.league, 4, 2), "");
    // From the rows of every game, read once: the same tables.
    const auto by_game = pitching_by_game(east.h.league.pitching.rows);
    // The game taken back has no entry at all, so asking for it with at would throw; a caller has
    // to look first.
    EXPECT_EQ(by_game.count(4), 0u);
    // The way over the prepared rows and the way that searches the league must give the same text.
    EXPECT_EQ(box_score_pitching(east.h.league, by_game.at(1), 2), lions);
    EXPECT_EQ(box_score_pitching(east.h.league, by_game.at(2), 1), box_score_pitching(east.h.league, 2, 1));

    // On the page, each team's pitchers follow its lines inside the game's box score.
    const std::string page = joined(league_page(east.h.league, "12-23-2026"));
    const std::size_t box = page.find("<details class=\"box\" id=\"game-1\">");
    ASSERT_NE(box, std::string::npos);
    // Searched from the start of this game's box, so it is the end of game 1 and not of some other
    // box.
    const std::size_t end = page.find("</details>", box);
    // A text that is not found gives npos, the largest value, so the comparisons below also fail
    // when one of the two ids is missing.
    const std::size_t home_lines = page.find("id=\"box-1-home\"", box),
                      pitchers = page.find("id=\"box-1-home-pitching\"", box);
    EXPECT_LT(home_lines, pitchers);
    EXPECT_LT(pitchers, end);
    EXPECT_EQ(page.find("id=\"box-1-home-pitching\"", end), std::string::npos);
    // The same pitchers once more as plain text in columns, after the table and still inside this
    // game's box: DAVIS with his decision in brackets, GRANT on the next line.
    EXPECT_LT(page.find("\nDAVIS, D (L)               8.0   9   5   3   3   8   2\nGRANT, G", pitchers), end);
}

}  // namespace
}  // namespace dugout::testing
