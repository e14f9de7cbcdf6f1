// Child processes run as lp and the PDF maker are run: fed, heard, and never
// waited for past their time limit or an ending signal.
#include "printing/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/ending_signal.h"
#include "platform/program_end.h"
#include "terminal/terminal_signals.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

ChildRequest shell(const std::string& script, int time_limit_ms = 30000) {
    return ChildRequest{
        .argv = {"/bin/sh", "-c", script}, .env = current_environment(), .time_limit_ms = time_limit_ms};
}

bool exited_with(const ChildRun& run, int status) {
    return run.spawn_error == 0 && !run.timed_out && WIFEXITED(run.status) && WEXITSTATUS(run.status) == status;
}

// No such process any more: killed and reaped, not left running.
bool gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// The process id a child wrote into the file, 0 if none.
pid_t pid_in(const std::string& path) {
    std::ifstream in(path);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

TEST(ChildProcess, TakesAnInputLargerThanAPipeAndGivesItBack) {
    std::string input;
    for (int i = 0; input.size() < 3u << 20; ++i) input += "line " + std::to_string(i) + "\n";
    ChildRequest request = shell("cat");
    request.input = input;
    request.output_kept = input.size();
    const ChildRun run = run_child(request, 613);
    EXPECT_TRUE(exited_with(run, 0));
    EXPECT_EQ(run.output.size(), input.size());
    EXPECT_TRUE(run.output == input);
    EXPECT_FALSE(run.output_cut);
}

TEST(ChildProcess, ItsTwoOutputsApartOrTogether) {
    const std::string script = "echo out; echo err >&2; exit 3";
    const ChildRun apart = run_child(shell(script), 613);
    EXPECT_TRUE(exited_with(apart, 3));
    EXPECT_EQ(apart.output, "out\n");
    EXPECT_EQ(apart.errors, "err\n");
    ChildRequest together = shell(script);
    together.errors_with_output = true;
    const ChildRun run = run_child(together, 613);
    EXPECT_EQ(run.output, "out\nerr\n");
    EXPECT_EQ(run.errors, "");
}

TEST(ChildProcess, OutputBeyondWhatIsKeptIsReadAndDropped) {
    ChildRequest request = shell("head -c 1000000 /dev/zero; echo said >&2");
    request.output_kept = 100;
    const ChildRun run = run_child(request, 613);
    EXPECT_TRUE(exited_with(run, 0)) << "the child was not blocked on a full pipe";
    EXPECT_EQ(run.output, std::string(100, '\0'));
    EXPECT_TRUE(run.output_cut);
    EXPECT_EQ(run.errors, "said\n");
}

TEST(ChildProcess, AChildThatStopsReadingGetsNoMoreAndDugoutNoSigpipe) {
    ChildRequest request = shell("head -c 10 >/dev/null; echo read");
    const std::string input(1 << 20, 'x');
    request.input = input;
    const ChildRun run = run_child(request, 613);
    EXPECT_TRUE(exited_with(run, 0));
    EXPECT_EQ(run.output, "read\n");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_NE(sigismember(&pending, SIGPIPE), 1);
}

TEST(ChildProcess, AProgramThatIsNotThereIsASpawnError) {
    TempFolder empty;
    ChildRequest request{.argv = {empty.file("dugout-pdf"), "x"}, .env = current_environment()};
    EXPECT_EQ(run_child(request, 613).spawn_error, ENOENT);
    request.argv = {"no-such-program-of-dugout"};
    EXPECT_EQ(run_child(request, 613).spawn_error, ENOENT);
}

// What the child starts may keep its pipes open after it ended: the run ends
// with the child, with what it said.
TEST(ChildProcess, EndsWithTheChildThoughWhatItStartedHoldsThePipes) {
    const ChildRun run = run_child(shell("sleep 30 & echo $!", 20000), 613);
    ASSERT_TRUE(exited_with(run, 0));
    const pid_t left_behind = std::atoi(run.output.c_str());
    ASSERT_GT(left_behind, 0) << run.output;
    ::kill(left_behind, SIGKILL);
}

// One that closes its output and runs on is killed at the limit all the same.
TEST(ChildProcess, OneThatClosesItsOutputAndRunsOnIsKilledAtTheLimit) {
    TempFolder folder;
    const ChildRun run =
        run_child(shell("echo $$ >" + folder.file("pid") + "; exec >&- 2>&- <&-; exec sleep 30", 500), 613);
    EXPECT_TRUE(run.timed_out);
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL);
    EXPECT_TRUE(gone(pid_in(folder.file("pid"))));
}

// The child, its outputs closed, sends Dugout a SIGTERM while Dugout waits for
// it: Dugout ends at once by the signal, the child killed and reaped first.
int run_child_until_signalled(const std::string& pid_file) {
    TerminalSignals signals;
    try {
        run_child(shell("echo $$ >" + pid_file + "; exec >&- 2>&- <&-; kill -TERM $PPID; exec sleep 30", 60000), 613);
    } catch (const ProgramEnd& end) {
        return gone(pid_in(pid_file)) ? end.status : 2;
    }
    return 1;
}

TEST(ChildProcess, AnEndingSignalDuringTheWaitEndsTheProgramAndTheChild) {
    TempFolder folder;
    EXPECT_EXIT(std::_Exit(run_child_until_signalled(folder.file("pid"))), ::testing::ExitedWithCode(128 + SIGTERM),
                "");
    EXPECT_TRUE(gone(pid_in(folder.file("pid"))));
}

TEST(ChildProcess, AnEndingSignalNotedBeforeStartsNoChild) {
    TempFolder folder;
    note_ending_signal(SIGHUP);
    try {
        run_child(shell("echo ran >" + folder.file("ran")), 613);
        ADD_FAILURE() << "the child was run";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 128 + SIGHUP);
    }
    forget_ending_signal();
    EXPECT_FALSE(folder.exists("ran"));
}

TEST(ChildProcess, OneLineOfWhatItSaid) {
    EXPECT_EQ(one_line("lp: Error -\n\tno such\r\n  queue \n"), "lp: Error - no such queue");
    EXPECT_EQ(one_line(" \n "), "");
}

}  // namespace
}  // namespace dugout
