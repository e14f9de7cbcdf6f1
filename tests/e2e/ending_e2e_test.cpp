// Every way out of the built program leaves the terminal as it found it: the
// normal screen back, the cursor shown, the keypad and tty modes restored,
// and the parting message or notice in view.
#include <signal.h>

#include <fstream>
#include <iterator>

#include "e2e_fixture.h"
#include "tests/support/process.h"
#include "tests/support/test_compat.h"

namespace dugout::e2e {
namespace {

struct Ending {
    const char* name;
    const char* term;
    int sig;  // 0: quit through the menu
    int status;
    const char* notice;
};

const Ending endings[] = {
    {"QuitTmux256", "tmux-256color", 0, 0, "Hope Springs Eternal"},
    {"QuitXterm", "xterm", 0, 0, "Hope Springs Eternal"},
    {"SigtermTmux256", "tmux-256color", SIGTERM, 143, "Dugout ended by signal 15"},
    {"SigtermXterm", "xterm", SIGTERM, 143, "Dugout ended by signal 15"},
    {"SighupTmux256", "tmux-256color", SIGHUP, 129, "Dugout ended by signal 1"},
    {"SighupXterm", "xterm", SIGHUP, 129, "Dugout ended by signal 1"},
    {"SigquitTmux256", "tmux-256color", SIGQUIT, 131, "Dugout ended by signal 3"},
    {"CrashTmux256", "tmux-256color", SIGSEGV, 139, "Dugout stopped: internal error (signal 11)"},
    {"CrashXterm", "xterm", SIGSEGV, 139, "Dugout stopped: internal error (signal 11)"},
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class WayOut : public ::testing::TestWithParam<Ending> {};

TEST_P(WayOut, RestoresTheTerminalAndLeavesTheNoticeInView) {
    const Ending& e = GetParam();
    PaneSetup setup;
    setup.term = e.term;
    setup.in_shell = true;
    START_PANE(pane, setup);
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    if (e.sig == 0) {
        pane->type("8");
        ASSERT_TRUE(pane->wait_for_text(10, 27, "Do you want to quit? (Y/N)")) << pane->last_screen();
        pane->type("y");
    } else {
        const pid_t pid = pane->program_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, e.sig), 0);
    }
    ASSERT_TRUE(pane->wait_for_anywhere("dugout exit status " + std::to_string(e.status))) << pane->all_text();
    EXPECT_NE(pane->all_text().find(e.notice), std::string::npos) << pane->all_text();
    expect_terminal_restored(*pane);
}

INSTANTIATE_TEST_SUITE_P(Endings, WayOut, ::testing::ValuesIn(endings),
                         [](const ::testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// A signal that comes while the program is not waiting for a key (here in
// the pause of the opening screen) ends it at its next wait.
TEST(WayOut, SignalDuringTheOpeningPauseEndsAtTheNextWait) {
    PaneSetup setup;
    setup.in_shell = true;
    START_PANE(pane, setup);
    ASSERT_TRUE(pane->wait_for([&](const Screen&) { return pane->format("#{alternate_on}") == "1"; }));
    const pid_t pid = pane->program_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(pane->wait_for_anywhere("dugout exit status 143")) << pane->all_text();
    EXPECT_NE(pane->all_text().find("Dugout ended by signal 15"), std::string::npos) << pane->all_text();
    expect_terminal_restored(*pane);
}

// Ctrl-C at the menu is SIGINT: the program ends by it, the calling shell
// sees the signal.
TEST(WayOut, CtrlCEndsTheProgramBySigint) {
    START_PANE(pane, PaneSetup{});
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->keys({"C-c"});
    ASSERT_TRUE(pane->wait_until_dead());
    EXPECT_EQ(pane->dead_signal(), SIGINT);
    EXPECT_NE(pane->all_text().find("Dugout ended by signal 2"), std::string::npos) << pane->all_text();
}

enum class StopWay { sigstop_then_fg, ctrl_z_then_fg, sigstop_then_sigcont };

struct Stop {
    const char* name;
    StopWay way;
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class StoppedAndContinued : public ::testing::TestWithParam<Stop> {};

// What a shell does to the terminal while the program is stopped: its own
// tty modes (echo, whole lines) back, and its lines written over the screen.
void act_as_a_shell(TmuxPane& pane) {
    const std::string tty = pane.format("#{pane_tty}");
    ASSERT_EQ(run_program({"stty", "-F", tty, "sane"}).status, 0);
    std::ofstream(tty) << "\r\n[1]+  Stopped   dugout\r\n$ ";
}

// After "fg" or SIGCONT the terminal is as the shell left it: the program
// takes its own modes back, repaints the screen as it was, and takes a key at
// once, without Enter.
TEST_P(StoppedAndContinued, TakesTheTerminalBack) {
    const StopWay way = GetParam().way;
    PaneSetup setup;
    // Without job control, under a plain shell: tmux itself would continue
    // a stopped process of its own at once.
    setup.job_control = way != StopWay::sigstop_then_sigcont;
    setup.in_shell = !setup.job_control;
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    const int highlighted = highlighted_item(*pane);
    ASSERT_GE(highlighted, 1);
    ASSERT_LE(highlighted, 7);
    const Screen before = pane->screen();
    const pid_t pid = pane->program_pid();
    ASSERT_GT(pid, 0);
    if (way == StopWay::ctrl_z_then_fg)
        pane->keys({"C-z"});
    else
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    if (way == StopWay::sigstop_then_sigcont) {
        ASSERT_TRUE(pane->wait_for([&](const Screen&) { return testing::process_is_stopped(pid); }));
        act_as_a_shell(*pane);
        ASSERT_TRUE(pane->wait_for_anywhere("Stopped")) << pane->all_text();
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
    } else {
        ASSERT_TRUE(pane->wait_for_anywhere("Stopped")) << pane->all_text();
        pane->type("fg");
        pane->keys({"Enter"});
    }
    ASSERT_SCREEN(pane->wait_for([&](const Screen& s) { return s == before; }));
    pane->keys({"Down"});
    ASSERT_SCREEN(wait_for_highlight(*pane, highlighted + 1));
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedAndContinued,
                         ::testing::Values(Stop{"SigstopThenFg", StopWay::sigstop_then_fg},
                                           Stop{"CtrlZThenFg", StopWay::ctrl_z_then_fg},
                                           Stop{"SigstopThenSigcont", StopWay::sigstop_then_sigcont}),
                         [](const ::testing::TestParamInfo<Stop>& p) { return std::string(p.param.name); });

TEST(CommandLine, VersionHelpAndBadArguments) {
    const std::string usage =
        "usage: dugout [-C DIR] [--printer=DEST] [-h | --help | --version]\n"
        "       dugout [-C DIR] [--printer=DEST] export NAME\n"
        "       dugout [-C DIR] [--printer=DEST] new-season OLD NEW\n"
        "       dugout [-C DIR] [--printer=DEST] import NAME FILE.csv\n"
        "       dugout [-C DIR] [--printer=DEST] import-games NAME FILES\n";
    const Outcome version = run_program({DUGOUT_BINARY, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dugout " DUGOUT_VERSION "\n");
    for (const char* help_option : {"--help", "-h"}) {
        const Outcome help = run_program({DUGOUT_BINARY, help_option});
        EXPECT_EQ(help.status, 0) << help_option;
        EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "") << help_option;
    }
    for (const char* bad : {"--bogus", "league.ply", "-x", "-C"}) {
        const Outcome outcome = run_program({DUGOUT_BINARY, bad});
        EXPECT_EQ(outcome.status, 2) << bad;
        EXPECT_EQ(outcome.err, usage) << bad;
        EXPECT_EQ(outcome.out, "") << bad;
    }
    const Outcome two = run_program({DUGOUT_BINARY, "--version", "--help"});
    EXPECT_EQ(two.status, 2);
}

TEST(CommandLine, WithoutATerminalItSaysSoAndFails) {
    const Outcome outcome = run_program({DUGOUT_BINARY});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "dugout: needs a terminal: standard input and output must be a terminal\n");
    EXPECT_EQ(outcome.out, "");
}

}  // namespace
}  // namespace dugout::e2e
