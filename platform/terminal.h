#pragma once
// The real terminal through ncursesw: renders the cell grid, reads keys as the
// system expects them, rings the bell for tones, and restores the terminal on
// every way out.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/devices.h"
#include "platform/keyboard.h"

namespace dugout {

class TerminalConsole : public CellConsole {
public:
    void present() override;
};

class Terminal : public Keyboard, public Speaker {
public:
    Terminal();
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Console& console() { return console_; }

    std::optional<Key> poll() override;
    Key wait() override;
    void tone(int hertz, int ticks) override;
    void bell() override;

    // Ends full-screen mode and leaves the lines in view on the terminal.
    void finish(const std::vector<std::string>& lines);

private:
    TerminalConsole console_;
    bool active_ = false;
};

}  // namespace dugout
