#pragma once
// The end of the program, raised from wherever it is decided (a failure, the
// quit command, an ending signal): it unwinds to main, which restores the
// terminal, leaves the notice lines in view and exits with the status.
#include <string>
#include <vector>

namespace dugout {

struct ProgramEnd {
    int status = 0;
    std::vector<std::string> notice;  // lines left on the terminal after full-screen mode
};

}  // namespace dugout
