// Two Dugouts on one league: the second is told the league is in use and does
// not load it, so the two never write the same record numbers. And a league
// file that another program replaces or cuts short while it is loaded takes
// no record: the program ends saying what happened, nothing stored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "common/numbers.h"
#include "league/player_record.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// Passed as the step to each direct lock, write and append call below. A Failure has to carry the
// same number back in its step field.
constexpr int step_no = 299;
const std::string in_use = "League file EAST.ply is in use by another Dugout. Strike any key.";

// Screen rows come padded with blanks. For a row of blanks only, find_last_not_of gives npos, npos
// + 1 wraps to 0, and the erase leaves an empty string.
std::string trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

// Writes the two files a load needs: a team file with base as its first line, a count of 1 and one
// team, and the records end to end with no separator. The size of the .ply file is therefore
// players * 78 bytes, which the tests use to tell that nothing was added.
void write_league(const TempFolder& folder, const std::string& base, int players) {
    folder.write(base + ".tms", base + "\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
    std::string bytes;
    for (const auto& p : numbered_players(players, " 1")) bytes += p;
    folder.write(base + ".ply", bytes);
}

// Another Dugout working in the same folder, with its own keys and screen.
struct OtherDugout {
    CellConsole console;
    ScriptedKeyboard keyboard;
    RecordingSpeaker speaker;
    FixedClock clock;
    PosixFiles files;
    CapturePrinter printer;
    // Members are initialised in the order they are declared. io is built from the six members
    // above it, and ctx from st.league and io, so neither may move up.
    Platform io{console, keyboard, speaker, clock, files, printer};
    AppState st;
    Ctx ctx{st.league, io};

    // Opens its own PosixFiles on a folder that another harness owns. Both sides live in one
    // process, so the tests need a lock that two PosixFiles objects contend for, not one that
    // belongs to the process as a whole.
    explicit OtherDugout(const TempFolder& folder) : files(folder.path()) {}
    void play(const std::string& keys) {
        // ScriptEnd leaves run_program in the middle of whatever it was doing. Catching it here
        // keeps the console and st as they were at that moment, ready to be checked.
        keyboard.type_text(keys);
        try {
            run_program(ctx, st);
        } catch (const ScriptEnd&) {
        }
    }
};

TEST(LeagueLock, TheSecondDugoutIsToldAndDoesNotLoadTheLeague) {
    Harness first;
    write_league(first.tp.folder, "EAST", 2);
    first.keys("4EAST\r");
    first.run_program();
    ASSERT_EQ(first.league.player_count, 2);

    OtherDugout second(first.tp.folder);
    // No key follows the league's name, so the notice is still on row 25 when the script ends.
    second.play("4EAST\r");
    EXPECT_EQ(trimmed(second.console.row_text(25)), centred(in_use));
    EXPECT_TRUE(second.st.league.file_name.empty());
    EXPECT_EQ(second.st.league.player_count, 0);

    // After the key the menu is back with no league, so adding is refused.
    OtherDugout refused(first.tp.folder);
    // The x answers "Strike any key", and the 1 is then the menu's choice to add a player.
    refused.play(
        "4EAST\r"
        "x"
        "1");
    EXPECT_NE(refused.console.row_text(10).find("You haven't opened a file yet"), std::string::npos);
    EXPECT_EQ(first.tp.folder.read("EAST.ply")->size(), 2u * 78u);
}

TEST(LeagueLock, ARefusalKeepsTheLeagueLoadedBefore) {
    Harness h;
    write_league(h.tp.folder, "WEST", 3);
    write_league(h.tp.folder, "EAST", 2);
    PosixFiles other(h.tp.folder.path());
    // This lock is held to the end of the test, so the program's own try at EAST is refused while
    // it has WEST loaded.
    ASSERT_TRUE(other.lock_league("EAST.ply", step_no));
    // WEST loaded; EAST refused; a player added goes to WEST as record 4.
    h.keys(
        "4WEST\r"
        "4EAST\r"
        "x"
        "1SMITH\rJ01");
    // Esc leaves the entry and y confirms it, which is when the record is stored.
    h.key(key::esc);
    h.keys("y");
    h.run_program();
    EXPECT_EQ(h.league.file_name, "WEST.ply");
    EXPECT_EQ(h.league.base_name, "WEST");
    EXPECT_EQ(h.league.player_count, 4);
    // Record 4 starts at byte 3 * 78 = 234. The substring runs to the end of the file, so anything
    // written after the new record would fail this too.
    EXPECT_EQ(h.tp.folder.read("WEST.ply")->substr(3 * 78), new_player_record("SMITH", "J", "01", 4));
    EXPECT_EQ(h.tp.folder.read("EAST.ply")->size(), 2u * 78u);
    // WEST is still ours: the other one cannot take it.
    EXPECT_FALSE(other.lock_league("WEST.ply", step_no));
}

TEST(LeagueLock, OneLeagueLockedAtATimeAndGivenUpWhenNoLeagueIsLeft) {
    Harness h;
    write_league(h.tp.folder, "WEST", 3);
    write_league(h.tp.folder, "EAST", 2);
    PosixFiles other(h.tp.folder.path());

    // The same league selected again is still ours; moving on frees the first.
    h.keys(
        "4WEST\r"
        "4WEST\r"
        "4EAST\r");
    h.run_program();
    EXPECT_EQ(h.league.file_name, "EAST.ply");
    // The script is over but h is alive, and its lock lives on with it.
    EXPECT_FALSE(other.lock_league("EAST.ply", step_no));
    EXPECT_TRUE(other.lock_league("WEST.ply", step_no));
    other.unlock_league();

    // A new league declined leaves no league, and no lock.
    Harness declined;
    PosixFiles beside(declined.tp.folder.path());
    declined.keys("4NEW\rn");
    declined.run_program();
    EXPECT_FALSE(declined.tp.folder.exists("NEW.ply"));
    // lock_league fails on a file that is not there, so NEW.ply has to be made by hand before the
    // missing lock can be shown.
    declined.tp.folder.write("NEW.ply", "");
    EXPECT_TRUE(beside.lock_league("NEW.ply", step_no));
}

TEST(LeagueLock, TheSameFileUnderAnotherNameIsTheLockAlreadyHeld) {
    TempFolder folder;
    folder.write("EAST.ply", "");
    // A hard link gives one file two names. The lock has to be recognised by the file and not by
    // its name, or the second call would be refused by the lock this same object holds.
    ASSERT_EQ(::link(folder.file("EAST.ply").c_str(), folder.file("ALSO.ply").c_str()), 0);
    PosixFiles files(folder.path());
    EXPECT_TRUE(files.lock_league("EAST.ply", step_no));
    EXPECT_TRUE(files.lock_league("ALSO.ply", step_no));
    PosixFiles other(folder.path());
    EXPECT_FALSE(other.lock_league("EAST.ply", step_no));
}

TEST(LeagueLock, NeedsTheFileAndReportsItsFailure) {
    TempFolder folder;
    PosixFiles files(folder.path());
    // A false result means that somebody else holds the league. A missing file is a different
    // matter and is thrown as a Failure.
    try {
        files.lock_league("GONE.ply", step_no);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::file_not_found);
        EXPECT_EQ(f.step, step_no);
    }
}

