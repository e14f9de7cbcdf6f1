#pragma once
// Runs a program to its end and collects what it printed.
#include <string>
#include <vector>

namespace dugout::e2e {

struct Outcome {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs argv (looked up in PATH) with stdin from /dev/null, without the
// variables that would tie tmux to an enclosing tmux session. With a
// stdout_fd its standard output goes there instead of into out.
Outcome run_program(const std::vector<std::string>& argv, int stdout_fd = -1);

}  // namespace dugout::e2e
