// Two Dugouts on one league: the second is told the league is in use and does
// not load it, so the two never write the same record numbers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/main_loop.h"
#include "common/numbers.h"
#include "harness.h"
#include "players/player_record.h"
#include "report_fixture.h"

namespace dugout::testing {
namespace {

constexpr int step_no = 299;
const std::string in_use = "League file EAST.ply is in use by another Dugout. Strike any key.";

std::string trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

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
    Platform io{console, keyboard, speaker, clock, files, printer};
    AppState st;
    Ctx ctx{st.league, io};

    explicit OtherDugout(const TempFolder& folder) : files(folder.path()) {}
    void play(const std::string& keys) {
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
    second.play("4EAST\r");
    EXPECT_EQ(trimmed(second.console.row_text(25)), centred(in_use));
    EXPECT_TRUE(second.st.league.file_name.empty());
    EXPECT_EQ(second.st.league.player_count, 0);

    // After the key the menu is back with no league, so adding is refused.
    OtherDugout refused(first.tp.folder);
    refused.play("4EAST\r" "x" "1");
    EXPECT_NE(refused.console.row_text(10).find("You haven't opened a file yet"), std::string::npos);
    EXPECT_EQ(first.tp.folder.read("EAST.ply")->size(), 2u * 78u);
}

TEST(LeagueLock, ARefusalKeepsTheLeagueLoadedBefore) {
    Harness h;
    write_league(h.tp.folder, "WEST", 3);
    write_league(h.tp.folder, "EAST", 2);
    PosixFiles other(h.tp.folder.path());
    ASSERT_TRUE(other.lock_league("EAST.ply", step_no));
    // WEST loaded; EAST refused; a player added goes to WEST as record 4.
    h.keys("4WEST\r" "4EAST\r" "x" "1SMITH\rJ01");
    h.key(key::esc);
    h.keys("y");
    h.run_program();
    EXPECT_EQ(h.league.file_name, "WEST.ply");
    EXPECT_EQ(h.league.base_name, "WEST");
    EXPECT_EQ(h.league.player_count, 4);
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
    h.keys("4WEST\r" "4WEST\r" "4EAST\r");
    h.run_program();
    EXPECT_EQ(h.league.file_name, "EAST.ply");
    EXPECT_FALSE(other.lock_league("EAST.ply", step_no));
    EXPECT_TRUE(other.lock_league("WEST.ply", step_no));
    other.unlock_league();

    // A new league declined leaves no league, and no lock.
    Harness declined;
    PosixFiles beside(declined.tp.folder.path());
    declined.keys("4NEW\rn");
    declined.run_program();
    EXPECT_FALSE(declined.tp.folder.exists("NEW.ply"));
    declined.tp.folder.write("NEW.ply", "");
    EXPECT_TRUE(beside.lock_league("NEW.ply", step_no));
}

TEST(LeagueLock, TheSameFileUnderAnotherNameIsTheLockAlreadyHeld) {
    TempFolder folder;
    folder.write("EAST.ply", "");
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
    try {
        files.lock_league("GONE.ply", step_no);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::file_not_found);
        EXPECT_EQ(f.step, step_no);
    }
}

// A Dugout killed while it holds the lock leaves no lock behind.
TEST(LeagueLock, EndsWithItsProcessEvenWhenKilled) {
    TempFolder folder;
    folder.write("EAST.ply", "");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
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
    EXPECT_TRUE(files.lock_league("EAST.ply", step_no));
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace dugout::testing
