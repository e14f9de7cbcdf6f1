#pragma once
// Signals while the terminal is in full-screen mode. Nothing here calls curses.
//
// Ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT), resizes (SIGWINCH) and
// continuing after a stop (SIGCONT) only set a flag (see platform/ending_signal.h), which the keyboard sees at
// its next wait, and a file or printer operation when the signal interrupts
// it: the program then unwinds normally and main restores the terminal. The
// handlers are installed without SA_RESTART, so a blocked system call returns. Crash signals (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) and an uncaught exception cannot unwind:
// they restore the terminal at once from what was saved before full-screen
// mode began, and the process then ends as the signal would have ended it.
// SIGXFSZ is ignored, so that a file-size limit fails the write instead.
#include <poll.h>
#include <signal.h>
#include <termios.h>

#include <string>

namespace dugout {

class TerminalSignals {
public:
    // Installs the handlers. Done before curses starts, so that curses keeps
    // its own handlers off these signals.
    TerminalSignals();
    // Puts the previous handlers back.
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // From now on a crash restores the terminal: the tty modes of `tty_fd` as
    // they were before full-screen mode, and `reset` (the terminal's own
    // strings that leave full-screen mode) written to it.
    void arm_restore(int tty_fd, const termios& modes, const std::string& reset);
    // Full-screen mode ended normally: a crash from now on leaves the terminal alone.
    void disarm_restore();

    // The first ending signal received, 0 if none.
    int ending_signal() const;
    // True once after each change of the terminal's size.
    bool take_resize();
    // True once after the process was continued (SIGCONT): stopped from
    // outside, it finds the terminal as the shell left it.
    bool take_continued();
    // Blocks in the operating system until fd can be read, a watched signal
    // arrives
    // or, when timeout_ms is not negative, that time has passed; a signal that
    // came just before is not missed. Returns the poll events of fd, 0 when
    // woken by a signal or the time.
    short wait_readable(int fd, int timeout_ms = -1);
};

// Ends the process by the signal, with its default action.
[[noreturn]] void end_by_signal(int sig);

}  // namespace dugout
