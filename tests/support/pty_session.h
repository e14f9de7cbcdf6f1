#pragma once
// The built program on an 80x25 pseudo-terminal, as a user at an xterm would
// meet it, in a folder of its own: keys go in, every byte it writes comes back
// with the moment it arrived, and a VtScreen shows what those bytes drew.
// The crash tests, the byte budgets and the terminal benchmark all drive it.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/vt_screen.h"

namespace dugout::testing {

using Moment = std::chrono::steady_clock::time_point;

// Milliseconds between two moments.
double ms_between(Moment from, Moment to);

// Bytes made readable: ESC as \e, other control and non-ASCII bytes as \xNN.
std::string escaped(std::string_view bytes);

// What the program wrote in answer to something.
struct Output {
    std::string bytes;
    Moment first{};         // arrival of the first byte
    Moment last{};          // arrival of the last byte
    bool complete = false;  // the awaited text came and the output went quiet
};

class PtySession {
public:
    // Starts the program with TERM=term, the locale (LANG and LC_ALL) and
    // nothing else in its environment, and the folder as its current folder.
    // The screen() follows what curses sends for TERM=xterm.
    PtySession(const std::string& program, const std::string& folder, const std::string& term,
               const std::string& locale = "C.UTF-8");
    // The same for a program with arguments: command[0] is the program.
    PtySession(const std::vector<std::string>& command, const std::string& folder, const std::string& term,
               const std::string& locale = "C.UTF-8");
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    Moment started() const { return started_; }

    // False when the terminal took no more keys (the program has gone).
    bool send(std::string_view keys);
    // The arrow keys as the terminal sends them in the cursor-key mode the
    // program has set (ncurses turns on application mode: ESC O B).
    std::string down_key() const { return arrow('B'); }
    std::string up_key() const { return arrow('A'); }

    // Everything written until `text` has appeared (any byte, when empty) and
    // then nothing more for quiet_ms; gives up after limit_ms.
    Output read_until(std::string_view text, int quiet_ms, int limit_ms);
    // Reads until the screen shows the text; false when limit_ms passed first
    // or the program has gone without showing it.
    bool wait_for(std::string_view utf8, int limit_ms);
    // Everything written within the next ms (it waits in poll, never spinning).
    std::string read_for(int ms);
    // The exit status once the program ends within limit_ms (128 + the signal
    // when a signal ended it), else -1.
    int wait_exit(int limit_ms);
    // SIGKILL, then reaps the process.
    void kill();

    // The screen as drawn by every byte read so far.
    const VtScreen& screen();
    // Every byte read so far.
    const std::string& output() const { return output_; }

private:
    std::string arrow(char final_byte) const;
    // Waits for bytes until the deadline; appends them to out, when given.
    // False when none came in time or the terminal has closed.
    bool read_some(Moment deadline, Output* out);
    void note_modes(std::string_view bytes);

    int fd_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;  // the terminal reported that the program has gone
    Moment started_{};
    bool application_cursor_ = false;
    std::string recent_;  // the last bytes read, for sequences split across reads
    std::string output_;
    VtScreen screen_;
    std::size_t shown_ = 0;  // bytes of output_ the screen has been fed
};

}  // namespace dugout::testing
