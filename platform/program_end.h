#pragma once
// The end of the program, raised from wherever it is decided (the quit
// question, a failure, an ending signal, a closed terminal) and caught in
// main, so that unwinding restores the terminal on every way out.
#include <string>
#include <vector>

namespace dugout {

struct ProgramEnd {
    int status = 0;
    std::vector<std::string> notice;  // lines left on the terminal after full-screen mode
};

}  // namespace dugout
