// The league's settings file: its reading, its refusals naming the line, its
// rewriting that keeps what Dugout does not know, and the load of a league
// with and without it.
#include "league/league_settings.h"

#include <gtest/gtest.h>

#include "cli/league_reader.h"
#include "league/league_files.h"
#include "league/league_load.h"
#include "platform/failure.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

// For lines that are expected to be good. A problem is reported with its text but does not stop
// the test, and the settings are returned either way.
LeagueSettings parsed(const std::vector<std::string>& lines) {
    std::optional<SettingsProblem> problem;
    LeagueSettings s = parse_settings(lines, problem);
    EXPECT_FALSE(problem) << (problem ? problem->text : "");
    return s;
}

TEST(LeagueSettings, NoLinesAreTheDefaults) {
    const LeagueSettings s = parsed({});
    EXPECT_EQ(s.innings_per_game, 9);
    // With no era_innings line this gives the innings per game.
    EXPECT_EQ(era_innings(s), 9);
    EXPECT_EQ(s.ties, TiesRule::half);
    // Qualifiers are whole hundredths: 310 stands for 3.10.
    EXPECT_EQ(s.batting_qualifier_hundredths, 310);
    EXPECT_EQ(s.pitching_qualifier_hundredths, 100);
    EXPECT_EQ(s.box_batting_places, 9);
}

TEST(LeagueSettings, EveryKeyReadsItsValue) {
    // Blanks around the key and the value do not matter, comments and empty lines are passed over,
    // and a key that is not known is no problem.
    const LeagueSettings s =
        parsed({"# comment", "", "  innings_per_game=7  ", "pct = ignore", "batting_qualifier = 2.75",
                "pitching_qualifier = 0.5", "box_batting_places = 10", "future_key = anything"});
    EXPECT_EQ(s.innings_per_game, 7);
    EXPECT_EQ(era_innings(s), 7);  // follows the innings per game
    EXPECT_EQ(s.ties, TiesRule::ignore);
    // 2.75 becomes 275, and a single decimal counts as tenths, so 0.5 becomes 50.
    EXPECT_EQ(s.batting_qualifier_hundredths, 275);
    EXPECT_EQ(s.pitching_qualifier_hundredths, 50);
    EXPECT_EQ(s.box_batting_places, 10);
    EXPECT_EQ(era_innings(parsed({"innings_per_game = 7", "era_innings = 9"})), 9);
    // The last line for a key wins: "game" takes back the 9 and ties the figure to the innings per
    // game again, here 6.
    EXPECT_EQ(era_innings(parsed({"era_innings = 9", "innings_per_game = 6", "era_innings = game"})), 6);
}

TEST(LeagueSettings, ABadValueNamesItsLine) {
    struct Case {
        std::vector<std::string> lines;
        // Counted from 1, with comments and empty lines included, so that it matches what an
        // editor shows.
        int line;
        std::string_view words;
    };
    // Most values sit just outside a limit, such as 4 and 10 for 5 to 9, or 20.01 for 0 to 20. The
    // others test the form: 7.0 is no whole number, 3.111 has a decimal too many, and "1." lacks a
    // digit after the point.
    const Case cases[] = {
        {{"innings_per_game = 4"}, 1, "5 to 9"},
        {{"# x", "innings_per_game = 10"}, 2, "5 to 9"},
        {{"innings_per_game = 7.0"}, 1, "5 to 9"},
        {{"innings_per_game ="}, 1, "5 to 9"},
        {{"era_innings = 0"}, 1, "1 to 9"},
        {{"pct = halves"}, 1, "half or ignore"},
        {{"batting_qualifier = 3.111"}, 1, "two decimals"},
        {{"batting_qualifier = 20.01"}, 1, "0 to 20"},
        {{"pitching_qualifier = -1"}, 1, "0 to 20"},
        {{"pitching_qualifier = 1."}, 1, "0 to 20"},
        {{"box_batting_places = 8"}, 1, "9 to 14"},
        {{"", "just words"}, 2, "key = value"},
    };
    for (const Case& c : cases) {
        std::optional<SettingsProblem> problem;
        // The problem comes back through the argument and nothing is thrown. The bad line is the
        // last one in each case, so lines.back() labels a failure.
        parse_settings(c.lines, problem);
        ASSERT_TRUE(problem) << c.lines.back();
        EXPECT_EQ(problem->line, c.line) << c.lines.back();
        EXPECT_NE(problem->text.find(c.words), std::string::npos) << problem->text;
    }
}

