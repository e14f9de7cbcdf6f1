// The SEASON screen: its two tables, the name column kept while the figures
// scroll, the column cursor and its sort, one team or all, the qualified
// first, its pages and its printout; and the SETTINGS screen.
#include "season/season_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/numbers.h"
#include "league/league.h"
#include "pitching_fixture.h"
#include "setup/settings_screen.h"
#include "tests/support/expected_screen.h"
#include "tests/unit/game_log_fixture.h"

namespace dugout::testing {
namespace {

// EAST's pitchers, and batting rows of four of them: ADAMS, BAKER and
// DAVIS with enough plate appearances (3.1 x 3 team games = 9.3), CLARK
// without, JONES with walks only.
struct SeasonLeague {
    EastPitchingLeague east;
    // Bound to the harness inside east, so east has to be declared first. A copy of this struct
    // would still drive the original's harness.
    Harness& h = east.h;
    SeasonLeague() {
        // The last three figures of each row are runs, runs batted in and stolen bases. ADAMS,
        // BAKER and DAVIS come to 10 plate appearances each, BAKER by 9 at-bats and a walk; CLARK
        // and JONES have one each.
        const std::string text =
            log_header + box_log_row(1, "1,ADAMS,A,1", "10,3,1,2,0,0,0,2,0,0,0", "game", "", "2026-06-01", 1, "2,3,1") +
            box_log_row(2, "2,BAKER,B,1", "9,4,0,2,2,0,1,1,0,0,0", "game", "", "2026-06-01", 1, "1,1,0") +
            box_log_row(3, "4,DAVIS,D,2", "10,2,0,1,0,1,0,3,0,0,0", "game", "", "2026-06-01", 1, "0,0,2") +
            box_log_row(4, "3,CLARK,C,1", "1,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "0,0,0") +
            box_log_row(5, "10,JONES,J,1", "0,0,0,0,0,0,1,0,0,0,0", "game", "", "2026-06-02", 2, "0,0,0");
        // Only the batting log is replaced; the pitching lines and the team's three games stay
        // those of the fixture, and the limit of 9.3 rests on them.
        h.league.game_log.rows = parse_game_log(text);
    }
    // The keys have to be queued before this call. Without an Esc among them the screen stays as
    // the last key left it, which is what the tests that read single cells look at.
    void run() { h.run(run_season); }
};

std::vector<std::string> first_names(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    // 13 characters take in the name column. The heading between the qualified and the others is
    // cut there too, from "Fewer than 3.1" to "Fewer than 3.".
    for (const std::string& l : lines) names.push_back(trim_right(l.substr(0, 13)));
    return names;
}

// Expected order: BAKER 4/9, ADAMS 3/10, DAVIS 2/10, then the heading, and only below it CLARK,
// although his 1/1 is the highest average.
TEST(SeasonScreen, TheBattingTableQualifiedFirstByAverage) {
    SeasonLeague s;
    s.h.key(key::esc);
    s.run();
    EXPECT_TRUE(matches_expected_screen(s.h.tp.console, "season_batting", ScreenLayers::text_and_colours));
    EXPECT_EQ(s.h.tp.bell_count(), 0);
}

TEST(SeasonScreen, TheCursorScrollsTheFiguresUnderTheNameColumn) {
    SeasonLeague s;
    // From G to OPS, the last, and once more: the columns from the left
    // scroll out, the name column stays.
    for (int i = 0; i < 21; ++i) s.h.key(key::right);
    s.h.key(key::esc);
    s.run();
    EXPECT_TRUE(matches_expected_screen(s.h.tp.console, "season_batting_scrolled", ScreenLayers::text_and_colours));
    // The table has 21 figures, so 20 steps lead from G to OPS and the 21st finds no column.
    EXPECT_EQ(s.h.tp.bell_count(), 1);  // Right past OPS
}

TEST(SeasonScreen, SortByTheCursorsColumnAndAgainForTheOtherOrder) {
    SeasonLeague s;
    // A fresh view is the batting table of all teams by AVG, highest first.
    SeasonView view;
    EXPECT_EQ(first_names(season_lines(s.h.league, view)),
              (std::vector<std::string>{"BAKER", "ADAMS", "DAVIS", "Fewer than 3.", "CLARK", "JONES"}));
    view.order = sorted_by(SeasonTable::batting, view.order, static_cast<std::size_t>(Bat::SO));
    // Strikeouts are 3, 2 and 1 above the heading. CLARK and JONES have none each, and the tie
    // goes by record number, 3 before 10.
    EXPECT_EQ(first_names(season_lines(s.h.league, view)),
              (std::vector<std::string>{"DAVIS", "ADAMS", "BAKER", "Fewer than 3.", "CLARK", "JONES"}));
    // The same column again turns the order round: 1, 2, 3. The tie of CLARK and JONES is not
    // turned with it, and the qualified stay on top.
    view.order = sorted_by(SeasonTable::batting, view.order, static_cast<std::size_t>(Bat::SO));
    EXPECT_EQ(first_names(season_lines(s.h.league, view)),
              (std::vector<std::string>{"BAKER", "ADAMS", "DAVIS", "Fewer than 3.", "CLARK", "JONES"}));
    // AVG lowest first: JONES has none ("-") and stays last in either order.
    view.order = sorted_by(SeasonTable::batting, first_order(SeasonTable::batting), static_cast<std::size_t>(Bat::AVG));
    // The first order is already by AVG, so choosing AVG counts as the second time and gives
    // lowest first.
    EXPECT_TRUE(view.order.lower_first);
    EXPECT_EQ(first_names(season_lines(s.h.league, view)),
              (std::vector<std::string>{"DAVIS", "ADAMS", "BAKER", "Fewer than 3.", "CLARK", "JONES"}));
    // Through the keys: Right to PA, S sorts it highest first.
    s.h.key(key::right);
    // The column cursor starts on G whatever column the table is sorted by, so a single Right
    // reaches PA.
    s.h.keys("S");
    s.run();
    // at() takes row, column and length; 40 cells end in the middle of "first".
    EXPECT_EQ(s.h.at(2, 2, 40), " BATTING   All teams   by PA, highest fi");
    EXPECT_EQ(s.h.at(5, 2, 5), "ADAMS");  // 10 and DAVIS 10: by record number; BAKER 10
    EXPECT_EQ(s.h.at(6, 2, 5), "BAKER");
}

TEST(SeasonScreen, OneTeamThenTheNextThenAll) {
    SeasonLeague s;
    s.h.keys("T");
    s.run();
    EXPECT_EQ(s.h.at(2, 2, 30), " BATTING   Team 1 TIGERS   by ");
    // Team 1 fills exactly these five rows: BAKER, ADAMS, the heading, CLARK and JONES.
    for (int row = 5; row <= 9; ++row) EXPECT_NE(s.h.at(row, 2, 5), "DAVIS") << row;
    // Each run opens the screen afresh with all teams, so the presses count from there: one T for
    // team 1, two for team 2, three for all again. Going on from the run before, two would have
    // ended at all teams.
    s.h.keys("TT");
    s.run();
    EXPECT_EQ(s.h.at(2, 2, 29), " BATTING   Team 2 LIONS   by ");
    EXPECT_EQ(s.h.at(5, 2, 5), "DAVIS");
    // DAVIS is the team's only batter and qualified, so no heading follows him.
    EXPECT_EQ(s.h.at(6, 2, 5), "     ");
    s.h.keys("TTT");
    s.run();
    EXPECT_EQ(s.h.at(2, 2, 22), " BATTING   All teams  ");
}

TEST(SeasonScreen, ThePitchingTableAndTheLeaguesInnings) {
    SeasonLeague s;
    // Set before the run, so that the ERA column is worked out on 7 innings.
    s.h.league.settings.innings_per_game = 7;
    s.h.key(key::tab);
    s.h.key(key::esc);
    s.run();
    EXPECT_TRUE(matches_expected_screen(s.h.tp.console, "season_pitching", ScreenLayers::text));
    // Tab back: the batting table as it was left.
    SeasonLeague again;
    again.h.key(key::left);
    // The first Tab goes to the pitching table, the second back to batting.
    again.h.key(key::tab);
    again.h.key(key::tab);
    again.run();
    EXPECT_EQ(again.h.at(2, 2, 9), " BATTING ");
}

TEST(SeasonScreen, PagesOfSeventeen) {
    EastPitchingLeague east(pitching_head, numbered_players(40));
    std::string text = log_header;
    // Player i has i at-bats and no walk, so i plate appearances. With three team games the limit
    // is 9.3, which players 10 to 40 reach and 1 to 9 do not.
    for (int i = 1; i <= 40; ++i)
        text += log_row(i, std::to_string(i) + ",P,A,1", std::to_string(i) + ",1,0,1,0,0,0,0,0,0,0", "game");
    east.h.league.game_log.rows = parse_game_log(text);
    for (const Key& k :
         {extended_key(key::scan_page_down), extended_key(key::scan_page_down), extended_key(key::scan_page_down)})
        east.h.key(k);
    east.h.run(run_season);
    // 31 + 1 + 9 = 41 lines make pages of 17, 17 and 7. Two presses reach the third page, and the
    // third press must not lead past it.
    EXPECT_EQ(east.h.at(2, 68, 8), "page 3/3");
    // 31 qualify (10 plate appearances and more), the heading, 9 more: page 3 holds lines 35 to 41.
    EXPECT_NE(east.h.at(11, 2, 13), std::string(13, ' '));
    // The table starts on row 5, so the seven lines of the last page end on row 11 and row 12 has
    // to be blank.
    EXPECT_EQ(east.h.at(12, 2, 13), std::string(13, ' '));
}

TEST(SeasonScreen, PrintsTheTableAsShown) {
    SeasonLeague s;
    s.h.keys("P");
    s.h.key(key::enter);
    s.h.key(key::esc);
    s.run();
    const std::string& out = s.h.tp.printer.out;
    EXPECT_NE(out.find("Batting: EAST"), std::string::npos);
    EXPECT_NE(out.find("All teams, by AVG, highest first"), std::string::npos);
    // The blank before each name belongs to the printed line's margin. The positions in the text
    // stand for the order of the lines.
    const std::size_t baker = out.find(" BAKER"), adams = out.find(" ADAMS"), heading = out.find(" Fewer than 3.1");
    ASSERT_NE(baker, std::string::npos);
    EXPECT_LT(baker, adams);
    EXPECT_LT(adams, heading);
    // The columns in view (G to SF), as the screen shows them.
    EXPECT_NE(out.find("\r\n LAST NAME    FI TM    G   PA   AB   R   H  2B 3B  HR RBI  BB HBP  SO  SB CS SF\r\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\r\n BAKER         B  1    1   10    9   1   4   2  0   0   1   1   0   1   0  0  0\r\n"),
              std::string::npos)
        << out;
    // back() needs text to look at; the ASSERT on BAKER above has ended the test if nothing was
    // printed.
    EXPECT_EQ(out.back(), '\n');
}

TEST(SettingsScreen, StepsAValueAndEnterStoresIt) {
    SeasonLeague s;
    // Innings 9 -> 7; down to PCT, changed; Enter stores.
    s.h.key(key::left);
    // Two steps to the left, 9 to 8 to 7. The two Downs then pass the ERA innings and stop on the
    // percentage rule, where one step turns half into ignore.
    s.h.key(key::left);
    s.h.key(key::down);
    s.h.key(key::down);
    s.h.key(key::right);
    s.h.key(key::enter);
    EXPECT_TRUE(s.h.run(run_settings));
    EXPECT_EQ(s.h.league.settings.innings_per_game, 7);
    EXPECT_EQ(s.h.league.settings.ties, TiesRule::ignore);
    // The value is looked for in the stored file as well as in the league, since Enter has to
    // change both.
    const std::string text = s.h.tp.folder.read("EAST.set").value_or("");
    EXPECT_NE(text.find("innings_per_game = 7\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("pct = ignore\r\n"), std::string::npos) << text;
}

TEST(SettingsScreen, EscLeavesTheFileAsItWas) {
    SeasonLeague s;
    s.h.key(key::right);
    s.h.key(key::esc);
    EXPECT_TRUE(s.h.run(run_settings));
    EXPECT_EQ(s.h.league.settings.innings_per_game, 9);
    // A league without a settings file has to stay without one when the screen is left by Esc.
    EXPECT_FALSE(s.h.tp.folder.exists("EAST.set"));
}

TEST(SettingsScreen, EachValueKeepsItsBounds) {
    // The row counts from 0 at the top of the screen; the direction is 1 for a step up and -1 for
    // a step down.
    struct Case {
        int row, steps, direction;
        std::string text;
    };
    // Most cases take more steps than the range has, to end at a bound. Row 3 goes by tenths: 3.1
    // + 40 x 0.1 = 7.1, while 40 steps down would pass zero and stop at 0.0. Row 1 has "as a game"
    // as its low end, with a fixed 9 one step above. Row 2 has two values, so two steps come back
    // to half.
    const Case cases[] = {
        {0, 10, 1, "9"},
        {0, 10, -1, "5"},
        {1, 1, -1, "as a game (9)"},
        {1, 1, 1, "9"},
        {1, 20, -1, "as a game (9)"},
        {3, 40, 1, "7.1"},
        {3, 40, -1, "0.0"},
        {4, 500, 1, "20.0"},
        {5, 10, 1, "14"},
        {5, 10, -1, "9"},
        {2, 2, 1, "half"},
    };
    for (const Case& c : cases) {
        // New settings for each case, so the steps always count from the defaults.
        LeagueSettings settings;
        for (int i = 0; i < c.steps; ++i) step_setting(settings, c.row, c.direction);
        EXPECT_EQ(settings_value_text(settings, c.row), c.text) << c.row << " " << c.steps << " " << c.direction;
    }
}

TEST(SettingsScreen, TheScreen) {
    SeasonLeague s;
    s.h.key(key::down);
    // False because the keys run out with neither Enter nor Esc: the screen is still open, and its
    // picture can be compared.
    EXPECT_FALSE(s.h.run(run_settings));
    EXPECT_TRUE(matches_expected_screen(s.h.tp.console, "settings_screen", ScreenLayers::text_and_colours));
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

TEST(SeasonScreen, TheMainMenusKeysSAndO) {
    // The first pair gives the list its type, which the plain braces after it take over. S is
    // tried in both cases of the letter.
    for (auto [letter, title] : {std::pair{"S", "SEASON"}, {"s", "SEASON"}, {"O", "SETTINGS"}}) {
        SeasonLeague s;
        s.h.keys(letter);
        s.h.run_main_loop();
        // The title on row 1 shows which screen the letter opened.
        EXPECT_NE(s.h.row(1).find(title), std::string::npos) << letter;
    }
}

}  // namespace
}  // namespace dugout::testing

#include "exports/export_files.h"
#include "exports/pitching_rows.h"
#include "exports/season_csv.h"

namespace dugout::testing {
namespace {

TEST(SeasonCsv, TheBattingTableInTheLeagueFilesOrderEmptyWithoutAValue) {
    SeasonLeague s;
    const std::vector<std::string> lines = spreadsheet_lines(batting_csv(s.h.league));
    // The header and five batters. The file has no heading between qualified and others, and the
    // players stand by record number and not by average.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "last_name,initial,team,team_name,G,PA,AB,R,H,2B,3B,HR,RBI,BB,HBP,SO,SB,CS,SF,SH,TB,AVG,OBP,SLG,OPS");
    EXPECT_EQ(lines[1], "ADAMS,A,1,TIGERS,1,10,10,2,3,0,0,1,3,0,0,2,1,0,0,0,6,.300,.300,.600,.900");
    EXPECT_EQ(lines[3], "CLARK,C,1,TIGERS,1,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0,1,1.000,1.000,1.000,2.000");
    // Figures without a value are empty cells here, where the screen prints "-", so that a
    // spreadsheet does not meet text in a column of numbers.
    EXPECT_EQ(lines[5], "JONES,J,1,TIGERS,1,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,,1.000,,");
    EXPECT_EQ(batting_csv_name("EAST"), "EAST-batting.csv");
    const auto files = league_exports(s.h.tp.files, s.h.league, "12-23-2026", {true, false, false});
    const auto batting =
        std::find_if(files.begin(), files.end(), [](const ExportFile& f) { return f.name == "EAST-batting.csv"; });
    // Ends the test if the file is not in the export, since the iterator is dereferenced next.
    ASSERT_NE(batting, files.end());
    EXPECT_EQ(batting->lines, lines);
}

// The scoresheet's HBP, SF, SH and CS of a line count in PA and the official
// OBP: ADAMS, 3 for 10 with 2 HBP and a sacrifice fly, reaches 5 times in 13.
TEST(SeasonCsv, TheScoresheetsFiguresCountInPlateAppearancesAndOnBase) {
    SeasonLeague s;
    s.h.league.game_log.rows =
        parse_game_log(log_header + box_log_row(1, "1,ADAMS,A,1", "10,3,1,2,0,0,0,2,0,0,0", "game", "", "2026-06-01", 1,
                                                "2,3,1", "1,CF,2,1,1,1,0"));
    // Plate appearances are 10 + 2 + 1 + 1 = 14, with the sacrifice hit. On base is 5/13 = .385
    // without it, and OPS is 5/13 + 6/10 = .985.
    EXPECT_EQ(spreadsheet_lines(batting_csv(s.h.league))[1],
              "ADAMS,A,1,TIGERS,1,14,10,2,3,0,0,1,3,0,2,2,1,1,1,1,6,.300,.385,.600,.985");
}

TEST(SeasonCsv, ThePitchingCsvsEraAndLeadersFollowTheSettings) {
    SeasonLeague s;
    s.h.league.settings.innings_per_game = 7;
    const std::vector<std::string> lines = spreadsheet_lines(pitching_csv(s.h.league));
    // The header's new columns are the table's, in its order.
    std::string added;
    // Built from the captions themselves, so the header is held to the table's columns and their
    // order.
    for (std::string_view caption : added_pitching_captions()) added += "," + std::string(caption);
    EXPECT_TRUE(std::string_view(lines[0]).ends_with(",WHIP" + added)) << added;
    // DAVIS: 3 ER in 8.0 innings of a 7-inning league.
    EXPECT_EQ(lines[4], "DAVIS,D,2,LIONS,1,1,0,1,0,8.0,24,9,5,3,3,8,2,2.63,1.50,0,0,,,9.0,3.4,10.1");
    // Two innings per team game (6 for three games): ADAMS with 6.0, DAVIS and LEE with 8.0.
    s.h.league.settings.pitching_qualifier_hundredths = 200;
    std::vector<std::string> qualified;
    for (const PitcherRow& r : pitcher_rows(s.h.league))
        if (r.pitcher.qualified) qualified.push_back(r.last_name);
    // ADAMS meets the limit of 6.0 innings exactly, and that is enough.
    EXPECT_EQ(qualified, (std::vector<std::string>{"ADAMS", "DAVIS", "LEE"}));
}

}  // namespace
}  // namespace dugout::testing

#include "exports/pdf_export.h"
#include "season/season_leaders.h"

namespace dugout::testing {
namespace {

TEST(SeasonDocument, BothTablesWholeInPartsAndTheLeaders) {
    SeasonLeague s;
    CapturePrinter printer;
    // The printer keeps all it is sent in out, so the order of the parts can be checked by their
    // positions in one text.
    print_league_document(s.h.league, s.h.tp.clock, s.h.tp.files, printer, 0);
    const std::string& out = printer.out;
    // The batting table's two parts: G to SF, then SH to OPS beside the names again.
    const std::size_t first = out.find(" LAST NAME    FI TM    G   PA   AB"),
                      second = out.find(" LAST NAME    FI TM  SH   TB   AVG   OBP   SLG   OPS\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_LT(first, second);
    // CLARK has one plate appearance and is still in the document: the limit orders the table but
    // leaves nobody out.
    EXPECT_NE(out.find(" CLARK         C  1   0    1 1.000 1.000 1.000 2.000\r\n"), std::string::npos);
    EXPECT_NE(out.find(" JONES         J  1   0    0     - 1.000     -     -\r\n"), std::string::npos);
    // The pitching table's last part ends with H/9; then the leaders.
    EXPECT_NE(out.find("   ERA  WHIP  SO/9  BB/9   H/9\r\n"), std::string::npos);
    const std::size_t leaders = out.find("Leaders: EAST");
    ASSERT_NE(leaders, std::string::npos);
    // The leaders have to come after the batting table's second part, not between the two.
    EXPECT_GT(leaders, second);
}

TEST(SeasonLeaders, TheLinesOfEveryRule) {
    SeasonLeague s;
    const std::vector<std::string> lines = season_leader_lines(s.h.league);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Runs (R), at least 1");
    EXPECT_EQ(lines[1], "   1  ADAMS         A  TIGERS                     2");
    EXPECT_EQ(lines[2], "   2  BAKER         B  TIGERS                     1");
    // An empty line closes the list after two names: DAVIS, CLARK and JONES scored no run, and the
    // rule asks for at least 1.
    EXPECT_EQ(lines.size() > 3 ? lines[3] : "", "");
    // Gives the number of lines when the title is missing, so a result has to be checked against
    // the size before it is used as an index.
    const auto at = [&](const std::string& title) {
        return std::find(lines.begin(), lines.end(), title) - lines.begin();
    };
    // The rates among the qualified only: CLARK's 1.000 on one at-bat is none.
    const auto avg = at("Batting average (AVG), at least 3.1 plate appearances per team game");
    ASSERT_LT(static_cast<std::size_t>(avg), lines.size());
    // 4/9 = .444 leads, because CLARK's single plate appearance is short of the 9.3 asked for.
    EXPECT_EQ(lines[static_cast<std::size_t>(avg) + 1], "   1  BAKER         B  TIGERS                  .444");
    EXPECT_LT(static_cast<std::size_t>(at("Earned run average (ERA), at least 1.0 innings per team game")),
              lines.size());
}

}  // namespace
}  // namespace dugout::testing

#include "exports/html_page.h"
#include "exports/season_page.h"

namespace dugout::testing {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::size_t times_in(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search goes on one character after each find, so overlapping finds would count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(SeasonPage, BothTablesSortableTheQualifiedFirstAndTheLeaders) {
    SeasonLeague s;
    const std::string batting = season_table_section(s.h.league, SeasonTable::batting);
    EXPECT_NE(batting.find("<table class=\"sortable sticky\" id=\"season-batting-table\">"), std::string::npos);
    // Each figure column is marked as a number for sorting, and the name columns must not be, so
    // the marks have to equal the number of figures.
    EXPECT_EQ(times_in(batting, "data-kind=\"num\""), batting_figure_count);
    EXPECT_EQ(times_in(batting, "<tr class=\"unqualified\">"), 2u);  // CLARK and JONES
    const std::size_t baker = batting.find(">BAKER<"), adams = batting.find(">ADAMS<"), clark = batting.find(">CLARK<");
    EXPECT_LT(baker, adams);
    EXPECT_LT(adams, clark);
    // JONES: 0 AB and 1 BB.
    EXPECT_NE(batting.find("<td>0</td><td>0</td><td>-</td><td>1.000</td><td>-</td><td>-</td></tr>"), std::string::npos);
    EXPECT_NE(batting.find("3.1 plate appearances per team game first by AVG"), std::string::npos);
    const std::string pitching = season_table_section(s.h.league, SeasonTable::pitching);
    EXPECT_EQ(times_in(pitching, "data-kind=\"num\""), pitching_figure_count);
    EXPECT_NE(pitching.find("ERA on 9 innings"), std::string::npos);
    const std::string page = joined(league_page(s.h.league, "12-23-2026"));
    // An id has to be unique within a page, or a link to it leads to the first one only. Exactly
    // one find also shows that each section is there and that both tables are linked once.
    for (const char* id :
         {"id=\"season-batting\"", "id=\"season-pitching\"", "id=\"leaders-r\"", "id=\"leaders-sb\"",
          "id=\"leaders-ops\"", "id=\"pitching-leaders-era\"", "href=\"#season-batting\"", "href=\"#season-pitching\""})
        EXPECT_EQ(times_in(page, id), 1u) << id;
}

}  // namespace
}  // namespace dugout::testing
