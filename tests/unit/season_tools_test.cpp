// The season tools: a new season from an old one, and players imported from
// a CSV file, each record as ADD A PLAYER writes it, all or nothing.
#include "cli/season_tools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <streambuf>

#include "cli/export_command.h"
#include "cli/import_rows.h"
#include "export_fixture.h"
#include "league/league_files.h"
#include "league/player_record.h"
#include "tests/support/harness.h"
#include "tools/sample_league.h"

namespace dugout::testing {
namespace {

using Stored = std::pair<std::optional<std::string>, std::optional<std::string>>;

// Takes both league files in one value, so a single comparison before and after a run catches a
// file that was changed, made or removed. A missing file gives an empty half, and two missing
// files compare equal.
Stored stored(const TempFolder& folder, const std::string& base) {
    return {folder.read(base + ".ply"), folder.read(base + ".tms")};
}

// The league file after ADD A PLAYER was given each player in turn, typed as
// a user types them: last name, initial, team number as two digits.
struct Typed {
    // An empty initial stands for a player without one, for whom Enter is pressed in that field.
    std::string last_name, initial, team;
};

// Builds the expected league file by driving the program itself through its keys, so the tools are
// held to what the entry form writes and not to a copy of the record layout kept here. The players
// given are in the league beforehand, and the typed ones follow them in order.
std::string added_by_hand(const std::string& base, const std::vector<std::string>& teams,
                          const std::vector<PlayerRecord>& players, const std::vector<Typed>& typed) {
    Harness h;
    write_league(h.tp.folder, base, "EASTSIDE", teams, players);
    // Menu choice 4 opens a league by its file name, which must be done before choice 1 can add a
    // player to it.
    h.keys("4" + base + "\r");
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const Typed& t = typed[i];
        // The first player is reached from the menu with 1. For the later ones, y accepts the
        // offer of another player, which the n after the loop declines.
        h.keys(i == 0 ? "1" : "y");
        // A last name of 14 characters fills its field, and the form moves on without Enter. An
        // Enter sent all the same would land in the next field: SMITH needs one, ABCDEFGHIJKLMN
        // must not have one.
        h.keys(t.last_name + (t.last_name.size() < 14 ? "\r" : ""));
        // The initial is a field of one character, so a typed letter completes it and an empty one
        // needs Enter.
        h.keys(t.initial.empty() ? "\r" : t.initial);
        // Two digits fill the team field, so no Enter follows. This is why the team must be given
        // as 02 and not as 2.
        h.keys(t.team);
        // Esc leaves the record before any total is typed, and the y that follows confirms it.
        h.key(key::esc);
        h.keys("y");
    }
    h.keys("n");
    h.run_program();
    // write_league made this file above, even for a league without players, so there is something
    // to read.
    return *h.tp.folder.read(base + ".ply");
}

// The new league is checked in two ways: loaded by the program to compare names and teams with the
// old one, and byte for byte against the same forty players typed into the entry form.
TEST(NewSeason, OldLeaguesNameTeamsAndPlayersEveryTotalZeroOldUntouched) {
    TempFolder folder;
    {
        // The sample league is written by the program into this harness's own folder, then copied
        // out, because the folder goes away with the harness at the end of the block.
        Harness writer;
        write_sample_league(writer.ctx);
        for (const char* ext : {".ply", ".tms"})
            folder.write(std::string("SAMPLE") + ext, *writer.tp.folder.read(std::string("SAMPLE") + ext));
    }
    // Taken before the tool runs, this snapshot serves both to show that the old league is
    // untouched and as the source of the expected names.
    const Stored old = stored(folder, "SAMPLE");
    const ToolRun run = run_tool(run_new_season, folder, {"SAMPLE", "NEXT"});
    // Fatal on failure, since the code below reads the NEXT files without testing that they exist.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "NEXT.ply\nNEXT.tms\n");
    EXPECT_EQ(stored(folder, "SAMPLE"), old);
    EXPECT_EQ(folder.read("NEXT.tms"), old.second);  // written by the program: the same lines

    // Loaded by the program, with the names, initials and teams of the old
    // league in its order, and every record as ADD A PLAYER writes it.
    Harness h;
    // The harness has a temporary folder apart from the tool's, so the files must be copied over
    // before the program can load them.
    for (const char* base : {"SAMPLE", "NEXT"})
        for (const char* ext : {".ply", ".tms"})
            h.tp.folder.write(std::string(base) + ext, *folder.read(std::string(base) + ext));
    h.keys("4NEXT\r");
    h.run_program();
    // Fatal too, because the loop below relies on there being forty players in the league.
    ASSERT_EQ(h.league.player_count, 40);
    EXPECT_EQ(h.league.team_count, 8);
    EXPECT_EQ(h.league.league_name, "SAMPLE LEAGUE");
    const std::string& old_records = *old.first;
    std::vector<Typed> typed;
    for (int i = 1; i <= 40; ++i) {
        // A record is 78 bytes with nothing between records, while players are counted from 1.
        // Player 3, for example, starts at byte 2 * 78 = 156.
        const std::string r = old_records.substr(static_cast<std::size_t>(i - 1) * 78, 78);
        // The first 20 characters cover the last name at 0 to 13, the initial at 15 and the team
        // at 17 and 18. What comes after them is expected to differ, as the totals start again.
        EXPECT_EQ(h.league.players[i].substr(0, 20), r.substr(0, 20)) << i;
        // The name is padded with blanks to 14 characters and has to be typed without them. For
        // SMITH the last non-blank is at 4, so the text is erased from 5 on.
        typed.push_back(
            {r.substr(0, 14).erase(r.substr(0, 14).find_last_not_of(' ') + 1), r.substr(15, 1), r.substr(17, 2)});
    }
    // The typing starts from a league with no players, so all forty records, their order and their
    // zero totals have to match.
    EXPECT_EQ(folder.read("NEXT.ply"),
              added_by_hand("NEXT",
                            {"RIVERSIDE RAMS", "NORTH END OWLS", "HARBOR HAWKS", "MILL CREEK MULES", "OAK PARK ACORNS",
                             "EASTSIDE EAGLES", "VALLEY VIPERS", "LAKESHORE LOONS"},
                            {}, typed));
}

// Status 1 stands for a request that the files in the folder rule out, and status 2 for arguments
// that are wrong in themselves. In both cases the files of both leagues must stay as they were.
TEST(NewSeason, ANewLeagueThatExistsOrAnOldOneMissingIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> present;  // files there before, besides EAST's
        int status;
        const char* err;
    };
    // Naming the old league as the new one gets the same answer as any other name in use, since
    // EAST.ply is there already.
    const Case cases[] = {
        {"LeagueFileExists",
         {"EAST", "WEST"},
         {"WEST.ply"},
         1,
         "dugout: WEST.ply already exists: a new league needs a new name\n"},
        {"TeamFileExists",
         {"EAST", "WEST"},
         {"WEST.tms"},
         1,
         "dugout: WEST.tms already exists: a new league needs a new name\n"},
        {"GameLogExists",
         {"EAST", "WEST"},
         {"WEST.gms"},
         1,
         "dugout: WEST.gms already exists: a new league needs a new name\n"},
        {"Itself", {"EAST", "EAST"}, {}, 1, "dugout: EAST.ply already exists: a new league needs a new name\n"},
        {"NoOldLeague", {"NORTH", "WEST"}, {}, 1, "dugout: NORTH.ply: File not found\n"},
        {"NameTooLong",
         {"EAST", "WESTERNMOST"},
         {},
         2,
         "dugout: WESTERNMOST: a league name has at most 8 characters and no dot\n"},
        {"NameWithADot",
         {"EAST", "WEST.ply"},
         {},
         2,
         "dugout: WEST.ply: a league name has at most 8 characters and no dot\n"},
        {"OneName", {"EAST"}, {}, 2, "usage: dugout new-season OLD NEW\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {4, 1}, 1)});
        for (const std::string& name : c.present) folder.write(name, "there before");
        // The snapshots come after the planted files, so a leftover must keep its contents. Where
        // nothing was planted for WEST, its snapshot is two missing files, and the later
        // comparison shows that none was made.
        const Stored east = stored(folder, "EAST"), west = stored(folder, "WEST");
        const ToolRun run = run_tool(run_new_season, folder, c.args);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(stored(folder, "EAST"), east) << c.name;
        EXPECT_EQ(stored(folder, "WEST"), west) << c.name;
        // WESTERNM is WESTERNMOST cut to eight characters. A file of that name would show that the
        // name had been shortened instead of refused.
        EXPECT_FALSE(folder.exists("WESTERNM.ply")) << c.name;
    }
}

// A name longer than 8 characters names no league: cut to its first eight it
// would name another one, which the tool would then read or change.
// Whatever files a league keeps, a leftover of any one under the new name
// would be taken over by the new league (last season's log rows, say).
TEST(NewSeason, ALeftoverOfAnyFileOfTheNewLeagueIsRefused) {
    // The names come from the program's own list, so a kind of file added to that list is tested
    // here without a change.
    for (const std::string& name : league_file_names("WEST")) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {4, 1}, 1)});
        folder.write(name, "there before");
        const ToolRun run = run_tool(run_new_season, folder, {"EAST", "WEST"});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, "dugout: " + name + " already exists: a new league needs a new name\n");
        EXPECT_EQ(run.out, "") << name;
        // The planted file must keep its text and the others must still be missing. This fails if
        // the tool makes some files first and meets the leftover afterwards.
        for (const std::string& other : league_file_names("WEST"))
            EXPECT_EQ(folder.read(other), other == name ? std::optional<std::string>("there before") : std::nullopt)
                << name << " " << other;
    }
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    ::mkdir(folder.file("WEST.gms").c_str(), 0755);
    // WEST.gms is a directory here, not a file. The message then gives the access error in place
    // of "already exists", but the name is refused all the same and before WEST.ply is made.
    const ToolRun run = run_tool(run_new_season, folder, {"EAST", "WEST"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "dugout: WEST.gms: Path/File access error: a new league needs a new name\n");
    EXPECT_FALSE(folder.exists("WEST.ply"));
}