TEST(LeagueSettings, RewritingKeepsUnknownKeysAndCommentsAndChangesOnlyValues) {
    LeagueSettings s = parsed({"# mine", "pct = half", "division_count = 2", "pct = half"});
    s.ties = TiesRule::ignore;
    s.innings_per_game = 7;
    const std::vector<std::string> lines = settings_file_lines(s);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "# mine");
    EXPECT_EQ(lines[1], "pct = ignore");
    EXPECT_EQ(lines[2], "division_count = 2");
    // The file had pct twice, and one line is left to carry the new value. A leftover "pct = half"
    // further down would win when the file is read back.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pct = ignore"), 1);
    // The file had no line for this key, so the changed value has to be added.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "innings_per_game = 7"), lines.end());
    // What was written reads back as the same settings.
    const LeagueSettings again = parsed(lines);
    EXPECT_EQ(again.ties, TiesRule::ignore);
    EXPECT_EQ(again.innings_per_game, 7);
}

TEST(LeagueSettings, ANewFileHasTheHeaderAndEveryKeyAndReadsAsTheDefaults) {
    const std::vector<std::string> lines = settings_file_lines(LeagueSettings{});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 1), "#");
    for (const SettingKey& k : setting_keys())
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.starts_with(std::string(k.key) + " = "); }),
                  lines.end())
            << k.key;
    LeagueSettings again = parsed(lines);
    // Parsed settings remember their lines for the next rewriting, and the comparison includes
    // them. Default settings have none, so they are cleared first.
    again.lines.clear();
    EXPECT_EQ(again, LeagueSettings{});
    // Rewriting settings that have not changed gives the same lines, so repeated saves do not make
    // the file grow.
    EXPECT_EQ(settings_file_lines(parsed(lines)), lines);
}

TEST(LeagueSettings, TheFileIsOneOfTheLeaguesFiles) {
    const std::vector<std::string> names = league_file_names("WEST");
    EXPECT_NE(std::find(names.begin(), names.end(), settings_name("WEST")), names.end());
}

const std::string team_file = "2\r\nEAST LEAGUE\r\nREDS\r\nBLUES\r\n";

TEST(LeagueSettings, TheLoadReadsThemAndABadLineStopsItBeforeAnyWrite) {
    Harness h;
    h.tp.folder.write("EAST.tms", team_file);
    h.tp.folder.write("EAST.ply", "");
    // load_league is called directly, without the menu, so the test names the league to load
    // itself.
    h.league.base_name = "EAST";
    h.league.file_name = "EAST.ply";
    load_league(h.ctx);
    EXPECT_EQ(h.league.settings.innings_per_game, 9);  // no file: the defaults
    EXPECT_FALSE(h.tp.folder.exists("EAST.set"));      // and none made

    h.tp.folder.write("EAST.set", "# rules\r\ninnings_per_game = 7\r\n");
    load_league(h.ctx);
    EXPECT_EQ(h.league.settings.innings_per_game, 7);

    h.tp.folder.write("EAST.set", "# rules\r\npct = ignore\r\ninnings_per_game = 12\r\n");
    // Forgets the calls of the two good loads, so that the count below covers the refused one
    // alone.
    h.tp.files.calls.clear();
    try {
        load_league(h.ctx);
        ADD_FAILURE() << "a bad line loaded";
    } catch (const Failure& f) {
        EXPECT_EQ(f.detail.substr(0, 15), "EAST.set line 3");
        EXPECT_EQ(h.tp.files.calls.size(), 1u);  // the settings' read, nothing after it
    }
}

