/*
 * Runs a program on a pseudo-terminal and records when its output arrives. The constructor forks
 * the child, send() writes keys to the master side, and all reading goes through read_some(),
 * which stamps the times, follows the cursor-key mode that arrow() needs and sets ended_ once the
 * terminal closes. read_until(), read_for() and wait_exit() call it in a loop against a deadline.
 * The destructor kills and reaps a child that wait_exit() has not reaped.
 */
#include "bench/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace dugout::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view application_cursor_on = "\x1b[?1h";
constexpr std::string_view application_cursor_off = "\x1b[?1l";

// Never negative, because poll() takes a negative timeout as a wait without end. Less than a whole
// millisecond counts as 0.
int ms_left(Moment deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// In the child: a known terminal and locale, nothing that would override the
// window size or the program's own escape delay.
[[noreturn]] void exec_program(const std::string& program, const std::string& folder) {
    // _exit keeps the forked child from running the parent's exit handlers or flushing its copied
    // stdio buffers.
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const char* name : {"LINES", "COLUMNS", "ESCDELAY", "NO_COLOR", "TERMINFO", "TERMCAP"}) unsetenv(name);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

double ms_between(Moment from, Moment to) { return std::chrono::duration<double, std::milli>(to - from).count(); }

std::string escaped(std::string_view bytes) {
    std::string out;
    // Unsigned, so that byte 0xe2 prints as \xe2; a negative char would be widened to ffffffe2.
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

PtySession::PtySession(const std::string& program, const std::string& folder, int rows, int cols) {
    // The program runs in another folder: a relative path would name nothing there.
    char* resolved = realpath(program.c_str(), nullptr);
    if (!resolved) throw std::runtime_error("no program at " + program);
    const std::string absolute = resolved;
    std::free(resolved);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // Taken before the fork, so times measured from it include the fork and the exec.
    started_ = Clock::now();
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) exec_program(absolute, folder);
    // A program started later would otherwise inherit the master side and hold this terminal open
    // after the destructor closes it.
    fcntl(fd_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
    // Once the child is reaped its pid may be given to another process, so it must not be
    // signalled then.
    if (!reaped_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
}

void PtySession::send(std::string_view keys) {
    // write() may take only part of the keys; the rest goes out in the next round.
    while (!keys.empty()) {
        const ssize_t n = write(fd_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("the terminal took no keys");
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Uses the mode seen in the output read so far, so the output that sets it has to be read before a
// key is asked for.
std::string PtySession::arrow(char final_byte) const {
    return std::string(application_cursor_ ? "\x1bO" : "\x1b[") + final_byte;
}

bool PtySession::read_some(int timeout_ms, Output& out) {
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) return false;
    if (ready <= 0) return false;
    char buf[65536];
    const ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return false;
    if (n <= 0) {  // EIO once the program has gone
        ended_ = true;
        return false;
    }
    const Moment now = Clock::now();
    // bytes is empty only before the first read, so first is set once while last moves with each
    // read.
    if (out.bytes.empty()) out.first = now;
    out.last = now;
    out.bytes.append(buf, static_cast<std::size_t>(n));
    note_modes(std::string_view(buf, static_cast<std::size_t>(n)));
    return true;
}

void PtySession::note_modes(std::string_view bytes) {
    recent_.append(bytes);
    // The later of the two sequences decides; when neither is there the mode stays as it was.
    const std::size_t on = recent_.rfind(application_cursor_on);
    const std::size_t off = recent_.rfind(application_cursor_off);
    if (on != std::string::npos || off != std::string::npos)
        application_cursor_ = off == std::string::npos || (on != std::string::npos && on > off);
    // Both sequences are 5 bytes long. The 4 bytes kept can hold the start of one but never a
    // whole one, so a sequence split between reads is still found and an old one is not counted
    // again.
    const std::size_t keep = application_cursor_on.size() - 1;
    if (recent_.size() > keep) recent_.erase(0, recent_.size() - keep);
}

Output PtySession::read_until(std::string_view text, int quiet_ms, int limit_ms) {
    Output out;
    const Moment deadline = Clock::now() + std::chrono::milliseconds(limit_ms);
    // Searches all the output so far, so a text that arrives in pieces is found as well.
    auto awaited = [&] { return !out.bytes.empty() && (text.empty() || out.bytes.find(text) != std::string::npos); };
    while (!awaited()) {
        if (ended_ || ms_left(deadline) == 0) return out;
        read_some(ms_left(deadline), out);
    }
    for (;;) {
        // The quiet time starts afresh after each read. With quiet_ms 150 and 40 ms left to the
        // deadline, wait is 40, and silence for that long does not make the answer complete unless
        // the program has ended.
        const int wait = std::min(quiet_ms, ms_left(deadline));
        if (!read_some(wait, out)) {
            out.complete = wait == quiet_ms || ended_;
            return out;
        }
    }
}

std::string PtySession::read_for(int ms) {
    Output out;
    const Moment deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!ended_ && ms_left(deadline) > 0) read_some(ms_left(deadline), out);
    return out.bytes;
}

int PtySession::wait_exit(int limit_ms) {
    // The terminal reports the end once the program has closed it; reading
    // meanwhile keeps the program from blocking on a full terminal.
    const Moment deadline = Clock::now() + std::chrono::milliseconds(limit_ms);
    Output drained;
    while (!ended_ && ms_left(deadline) > 0) read_some(ms_left(deadline), drained);
    // reaped_ stays false here, so the destructor still ends the program.
    if (!ended_) return -1;
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    reaped_ = true;
    // Death by a signal is given as shells do it: SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace dugout::bench
