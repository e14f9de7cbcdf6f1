#pragma once
// A program run as a child of Dugout, the way the print queue's client (lp)
// and the PDF maker (dugout-pdf) are run: started without a shell, in a
// process group of its own, fed its standard input, its output collected,
// and never waited for longer than its time limit.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

struct ChildRequest {
    std::vector<std::string> argv = {};  // argv[0]: a path, or a name looked up on PATH
    std::vector<std::string> env = {};   // the child's whole environment
    std::string_view input = {};         // its standard input, then the end of it
    int time_limit_ms = 60000;           // from the start until it has ended
    bool errors_with_output = false;     // standard error into the pipe of standard output
    std::size_t output_kept = 4096;      // bytes of standard output kept; the rest is read and dropped
    std::size_t errors_kept = 4096;      // the same for standard error
};

struct ChildRun {
    int spawn_error = 0;      // it could not be started: the errno
    bool timed_out = false;   // still running at the limit, so killed
    int status = 0;           // as waitpid gives it
    std::string output;       // standard output (and error, when they share a pipe)
    bool output_cut = false;  // more came on standard output than was kept
    std::string errors;       // standard error
};

// Runs the child to its end, or kills it (SIGKILL) and reaps it at the time
// limit, whatever it does with its pipes: one that closes its output and runs
// on is waited for no longer than one that keeps it open. An ending signal
// (platform/ending_signal.h) that arrives meanwhile kills and reaps the
// child, then raises its ProgramEnd; one noted before starts no child. A write to a child that has gone fails
// instead of raising SIGPIPE. A pipe that cannot be made raises the Failure
// of its error at the step, its detail naming the program.
ChildRun run_child(const ChildRequest& request, int step);

// This process's environment, entry by entry ("NAME=value").
std::vector<std::string> current_environment();

// A child's words on one line: line ends and tabs as blanks, runs of blanks
// as one, none at either end.
std::string one_line(std::string_view text);

}  // namespace dugout