// The divisions are `division` lines of the settings, read once the teams
// are known; lines that make no divisions stop the load, naming the file.
TEST(LeagueSettings, TheLoadReadsTheDivisionsAndRefusesOnesThatLeaveATeamOut) {
    Harness h;
    h.tp.folder.write("EAST.tms", "EAST\r\n 2 \r\n" + team_name("REDS") + "\r\n" + team_name("BLUES") + "\r\n");
    h.tp.folder.write("EAST.ply", "");
    h.league.base_name = "EAST";
    h.league.file_name = "EAST.ply";
    // Teams are given by their number in the team file: REDS is 1 and BLUES is 2.
    h.tp.folder.write("EAST.set", "division = NORTH: 1\r\ndivision = SOUTH: 2\r\n");
    load_league(h.ctx);
    ASSERT_EQ(h.league.divisions.size(), 2u);
    EXPECT_EQ(h.league.divisions[0].name, "NORTH");
    EXPECT_EQ(h.league.divisions[1].teams, std::vector<int>{2});

    // BLUES is now in no division. No single line is at fault, so the message names the division
    // lines as a whole and gives no line number.
    h.tp.folder.write("EAST.set", "division = NORTH: 1\r\n");
    try {
        load_league(h.ctx);
        ADD_FAILURE() << "a team in no division loaded";
    } catch (const Failure& f) {
        EXPECT_EQ(f.detail.substr(0, 18), "EAST.set division:") << f.detail;
    }
}

TEST(LeagueSettings, TheToolsReadThemAndABadLineIsTheToolsError) {
    TempFolder folder;
    PosixFiles files(folder.path());
    folder.write("EAST.tms", team_file);
    folder.write("EAST.ply", "");
    // A bare line feed ends a line as well as the CR LF pair used above.
    folder.write("EAST.set", "pct = ignore\n");
    EXPECT_EQ(tools_read(files, "EAST").league.settings.ties, TiesRule::ignore);
    folder.write("EAST.set", "pct = ignore\nbatting_qualifier = x\n");
    // The same kind of bad line reaches a command-line tool as a ToolError, where the program's
    // load throws a Failure.
    try {
        tools_read(files, "EAST");
        ADD_FAILURE() << "a bad line read";
    } catch (const ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("EAST.set line 2: batting_qualifier"), std::string::npos) << e.what();
    }
}

TEST(LeagueSettings, StoringWritesTheFileAndKeepsThemAsTheLeagues) {
    Harness h;
    h.league.base_name = "EAST";
    h.tp.folder.write("EAST.set", "division_count = 2\n");
    h.league.settings = read_settings(h.tp.files, "EAST", 0);
    // The edit is made on a copy. The league keeps its old settings until store_settings has been
    // called, so the check on h.league shows that the call updates both the league and the file.
    LeagueSettings changed = h.league.settings;
    changed.pitching_qualifier_hundredths = 150;
    store_settings(h.ctx, changed, 0);
    EXPECT_EQ(h.league.settings.pitching_qualifier_hundredths, 150);
    const std::string text = h.tp.folder.read("EAST.set").value_or("");
    // The line Dugout does not know stays first, and the file is now written with CR LF: 18
    // characters and the two of the line end make 20.
    EXPECT_EQ(text.substr(0, 20), "division_count = 2\r\n");
    // 150 hundredths are written as 1.5, without the trailing zero.
    EXPECT_NE(text.find("pitching_qualifier = 1.5\r\n"), std::string::npos) << text;
    // Read again from the folder, so this does not depend on what the league holds in memory.
    EXPECT_EQ(read_settings(h.tp.files, "EAST", 0).pitching_qualifier_hundredths, 150);
}

}  // namespace
}  // namespace dugout::testing
