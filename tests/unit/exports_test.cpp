// The exports: CSV text, the figures as plain decimals, the players and teams
// files, the leaders, the web page's text, the read-only league reader and
// the export command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "cli/export_command.h"
#include "cli/league_reader.h"
#include "common/csv.h"
#include "export_fixture.h"
#include "exports/csv_export.h"
#include "exports/html_page.h"
#include "exports/html_text.h"
#include "exports/league_rows.h"
#include "exports/season_page.h"
#include "exports/svg_charts.h"
#include "league/game_log.h"
#include "league/pitching_file.h"
#include "league/player_record.h"
#include "league/team_totals.h"
#include "reports/team_summaries.h"
#include "tests/support/harness.h"
#include "tests/unit/game_log_fixture.h"
#include "tools/sample_league.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

// An input and the exact CSV text expected for it; the plain and the spreadsheet rules below both
// use this shape.
struct FieldCase {
    const char* text;
    const char* field;
};

TEST(CsvText, AFieldIsQuotedOnlyWhenItHoldsACommaAQuoteOrALineEnd) {
    // A quote inside a field is doubled and the whole field quoted. A leading blank needs no
    // quotes, and bytes above ASCII pass through as they are.
    const FieldCase cases[] = {
        {"SMITH", "SMITH"},
        {"", ""},
        {"SMITH, JR", "\"SMITH, JR\""},
        {"O\"NEIL", "\"O\"\"NEIL\""},
        {"A\r\nB", "\"A\r\nB\""},
        {" LEADING", " LEADING"},
        {"\xC3\x9C", "\xC3\x9C"},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(csv_field(c.text), c.field) << c.text;
    // The empty last field still gets its comma, so a row keeps its number of columns: three
    // fields always give two separating commas here.
    EXPECT_EQ(csv_row({"a", "b,c", ""}), "a,\"b,c\",");
}

// A field that a spreadsheet would run as a formula is written as text, a
// single quote before it inside the quotes; a number with a sign stays one,
// and so does a sign alone (the standings' "-" for the leader).
TEST(CsvText, ASpreadsheetFieldThatBeginsLikeAFormulaIsWrittenAsText) {
    // What decides is the first character, then whether the whole field is a number: "-3" stays,
    // while "-2+3" starts the same way but is no number and becomes text. An equals sign later in
    // the field, or after a blank, changes nothing.
    const FieldCase cases[] = {
        {"=HYPERLINK(\"http://x\",\"CLICK\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"CLICK\"\")\""},
        {"=1+1", "\"'=1+1\""},
        {"+CMD", "\"'+CMD\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tTAB", "\"'\tTAB\""},
        {"\rCR", "\"'\rCR\""},
        {"-", "-"},
        {"--", "\"'--\""},
        {"=A,B", "\"'=A,B\""},
        {"-3", "-3"},
        {"+1.5", "+1.5"},
        {"-.250", "-.250"},
        {"-1.", "-1."},
        {"SMITH", "SMITH"},
        {"SMITH, JR", "\"SMITH, JR\""},
        {"O'NEIL=1", "O'NEIL=1"},
        {" =LEADING BLANK", " =LEADING BLANK"},
        {"", ""},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(spreadsheet_field(c.text), c.field) << c.text;
    EXPECT_EQ(spreadsheet_row({"=A", "-1", "B"}), "\"'=A\",-1,B");
    // Read back, the field is the text with its quote before it.
    EXPECT_EQ(read_csv_line(spreadsheet_row({"=A,B", "x"})).fields, (std::vector<std::string>{"'=A,B", "x"}));
}

// One line and what reading it gives. An empty problem marks a line that must read well; only then
// are the fields compared.
struct LineCase {
    const char* line;
    std::vector<std::string> fields;
    const char* problem;
};

TEST(CsvText, ALineReadsAsItsFieldsOrNamesItsProblem) {
    // Blanks around a quoted field are dropped, but those around an unquoted one belong to it, as
    // " J " shows. An empty line is one empty field, not none, and a comma at the end opens one
    // more empty field.
    const LineCase cases[] = {
        {"SMITH,J,3", {"SMITH", "J", "3"}, ""},
        {"\"O\"\"NEIL\",J,3", {"O\"NEIL", "J", "3"}, ""},
        {"\"SMITH, JR\",,12", {"SMITH, JR", "", "12"}, ""},
        {"  \"SMITH\"  , J ,3", {"SMITH", " J ", "3"}, ""},
        {"SMITH,J,", {"SMITH", "J", ""}, ""},
        {"", {""}, ""},
        {"\"SMITH,J,3", {}, "a quoted field is not closed on its line"},
        {"SM\"ITH,J,3", {}, "a quote inside a field that is not quoted"},
        {"\"SMITH\"X,J,3", {}, "text after a closing quote"},
    };
    for (const LineCase& c : cases) {
        const CsvFields row = read_csv_line(c.line);
        EXPECT_EQ(row.problem, c.problem) << c.line;
        if (row.problem.empty()) {
            EXPECT_EQ(row.fields, c.fields) << c.line;
        }
    }
    // Writing and reading back must return the same text. The "z" behind each awkward field shows
    // that the reader found the right end of it; a wrong end would shift or swallow the second
    // field.
    for (const char* awkward : {"A,B", "\"", "\"\"x\"", ",", "X Y"})
        EXPECT_EQ(read_csv_line(csv_row({awkward, "z"})).fields, (std::vector<std::string>{awkward, "z"})) << awkward;
}

// A line of more fields than a row keeps: the quoted fields past the last
// kept one are read and dropped without moving the kept fields' text (each
// long enough to live outside the string itself).
TEST(CsvText, QuotedFieldsPastTheLastKeptOneLeaveTheKeptFieldsAsTheyWere) {
    std::vector<std::string> fields;
    // Four fields more than a row keeps, so the reader has to go on through several quoted fields
    // after it has stopped keeping them.
    for (std::size_t i = 0; i < CsvRow::most_fields + 4; ++i)
        fields.push_back("a field long enough, number " + std::to_string(i));
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "\"" : ",\"") + field + "\"";
    const CsvFields row = read_csv_line(line);
    // The overflow is reported, yet the kept fields are still returned, so a caller must look at
    // the problem and not only at whether there are fields.
    EXPECT_EQ(row.problem, "too many fields");
    EXPECT_EQ(row.fields, std::vector<std::string>(fields.begin(), fields.begin() + CsvRow::most_fields));
}

TEST(ExportFigures, FiguresAreDecimalsWithThreePlacesRoundedAsTheReportsRound) {
    // 0.0625 is held exactly in binary, so it is a true tie: halves go away from zero to 0.063,
    // where rounding to even would give 0.062. A value that rounds to nothing loses its sign, so
    // -0.0004 is "0.000" and never "-0.000".
    const std::pair<double, const char*> figures[] = {
        {0, "0.000"},      {0.25, "0.250"},  {1, "1.000"},          {1.0 / 3, "0.333"}, {2.0 / 3, "0.667"},
        {0.0625, "0.063"}, {-0.5, "-0.500"}, {0.99999994, "1.000"}, {0.0004, "0.000"},  {-0.0004, "0.000"},
    };
    for (const auto& [value, text] : figures) EXPECT_EQ(decimal_figure(value), text) << value;
    // Whole counts show no decimal point, although they come in as doubles; a count with a
    // fraction keeps it.
    const std::pair<double, const char*> counts[] = {{0, "0"}, {17, "17"}, {999, "999"}, {-3, "-3"}, {1.5, "1.5"}};
    for (const auto& [value, text] : counts) EXPECT_EQ(count_text(value), text) << value;
}

TEST(ExportFigures, PlainDecimalsShowAsBaseballFigures) {
    // Only a lone zero before the point is dropped, with or without a sign. The zero in "10.000"
    // is part of the number and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"0.250", ".250"}, {"1.000", "1.000"}, {"0.000", ".000"}, {"-0.500", "-.500"}, {"10.000", "10.000"}};
    for (const auto& [decimal, shown] : cases) EXPECT_EQ(shown_figure(decimal), shown) << decimal;
    // The month comes first in the input and the year first in the result. A date with slashes is
    // not converted but answered with empty text, so callers need to expect that.
    EXPECT_EQ(iso_date("12-23-2026"), "2026-12-23");
    EXPECT_EQ(iso_date("12/23/2026"), "");
    EXPECT_EQ(html_escaped("<B&B> \"O'NEIL\""), "&lt;B&amp;B&gt; &quot;O&#39;NEIL&quot;");
}

// Two teams, a player of neither, a name in code page 437 and one with a
// comma; the table sorted, which the files must not follow.
struct SmallLeague {
    League league;
    SmallLeague() {
        // The figures are AB, HIT, HR, 1B, 2B, 3B, BB, SO, CH, PO and ER in that order, and the
        // last argument is the player's record number in the file. Team "00" is no team, and " 1"
        // must read as team 1 like "01". The byte 9A is U with two dots in code page 437.
        load_league(league, "CITY LEAGUE", {"RAMS", "OWLS, THE"},
                    {player("ALVAREZ", "G", "01", {4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1}, 1),
                     player("M\x9aLLER", "", "02", {16, 1, 0, 1, 0, 0, 0, 5, 0, 0, 0}, 2),
                     player("SMITH, JR", "B", "00", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 3),
                     player("BAKER", "H", " 1", {3, 0, 0, 0, 0, 0, 0, 3, 2, 2, 0}, 4)});
        league.base_name = "CITY";
        std::swap(league.players[1], league.players[4]);  // as a sort leaves it
    }
};

TEST(PlayersCsv, OneRowPerPlayerInTheLeagueFilesOrderWithTheRecordsFigures) {
    const SmallLeague s;
    // ALVAREZ has 2 hits and a walk in 4 at-bats: OBP is 3 / 5 = 0.600, and 2 putouts in 3 chances
    // give 0.667. The second row's OPS is 0.125, since it adds the unrounded 0.0625 twice; adding
    // the printed 0.063s would give 0.126. A player of team 0 has an empty team name.
    const std::vector<std::string> expected = {
        "last_name,initial,team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC,G,R,RBI,SB,TB,SLG,OPS",
        "ALVAREZ,G,1,RAMS,4,2,0.500,0,2,0,0,1,0.600,0,3,2,1,0.667,0,0,0,0,2,0.500,1.100",
        "M\xC3\x9CLLER,,2,\"OWLS, THE\",16,1,0.063,0,1,0,0,0,0.063,5,0,0,0,0.000,0,0,0,0,1,0.063,0.125",
        "\"SMITH, JR\",B,0,,1,1,1.000,1,0,0,0,0,1.000,0,0,0,0,0.000,0,0,0,0,4,4.000,5.000",
        "BAKER,H,1,RAMS,3,0,0.000,0,0,0,0,0,0.000,3,2,2,0,1.000,0,0,0,0,0,0.000,0.000",
    };
    EXPECT_EQ(spreadsheet_lines(players_csv(s.league)), expected);
}

// Names from a league file made elsewhere, or typed, that a spreadsheet
// would run: every such field of both files shows as text.
TEST(PlayersCsv, ANameThatBeginsLikeAFormulaIsWrittenAsText) {
    League league;
    load_league(
        league, "LEAGUE", {"=HYPERLINK(\"x\")", "@TEAM"},
        {player("=1+2", "-", "01", {4, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 1), player("+CMD|' /C X'", "@", "02", {}, 2)});
    league.base_name = "CITY";
    const std::vector<std::string> players = spreadsheet_lines(players_csv(league));
    // A header and two players. The size is asserted because the checks after it index the rows,
    // which would run past the end of a shorter file.
    ASSERT_EQ(players.size(), 3u);
    // The initial "-" alone holds no formula and stays as it is.
    EXPECT_EQ(players[1],
              "\"'=1+2\",-,1,\"'=HYPERLINK(\"\"x\"\")\",4,2,0.500,0,2,0,0,0,0.500,0,0,0,0,0.000,0,0,0,0,2,"
              "0.500,1.000");
    EXPECT_EQ(players[2],
              "\"'+CMD|' /C X'\",\"'@\",2,\"'@TEAM\",0,0,0.000,0,0,0,0,0,0.000,0,0,0,0,0.000,0,0,0,0,0,0.000,0.000");
    const std::vector<std::string> teams = spreadsheet_lines(teams_csv(league));
    ASSERT_EQ(teams.size(), 3u);
    // The row is cut at its first figure, so only the team's number and name are compared; the
    // figures have their own test.
    EXPECT_EQ(teams[1].substr(0, teams[1].find(",4,")), "1,\"'=HYPERLINK(\"\"x\"\")\"");
    EXPECT_EQ(teams[2].substr(0, teams[2].find(",0,")), "2,\"'@TEAM\"");
}

TEST(TeamsCsv, OneRowPerTeamWithTheSummariesTotalsAndFigures) {
    const SmallLeague s;
    // RAMS adds up ALVAREZ and BAKER: 2 hits in 7 at-bats is 0.286, (2 + 1) / (7 + 1) is 0.375,
    // and 4 putouts in 5 chances is 0.800. SMITH's home run appears in no row, as he belongs to
    // neither team.
    const std::vector<std::string> expected = {
        "team,team_name,AB,HIT,AVG,HR,1B,2B,3B,BB,OBP,SO,CH,PO,ER,FPC",
        "1,RAMS,7,2,0.286,0,2,0,0,1,0.375,3,5,4,1,0.800",
        "2,\"OWLS, THE\",16,1,0.063,0,1,0,0,0,0.063,5,0,0,0,0.000",
    };
    EXPECT_EQ(spreadsheet_lines(teams_csv(s.league)), expected);
}

// The numbers of a printed batting summary line, after the team's name.
std::vector<std::string> last_fields(const std::string& line, std::size_t count) {
    // Splitting at blanks and counting from the end makes a team name of several words harmless,
    // since its words lie before those returned. The line must hold at least count words, or the
    // range would begin before the vector.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return {words.end() - static_cast<std::ptrdiff_t>(count), words.end()};
}

TEST(TeamsCsv, EveryTeamOfTheSampleLeagueReadsAsItsBattingSummaryLine) {
    Harness h;
    write_sample_league(h.ctx);
    // The braces zero the table, which matters because players are added into it one by one. The
    // averages are worked out only after the last player, from the complete sums.
    TeamTotalsTable totals{};
    for (int i = 1; i <= h.league.player_count; ++i) add_to_team_totals(totals, h.league.players[i]);
    work_out_team_figures(totals);
    const auto rows = spreadsheet_lines(teams_csv(h.league));
    ASSERT_EQ(rows.size(), 9u);
    for (int team = 1; team <= 8; ++team) {
        // The commas become blanks so that last_fields can split the row as it splits the report's
        // line. Fourteen is every column after the team's number and name.
        const std::vector<std::string> csv = last_fields(
            [&] {
                std::string r = rows[static_cast<std::size_t>(team)];
                for (char& c : r) c = c == ',' ? ' ' : c;
                return r;
            }(),
            14);
        std::vector<std::string> shown;
        // Only the first ten columns, AB to SO, are on the batting line; the rest are fielding.
        // The averages among them lose their leading zero here, because the report prints .286
        // where the file has 0.286.
        for (std::size_t i = 0; i < 10; ++i) shown.push_back(is_figure(i) ? shown_figure(csv[i]) : csv[i]);
        EXPECT_EQ(shown, last_fields(batting_line(h.ctx, totals, team), 10)) << team;
    }
}

TEST(Leaders, TheLeaguesQualifierBestFirstTiesWithTheFifthKept) {
    League league;
    std::vector<PlayerRecord> players;
    // Three games of team 1 stand: 3.1 x 3 = 9.3 plate appearances qualify.
    const std::pair<const char*, std::string> season[] = {
        {"SHORT", "9,9,0,9,0,0,0,0,0,0,0"},   // 1.000 on 9 plate appearances: not enough
        {"ONE", "10,5,0,5,0,0,0,0,0,0,0"},    // .500
        {"TWO", "20,10,0,10,0,0,0,0,0,0,0"},  // .500 on more plate appearances: ahead of ONE
        {"THREE", "10,4,0,4,0,0,0,0,0,0,0"},  // .400
        {"FOUR", "10,3,0,3,0,0,0,0,0,0,0"},   // .300
        {"FIVE", "10,2,0,2,0,0,0,0,0,0,0"},   // .200
        {"SIX", "10,2,0,2,0,0,0,0,0,0,0"},    // .200, tied with the fifth
        {"SEVEN", "10,1,0,1,0,0,0,0,0,0,0"},  // .100
        {"WALKS", "0,0,0,0,0,0,10,0,0,0,0"},  // no at-bat: no average, on none of the AVG board
    };
    // The figures go into the log alone and the player records stay at zero, so the leaders can
    // come only from the log's rows.
    std::string log = log_header;
    int n = 0;
    for (const auto& [name, figures] : season) {
        players.push_back(player(name, "A", "01", {}, ++n));
        log += log_row(n, std::to_string(n) + "," + name + ",A,01", figures, "carried");
    }
    load_league(league, "L", {"A"}, players);
    league.game_log.rows = parse_game_log(log);
    // parse_results fills this in through its last argument; the test needs the variable for the
    // call and does not look at it.
    int highest = 0;
    league.results.rows = parse_results(std::string(results_header) + "\r\n1,2026-06-01,1,2,1,0,game,\r\n" +
                                            "2,2026-06-02,2,1,1,0,game,\r\n3,2026-06-03,1,2,1,0,game,\r\n",
                                        highest);
    const std::vector<SeasonRow> rows = season_batting_rows(league);
    // Finds the batting rule for one figure and turns its leaders into names. The leaders point
    // into rows, so rows has to outlive them; each row's slot is the player's index in the league.
    auto names = [&](Bat figure) {
        std::vector<std::string> out;
        for (const SeasonLeaderRule& rule : season_leader_rules)
            if (rule.table == SeasonTable::batting && rule.figure == static_cast<std::size_t>(figure))
                for (const SeasonRow* p : season_leaders(rows, rule))
                    out.push_back(
                        trim_right(column_text(league.players[static_cast<std::size_t>(p->slot)], Col::last_name)));
        return out;
    };
    // SIX is level with FIVE at .200, so the list of five grows to six, while SEVEN at .100 stays
    // out. SHORT's 9 plate appearances fall under the 9.3 needed.
    EXPECT_EQ(names(Bat::AVG), (std::vector<std::string>{"TWO", "ONE", "THREE", "FOUR", "FIVE", "SIX"}));
    // WALKS reached base 10 times in 10 plate appearances, so 1.000 leads here although there is
    // no average for AVG. FOUR takes the fifth place, and FIVE's .200 is no tie with .300.
    EXPECT_EQ(names(Bat::OBP), (std::vector<std::string>{"WALKS", "TWO", "ONE", "THREE", "FOUR"}));
    EXPECT_TRUE(names(Bat::HR).empty());      // no home run, no home-run leader
    EXPECT_EQ(names(Bat::H).front(), "TWO");  // counts lead from 1, the qualifier apart
    // SHORT's 9 hits come second to TWO's 10, although the same player is kept off the average
    // boards by the qualifier.
    EXPECT_EQ(names(Bat::H)[1], "SHORT");
    league.settings.batting_qualifier_hundredths = 300;  // 9 plate appearances qualify
    // The setting is in hundredths, so 300 is 3.00 for each of three games. The rows have to be
    // made again after the change, as season_leaders is given only rows and a rule and cannot see
    // the league's setting.
    const std::vector<SeasonRow> more = season_batting_rows(league);
    for (const SeasonLeaderRule& rule : season_leader_rules)
        if (rule.table == SeasonTable::batting && rule.figure == static_cast<std::size_t>(Bat::AVG)) {
            EXPECT_EQ(season_leaders(more, rule).front()->record, 1);  // SHORT's 1.000
        }
}

TEST(WebPage, NamesAreEscapedAndNothingOutsideThePageIsReferenced) {
    League league;
    load_league(league, "<B&B> LEAGUE", {"\"QUOTES\" & <TAGS>"},
                {player("<SCRIPT>", "&", "01", {10, 5, 1, 4, 0, 0, 0, 0, 0, 0, 0}, 1)});
    league.base_name = "CITY";
    // The lines are joined into one text so that each search covers the whole page.
    std::string page;
    for (const std::string& line : league_page(league, "12-23-2026")) page += line + "\n";
    EXPECT_NE(page.find("<h1>&lt;B&amp;B&gt; LEAGUE</h1>"), std::string::npos);
    EXPECT_NE(page.find("&quot;QUOTES&quot; &amp; &lt;TAGS&gt;"), std::string::npos);
    EXPECT_NE(page.find("&lt;SCRIPT&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<SCRIPT>"), std::string::npos);
    EXPECT_EQ(page.find("<B&B>"), std::string::npos);
    EXPECT_NE(page.find("<time datetime=\"2026-12-23\">12-23-2026</time>"), std::string::npos);
    // These are the ways a page could load or link to something elsewhere. The bare "//" also
    // catches an address without its scheme, and it means that no line of script or style in this
    // page may hold two slashes in a row.
    for (const char* outside : {"src=", "<link", "url(", "@import", "http:", "https:", "//"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

// The footer names the files the page was made from: the league's files of
// the one list, each file of rows when it holds any (the pitching lines too).
TEST(WebPage, TheFooterNamesTheLeaguesFilesThatHoldAnything) {
    // The flags choose which kinds of rows the league gets; sources is the exact list that the
    // footer must show.
    struct Case {
        bool log, results, pitching;
        const char* sources;
    };
    const Case cases[] = {
        {false, false, false, "CITY.ply and CITY.tms"},
        {true, false, false, "CITY.ply, CITY.tms and CITY.gms"},
        {false, false, true, "CITY.ply, CITY.tms and CITY.pit"},
        {true, true, true, "CITY.ply, CITY.tms, CITY.gms, CITY.res and CITY.pit"},
    };
    for (const Case& c : cases) {
        League league;
        load_league(league, "CITY LEAGUE", {"TIGERS", "LIONS"}, {player("ADAMS", "A", "01", {}, 1)});
        league.base_name = "CITY";
        // One default row is enough, since what counts for the footer is that there are rows, not
        // what they say.
        if (c.log) league.game_log.rows.push_back(GameLogRow{});
        if (c.results) league.results.rows.push_back(GameResult{});
        if (c.pitching) league.pitching.rows.push_back(PitchingRow{});
        std::string page;
        for (const std::string& line : league_page(league, "12-23-2026")) page += line + "\n";
        // The words before the list and the end tag after it are part of the search, so a file
        // named too many fails as well as one left out.
        EXPECT_NE(page.find(std::string(" from ") + c.sources + ".</footer>"), std::string::npos) << c.sources;
    }
}

TEST(LeagueReader, ReadsALeagueThatADugoutHoldsAndChangesNoByte) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS", "LIONS"},
                 {player("ADAMS", "A", "01", {}, 1), player("BAKER", "B", "02", {}, 2)});
    PosixFiles dugout(folder.path());
    ASSERT_TRUE(dugout.lock_league("EAST.ply", 299));
    // Both files are read before the reader touches them, so the comparison after it covers every
    // byte.
    const auto before = std::make_pair(folder.read("EAST.ply"), folder.read("EAST.tms"));
    // A second file object on the same folder plays the other program, while the first one still
    // holds the lock.
    PosixFiles reader(folder.path());
    const StoredLeague stored = tools_read(reader, "EAST");
    EXPECT_EQ(stored.league.player_count, 2);
    EXPECT_EQ(stored.league.team_count, 2);
    EXPECT_EQ(stored.league.league_name, "EASTSIDE");
    EXPECT_EQ(stored.records.size(), 2u);
    EXPECT_EQ(std::make_pair(folder.read("EAST.ply"), folder.read("EAST.tms")), before);
    EXPECT_FALSE(reader.lock_league("EAST.ply", 299)) << "the Dugout still holds its lock";
}

// A file of nullopt is never written, while empty text is written as a file of no bytes; the two
// must give different messages.
struct DamageCase {
    const char* name;
    std::optional<std::string> league_file, team_file;
    const char* message;
};

TEST(LeagueReader, AMissingOrDamagedLeagueIsNamedWithWhatIsWrong) {
    // Each record is 78 bytes, so two make 156, and the first 100 of them end inside the second
    // record.
    const std::string two = player("ADAMS", "A", "01", {}, 1) + player("BAKER", "B", "01", {}, 2);
    std::string many;
    // One player over the 220 a league holds, which tests the limit right at its edge.
    for (const auto& p : numbered_players(221, "01")) many += p;
    const std::string teams = team_file_text("EASTSIDE", {"TIGERS"});
    const DamageCase cases[] = {
        {"NoLeague", std::nullopt, std::nullopt, "EAST.ply: File not found"},
        {"NoTeamFile", two, std::nullopt, "EAST.tms: File not found"},
        {"TornRecord", two.substr(0, 100), teams,
         "EAST.ply: 100 bytes is not a whole number of 78-byte player records"},
        {"TooManyPlayers", many, teams, "EAST.ply: 221 player records, more than the 220 a league holds"},
        {"ThirteenTeams", two, "EASTSIDE\r\n 13 \r\n", "EAST.tms: not a team file (more than 12 teams)"},
        {"TeamNamesMissing", two, "EASTSIDE\r\n 3 \r\nTIGERS\r\n",
         "EAST.tms: not a team file (fewer team names than its count)"},
        {"EmptyTeamFile", two, "", "EAST.tms: not a team file (fewer team names than its count)"},
    };
    for (const DamageCase& c : cases) {
        TempFolder folder;
        if (c.league_file) folder.write("EAST.ply", *c.league_file);
        if (c.team_file) folder.write("EAST.tms", *c.team_file);
        PosixFiles files(folder.path());
        try {
            tools_read(files, "EAST");
            // Reached only if no error was thrown. Without this line, a damaged league that reads
            // without complaint would pass the test.
            ADD_FAILURE() << c.name << ": read";
        } catch (const ToolError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        // The same damage again through the command: the reader's message must reach the error
        // output behind "dugout: ", with status 1, and the export must stop before its first file.
        const ToolRun run = run_tool(run_export_command, folder, {"EAST"});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, std::string("dugout: ") + c.message + "\n") << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_FALSE(folder.exists("EAST-players.csv")) << c.name;
    }
}

// Arguments with the status and error text they must give. The text is a bare pointer, so whatever
// it points into has to live as long as the cases.
struct ArgumentCase {
    std::vector<std::string> args;
    int status;
    const char* err;
};

TEST(ExportCommand, ArgumentsThatMakeNoExportAreRefusedWithTheUsage) {
    // Kept in a named string because the cases hold pointers into it; a temporary would be gone
    // before the loop reads them.
    const std::string usage = std::string(export_usage) + "\n";
    // Status 2 is for arguments that cannot be used, apart from the 1 of an export that fails.
    // Giving one option twice is refused even though both values are good, and a league name with
    // a slash gets a message of its own instead of the usage.
    const ArgumentCase cases[] = {
        {{}, 2, usage.c_str()},
        {{"EAST", "WEST"}, 2, usage.c_str()},
        {{"EAST", "--format=xml"}, 2, usage.c_str()},
        {{"EAST", "--format=csv", "--format=html"}, 2, usage.c_str()},
        {{"EAST", "--output="}, 2, usage.c_str()},
        {{"EAST", "--verbose"}, 2, usage.c_str()},
        {{"--format=csv"}, 2, usage.c_str()},
        {{"A/B"}, 2, "dugout: A/B: A league name cannot hold \"/\", \"\\\" or control characters\n"},
    };
    for (const ArgumentCase& c : cases) {
        TempFolder folder;
        // The league is there and can be read, so a refusal can come only from the arguments.
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
        const ToolRun run = run_tool(run_export_command, folder, c.args);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, "");
    }
}

TEST(ExportCommand, WritesTheFormatsAskedForAndPrintsTheirPaths) {
    // The cases show that no format means all of them, that the name may carry its .ply ending,
    // that options may come before or after it, and that the output folder may end in a slash or
    // not. The paths are expected in the order of writing.
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // ADAMS's totals are in no log: the games are the row a load carries them in, and the batting table
    // that row's figures.
    const Case cases[] = {
        {{"EAST"},
         "EAST-players.csv\nEAST-teams.csv\nEAST-games.csv\nEAST-standings.csv\nEAST-results.csv\nEAST-batting."
         "csv\nEAST.html\nEAST."
         "pdf\n"},
        {{"EAST.ply", "--format=all"},
         "EAST-players.csv\nEAST-teams.csv\nEAST-games.csv\nEAST-standings.csv\nEAST-results.csv\nEAST-batting."
         "csv\nEAST.html\nEAST."
         "pdf\n"},
        {{"--format=csv", "EAST"},
         "EAST-players.csv\nEAST-teams.csv\nEAST-games.csv\nEAST-standings.csv\nEAST-results.csv\nEAST-batting.csv\n"},
        {{"EAST", "--format=html", "--output=site/"}, "site/EAST.html\n"},
        {{"EAST", "--output=site", "--format=pdf"}, "site/EAST.pdf\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS", "LIONS"},
                     {player("ADAMS", "A", "01", {3, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 1)});
        ::mkdir(folder.file("site").c_str(), 0755);
        const auto before = std::make_pair(folder.read("EAST.ply"), folder.read("EAST.tms"));
        const ToolRun run = run_tool(run_export_command, folder, c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        std::istringstream paths(run.out);
        // Each printed path is looked up from the test's folder, so the list on the screen and the
        // files on the disk must agree.
        for (std::string path; std::getline(paths, path);) EXPECT_TRUE(folder.exists(path)) << path;
        EXPECT_EQ(std::make_pair(folder.read("EAST.ply"), folder.read("EAST.tms")), before);
        EXPECT_FALSE(folder.exists("EAST.gms"));  // carried in memory only
    }
}

TEST(ExportCommand, TheGameLogIsCopiedAsItIs) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {}, 1)});
    // The header has only four columns, so this is not a log the program could take rows from, yet
    // its copy must hold the same bytes.
    const std::string log = "date,last_name,initial,AB\r\n2026-05-02,ADAMS,A,4\r\n";
    folder.write("EAST.gms", log);
    const ToolRun run = run_tool(run_export_command, folder, {"EAST", "--format=csv"});
    EXPECT_EQ(run.out, "EAST-players.csv\nEAST-teams.csv\nEAST-games.csv\nEAST-standings.csv\nEAST-results.csv\n");
    EXPECT_EQ(folder.read("EAST-games.csv"), log);
}