// A standard output that takes nothing, as /dev/full: what is written waits
// in a buffer, as the C library's does, and the flush fails.
struct FullDisk : std::streambuf {
    char buffer[4096];
    // The put area lets up to 4096 characters be written without an error. A tool that looks at
    // its stream after writing but before flushing would therefore see nothing wrong.
    FullDisk() { setp(buffer, buffer + sizeof buffer); }
    // Called when the buffer is full. The end-of-file result makes the stream go bad, and errno
    // supplies the reason that the tools print.
    int overflow(int) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Called by a flush. Returning -1 is how a stream buffer reports failure, and the ostream then
    // sets its bad bit.
    int sync() override {
        errno = ENOSPC;
        return -1;
    }
};

// The work is done (the new league made, the players added), but a tool whose
// report of it cannot be written fails and says so, as export does.
TEST(SeasonTools, AnOutputThatCannotBeWrittenIsAFailure) {
    struct Case {
        Tool tool;
        std::vector<std::string> args;
        const char* err;
    };
    // The three tools word their messages differently, each naming what could not be reported, but
    // they share the reason, which is the system's text for ENOSPC.
    const Case cases[] = {
        {run_new_season,
         {"EAST", "WEST"},
         "dugout: new-season: the names of the files made could not be written out: No space left on device\n"},
        {run_import,
         {"EAST", "one.csv"},
         "dugout: import: the count of players added could not be written out: No space left on device\n"},
        {run_export_command,
         {"EAST", "--format=csv"},
         "dugout: export: the list of files could not be written out: No space left on device\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {4, 1}, 1)});
        folder.write("one.csv", "SMITH,J,1\r\n");
        FixedClock clock;
        // Declared before the stream that points to it, so the buffer outlives the stream.
        FullDisk full;
        std::ostream out(&full);
        std::ostringstream err;
        // The tool is called directly, not through run_tool, so that it can be handed the failing
        // stream. Its error stream is an ordinary string and still takes the message.
        EXPECT_EQ(c.tool(c.args, ToolIo{folder.path(), clock, out, err}), 1) << c.err;
        EXPECT_EQ(err.str(), c.err);
    }
}

// SAMPLEXX2025 cut to eight characters is SAMPLEXX, a league that exists in this folder. A tool
// that shortened the name would therefore find a league and work on the wrong one, which the
// checks below would show.
TEST(LeagueArgument, ANameLongerThanEightCharactersIsRefusedNotCut) {
    struct Case {
        const char* name;
        Tool tool;
        std::vector<std::string> args;
        // Zero suits the cases that begin with the league. ExportCsv puts its option first, so its
        // league is argument 1, and the expected message is built from that argument.
        std::size_t name_at = 0;  // the argument that names the league
    };
    const Case cases[] = {
        {"Import", run_import, {"SAMPLEXX2025", "one.csv"}},
        {"ImportWithExtension", run_import, {"SAMPLEXX2025.ply", "one.csv"}},
        {"Export", run_export_command, {"SAMPLEXX2025"}},
        {"ExportCsv", run_export_command, {"--format=csv", "SAMPLEXX2025.ply"}, 1},
        {"NewSeasonOld", run_new_season, {"SAMPLEXX2025", "NEXT"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "SAMPLEXX", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {4, 1}, 1)});
        folder.write("one.csv", "SMITH,J,1\r\n");
        const Stored before = stored(folder, "SAMPLEXX");
        const ToolRun run = run_tool(c.tool, folder, c.args);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.err, "dugout: " + c.args[c.name_at] + ": a league name has at most 8 characters\n") << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(stored(folder, "SAMPLEXX"), before) << c.name;
        // A file of one of these names would show that a tool had gone ahead, either with the
        // shortened name or with the new league NEXT.
        for (const char* made : {"SAMPLEXX-players.csv", "SAMPLEXX.html", "NEXT.ply", "NEXT.tms"})
            EXPECT_FALSE(folder.exists(made)) << c.name << " " << made;
    }
    // Eight characters, with the league file's extension or blanks after them, still name it.
    for (const char* name : {"SAMPLEXX", "SAMPLEXX.ply", "SAMPLEXX  "}) {
        TempFolder folder;
        write_league(folder, "SAMPLEXX", "EASTSIDE", {"TIGERS"}, {});
        folder.write("one.csv", "SMITH,J,1\r\n");
        const ToolRun run = run_tool(run_import, folder, {name, "one.csv"});
        EXPECT_EQ(run.status, 0) << name << run.err;
        // The league had no players, so the imported one is the whole file and has number 1. This
        // shows that the name led to the league's own file and not to another.
        EXPECT_EQ(folder.read("SAMPLEXX.ply"), new_player_record("SMITH", "J", "01", 1)) << name;
    }
}

