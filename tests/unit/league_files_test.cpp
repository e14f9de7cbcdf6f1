// "SELECT DISK FILE": listing, naming, loading, creating and declining a
// league, the team file, and the failures of both files.
#include "league/league_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "app/main_loop.h"
#include "league/league_load.h"
#include "league/team_file.h"
#include "setup/select_league.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// Fifty characters with the closing blank. It is written from column 5 of row 24, so tests read it
// with at(24, 5, prompt.size()); one cell more is the first cell of the typed name.
const std::string prompt = "File to Load or Create (Don't include extension): ";

// A player line as the league file holds it: name, initial, team, figures and
// the record number in column 78 (a byte above 127 in the name, too).
PlayerRecord record(int n, int team = 1) {
    std::string r = "PLAY\x82R" + std::to_string(n);
    r.resize(15, ' ');
    r += "J ";
    // The team is right-aligned in two columns: 3 becomes " 3" and 12 stays "12". Without the
    // blank the figures after it would shift by one.
    r += (team < 10 ? " " : "") + std::to_string(team);
    r += "  12   3  .250  1   1  1  0  2  .333   4  10   8   1  .900";
    r.resize(77, ' ');
    // Record 1 ends in byte 33 and record 220 in byte 252. Numbers above 223 would no longer fit
    // in one byte.
    r += static_cast<char>(32 + n);
    return r;
}

// Records stand one after another without separators. The team of record i is 1 + i % 8, so record
// 1 has team 2, record 2 team 3, record 7 team 8 and record 8 team 1; tests that look at a single
// record depend on this.
std::string records(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += record(i, 1 + i % 8);
    return bytes;
}

// Padded to 21 characters, the width of a team's field in the team form, so tests also see whether
// trailing blanks survive.
std::string team_name(int i) {
    std::string name = "TEAM " + std::to_string(i);
    name.resize(21, ' ');
    return name;
}

// The layout is the league name, the count with a blank on either side, then one line for each
// team. A count of 0 gives the first two lines alone. The line end is a parameter so that a file
// with bare line feeds can be made too.
std::string team_file(const std::string& league, int count, const std::string& end = "\r\n") {
    std::string text = league + end + " " + std::to_string(count) + " " + end;
    for (int i = 1; i <= count; ++i) text += team_name(i) + end;
    return text;
}

// A league loaded before, to see what a selection replaces.
void fill_previous_league(League& league) {
    league.file_name = "OLD.ply";
    league.base_name = "OLD";
    league.league_name = "OLD LEAGUE";
    league.team_count = 12;
    league.player_count = 220;
    for (int i = 1; i <= 12; ++i) league.teams[i] = "OLD TEAM";
    for (int i = 1; i <= 220; ++i) league.players[i] = record(i);
    league.sort_status = 1;
    league.sort_description = "in Ascending order By Hits";
}

// Calls the selection directly and returns the code of the Failure it throws, or 0 if it returns
// normally, which then fails the caller's comparison. On the way it checks that the step lies in
// 200 to 299, the range expected of a failure in this selection.
int failure_code(Harness& h) {
    try {
        select_league_file(h.ctx);
    } catch (const Failure& f) {
        EXPECT_GE(f.step, 200);
        EXPECT_LE(f.step, 299);
        return f.code;
    }
    return 0;
}

TEST(SelectLeague, ListsTheLeagueFilesAndAsks) {
    Harness h;
    // Written out of order, with a team file and a text file among them: the list has to come out
    // sorted and hold the .ply names alone.
    for (const char* name : {"ZEBRAS.ply", "APPLES.ply", "APPLES.tms", "notes.txt"}) h.tp.folder.write(name, "");
    h.ctx.handling = Handling::general;
    // run gives false when the keys are used up while the function still waits for one, and true
    // once it has returned. No key was given here, so it stops at the prompt.
    EXPECT_FALSE(h.run(select_league_file));
    EXPECT_EQ(h.tp.row_trimmed(1), "These are your league files:");
    EXPECT_EQ(h.tp.row_trimmed(2), "");
    // The second name starts at column 17: each name takes a field of 16, here 10 characters and 6
    // blanks.
    EXPECT_EQ(h.tp.row_trimmed(3), "APPLES.ply      ZEBRAS.ply");
    EXPECT_EQ(h.tp.row_trimmed(4), "");
    EXPECT_EQ(h.at(24, 1, 4 + prompt.size()), "    " + prompt);
    EXPECT_EQ(h.ctx.handling, Handling::none);  // the listing ended the general handling
}