// The copy is written field by field, as every CSV file for people: a field
// quoted where it need not be (a hand edit) loses its quotes, one that needs
// them keeps them.
TEST(ExportCommand, TheGameLogsCopyIsWrittenAsItsFields) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {}, 1)});
    // The first row has blanks around a quoted name, which go together with the quotes. In the
    // second the date loses its quotes, while the name keeps them for its comma, and the empty
    // initial stays an empty field.
    folder.write("EAST.gms",
                 "date,last_name,initial,AB\r\n2026-05-02, \"ADAMS\" ,A,4\r\n\"2026-05-03\",\"SMITH, JR\",,3\r\n");
    const ToolRun run = run_tool(run_export_command, folder, {"EAST", "--format=csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read("EAST-games.csv"),
              "date,last_name,initial,AB\r\n2026-05-02,ADAMS,A,4\r\n2026-05-03,\"SMITH, JR\",,3\r\n");
}

// The copy of the log keeps every row as the log holds it, figures of an
// undo included, but a name that begins like a formula is text there, and a
// damaged line is one field of text; the log itself is not changed.
TEST(ExportCommand, TheGameLogsCopyHoldsNoFormula) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {}, 1)});
    // Entry 3 has quotes inside a field that is not quoted, and entry 5 opens a quote without
    // closing it; both are damaged lines. Entry 4 is the same formula quoted properly. The last
    // line has one field, which begins like a formula.
    const std::string log =
        "entry,date,record,last_name,initial,team,AB,HIT,kind,of\r\n"
        "1,2026-05-02,1,ADAMS,A,01,4,2,game,\r\n"
        "2,2026-05-03,1,ADAMS,A,01,-4,-2,undo,1\r\n"
        "3,2026-05-03,2,=HYPERLINK(\"\"x\"\"),-,01,3,1,game,\r\n"
        "4,2026-05-04,2,\"=HYPERLINK(\"\"x\"\")\",@,01,3,1,game,\r\n"
        "5,2026-05-04,3,\"@SUM,A,01,3,1,game,\r\n"
        "=CMD|x\r\n";
    folder.write("EAST.gms", log);
    const ToolRun run = run_tool(run_export_command, folder, {"EAST", "--format=csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The undo's -4 and -2 stay numbers. A damaged line becomes one quoted field with each quote
    // doubled, and gets no single quote since it begins with its entry number. The last line does
    // begin with an equals sign, so it gets one.
    EXPECT_EQ(folder.read("EAST-games.csv"),
              "entry,date,record,last_name,initial,team,AB,HIT,kind,of\r\n"
              "1,2026-05-02,1,ADAMS,A,01,4,2,game,\r\n"
              "2,2026-05-03,1,ADAMS,A,01,-4,-2,undo,1\r\n"
              "\"3,2026-05-03,2,=HYPERLINK(\"\"\"\"x\"\"\"\"),-,01,3,1,game,\"\r\n"
              "4,2026-05-04,2,\"'=HYPERLINK(\"\"x\"\")\",\"'@\",01,3,1,game,\r\n"
              "\"5,2026-05-04,3,\"\"@SUM,A,01,3,1,game,\"\r\n"
              "\"'=CMD|x\"\r\n");
    EXPECT_EQ(folder.read("EAST.gms"), log);
}

TEST(ExportCommand, AFileThatCannotBeWrittenIsNamed) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    ::mkdir(folder.file("EAST.html").c_str(), 0755);  // a folder where the page goes
    const ToolRun run = run_tool(run_export_command, folder, {"EAST"});
    EXPECT_EQ(run.status, 1);
    // The files finished before the page stay written and are named; the export stops at the page,
    // so the PDF after it is not named.
    EXPECT_EQ(run.out, "EAST-players.csv\nEAST-teams.csv\nEAST-standings.csv\nEAST-results.csv\n");
    EXPECT_EQ(run.err, "dugout: EAST.html: Path/File access error\n");
    // A missing folder is named once, as the folder, whichever files are
    // asked for (the PDF's path once said "File not found").
    for (const char* format : {"--format=csv", "--format=html", "--format=pdf", "--format=all"}) {
        // The last of these leads through a plain file, which can hold no folder; it must be
        // answered like a folder that is missing.
        for (const char* output : {"--output=missing", "--output=missing/", "--output=notes.txt/sub"}) {
            folder.write("notes.txt", "not a folder");
            const ToolRun nowhere = run_tool(run_export_command, folder, {"EAST", output, format});
            // Nine is the length of "--output=", so this is the folder as typed. A slash at its
            // end must appear in the message too.
            const std::string shown = std::string(output).substr(9);
            EXPECT_EQ(nowhere.status, 1) << format << " " << output;
            EXPECT_EQ(nowhere.err, "dugout: " + shown + ": Path not found\n") << format;
            EXPECT_EQ(nowhere.out, "") << format << " " << output;
        }
    }
    // The export does not make the folder it is told to write into, whichever format was asked
    // for.
    EXPECT_FALSE(folder.exists("missing"));
    // A file given as the folder is named as what it is, nothing written anywhere.
    folder.write("notes.txt", "not a folder");
    for (const char* format : {"--format=csv", "--format=pdf", "--format=all"}) {
        const ToolRun file = run_tool(run_export_command, folder, {"EAST", "--output=notes.txt", format});
        EXPECT_EQ(file.status, 1) << format;
        EXPECT_EQ(file.err, "dugout: notes.txt: not a folder (--output names the folder the files go into)\n");
        EXPECT_EQ(file.out, "") << format;
        EXPECT_EQ(folder.read("notes.txt"), "not a folder");
    }
}