// One file mixes the forms a list may come in, and the outcome is compared with the same players
// typed by hand.
TEST(Import, RowsBecomeRecordsAsAddAPlayerWritesThem) {
    TempFolder folder;
    const std::vector<PlayerRecord> players = {player("ADAMS", "A", "01", {4, 1, 0, 1}, 1)};
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS", "LIONS", "BEARS"}, players);
    // The rows cover a UTF-8 byte order mark, a heading in mixed case, both kinds of line ending,
    // an empty line, a quoted name, blanks around fields and a team with or without its leading
    // zero. The last name has exactly 14 characters, the longest allowed.
    folder.write("new.csv",
                 "\xEF\xBB\xBFLast_Name,Initial,Team\r\n"
                 "smith,j,2\r\n"
                 "\r\n"
                 "\"O'Neil\", ,3\n"
                 "  muller , b , 01\r\n"
                 "abcdefghijklmn,Z,1\r\n");
    const ToolRun run = run_tool(run_import, folder, {"EAST", "new.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The heading and the empty line do not count: four rows are added to the one player there
    // before, which makes five.
    EXPECT_EQ(run.out, "Added 4 players to EAST.ply: it holds 5 now.\n");
    // The expected players are typed in capitals and with two-digit teams, so smith,j,2 has to
    // become SMITH, J, 02. An initial of one blank counts as none, hence the empty one for O'NEIL.
    EXPECT_EQ(folder.read("EAST.ply"),
              added_by_hand(
                  "EAST", {"TIGERS", "LIONS", "BEARS"}, players,
                  {{"SMITH", "J", "02"}, {"O'NEIL", "", "03"}, {"MULLER", "B", "01"}, {"ABCDEFGHIJKLMN", "Z", "01"}}));
    EXPECT_EQ(folder.read("EAST.tms"), team_file_text("EASTSIDE", {"TIGERS", "LIONS", "BEARS"}));
}

// This test works on plan_import alone, which takes a league in memory and the lines of the file
// and gives back either records or problems, without touching a file.
TEST(Import, AnExportedPlayersFileImportsByItsFirstThreeColumns) {
    League league;
    load_league(league, "EASTSIDE", {"TIGERS", "LIONS"}, {});
    const ImportPlan plan = plan_import(
        league, {"last_name,initial,team,team_name,AB", "SMITH,J,2,LIONS,17", "JONES,,1,TIGERS,0", "KING,K,1"});
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].line, 4);
    EXPECT_EQ(plan.problems[0].text, "3 fields where 5 are expected (last_name,initial,team)");
    const ImportPlan good = plan_import(league, {"last_name,initial,team,team_name,AB", "SMITH,J,2,LIONS,17"});
    // The team name and the 17 under AB are dropped: the record equals that of a new player with
    // the same name, initial and team.
    EXPECT_EQ(good.records, std::vector<PlayerRecord>{new_player_record("SMITH", "J", "02", 1)});
}

