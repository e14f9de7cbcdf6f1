#include "terminal/terminal_signals.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>

#include "compat/system.h"
#include "platform/ending_signal.h"

namespace dugout {
namespace {

constexpr std::array<int, 5> crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

// What a crash needs to restore the terminal, saved beforehand: a handler may
// only make async-signal-safe calls.
struct SavedTerminal {
    volatile sig_atomic_t armed = 0;
    int fd = -1;
    termios modes{};
    char reset[512] = {};
    std::size_t reset_length = 0;
};
SavedTerminal saved;

struct sigaction previous_ending[ending_signals.size()];
struct sigaction previous_crash[crash_signals.size()];
struct sigaction previous_resize;
struct sigaction previous_continue;
struct sigaction previous_file_size;
std::terminate_handler previous_terminate = nullptr;

void write_all(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void restore_saved_terminal() {
    if (!saved.armed) return;
    saved.armed = 0;
    write_all(saved.fd, saved.reset, saved.reset_length);
    ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
}

// "Dugout stopped: internal error (signal 11)" without any library formatting.
void write_crash_notice(int fd, int sig) {
    char text[64] = "\r\nDugout stopped: internal error (signal ";
    std::size_t n = std::strlen(text);
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + sig % 10);
        sig /= 10;
    } while (sig > 0 && count < 8);
    while (count > 0) text[n++] = digits[--count];
    text[n++] = ')';
    text[n++] = '\r';
    text[n++] = '\n';
    write_all(fd, text, n);
}

void on_ending(int sig) { note_ending_signal(sig); }

void on_resize(int) { resized = 1; }

void on_continue(int) { continued = 1; }

void on_crash(int sig) {
    const bool was_armed = saved.armed != 0;
    const int fd = saved.fd;
    restore_saved_terminal();
    if (was_armed) write_crash_notice(fd, sig);
    ::raise(sig);  // SA_RESETHAND put the default action back
}

void on_terminate() {
    restore_saved_terminal();
    if (previous_terminate != nullptr) previous_terminate();  // names the exception
    std::abort();
}

void install(int sig, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(sig, &action, &previous);
}

sigset_t watched_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : ending_signals) sigaddset(&set, sig);
    sigaddset(&set, SIGWINCH);
    sigaddset(&set, SIGCONT);
    return set;
}

}  // namespace

TerminalSignals::TerminalSignals() {
    forget_ending_signal();
    resized = 0;
    continued = 0;
    // No SA_RESTART: the wait for a key must return when a signal comes.
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        install(ending_signals[i], on_ending, 0, previous_ending[i]);
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        if (previous_ending[i].sa_handler == SIG_IGN) ::sigaction(ending_signals[i], &previous_ending[i], nullptr);
    }
    install(SIGWINCH, on_resize, 0, previous_resize);
    install(SIGCONT, on_continue, 0, previous_continue);
    // A file-size limit must show as a failed write (EFBIG, a full disk to the
    // files), which ends the program with its notice and no torn record; the
    // signal's default action would kill it in the middle of a record and
    // leave the terminal in full-screen mode.
    install(SIGXFSZ, SIG_IGN, 0, previous_file_size);
    for (std::size_t i = 0; i < crash_signals.size(); ++i)
        install(crash_signals[i], on_crash, SA_RESETHAND | SA_NODEFER, previous_crash[i]);
    previous_terminate = std::set_terminate(on_terminate);
}

TerminalSignals::~TerminalSignals() {
    disarm_restore();
    std::set_terminate(previous_terminate);
    for (std::size_t i = 0; i < crash_signals.size(); ++i) ::sigaction(crash_signals[i], &previous_crash[i], nullptr);
    ::sigaction(SIGXFSZ, &previous_file_size, nullptr);
    ::sigaction(SIGCONT, &previous_continue, nullptr);
    ::sigaction(SIGWINCH, &previous_resize, nullptr);
    for (std::size_t i = 0; i < ending_signals.size(); ++i)
        ::sigaction(ending_signals[i], &previous_ending[i], nullptr);
}

void TerminalSignals::arm_restore(int tty_fd, const termios& modes, const std::string& reset) {
    saved.armed = 0;
    saved.fd = tty_fd;
    saved.modes = modes;
    saved.reset_length = std::min(reset.size(), sizeof saved.reset);
    std::memcpy(saved.reset, reset.data(), saved.reset_length);
    saved.armed = 1;
}

void TerminalSignals::disarm_restore() { saved.armed = 0; }

int TerminalSignals::ending_signal() const { return ending_signal_noted(); }

bool TerminalSignals::take_resize() {
    if (resized == 0) return false;
    resized = 0;
    return true;
}

bool TerminalSignals::take_continued() {
    if (continued == 0) return false;
    continued = 0;
    return true;
}

short TerminalSignals::wait_readable(int fd, int timeout_ms) {
    // The watched signals are blocked from the check of the flags until the poll
    // unblocks them atomically, so none can slip in between and be missed.
    const sigset_t watched = watched_signals();
    sigset_t outside;
    ::pthread_sigmask(SIG_BLOCK, &watched, &outside);
    short events = 0;
    if (ending_signal_noted() == 0 && resized == 0 && continued == 0) {
        sigset_t during = outside;
        for (int sig : ending_signals) sigdelset(&during, sig);
        sigdelset(&during, SIGWINCH);
        sigdelset(&during, SIGCONT);
        pollfd p{fd, POLLIN, 0};
        const timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
        if (compat::poll_during(&p, 1, timeout_ms < 0 ? nullptr : &timeout, during) > 0) events = p.revents;
    }
    ::pthread_sigmask(SIG_SETMASK, &outside, nullptr);
    return events;
}

void end_by_signal(int sig) {
    ::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

}  // namespace dugout