TEST(SelectLeague, TheHandlingInForceAtEachStep) {
    Harness h;
    using P = std::pair<FileOp, Handling>;
    // Operation and handling are kept as pairs in call order, so one comparison at the end checks
    // the sequence as well as the handling at each step.
    std::vector<P> seen;
    // The handling in force at the listing, the team-file test and the length.
    h.tp.files.after_each = [&](const FileCall& call) {
        // Other operations, such as making or removing the league file, are left out so that the
        // expected list holds just the steps of interest.
        if (call.op == FileOp::list || call.op == FileOp::open_for_reading || call.op == FileOp::length)
            seen.push_back({call.op, h.ctx.handling});
    };
    h.ctx.handling = Handling::general;
    // A new name, then a declined question. Of the seven opens expected below, the first is the
    // team file's test and the other six are the tests of the other files.
    h.keys("NEW\rN");
    select_league_file(h.ctx);
    // The listing ends the general handling; the selection's own steps catch their failures.
    // The team file's test, then the test of the other files of a new league's name.
    EXPECT_EQ(seen, (std::vector<P>{{FileOp::list, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::open_for_reading, Handling::none},
                                    {FileOp::length, Handling::none}}));
    EXPECT_EQ(h.ctx.handling, Handling::none);
}

// ONE.ply is there, yet the list stays blank because the listing fails. The failure does not end
// the selection: the prompt still appears, so a name can be typed without the list.
TEST(SelectLeague, AFailingListingLeavesTheListEmpty) {
    for (int code : {code::file_not_found, code::device_io_error, code::permission_denied}) {
        Harness h;
        h.tp.folder.write("ONE.ply", "");
        h.tp.files.fail(FileOp::list, code);
        EXPECT_FALSE(h.run(select_league_file)) << code;
        EXPECT_EQ(h.tp.row_trimmed(3), "") << code;
        EXPECT_EQ(h.at(24, 5, prompt.size()), prompt) << code;
    }
}