// The cases go through the field count, the three fields in turn, characters the entry form
// refuses, quoting and the beginnings of formulas. Each must give its own message and leave the
// league alone.
TEST(Import, ABadRowIsReportedWithItsLineAndNothingIsStored) {
    struct Case {
        // A string and not a plain pointer, because one row holds a zero byte. That row is built
        // with its length of 8, as the text would otherwise end at the zero.
        std::string row;
        std::string problem;
    };
    // The league has three teams, so 1 to 3 are valid. A team may have one or two digits: 02 is
    // accepted elsewhere, but 002 is refused although its value is in range. Names are quoted in
    // the messages after blanks and CSV quotes have been taken off.
    const Case cases[] = {
        {"SMITH,J", "line 3: 2 fields where 3 are expected (last_name,initial,team)"},
        {"SMITH,J,2,X", "line 3: 4 fields where 3 are expected (last_name,initial,team)"},
        {",J,2", "line 3: no last name"},
        {"ABCDEFGHIJKLMNO,J,2", "line 3: the last name \"ABCDEFGHIJKLMNO\" is longer than 14 characters"},
        {"SMITH,JK,2", "line 3: the initial \"JK\" is longer than 1 character"},
        {"SMITH,J,", "line 3: no team number"},
        {"SMITH,J,4", "line 3: team \"4\" is not a team of the league (1 to 3)"},
        {"SMITH,J,0", "line 3: team \"0\" is not a team of the league (1 to 3)"},
        {"SMITH,J,2.0", "line 3: team \"2.0\" is not a team of the league (1 to 3)"},
        {"SMITH,J,-1", "line 3: team \"-1\" is not a team of the league (1 to 3)"},
        {"SMITH,J,002", "line 3: team \"002\" is not a team of the league (1 to 3)"},
        // The entry form takes printable ASCII only, so the same goes for an import.
        {"M\xC3\x9CLLER,J,2",
         "line 3: the last name \"M\xC3\x9CLLER\" holds \"\xC3\x9C\", which ADD A PLAYER does not take"},
        {"SN\xE2\x98\x83W,J,2",
         "line 3: the last name \"SN\xE2\x98\x83W\" holds \"\xE2\x98\x83\", which ADD A PLAYER does not take"},
        {"SMITH,\xC3\xA9,2", "line 3: the initial \"\xC3\xA9\" holds \"\xC3\xA9\", which ADD A PLAYER does not take"},
        {"SMI\xFFTH,J,2", "line 3: the last name is not UTF-8 text"},
        // A control byte is quoted written out, so the message cannot act on the terminal.
        {"SMI\x01TH,J,2",
         "line 3: the last name \"SMI\\x01TH\" holds a control character, which ADD A PLAYER does not take"},
        {"\x1b]0;owned\x07\x1b[2J,J,2",
         "line 3: the last name \"\\x1b]0;owned\\x07\\x1b[2J\" holds a control character, which ADD A PLAYER does "
         "not take"},
        {"SMITH,J,\x1b[2J", "line 3: team \"\\x1b[2J\" is not a team of the league (1 to 3)"},
        {"SMITH,\x07,2", "line 3: the initial \"\\x07\" holds a control character, which ADD A PLAYER does not take"},
        {std::string("NUL\0,J,2", 8),
         "line 3: the last name \"NUL\\x00\" holds a control character, which ADD A PLAYER does not take"},
        {"\"SMITH,J,2", "line 3: a quoted field is not closed on its line"},
        // What a spreadsheet would run from an exported file is not taken.
        {"\"=HYPERLINK(\"\"X\"\")\",J,2",
         "line 3: the last name \"=HYPERLINK(\"X\")\" begins with \"=\", which a spreadsheet takes as the start of a "
         "formula"},
        {"+CMD,J,2",
         "line 3: the last name \"+CMD\" begins with \"+\", which a spreadsheet takes as the start of a formula"},
        {"-SMITH,J,2",
         "line 3: the last name \"-SMITH\" begins with \"-\", which a spreadsheet takes as the start of a formula"},
        {"  @SUM,J,2",
         "line 3: the last name \"@SUM\" begins with \"@\", which a spreadsheet takes as the start of a formula"},
        {"SMITH,=,2",
         "line 3: the initial \"=\" begins with \"=\", which a spreadsheet takes as the start of a formula"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS", "LIONS", "BEARS"}, {player("ADAMS", "A", "01", {}, 1)});
        folder.write("new.csv", std::string("JONES,A,1\r\nKING,B,2\r\n") + c.row + "\r\nLEE,C,3\r\n");
        const Stored before = stored(folder, "EAST");
        const ToolRun run = run_tool(run_import, folder, {"EAST", "new.csv"});
        EXPECT_EQ(run.status, 1) << c.row;
        EXPECT_EQ(run.out, "") << c.row;
        EXPECT_EQ(stored(folder, "EAST"), before) << c.row;
        // The whole error text is compared, so the good rows must cause no message of their own.
        EXPECT_EQ(run.err, std::string("dugout: new.csv ") + c.problem + "\ndugout: nothing was imported\n") << c.row;
    }
}

// A player the league has, or an earlier row, again: a bad row, unless asked
// for. The same player is the same last name, initial and team number.
TEST(Import, APlayerTheLeagueOrTheFileHoldsAlreadyIsABadRow) {
    // BAKER's team is held as " 2" while the file says 2. The two must be matched by number, not
    // by their characters.
    const std::vector<PlayerRecord> players = {player("ADAMS", "A", "01", {4, 1}, 1), player("BAKER", "", " 2", {}, 2)};
    // The rows are compared in the form they would be stored in, so small letters, surrounding
    // blanks and a leading zero make no difference, while another initial, a missing one or
    // another team makes a different player.
    const std::string csv =
        "adams,a,1\r\n"       // the league's ADAMS
        "SMITH,J,2\r\n"       //
        " smith , j ,02\r\n"  // line 2's player
        "SMITH,J,3\r\n"       // another team
        "SMITH,,2\r\n"        // no initial: another player
        "ADAMS,B,1\r\n"       // another initial
        "BAKER,,2\r\n"        // the league's BAKER, whose team was typed " 2"
        "SMITHSON,J,2\r\n";
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS", "LIONS", "BEARS"}, players);
    folder.write("new.csv", csv);
    const Stored before = stored(folder, "EAST");
    const ToolRun refused = run_tool(run_import, folder, {"EAST", "new.csv"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "dugout: new.csv line 1: A ADAMS of team 1 is already in the league\n"
              "dugout: new.csv line 3: J SMITH of team 2 is on line 2 already\n"
              "dugout: new.csv line 7: BAKER of team 2 is already in the league\n"
              "dugout: nothing was imported\n"
              "dugout: --allow-duplicates adds a player the league or the file holds already\n");
    EXPECT_EQ(stored(folder, "EAST"), before);

    // Asked for, before the names or after them: every row is a new player.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"EAST", "new.csv", "--allow-duplicates"},
                                                 std::vector<std::string>{"--allow-duplicates", "EAST", "new.csv"}}) {
        TempFolder allowed;
        write_league(allowed, "EAST", "EASTSIDE", {"TIGERS", "LIONS", "BEARS"}, players);
        allowed.write("new.csv", csv);
        const ToolRun run = run_tool(run_import, allowed, args);
        EXPECT_EQ(run.status, 0) << run.err;
        // All eight rows are added to the two players of the league, which makes ten.
        EXPECT_EQ(run.out, "Added 8 players to EAST.ply: it holds 10 now.\n");
        // Two players were there before, so the first row becomes the third record, at byte 2 * 78
        // = 156, with number 3.
        EXPECT_EQ(allowed.read("EAST.ply")->substr(2 * 78, 78), new_player_record("ADAMS", "A", "01", 3));
        EXPECT_EQ(allowed.read("EAST.ply")->substr(4 * 78, 78), new_player_record("SMITH", "J", "02", 5));
    }
}

