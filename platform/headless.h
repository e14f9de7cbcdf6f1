#pragma once
// The platform of work done without a user (the PDF export, the league's
// load for the command-line tools): a console
// that nobody sees, a keyboard that has no keys and a speaker that makes no
// sound, beside the clock, files and printer the caller hands over.
#include <optional>
#include <stdexcept>

#include "platform/platform.h"

namespace dugout {

class NoKeyboard : public Keyboard {
public:
    std::optional<Key> poll() override { return std::nullopt; }
    // Nobody is there to answer: a wait is a fault of the caller.
    Key wait() override { throw std::logic_error("a printout without a user waited for a key"); }
};

class NoSpeaker : public Speaker {
public:
    void tone(int, int) override {}
    void bell() override {}
};

// For a platform that prints nothing (the league's load without a user).
class NoPrinter : public Printer {
public:
    void send(std::string_view, int) override { throw std::logic_error("nothing prints here"); }
};

struct HeadlessPlatform {
    CellConsole console;
    NoKeyboard keyboard;
    NoSpeaker speaker;
    Platform io;
    HeadlessPlatform(Clock& clock, Files& files, Printer& printer)
        : io{console, keyboard, speaker, clock, files, printer} {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
};

}  // namespace dugout
