#pragma once
// The built program on a pseudo-terminal, as a user at an xterm would meet it:
// keys go in, every byte it writes comes back with the moment it arrived.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace dugout::bench {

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
    // Starts the program in a terminal of rows x cols (TERM=xterm-256color,
    // a UTF-8 locale) with the folder as its current folder.
    PtySession(const std::string& program, const std::string& folder, int rows = 25, int cols = 80);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    Moment started() const { return started_; }

    void send(std::string_view keys);
    // The arrow keys as the terminal sends them in the cursor-key mode the
    // program has set (ncurses turns on application mode: ESC O B).
    std::string down_key() const { return arrow('B'); }
    std::string up_key() const { return arrow('A'); }

    // Everything written until `text` has appeared (any byte, when empty) and
    // then nothing more for quiet_ms; gives up after limit_ms.
    Output read_until(std::string_view text, int quiet_ms, int limit_ms);
    // Everything written within the next ms.
    std::string read_for(int ms);
    // The exit status once the program ends within limit_ms, else -1.
    int wait_exit(int limit_ms);

private:
    std::string arrow(char final_byte) const;
    // One read into out, waiting at most timeout_ms; false when nothing came.
    bool read_some(int timeout_ms, Output& out);
    void note_modes(std::string_view bytes);

    int fd_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    bool ended_ = false;  // the terminal reported that the program has gone
    Moment started_{};
    bool application_cursor_ = false;
    std::string recent_;  // the last bytes read, for sequences split across reads
};

}  // namespace dugout::bench