// Planning goes on past a bad row, so that a user can correct the whole file at once.
TEST(Import, EveryBadRowIsReported) {
    League league;
    load_league(league, "EASTSIDE", {"TIGERS"}, {});
    const ImportPlan plan = plan_import(league, {"A,B,1", "C,D,9", "E,F,1", ",G,1", "H,I,1"});
    // Three of the rows are good, but one problem is enough for the plan to hold no records, so a
    // caller cannot store a part of the file by mistake.
    EXPECT_TRUE(plan.records.empty());
    ASSERT_EQ(plan.problems.size(), 2u);
    EXPECT_EQ(plan.problems[0].line, 2);
    EXPECT_EQ(plan.problems[1].line, 4);
}

// Tries both sides of the limit: 219 players and one more make 220, which fits, and two more would
// make 221.
TEST(Import, NoMoreThanTwoHundredTwentyPlayers) {
    for (const int rows : {1, 2}) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, numbered_players(219, "01"));
        std::string csv;
        // The names differ, NEW0 and NEW1, so the rule against duplicates cannot be what refuses
        // the second file.
        for (int i = 0; i < rows; ++i) csv += "NEW" + std::to_string(i) + ",A,1\n";
        folder.write("new.csv", csv);
        const Stored before = stored(folder, "EAST");
        const ToolRun run = run_tool(run_import, folder, {"EAST", "new.csv"});
        if (rows == 1) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(folder.read("EAST.ply")->size(), 220u * 78);
            // The checks below are for the refusal, which applies to the file with two rows.
            continue;
        }
        EXPECT_EQ(run.status, 1);
        // No single row is at fault here, so the message has no line number and gives the counts
        // and the room left instead.
        EXPECT_EQ(run.err,
                  "dugout: new.csv: 2 players to add, but the league holds 219 of at most 220: room for 1\n"
                  "dugout: nothing was imported\n");
        EXPECT_EQ(stored(folder, "EAST"), before);
    }
}

