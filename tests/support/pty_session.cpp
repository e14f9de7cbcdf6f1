/*
 * Forks a program onto a pseudo-terminal and reads what it writes against deadlines. All reading
 * goes through read_some, which adds each chunk to output_, to the caller's Output if there is
 * one, and to the tracking of the cursor-key mode that arrow() depends on. The screen is fed from
 * output_ only when asked for. Once ended_ is set no more is read, and pid_ stays positive only
 * while the child is still to be reaped.
 */
#include "tests/support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "tests/support/test_compat.h"

namespace dugout::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view application_cursor_on = "\x1b[?1h";
constexpr std::string_view application_cursor_off = "\x1b[?1l";

// One fork at a time, so that no child takes another session's terminal along.
std::mutex fork_mutex;

// Never negative, because poll takes a negative timeout as waiting without end. Part milliseconds
// are cut off, so 0.9 ms left counts as 0.
int ms_left(Moment deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Moment after_ms(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

// The program runs in another folder: a relative path would name nothing there.
std::string absolute_path(const std::string& program) {
    // Given a null buffer, realpath allocates the result, which is why it is copied and freed
    // here.
    char* resolved = ::realpath(program.c_str(), nullptr);
    if (!resolved) throw std::runtime_error("no program at " + program);
    const std::string absolute = resolved;
    std::free(resolved);
    return absolute;
}

}  // namespace

double ms_between(Moment from, Moment to) { return std::chrono::duration<double, std::milli>(to - from).count(); }

std::string escaped(std::string_view bytes) {
    std::string out;
    // The unsigned type matters: as a signed char, byte 0xc3 would be negative and print as more
    // than two hex digits.
    for (unsigned char c : bytes) {
        if (c == 0x1b) {
            out += "\\e";
        } else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

PtySession::PtySession(const std::string& program, const std::string& folder, const std::string& term,
                       const std::string& locale)
    : PtySession(std::vector<std::string>{program}, folder, term, locale) {}

PtySession::PtySession(const std::vector<std::string>& command, const std::string& folder, const std::string& term,
                       const std::string& locale) {
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a child of a threaded process. The environment
    // is only these, so nothing overrides the window size, the escape delay,
    // the colours or the terminal description.
    const std::string path = absolute_path(command.at(0));
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (std::size_t i = 1; i < command.size(); ++i) argv.push_back(const_cast<char*>(command[i].c_str()));
    argv.push_back(nullptr);
    std::string term_setting = "TERM=" + term;
    std::string lang = "LANG=" + locale, lc_all = "LC_ALL=" + locale;
    std::vector<char*> envp = {term_setting.data(), lang.data(), lc_all.data(), nullptr};
    winsize size{};
    size.ws_row = VtScreen::rows;
    size.ws_col = VtScreen::cols;
    // Held until the constructor returns, so the terminal's descriptor is already marked
    // close-on-exec when another session forks.
    std::lock_guard<std::mutex> lock(fork_mutex);
    started_ = Clock::now();
    pid_ = fork_on_pty(fd_, size);
    if (pid_ < 0) throw std::runtime_error("no pseudo-terminal for " + path);
    if (pid_ == 0) {
        // The child leaves by _exit, so it neither flushes stdio buffers copied from the test nor
        // runs its exit handlers. wait_exit reports 126 for a folder that can't be entered and 127
        // for a program that can't be started.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
    kill();
    if (fd_ >= 0) ::close(fd_);
}

bool PtySession::send(std::string_view keys) {
    while (!keys.empty()) {
        // The terminal may take only part of the keys; the loop sends the rest.
        const ssize_t n = ::write(fd_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string PtySession::arrow(char final_byte) const {
    return std::string(application_cursor_ ? "\x1bO" : "\x1b[") + final_byte;
}

// Makes at most one successful read per call. With a deadline already past, poll still runs with a
// timeout of 0, so bytes that are waiting are picked up.
bool PtySession::read_some(Moment deadline, Output* out) {
    char buf[65536];
    ssize_t n = 0;
    for (;;) {
        if (ended_) return false;
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, ms_left(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // Running out of time leaves ended_ unset, so a later call can go on reading.
        if (ready <= 0) return false;
        n = ::read(fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // EIO: the program's side of the terminal is gone
            ended_ = true;
            return false;
        }
        break;
    }
    const std::string_view bytes(buf, static_cast<std::size_t>(n));
    const Moment now = Clock::now();
    if (out) {
        if (out->bytes.empty()) out->first = now;
        out->last = now;
        out->bytes.append(bytes);
    }
    output_.append(bytes);
    note_modes(bytes);
    return true;
}

// A sequence may be split across reads: with "\x1b[?" at the end of one and "1h" at the start of
// the next, recent_ joins them. Keeping 4 bytes, one less than a sequence, is enough for that and
// never holds a whole one to be counted twice.
void PtySession::note_modes(std::string_view bytes) {
    recent_.append(bytes);
    const std::size_t on = recent_.rfind(application_cursor_on);
    const std::size_t off = recent_.rfind(application_cursor_off);
    // When both sequences are there the later one wins; when neither is, the mode stays as it was.
    if (on != std::string::npos || off != std::string::npos)
        application_cursor_ = off == std::string::npos || (on != std::string::npos && on > off);
    const std::size_t keep = application_cursor_on.size() - 1;
    if (recent_.size() > keep) recent_.erase(0, recent_.size() - keep);
}

Output PtySession::read_until(std::string_view text, int quiet_ms, int limit_ms) {
    Output out;
    const Moment deadline = after_ms(limit_ms);
    // Looks only at bytes read during this call, so text that came earlier doesn't count.
    auto awaited = [&] { return !out.bytes.empty() && (text.empty() || out.bytes.find(text) != std::string::npos); };
    while (!awaited()) {
        if (ended_ || ms_left(deadline) == 0) return out;
        read_some(deadline, &out);
    }
    for (;;) {
        // Silence proves quiet only if it lasted the full quiet_ms. With quiet_ms 50 and 20 ms
        // left before the limit, the wait is 20 and complete stays false, unless the program has
        // gone.
        const int wait = std::min(quiet_ms, ms_left(deadline));
        if (!read_some(after_ms(wait), &out)) {
            out.complete = wait == quiet_ms || ended_;
            return out;
        }
    }
}

bool PtySession::wait_for(std::string_view utf8, int limit_ms) {
    const Moment deadline = after_ms(limit_ms);
    // The screen is checked before reading, so text already drawn succeeds at once. Unlike
    // read_until this compares the drawn screen, not the raw bytes.
    while (!screen().contains(utf8))
        if (!read_some(deadline, nullptr)) return screen().contains(utf8);
    return true;
}

std::string PtySession::read_for(int ms) {
    Output out;
    const Moment deadline = after_ms(ms);
    // One deadline serves all the reads, so steady output doesn't prolong the wait; a closed
    // terminal ends it early.
    while (read_some(deadline, &out)) {
    }
    return out.bytes;
}

int PtySession::wait_exit(int limit_ms) {
    // The terminal reports the end once the program has closed it; reading
    // meanwhile keeps the program from blocking on a full terminal.
    read_for(limit_ms);
    // A program still running keeps its pid_, so the caller may wait again or kill it.
    if (!ended_ || pid_ <= 0) return -1;
    int status = 0;
    pid_t reaped = -1;
    while ((reaped = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    const bool ours = reaped == pid_;
    // Once reaped, the number may be given to another process; clearing it keeps kill() and the
    // destructor from signalling that one.
    pid_ = -1;
    if (!ours) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void PtySession::kill() {
    // This also guards the call below, where a pid of -1 would signal every process the user may
    // signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

const VtScreen& PtySession::screen() {
    // Feeds only what is new: with shown_ at 100 and 140 bytes in output_, the last 40. Feeding a
    // byte twice would draw it twice. A reference kept from an earlier call changes with the next
    // one.
    screen_.feed(std::string_view(output_).substr(shown_));
    shown_ = output_.size();
    return screen_;
}

}  // namespace dugout::testing
