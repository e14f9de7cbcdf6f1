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
// variables that would tie tmux to an enclosing tmux session.
Outcome run_program(const std::vector<std::string>& argv);

}  // namespace dugout::e2e