// What another program does to EAST.ply (three records, loaded and locked),
// and what a record written then must raise.
struct Change {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(const TempFolder&)> change;
    bool append;  // a new player (record 4), or an update of record 3
    int code;
    const char* detail;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

// The same leading records come out whatever the count: records(2) is the first 156 bytes of
// records(3).
std::string records(int count) {
    std::string bytes;
    for (const auto& p : numbered_players(count, " 1")) bytes += p;
    return bytes;
}

// The copy holds the same three records, so neither size nor content gives the replacement away.
// Only the identity of the file behind the name has changed.
void rename_copy_over(const TempFolder& folder) {
    folder.write("COPY.ply", records(3));
    ASSERT_EQ(::rename(folder.file("COPY.ply").c_str(), folder.file("EAST.ply").c_str()), 0);
}

// Shortens the file in place: it is still the file that was locked, only with fewer bytes.
void cut_to(const TempFolder& folder, std::size_t bytes) {
    ASSERT_EQ(::truncate(folder.file("EAST.ply").c_str(), static_cast<off_t>(bytes)), 0);
}

// Has to be defined above the table, which keeps pointers into this string's characters.
const std::string replaced = "Not stored: EAST.ply was replaced by another program since it was loaded.";
// The notice counts whole records: a cut to 3 * 78 - 1 = 233 bytes leaves 2, and one to 78 + 5 =
// 83 bytes leaves 1. In the last case record 4 is already there when record 4 is to be added.
const Change changes[] = {
    {"ReplacedThenUpdated", rename_copy_over, false, code::path_file_access_error, replaced.c_str()},
    {"ReplacedThenAdded", rename_copy_over, true, code::path_file_access_error, replaced.c_str()},
    {"RemovedThenUpdated", [](const TempFolder& f) { ::unlink(f.file("EAST.ply").c_str()); }, false,
     code::path_file_access_error, "Not stored: EAST.ply was removed by another program since it was loaded."},
    {"EmptiedThenUpdated", [](const TempFolder& f) { cut_to(f, 0); }, false, code::input_past_end,
     "Not stored: EAST.ply was cut to 0 records since it was loaded."},
    {"CutInsideTheRecordThenUpdated", [](const TempFolder& f) { cut_to(f, 3 * 78 - 1); }, false, code::input_past_end,
     "Not stored: EAST.ply was cut to 2 records since it was loaded."},
    {"CutThenAdded", [](const TempFolder& f) { cut_to(f, 78 + 5); }, true, code::input_past_end,
     "Not stored: EAST.ply was cut to 1 record since it was loaded."},
    {"GrownThenAdded", [](const TempFolder& f) { f.write("EAST.ply", records(4)); }, true, code::path_file_access_error,
     "Not stored: EAST.ply grew to 4 records since it was loaded."},
};

class ChangedUnderIt : public ::testing::TestWithParam<Change> {};

TEST_P(ChangedUnderIt, NothingIsStoredAndTheFailureSaysWhy) {
    const Change& c = GetParam();
    TempFolder folder;
    folder.write("EAST.ply", records(3));
    // A second name for the file about to be locked. It keeps that file readable after EAST.ply is
    // renamed over or unlinked.
    ASSERT_EQ(::link(folder.file("EAST.ply").c_str(), folder.file("LOADED.ply").c_str()), 0);
    PosixFiles files(folder.path());
    ASSERT_TRUE(files.lock_league("EAST.ply", step_no));
    c.change(folder);
    // Read after the change, so the comparisons at the end show only what the refused write did.
    // An optional also covers the removed file, which must not come back.
    const std::optional<std::string> at_name = folder.read("EAST.ply"), loaded = folder.read("LOADED.ply");
    try {
        if (c.append)
            files.append_record("EAST.ply", 4, std::string(78, 'N'), step_no);
        else
            files.write_record("EAST.ply", 3, std::string(78, 'U'), step_no);
        ADD_FAILURE() << "the record was taken";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, c.code);
        EXPECT_EQ(f.step, step_no);
        EXPECT_EQ(f.detail, c.detail);
    }
    // Two places could have taken the record: the file now under the name, and the one that was
    // loaded. Both have to be untouched.
    EXPECT_EQ(folder.read("EAST.ply"), at_name);
    EXPECT_EQ(folder.read("LOADED.ply"), loaded);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedUnderIt, ::testing::ValuesIn(changes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LeagueLock, RecordsGoThroughTheLockedFileWhileItIsInPlace) {
    TempFolder folder;
    folder.write("EAST.ply", records(3));
    PosixFiles files(folder.path());
    ASSERT_TRUE(files.lock_league("EAST.ply", step_no));
    // Record 3 is overwritten in place and record 4 goes on the end, so the file grows from 234 to
    // 312 bytes.
    files.write_record("EAST.ply", 3, std::string(78, 'U'), step_no);
    files.append_record("EAST.ply", 4, std::string(78, 'N'), step_no);
    EXPECT_EQ(folder.read("EAST.ply"), records(2) + std::string(78, 'U') + std::string(78, 'N'));
}

// The whole program: a change confirmed after the league file was replaced
// or cut short ends with the notice, and the file keeps what the other
// program left in it.
struct Confirmed {
    const char* name;
    std::function<void(const TempFolder&)> change;
    std::string keys;  // at the main menu, EAST loaded
    // The second line is also looked for on the screen, centred on row 14.
    std::vector<std::string> notice;
};

void PrintTo(const Confirmed& c, std::ostream* os) { *os << c.name; }

// In the keys \x1b is Esc. The y after it is no hexadecimal digit, so it ends the escape and stays
// a key of its own.
const Confirmed confirmed[] = {
    {"APlayerAddedAfterAReplacement",
     rename_copy_over,
     "1JONES\rK01\x1by",
     {"Dugout has stopped: Path/File access error (Failure 75 at step 401)", replaced}},
    {"AGameAddedAfterATruncation",
     [](const TempFolder& f) { cut_to(f, 0); },
     "2P003\rA\x1by"
     "4\r2\r0"
     "2\r\r\r1\r\x1by",
     {"Dugout has stopped: Input past end of file (Failure 62 at step 401)",
      "Not stored: EAST.ply was cut to 0 records since it was loaded."}},
};

class ConfirmedAfterAChange : public ::testing::TestWithParam<Confirmed> {};

TEST_P(ConfirmedAfterAChange, EndsWithTheNoticeAndStoresNothing) {
    const Confirmed& c = GetParam();
    Harness h;
    write_league(h.tp.folder, "EAST", 3);
    h.keys("4EAST\r");
    // This first run only loads and locks the league. The change is made between the two runs, as
    // if the program were waiting at its menu.
    h.run_program();
    ASSERT_EQ(h.league.player_count, 3);
    c.change(h.tp.folder);
    const std::optional<std::string> left = h.tp.folder.read("EAST.ply");
    h.keys(c.keys);
    // Goes back into the main loop with the same state, so the league stays loaded. A Failure
    // coming out of it is handed to end_on_failure, whose notice is then read from h.ended.
    h.run([&h](Ctx& ctx) {
        try {
            run_main_loop(ctx, h.state);
        } catch (const Failure& f) {
            end_on_failure(ctx, f);
        }
    });
    ASSERT_TRUE(h.ended.has_value()) << h.tp.screen();
    EXPECT_EQ(h.ended->notice, c.notice);
    EXPECT_EQ(trimmed(h.row(14)), centred(c.notice[1]));
    EXPECT_EQ(h.tp.folder.read("EAST.ply"), left);
}

INSTANTIATE_TEST_SUITE_P(Commands, ConfirmedAfterAChange, ::testing::ValuesIn(confirmed),
                         [](const auto& p) { return std::string(p.param.name); });

// A Dugout killed while it holds the lock leaves no lock behind.
TEST(LeagueLock, EndsWithItsProcessEvenWhenKilled) {
    TempFolder folder;
    folder.write("EAST.ply", "");
    // The child reports through the pipe once it has tried the lock, so the parent needs no timed
    // wait.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made after the fork, so the lock belongs to the child alone and the parent has no
        // inherited descriptor that would keep it alive.
        PosixFiles files(folder.path());
        const char ok = files.lock_league("EAST.ply", step_no) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    PosixFiles files(folder.path());
    EXPECT_FALSE(files.lock_league("EAST.ply", step_no));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now. kill alone returns before the process is gone, and the
    // lock could still be held.
    EXPECT_TRUE(files.lock_league("EAST.ply", step_no));
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace dugout::testing