// The lock is taken through a second file object on the same folder, which plays the part of a
// running program with the league loaded.
TEST(Import, RefusedWhileADugoutHasTheLeagueLoaded) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    folder.write("new.csv", "SMITH,J,1\n");
    PosixFiles dugout(folder.path());
    // Fatal on failure: without the lock, the import would rightly succeed and the test would say
    // nothing.
    ASSERT_TRUE(dugout.lock_league("EAST.ply", 299));
    const ToolRun run = run_tool(run_import, folder, {"EAST", "new.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "dugout: League file EAST.ply is in use by another Dugout.\n");
    EXPECT_EQ(folder.read("EAST.ply"), "");
    dugout.unlock_league();
    // The same import goes through once the lock is released, which shows that the lock alone had
    // stopped it.
    EXPECT_EQ(run_tool(run_import, folder, {"EAST", "new.csv"}).status, 0);
    EXPECT_EQ(folder.read("EAST.ply"), new_player_record("SMITH", "J", "01", 1));
}

TEST(Import, MissingFilesAndArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // A missing file gives status 1 and names the file, while a wrong set of arguments gives
    // status 2 and the usage line. The option does not count as a name, so --allow-duplicates with
    // EAST is still one name short, and giving it twice is refused.
    const Case cases[] = {
        {{"EAST", "none.csv"}, 1, "dugout: none.csv: File not found\n"},
        {{"NORTH", "new.csv"}, 1, "dugout: NORTH.ply: File not found\n"},
        {{"EAST"}, 2, "usage: dugout import NAME FILE.csv [--allow-duplicates]\n"},
        {{"EAST", "new.csv", "more.csv"}, 2, "usage: dugout import NAME FILE.csv [--allow-duplicates]\n"},
        {{"EAST", "new.csv", "--allow-duplicates", "--allow-duplicates"},
         2,
         "usage: dugout import NAME FILE.csv [--allow-duplicates]\n"},
        {{"--allow-duplicates", "EAST"}, 2, "usage: dugout import NAME FILE.csv [--allow-duplicates]\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
        folder.write("new.csv", "SMITH,J,1\n");
        const ToolRun run = run_tool(run_import, folder, c.args);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(folder.read("EAST.ply"), "");
    }
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {});
    // One byte over the limit, and nothing but line ends. With no bad row in the file, the refusal
    // can come from its size alone.
    folder.write("big.csv", std::string(import_size_limit + 1, '\n'));
    EXPECT_EQ(run_tool(run_import, folder, {"EAST", folder.file("big.csv")}).err,
              "dugout: " + folder.file("big.csv") + ": too large for a list of at most 220 players\n");
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

TEST(NewSeason, TheOldLeaguesSettingsComeAlong) {
    TempFolder folder;
    write_league(folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("ADAMS", "A", "01", {}, 1)});
    // Only some settings are given here, along with a comment line, to see both what is carried
    // over and what is filled in.
    folder.write("EAST.set", "# ours\r\npct = ignore\r\ndivision_count = 2\r\n");
    const ToolRun run = run_tool(run_new_season, folder, {"EAST", "WEST"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "WEST.ply\nWEST.tms\nWEST.set\n");
    // A missing file gives empty text, so the checks below fail with a message and do not read an
    // absent value.
    const std::string text = folder.read("WEST.set").value_or("");
    // The first 35 characters are 8 for the comment line, 14 for the pct line and 13 of the next
    // one. The user's comment and the order of the lines must survive, and the comparison stops
    // before the value of division_count.
    EXPECT_EQ(text.substr(0, 35), "# ours\r\npct = ignore\r\ndivision_coun");
    // The old file does not mention innings_per_game, so finding it here shows that the new file
    // also writes out a setting the old one left unsaid.
    EXPECT_NE(text.find("innings_per_game = 9\r\n"), std::string::npos) << text;
    // Without a settings file the new league has none either.
    write_league(folder, "NORTH", "NORTHSIDE", {"LIONS"}, {player("BAKER", "B", "01", {}, 1)});
    // EAST.set and WEST.set are still in this folder, so the run also shows that another league's
    // settings are not picked up.
    const ToolRun plain = run_tool(run_new_season, folder, {"NORTH", "SOUTH"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "SOUTH.ply\nSOUTH.tms\n");
    EXPECT_FALSE(folder.exists("SOUTH.set"));
}

}  // namespace
}  // namespace dugout::testing