// Another export writing into the folder (or one killed there) holds
// NAME.tmp: this one stops at that file, naming it, and takes nothing of it.
TEST(ExportCommand, ATemporaryFileOfAnotherExportIsNamedAndLeftAlone) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    folder.write("EAST-players.csv", "an earlier export\r\n");
    // The temporary name is the finished file's name with .tmp behind it, so this one blocks the
    // first file of the export.
    folder.write("EAST-players.csv.tmp", "half of another export's file");
    const ToolRun run = run_tool(run_export_command, folder, {"EAST", "--format=csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "dugout: EAST-players.csv: Path/File access error (EAST-players.csv.tmp is in the way: another program "
              "may be writing EAST-players.csv; remove EAST-players.csv.tmp if none is.)\n");
    // Neither file may change: the earlier export stays whole because the new one never got to
    // replace it, and the temporary file is not this export's to overwrite or delete.
    EXPECT_EQ(folder.read("EAST-players.csv"), "an earlier export\r\n");
    EXPECT_EQ(folder.read("EAST-players.csv.tmp"), "half of another export's file");
}

TEST(ExportCommand, AGameLogThatCannotBeReadIsNamed) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    ::mkdir(folder.file("EAST.gms").c_str(), 0755);  // a folder where the log goes
    const ToolRun run = run_tool(run_export_command, folder, {"EAST"});
    EXPECT_EQ(run.status, 1);
    // A log that cannot be read stops the export before any file is named, unlike a page that
    // cannot be written, which leaves finished files behind it.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "dugout: EAST.gms: Path/File access error\n");
}

}  // namespace
}  // namespace dugout::testing

