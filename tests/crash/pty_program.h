#pragma once
// The real program on a pseudo-terminal of 80x25 (TERM=xterm, UTF-8), in a
// folder of its own: keys are written to it as a user types them, its output
// is read into a VtScreen.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "vt_screen.h"

namespace dugout::testing {

using Millis = std::chrono::milliseconds;

class PtyProgram {
public:
    // The environment is all the program gets ("NAME=value" each).
    PtyProgram(const std::string& binary, const std::string& folder,
               std::vector<std::string> environment = {"TERM=xterm", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    void type(std::string_view keys);
    // Reads the output until the screen shows the text or the time is up.
    bool wait_for(std::string_view utf8, Millis limit);
    // Reads the output for this long (it waits in poll, never spinning).
    void read_for(Millis time);
    // SIGKILL, then reaps the process.
    void kill();
    // Waits until the process has ended by itself; its exit status, or -1.
    int wait_exit(Millis limit);

    const VtScreen& screen() const { return screen_; }
    const std::string& output() const { return output_; }

private:
    // Reads what arrives before the deadline; false once the deadline passed
    // or the terminal closed.
    bool read_until(std::chrono::steady_clock::time_point deadline);
    void reap();

    pid_t pid_ = -1;
    int master_ = -1;
    bool closed_ = false;
    VtScreen screen_;
    std::string output_;
};

}  // namespace dugout::testing