TEST(SelectLeague, EnterAloneKeepsTheLoadedLeague) {
    Harness h;
    fill_previous_league(h.league);
    // A copy taken before the call, since the selection works on h.league itself.
    const League before = h.league;
    h.keys("\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(h.league.file_name, before.file_name);
    EXPECT_EQ(h.league.league_name, before.league_name);
    EXPECT_EQ(h.league.player_count, 220);
    EXPECT_EQ(h.league.teams, before.teams);
    EXPECT_EQ(h.league.players, before.players);
    EXPECT_EQ(h.league.sort_status, 1);
    // read gives an empty string for an empty file and a false value for a missing one. Keeping
    // the loaded league must not create its file.
    EXPECT_FALSE(h.tp.folder.read("OLD.ply"));
}

// The line is cut at its first dot and at 8 characters, and trailing blanks are dropped after
// that. "ABCDEF  XYZ" is cut to "ABCDEF  " and then becomes "ABCDEF"; trimming first would leave
// the two blanks on. Leading blanks stay, and a slash behind the first dot is gone with the rest,
// as in "ab.c/d".
TEST(LeagueName, FormedFromTheTypedLine) {
    struct Case {
        const char* typed;
        const char* base;
    };
    for (auto [typed, base] : std::vector<Case>{{"CITY", "CITY"},
                                                {"City.ply", "City"},
                                                {"A.B.C", "A"},
                                                {"ABCDEFGHIJ", "ABCDEFGH"},
                                                {"ABC  .PLY", "ABC"},
                                                {"ABCDEF  XYZ", "ABCDEF"},
                                                {"  LEFT", "  LEFT"},
                                                {"ab.c/d", "ab"},
                                                {"   ", ""},
                                                {".ply", ""}})
        EXPECT_EQ(form_base_name(typed), base) << '"' << typed << '"';
}

TEST(LeagueName, TheTypedLineNamesBothFiles) {
    Harness h;
    // Only the team file exists. That is enough for the league to count as existing: no question
    // is asked and the missing league file is made empty. "Spring League.x" loses ".x" and is then
    // cut to its first eight characters, "Spring L".
    h.tp.folder.write("Spring L.tms", team_file("SPRING", 0));
    h.keys("Spring League.x\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(h.league.base_name, "Spring L");
    EXPECT_EQ(h.league.file_name, "Spring L.ply");
    EXPECT_EQ(h.tp.folder.read("Spring L.ply"), "");
    EXPECT_EQ(h.league.league_name, "SPRING");
}

TEST(LeagueName, NamesThatLeaveTheFolderOrAreEmptyAreRefused) {
    // "\x82" is the byte an accented letter (é) is typed as.
    for (const char* typed : {"../UP", "a/b", "/etc", "..\\x", "C:\\L", "   ", ".hidden", "  .x", "CAF\x82"}) {
        Harness h;
        h.keys(std::string(typed) + "\r");
        EXPECT_FALSE(h.run(select_league_file)) << typed;
        EXPECT_NE(h.tp.row_trimmed(25), "") << typed;                      // the reason
        EXPECT_EQ(h.at(24, 5, prompt.size() + 1), prompt + " ") << typed;  // asked again, line cleared
        // Enter alone still leaves the selection after a refusal. With no league loaded before,
        // the file name stays empty.
        h.keys("\r");
        EXPECT_TRUE(h.run(select_league_file)) << typed;
        EXPECT_TRUE(h.league.file_name.empty()) << typed;
        // The names an empty base name would give if it got through to the file calls.
        EXPECT_FALSE(h.tp.folder.exists(".ply")) << typed;
        EXPECT_FALSE(h.tp.folder.exists(".tms")) << typed;
    }
    // base_name_problem returns null for a usable name and otherwise a reason. Control characters,
    // here bytes 1 and 127, are refused as well as bytes above 127.
    EXPECT_NE(base_name_problem("A\x01"), nullptr);
    EXPECT_NE(base_name_problem("A\x7f"), nullptr);
    EXPECT_NE(base_name_problem("\x82T\xe9 99"), nullptr);
    // Eight characters, the longest base name, with a hyphen, an underscore, an inner blank and a
    // plus sign that must stay allowed.
    EXPECT_EQ(base_name_problem("A-B_C 9+"), nullptr);
}

TEST(LeagueName, ARefusalThenAGoodName) {
    Harness h;
    h.tp.folder.write("GOOD.tms", team_file("GOOD", 0));
    h.keys("a/b\rGOOD\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(h.league.file_name, "GOOD.ply");
    // The reason shown for "a/b" must be wiped from row 25 once a good name is accepted.
    EXPECT_EQ(h.tp.row_trimmed(25), "");
}

// On a file system that tells letter cases apart a name typed in another
// case finds the one league file it names, as the folder spells it; an exact
// name always wins, and two that differ only in case leave the typed one.
struct CaseCase {
    const char* name;
    // Base names in the folder before the selection; each gets a .ply and a .tms file.
    std::vector<std::string> files;
    std::string typed;
    // The base name expected in the league afterwards. When no file is chosen it equals the typed
    // name and is not among files.
    std::string loaded;
};

class LetterCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(LetterCase, TheLeagueFileAsTheFolderSpellsIt) {
    const CaseCase& c = GetParam();
    Harness h;
    for (const std::string& base : c.files) {
        h.tp.folder.write(base + ".ply", records(2));
        // The league name carries the spelling of its own file, so the test can tell which of two
        // files differing in case was read.
        h.tp.folder.write(base + ".tms", team_file(base + " LEAGUE", 2));
    }
    h.keys(c.typed + "\r");
    // The result is not checked because it differs by case: an existing league is loaded and the
    // call returns, while a new name leaves it waiting at the question. The file name is already
    // set by then, so the two checks below hold for both.
    h.run(select_league_file);
    EXPECT_EQ(h.league.file_name, c.loaded + ".ply");
    EXPECT_EQ(h.league.base_name, c.loaded);
    const bool existing = std::find(c.files.begin(), c.files.end(), c.loaded) != c.files.end();
    if (existing) {
        EXPECT_EQ(h.league.league_name, c.loaded + " LEAGUE");
        EXPECT_EQ(h.league.player_count, 2);
        // The second condition exempts an exact match, where the typed name is the loaded file and
        // has to exist.
        EXPECT_FALSE(h.tp.folder.exists(c.typed + ".ply") && c.typed != c.loaded) << "no second league is made";
    } else {
        EXPECT_EQ(centred_on_row(h, 8, "Create a new league file called " + c.loaded + ".ply? (Y/N)"),
                  "Create a new league file called " + c.loaded + ".ply? (Y/N)");
    }
}

// "sample" finds SAMPLE as the single match, and with both SAMPLE and sample present the exact one
// wins. "sAMPLE" matches two files and neither exactly, so it is kept as typed and treated as a
// new league.
INSTANTIATE_TEST_SUITE_P(
    LeagueName, LetterCase,
    ::testing::Values(CaseCase{"OtherCaseFindsTheOne", {"SAMPLE"}, "sample", "SAMPLE"},
                      CaseCase{"MixedCase", {"Sample"}, "SAMPLE", "Sample"},
                      CaseCase{"ExactNameWins", {"SAMPLE", "sample"}, "sample", "sample"},
                      CaseCase{"TwoCandidatesLeaveTheTypedName", {"SAMPLE", "Sample"}, "sAMPLE", "sAMPLE"}),
    [](const auto& p) { return std::string(p.param.name); });

struct LoadCase {
    int players;
    int teams;
};

// googletest registers the parameterised tests as Sizes/LoadLeague, so the plain TESTs below that
// also use the name LoadLeague form a separate suite and do not use this class.
class LoadLeague : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadLeague, FillsTheTablesAndTheMenu) {
    const auto [players, teams] = GetParam();
    Harness h;
    // A full league is in memory first, so the loops below also prove that entries past the new
    // counts are emptied and not left from the old league.
    fill_previous_league(h.league);
    h.tp.folder.write("CITY.ply", records(players));
    h.tp.folder.write("CITY.tms", team_file("CITY LEAGUE", teams));
    h.keys("CITY\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(centred_on_row(h, 12, "Loading CITY.ply"), "Loading CITY.ply");
    EXPECT_EQ(h.league.file_name, "CITY.ply");
    EXPECT_EQ(h.league.league_name, "CITY LEAGUE");
    ASSERT_EQ(h.league.player_count, players);
    ASSERT_EQ(h.league.team_count, teams);
    // The expected team repeats the 1 + i % 8 of records(). With 37 players, entries 38 to 220
    // must be empty strings.
    for (int i = 1; i <= 220; ++i) EXPECT_EQ(h.league.players[i], i <= players ? record(i, 1 + i % 8) : "") << i;
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(h.league.teams[i], i <= teams ? team_name(i) : "") << i;
    // The old league was sorted. Loading resets the status, and the menu line on row 18 must
    // follow it rather than the old description.
    EXPECT_EQ(h.league.sort_status, 0);
    EXPECT_EQ(h.tp.folder.read("CITY.ply"), records(players));  // loading writes nothing
    EXPECT_TRUE(h.tp.speaker.sounds.empty());

    // The menu is painted from the league in memory, so this checks that the name, file and counts
    // just loaded reach the screen.
    paint_main_menu(h.ctx);
    EXPECT_EQ(centred_on_row(h, 5, "CITY LEAGUE"), "CITY LEAGUE");
    const std::string file_line =
        "File: CITY.ply Players: " + std::to_string(players) + " Teams: " + std::to_string(teams);
    EXPECT_EQ(centred_on_row(h, 17, file_line), file_line);
    EXPECT_EQ(centred_on_row(h, 18, "No Sorting in Effect"), "No Sorting in Effect");
}

// The sizes cover both limits at once, 220 players with 12 teams, and each table empty in turn.
// With 0 players the league still loads without a question because its team file exists. The
// generated names, such as 37Players8Teams, must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Sizes, LoadLeague,
                         ::testing::Values(LoadCase{0, 3}, LoadCase{1, 1}, LoadCase{37, 8}, LoadCase{220, 12},
                                           LoadCase{2, 0}),
                         [](const auto& p) {
                             return std::to_string(p.param.players) + "Players" + std::to_string(p.param.teams) +
                                    "Teams";
                         });

TEST(LoadLeague, TeamFileWithLineFeedsOnlyAndExtraLines) {
    Harness h;
    h.tp.folder.write("LF.ply", records(2));
    // The count line says 2, so reading stops after two names and the third line is ignored. Lines
    // ending in a bare line feed must give the same names as those ending in a carriage return and
    // line feed.
    h.tp.folder.write("LF.tms", team_file("LF LEAGUE", 2, "\n") + "NOT A TEAM\n");
    h.keys("LF\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(h.league.league_name, "LF LEAGUE");
    EXPECT_EQ(h.league.team_count, 2);
    EXPECT_EQ(h.league.teams[2], team_name(2));  // trailing blanks kept
    EXPECT_EQ(h.league.teams[3], "");
}

TEST(LoadLeague, OnlyWholeRecordsAreLoaded) {
    Harness h;
    // The file has 2 * 78 + 14 = 170 bytes. That makes two whole records, and the 14 bytes left
    // over are ignored without a failure.
    h.tp.folder.write("ODD.ply", records(2) + "PARTIAL RECORD");
    h.tp.folder.write("ODD.tms", team_file("ODD", 1));
    h.keys("ODD\r");
    EXPECT_TRUE(h.run(select_league_file));
    EXPECT_EQ(h.league.player_count, 2);
    // Team 3, from 1 + 2 % 8 in records().
    EXPECT_EQ(h.league.players[2], record(2, 3));
    EXPECT_EQ(h.league.players[3], "");
}

// Blanks around the number do not matter and a fraction is dropped, so "2.5" gives 2. Text, an
// empty line and a negative number all give 0, and then no team name is stored.
TEST(LoadLeague, TheCountLineAsANumber) {
    struct Case {
        const char* line;
        int count;
    };
    for (auto [line, count] : std::vector<Case>{
             {" 8 ", 8}, {"8", 8}, {"  12", 12}, {"2.5", 2}, {"abc", 0}, {"", 0}, {"-3", 0}, {" 0 ", 0}}) {
        Harness h;
        // load_team_file finds its file from the base name, so this must be set before the direct
        // call.
        h.league.base_name = "C";
        // The first nine characters of team_file("X", 12) are its name line (3) and count line
        // (6). Cutting them off leaves twelve names, enough for each count in the table.
        h.tp.folder.write("C.tms", "NAME\r\n" + std::string(line) + "\r\n" + team_file("X", 12).substr(9));
        load_team_file(h.ctx);
        EXPECT_EQ(h.league.team_count, count) << '"' << line << '"';
        EXPECT_EQ(h.league.teams[1], count > 0 ? team_name(1) : "") << '"' << line << '"';
        EXPECT_EQ(h.league.league_name, "NAME");
    }
}

TEST(CreateLeague, TheQuestionForANewName) {
    Harness h;
    h.keys("NEWONE\r");
    // Still waiting for Y or N. No sound is made, unlike the refusal of a name whose other files
    // exist.
    EXPECT_FALSE(h.run(select_league_file));
    const std::string question = "Create a new league file called NEWONE.ply? (Y/N)";
    EXPECT_EQ(centred_on_row(h, 8, question), question);
    EXPECT_EQ(h.tp.row_trimmed(1), "");  // the list is gone
    EXPECT_TRUE(h.tp.speaker.sounds.empty());
}

TEST(CreateLeague, YesWritesThePlaceholderAndAsksForAKey) {
    Harness h;
    fill_previous_league(h.league);
    // The lower-case "y" must work as well as "Y". The keys end there, so the run stops at the
    // request for a key.
    h.keys("NEWONE\rxy");  // "x" is no answer
    EXPECT_FALSE(h.run(select_league_file));
    EXPECT_EQ(h.tp.folder.read("NEWONE.ply"), "");
    // The placeholder is a complete team file: a name, a count of 1 and one team that is a single
    // blank. It has to be readable, because it is read straight back, which is how the league name
    // checked below gets into memory.
    EXPECT_EQ(h.tp.folder.read("NEWONE.tms"), "LEAGUE NOT NAMED\r\n 1 \r\n \r\n");
    EXPECT_EQ(centred_on_row(h, 8, "Now it's time to set up your teams."), "Now it's time to set up your teams.");
    EXPECT_EQ(centred_on_row(h, 10, "Strike any key when you're ready."), "Strike any key when you're ready.");
    EXPECT_EQ(h.league.player_count, 0);
    EXPECT_EQ(h.league.league_name, "LEAGUE NOT NAMED");
    EXPECT_EQ(h.league.sort_status, 0);
    EXPECT_TRUE(h.tp.speaker.sounds.empty());
}

TEST(CreateLeague, AfterTheKeyTheTeamFormOpensWithEmptyTeams) {
    Harness h;
    fill_previous_league(h.league);
    // The last blank is the key struck at "Strike any key when you're ready."
    h.keys("NEWONE\ry ");
    EXPECT_FALSE(h.run(select_league_file));  // waiting in the team form
    EXPECT_EQ(h.league.file_name, "NEWONE.ply");
    // Entry 1 is included: the placeholder's single-blank team must end up as an empty string,
    // just like the teams left from the old league.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(h.league.teams[i], "") << i;
    for (int i = 1; i <= 220; ++i) EXPECT_EQ(h.league.players[i], "") << i;
    EXPECT_EQ(h.at(9, 48, 24), "LEAGUE NOT NAMED        ");
    // Rows 5 to 16 hold the twelve team fields, team 1 on row 5, each 21 wide from column 19.
    for (int r = 5; r <= 16; ++r) EXPECT_EQ(h.at(r, 19, 21), std::string(21, ' ')) << r;
}

TEST(CreateLeague, ShowsCreatingOnRowTwelve) {
    // Reading the team file back fails here, so the screen stays as it was
    // just before the team file is read.
    Harness h;
    h.tp.files.fail(FileOp::read_lines, code::device_io_error);
    h.keys("NEWONE\rY");
    EXPECT_EQ(failure_code(h), code::device_io_error);
    EXPECT_EQ(centred_on_row(h, 12, "Creating NEWONE.ply"), "Creating NEWONE.ply");
}

TEST(DeclineLeague, LeavesNoNewFileAndNoLeague) {
    Harness h;
    fill_previous_league(h.league);
    // Menu choice 4, the name, "n" to decline, then choice 1 back at the menu.
    h.keys("4NEWONE\rn1");
    EXPECT_FALSE(h.run_main_loop());
    EXPECT_FALSE(h.tp.folder.exists("NEWONE.ply"));
    EXPECT_FALSE(h.tp.folder.exists("NEWONE.tms"));
    // Declining does not bring the previous league back: by then it has been given up, and the
    // state is that of a program with no file loaded.
    EXPECT_EQ(h.league.file_name, "");
    EXPECT_EQ(h.league.league_name, "NO FILE LOADED");
    EXPECT_EQ(h.league.player_count, 0);
    EXPECT_EQ(h.league.team_count, 0);
    // Choice 1 after the menu: no file is open.
    EXPECT_EQ(centred_on_row(h, 10, "You haven't opened a file yet. Use Menu choice 4"),
              "You haven't opened a file yet. Use Menu choice 4");
    paint_main_menu(h.ctx);
    EXPECT_EQ(centred_on_row(h, 5, "NO FILE LOADED"), "NO FILE LOADED");
    // The two blanks after "File:" are the ones on either side of the empty file name.
    EXPECT_EQ(centred_on_row(h, 17, "File:  Players: 0 Teams: 0"), "File:  Players: 0 Teams: 0");
}

TEST(DeclineLeague, AFileThatWasThereStays) {
    // One record and no team file asks the question; so does an empty file or
    // a stray part of a record. None of them was made by this selection.
    for (const std::string& bytes : {records(1), std::string(), std::string("STRAY")}) {
        Harness h;
        h.tp.folder.write("KEEP.ply", bytes);
        h.keys("KEEP\rN");
        EXPECT_TRUE(h.run(select_league_file));
        EXPECT_EQ(centred_on_row(h, 8, "Create a new league file called KEEP.ply? (Y/N)"),
                  "Create a new league file called KEEP.ply? (Y/N)");
        // The league file is removed on "N" when this selection made it. One that was there before
        // must keep its bytes, even if it is empty.
        EXPECT_EQ(h.tp.folder.read("KEEP.ply"), bytes);
        EXPECT_FALSE(h.tp.folder.exists("KEEP.tms"));
        EXPECT_EQ(h.league.league_name, "NO FILE LOADED");
    }
}

// Another league's game log, results or pitching lines under the new name
// would become the new league's: the name is refused as new-season refuses
// it, nothing is made or removed, and the league loaded stays loaded. An
// empty league file there before stays too.
TEST(CreateLeague, ANameWithAnotherLeaguesFilesIsRefused) {
    const std::vector<std::string> names = league_file_names("NEWONE");
    // Starts past the first files_of_a_new_league names; each name after them must cause the
    // refusal by itself, so each is tried alone.
    for (std::size_t i = files_of_a_new_league; i < names.size(); ++i) {
        for (const bool empty_league_file : {false, true}) {
            SCOPED_TRACE(names[i] + (empty_league_file ? " beside an empty NEWONE.ply" : ""));
            Harness h;
            fill_previous_league(h.league);
            const League before = h.league;
            h.tp.folder.write(names[i], "left over\r\n");
            if (empty_league_file) h.tp.folder.write("NEWONE.ply", "");
            // The blank answers "Strike any key". No Y or N is given, since the refusal comes in
            // place of the question.
            h.keys("NEWONE\r ");
            EXPECT_TRUE(h.run(select_league_file));
            const std::string refusal = names[i] + " already exists: a new league needs a new name. Strike any key.";
            EXPECT_EQ(centred_on_row(h, 25, refusal), refusal);
            EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
            EXPECT_EQ(h.tp.keyboard.remaining(), 0u);  // the key was waited for
            EXPECT_EQ(h.tp.folder.read(names[i]), "left over\r\n");
            // Without an earlier file, none may be left behind by the selection; with one, it must
            // still be there.
            EXPECT_EQ(h.tp.folder.exists("NEWONE.ply"), empty_league_file);
            EXPECT_FALSE(h.tp.folder.exists("NEWONE.tms"));
            EXPECT_EQ(h.league.file_name, before.file_name);
            EXPECT_EQ(h.league.base_name, before.base_name);
            EXPECT_EQ(h.league.players, before.players);
            EXPECT_EQ(h.league.teams, before.teams);
        }
    }
}

// A league file of two records is loaded, not created: its missing team file
// ends the program as before, the other files left alone.
TEST(CreateLeague, ALeagueOfTwoRecordsBesideItsLogIsLoadedNotRefused) {
    // The same leftover log that would refuse a new name is no obstacle here, because two records
    // already make this an existing league.
    Harness h;
    h.tp.folder.write("TWO.ply", records(2));
    h.tp.folder.write("TWO.gms", "left over\r\n");
    h.keys("TWO\r");
    EXPECT_EQ(failure_code(h), code::file_not_found);
    EXPECT_EQ(h.tp.folder.read("TWO.gms"), "left over\r\n");
}

// Creating writes the team file but must not empty a league file that already has a record. That
// record is loaded into the new league, with team 2 from records().
TEST(CreateLeague, OneRecordWithoutTeamFileIsKeptWhenCreated) {
    Harness h;
    h.tp.folder.write("ONE.ply", records(1));
    h.keys("ONE\rY ");
    EXPECT_FALSE(h.run(select_league_file));  // waiting in the team form
    EXPECT_EQ(h.tp.folder.read("ONE.ply"), records(1));
    EXPECT_EQ(h.league.player_count, 1);
    EXPECT_EQ(h.league.players[1], record(1, 2));
}

TEST(CreateLeague, AnUnreadableTeamFileCountsAsNew) {
    Harness h;
    h.tp.folder.write("T.tms", team_file("T", 2));
    // T.tms exists but cannot be opened. The test for it takes that as no team file, so the
    // question appears instead of a failure.
    h.tp.files.fail(FileOp::open_for_reading, code::permission_denied);
    h.keys("T\r");
    EXPECT_FALSE(h.run(select_league_file));
    EXPECT_EQ(centred_on_row(h, 8, "Create a new league file called T.ply? (Y/N)"),
              "Create a new league file called T.ply? (Y/N)");
    EXPECT_EQ(h.ctx.handling, Handling::none);
}

struct BadFiles {
    const char* name;
    std::string league;                // league file bytes
    // No value means that no team file is written, which differs from an empty string: a missing
    // file gives file_not_found and an empty one input_past_end.
    std::optional<std::string> teams;  // team file bytes, if any
    int code;
};

class BadLeagueFiles : public ::testing::TestWithParam<BadFiles> {};

TEST_P(BadLeagueFiles, EndWithTheirFailure) {
    const BadFiles& c = GetParam();
    Harness h;
    fill_previous_league(h.league);
    h.tp.folder.write("BAD.ply", c.league);
    if (c.teams) h.tp.folder.write("BAD.tms", *c.teams);
    h.keys("BAD\r");
    EXPECT_EQ(failure_code(h), c.code);
    EXPECT_EQ(h.ctx.handling, Handling::none);
    // Team 1 marks the old league's record; BAD.ply would have given team 2. So both files have to
    // be read and checked before the players in memory are replaced.
    EXPECT_EQ(h.league.players[1], record(1, 1));  // nothing of the bad league stored
    EXPECT_EQ(h.league.player_count, 220);
    EXPECT_EQ(h.tp.folder.read("BAD.ply"), c.league);
    if (c.teams) {
        EXPECT_EQ(h.tp.folder.read("BAD.tms"), *c.teams);
    }
}

// Forty bytes of the three-team file hold the name (3), the count (5), one whole team line (23)
// and nine characters of the second, so the lines run out before the count of 3 is met. Thirteen
// teams and 221 records are each one past a table's end. A count too big for an integer must give
// the same out-of-range failure as 13, not wrap round to a small number.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLeagueFiles,
    ::testing::Values(BadFiles{"ShortTeamFile", records(2), team_file("L", 3).substr(0, 40), code::input_past_end},
                      BadFiles{"OnlyALeagueName", records(2), "L\r\n", code::input_past_end},
                      BadFiles{"EmptyTeamFile", records(2), "", code::input_past_end},
                      BadFiles{"ThirteenTeams", records(2), team_file("L", 13), code::subscript_out_of_range},
                      BadFiles{"HugeTeamCount", records(2), "L\r\n 99999999999999999999 \r\n",
                               code::subscript_out_of_range},
                      BadFiles{"TooManyRecords", records(221), team_file("L", 2), code::subscript_out_of_range},
                      BadFiles{"NoTeamFileTwoRecords", records(2), std::nullopt, code::file_not_found}),
    [](const auto& p) { return p.param.name; });

// The same missing team file as in the last case above, but reached from the main menu: the
// failure passes through the main loop and becomes a non-zero exit status and a notice.
TEST(BadLeagueFiles, AnUnhandledFailureEndsTheProgram) {
    Harness h;
    h.tp.folder.write("TWO.ply", records(2));
    h.keys("4TWO\r");
    EXPECT_FALSE(h.run_main_loop());
    ASSERT_TRUE(h.ended);
    EXPECT_NE(h.ended->status, 0);
    EXPECT_NE(h.ended->notice[0].find("File not found"), std::string::npos);
}

// A FIFO, or a folder, where one of the files beside the league is: the
// notice names that file, on the screen and on the terminal after the end.
struct NotAFileCase {
    const char* name;
    // The name that is made as something other than a plain file.
    const char* file;
    // True makes a FIFO, false a folder.
    bool fifo;
};

class NotAFileBesideTheLeague : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFileBesideTheLeague, EndsWithANoticeNamingIt) {
    const NotAFileCase& c = GetParam();
    Harness h;
    h.tp.folder.write("EAST.ply", records(2));
    // The team file is left out when it is the one under test, since mkfifo and mkdir fail if the
    // path already exists.
    if (std::string(c.file) != "EAST.tms") h.tp.folder.write("EAST.tms", team_file("EAST", 2));
    const std::string path = h.tp.folder.file(c.file);
    // Opening a FIFO for reading normally waits until someone writes to it, so a game that simply
    // opened one would hang here instead of failing.
    ASSERT_EQ(c.fifo ? ::mkfifo(path.c_str(), 0644) : ::mkdir(path.c_str(), 0755), 0);
    h.keys("4EAST\r");
    EXPECT_FALSE(h.run_main_loop());
    ASSERT_TRUE(h.ended);
    ASSERT_EQ(h.ended->notice.size(), 1u);
    const std::string said = std::string("Dugout has stopped: ") + c.file + ": Path/File access error";
    // rfind with position 0 matches at the start only, so the notice must begin with this text
    // while the step number after it stays free.
    EXPECT_EQ(h.ended->notice[0].rfind(said + " (Failure 75 at step ", 0), 0u) << h.ended->notice[0];
    // Comparing the two positions checks that the notice is the first text on row 10 without
    // fixing its column.
    EXPECT_EQ(h.tp.row_trimmed(10).find(said), h.tp.row_trimmed(10).find_first_not_of(' ')) << h.tp.screen();
}

// The results, pitching and game log files are part of the check although the league and team
// files are sound. For the team file, a FIFO is an error and does not count as a missing file,
// which would have given "File not found".
INSTANTIATE_TEST_SUITE_P(Files, NotAFileBesideTheLeague,
                         ::testing::Values(NotAFileCase{"ResultsFifo", "EAST.res", true},
                                           NotAFileCase{"PitchingFifo", "EAST.pit", true},
                                           NotAFileCase{"GameLogFifo", "EAST.gms", true},
                                           NotAFileCase{"ResultsFolder", "EAST.res", false},
                                           NotAFileCase{"TeamFileFifo", "EAST.tms", true}),
                         [](const auto& p) { return p.param.name; });

struct Fault {
    FileOp op;
    int code;
    // Empty for a fault met while loading. "Y" leads to writing the placeholder team file, "N" to
    // removing the league file just made.
    const char* answer;  // keys after the name
};

TEST(SelectLeague, InjectedFailuresPropagateWithTheirCode) {
    const std::vector<Fault> faults = {
        {FileOp::create_if_missing, code::disk_full, ""},     {FileOp::create_if_missing, code::permission_denied, ""},
        {FileOp::create_if_missing, code::bad_file_name, ""}, {FileOp::create_if_missing, code::too_many_files, ""},
        {FileOp::length, code::device_io_error, ""},          {FileOp::length, code::path_file_access_error, ""},
        {FileOp::read_lines, code::device_io_error, ""},      {FileOp::read_records, code::disk_media_error, ""},
        {FileOp::read_records, code::path_not_found, ""},     {FileOp::replace_text_file, code::disk_full, "Y"},
        {FileOp::remove, code::permission_denied, "N"},
    };
    for (const Fault& f : faults) {
        // An answer is asked for a new league only; the other faults meet an existing one.
        const bool existing = f.answer[0] == '\0';
        Harness h;
        if (existing) {
            h.tp.folder.write("F.ply", records(3));
            h.tp.folder.write("F.tms", team_file("F", 2));
        }
        h.tp.files.fail(f.op, f.code);
        h.keys(std::string("F\r") + f.answer);
        EXPECT_EQ(failure_code(h), f.code) << static_cast<int>(f.op) << " " << f.code;
    }
}

TEST(TeamFile, WrittenExactlyAndReadBack) {
    Harness h;
    h.league.base_name = "CITY";
    h.league.league_name = "CITY LEAGUE";
    h.league.team_count = 2;
    h.league.teams[1] = team_name(1);
    h.league.teams[2] = team_name(2);
    // The count decides how many names are written, not whether an entry is filled.
    h.league.teams[3] = team_name(3);  // after the count: not written
    // The old file is longer, with twelve teams, so any part of it that was not replaced would
    // show in the comparison.
    h.tp.folder.write("CITY.tms", team_file("OLD", 12));
    write_team_file(h.ctx);
    EXPECT_EQ(h.tp.folder.read("CITY.tms"), "CITY LEAGUE\r\n 2 \r\n" + team_name(1) + "\r\n" + team_name(2) + "\r\n");
    // No temporary file may remain once the new one has taken its place.
    EXPECT_FALSE(h.tp.folder.exists("CITY.tms.tmp"));

    // A second, empty league on the same files: what it holds afterwards must have come from the
    // disk and not from h.league.
    League loaded;
    loaded.base_name = "CITY";
    Ctx ctx{loaded, h.tp.io};
    load_team_file(ctx);
    EXPECT_EQ(loaded.league_name, "CITY LEAGUE");
    EXPECT_EQ(loaded.team_count, 2);
    EXPECT_EQ(loaded.teams[2], team_name(2));
    EXPECT_EQ(loaded.teams[3], "");

    // With no teams the file still has its name and count lines. Twelve, tried next, is the other
    // end of the range.
    h.league.team_count = 0;
    write_team_file(h.ctx);
    EXPECT_EQ(h.tp.folder.read("CITY.tms"), "CITY LEAGUE\r\n 0 \r\n");
    h.league.team_count = 12;
    for (int i = 1; i <= 12; ++i) h.league.teams[i] = team_name(i);
    write_team_file(h.ctx);
    EXPECT_EQ(h.tp.folder.read("CITY.tms"), team_file("CITY LEAGUE", 12));
}

TEST(TeamFile, AFailedWriteLeavesTheOldFile) {
    Harness h;
    h.league.base_name = "CITY";
    h.league.league_name = "CITY LEAGUE";
    // One more than the table holds. The write must fail before it touches the file on disk.
    h.league.team_count = 13;
    const std::string old = team_file("OLD", 3);
    h.tp.folder.write("CITY.tms", old);
    EXPECT_THROW(write_team_file(h.ctx), Failure);
    // A valid count, so the second failure comes from replacing the file and not from the check of
    // the count.
    h.league.team_count = 1;
    h.tp.files.fail(FileOp::replace_text_file, code::disk_full);
    try {
        write_team_file(h.ctx);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::disk_full);
    }
    // Compared after both failed writes: the old file must be unchanged byte for byte.
    EXPECT_EQ(h.tp.folder.read("CITY.tms"), old);
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

// A league file of more than 220 records is refused from its length: its
// records are never read, however long it is.
TEST(LoadLeague, MoreThan220RecordsAreRefusedBeforeReading) {
    Harness h;
    // 221 * 78 = 17238 bytes, one record over the limit. The team file beside it is valid, so the
    // failure can come only from the size of the league file.
    h.tp.folder.write("BIG.ply", std::string(221 * 78, 'x'));
    h.tp.folder.write("BIG.tms", "BIG\r\n 1 \r\n" + std::string(21, 'T') + "\r\n");
    h.keys("BIG\r");
    EXPECT_EQ(failure_code(h), code::subscript_out_of_range);
    // The code alone would be the same if the records were read first and then refused, so the
    // list of file calls is searched for a read.
    for (const FileCall& call : h.tp.files.calls) EXPECT_NE(call.op, FileOp::read_records);
}

}  // namespace
}  // namespace dugout::testing
