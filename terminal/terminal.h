#pragma once
// The real terminal through ncursesw: shows the console's cell grid, reads
// keys as the system expects them, rings the bell for tones, and restores the
// terminal on every way out (normal end, ending signals, crashes, uncaught
// exceptions).
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/devices.h"
#include "platform/keyboard.h"

namespace dugout {

// Full-screen mode could not start: no terminal, or one curses cannot drive.
struct TerminalUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Terminal : public Keyboard, public Speaker {
public:
    Terminal();
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Console& console();

    // A waiting key, without waiting.
    std::optional<Key> poll() override;
    // Shows the console, then blocks until a key arrives. An ending signal
    // (SIGINT, SIGTERM, SIGHUP, SIGQUIT) received since the last wait ends the
    // program here by raising ProgramEnd.
    Key wait() override;
    // There is no speaker to tune: every tone is the terminal's bell.
    void tone(int hertz, int ticks) override;
    void bell() override;

    // Ends full-screen mode and leaves the lines (code page 437) in view on
    // the normal screen.
    void finish(const std::vector<std::string>& lines);

    // The signal that ended the program (at a wait for a key, or in a file or
    // printer operation it interrupted), 0 if none.
    int ending_signal() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace dugout