namespace dugout {
namespace {

// Puts the page's lines into one text for searching, each with a line end, the last one included.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Builds a row directly instead of the log text used for the leaders above. Figures 0 and 1 are
// the at-bats and hits; the others keep their defaults, and an undo is given with negative figures
// and its own kind.
GameLogRow log_row(int record, float at_bats, float hits, std::string_view kind = game_kind) {
    GameLogRow row;
    row.record = record;
    row.figures[0] = at_bats;
    row.figures[1] = hits;
    row.kind = std::string(kind);
    return row;
}

// The average after each of a player's rows, other players' rows passed by,
// an undo taking its game back out.
TEST(GameByGame, TheAverageAfterEachRowOfThePlayer) {
    // Player 1 goes 2 for 4, has a row without at-bats, then an 0 for 4 that makes 2 / 8 = .250.
    // The undo takes those four at-bats out again for 2 / 4, and the last row gives 3 / 6. These
    // averages are exact in binary, so comparing floats for equality works.
    const std::vector<GameLogRow> log = {
        log_row(1, 4, 2), log_row(2, 3, 3), log_row(1, 0, 0), log_row(1, 4, 0), log_row(1, -4, 0, undo_kind),
        log_row(1, 2, 1)};
    EXPECT_EQ(averages_after_rows(log, 1), (std::vector<float>{0.5, 0.5, 0.25, 0.5, 0.5}));
    EXPECT_EQ(averages_after_rows(log, 2), (std::vector<float>{1.0}));
    EXPECT_TRUE(averages_after_rows(log, 3).empty());
}

TEST(GameByGame, ThePageShowsALineForEachPlayerWithRows) {
    League league;
    league.base_name = "CITY";
    league.league_name = "CITY LEAGUE";
    league.team_count = 1;
    // Teams and players are counted from 1, so the entry at 0 is left alone.
    league.teams[1] = "TIGERS";
    league.player_count = 2;
    league.players[1] = new_player_record("ABLE", "A", "01", 1);
    league.players[2] = new_player_record("BAKER", "B", "01", 2);
    const std::string without = joined(league_page(league, "12-23-2026"));
    EXPECT_EQ(without.find("id=\"games\""), std::string::npos) << "no log, no section";
    // Both rows belong to BAKER, record 2: 1 for 4 is .250, and 4 for 8 after the second is .500.
    // ABLE is in the league but has no rows.
    league.game_log.rows = {log_row(2, 4, 1), log_row(2, 4, 3)};
    const std::string page = joined(league_page(league, "12-23-2026"));
    ASSERT_NE(page.find("<section id=\"games\""), std::string::npos);
    // The section needs a link that leads to it as well; without one the chart would be on the
    // page but missing from its navigation.
    EXPECT_NE(page.find("href=\"#games\""), std::string::npos);
    EXPECT_EQ(page.find("ABLE, A.: batting average"), std::string::npos) << "a player without rows has no line";
    EXPECT_NE(page.find("BAKER, B.: batting average after each of 2 games, last .500"), std::string::npos);
    // One point for each game, evenly read from left to right. In SVG y grows downwards, so the
    // .250 at 22 lies below the .500 at 4 and the line rises.
    EXPECT_NE(page.find("<polyline class=\"line\" points=\"4,22 176,4\"/>"), std::string::npos) << page;
}

}  // namespace
}  // namespace dugout
