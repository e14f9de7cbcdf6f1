// The built program's command line as a shell user meets it: texts that
// cannot be written are an error, -C starts in another folder or refuses
// clearly.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "city_league.h"
#include "e2e_fixture.h"
#include "tests/support/process.h"

namespace dugout::e2e {
namespace {

// A standard output that takes nothing: a full disk, or a pipe nobody reads.
enum class Sink { full_disk, closed_pipe };

struct WriteCase {
    const char* option;
    Sink sink;
    const char* error;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.option << (c.sink == Sink::full_disk ? " >/dev/full" : " | (closed)");
}

Outcome run_into(const WriteCase& c) {
    if (c.sink == Sink::full_disk) {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        const Outcome outcome = run_program({DUGOUT_BINARY, c.option}, full);
        ::close(full);
        return outcome;
    }
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
    ::close(pipe_fds[0]);
    const Outcome outcome = run_program({DUGOUT_BINARY, c.option}, pipe_fds[1]);
    ::close(pipe_fds[1]);
    return outcome;
}

class WriteError : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteError, FailsWithAMessageOnStandardError) {
    const Outcome outcome = run_into(GetParam());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string("dugout: write error: ") + GetParam().error + "\n");
}

const WriteCase write_cases[] = {
    {"--version", Sink::full_disk, "No space left on device"},
    {"--help", Sink::full_disk, "No space left on device"},
    {"-h", Sink::full_disk, "No space left on device"},
    {"--version", Sink::closed_pipe, "Broken pipe"},
    {"--help", Sink::closed_pipe, "Broken pipe"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, WriteError, ::testing::ValuesIn(write_cases));

// The tools' own output to a full disk: the same failure as --help's, named,
// whatever the tool did before it.
TEST(CommandLine, AToolWhoseOutputCannotBeWrittenFails) {
    const std::string folder = std::filesystem::temp_directory_path() / ("dugout-full-" + std::to_string(::getpid()));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"new-season", "CITY", "NEXT"},
         "dugout: new-season: the names of the files made could not be written out: No space left on device\n"},
        {{"export", "CITY", "--format=csv"},
         "dugout: export: the list of files could not be written out: No space left on device\n"},
        {{"import", "CITY", "one.csv"},
         "dugout: import: the count of players added could not be written out: No space left on device\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directory(folder);
        write_city_league(folder);
        write_file(folder + "/one.csv", "KING,K,1\r\n");
        std::vector<std::string> argv = {DUGOUT_BINARY, "-C", folder};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        const Outcome outcome = run_program(argv, full);
        ::close(full);
        EXPECT_EQ(outcome.status, 1) << c.args[0];
        EXPECT_EQ(outcome.err, c.err);
        std::filesystem::remove_all(folder);
    }
}

// -C with a folder it cannot start in: a message naming it, status 2, and
// nothing else happens.
TEST(CommandLine, DirectoryThatCannotBeEnteredIsRefused) {
    const std::string folder = std::filesystem::temp_directory_path() / ("dugout-c-" + std::to_string(::getpid()));
    std::filesystem::create_directory(folder);
    write_file(folder + "/plain.txt", "not a folder");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"-C", folder + "/missing"},
         "dugout: cannot change to folder \"" + folder + "/missing\": No such file or directory\n"},
        {{"--directory=" + folder + "/plain.txt", "--version"},
         "dugout: cannot change to folder \"" + folder + "/plain.txt\": Not a directory\n"},
        // Quoted with its control bytes written out: the message cannot retitle or clear the terminal.
        {{"-C", folder + "/\x1b]0;owned\x07\x1b[2J"},
         "dugout: cannot change to folder \"" + folder + "/\\x1b]0;owned\\x07\\x1b[2J\": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {DUGOUT_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Outcome outcome = run_program(argv);
        EXPECT_EQ(outcome.status, 2) << c.args[0];
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "");
    }
    std::filesystem::remove_all(folder);
}

// A destination the program does not know, quoted with its control bytes
// written out, before the terminal is touched.
TEST(CommandLine, AnUnknownPrinterIsQuotedHarmlessly) {
    const Outcome outcome = run_program({DUGOUT_BINARY, "--printer=\x1b[2J:x"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err,
              "dugout: unknown printer destination \"\\x1b[2J:x\" (use file[:PATH], lp[:QUEUE] or pdf[:FOLDER])\n");
}

// -C DIR: the league files and the printout are those of DIR.
TEST(CommandLine, DirectoryIsWhereTheProgramWorks) {
    PaneSetup setup;
    setup.args = {"-C", "club"};
    setup.prepare = [](const std::string& folder) {
        std::filesystem::create_directory(folder + "/club");
        write_city_league(folder + "/club");
    };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, file_line("CITY.ply", 3, 2)));
    EXPECT_FALSE(std::filesystem::exists(pane->folder() + "/CITY.ply"));
}

}  // namespace
}  // namespace dugout::e2e
