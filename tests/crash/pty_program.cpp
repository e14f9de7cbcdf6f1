/*
 * Starts a program in a forked child on a new pseudo-terminal and talks to it through the parent's
 * end, master_. Output is taken in only while a caller waits: wait_for, read_for and wait_exit all
 * loop over read_until, which appends the same bytes to the raw output_ and to screen_. Once
 * closed_ is set no further read is tried, and pid_ above zero means the child is still to be
 * reaped.
 */
#include "pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace dugout::testing {
namespace {

// One fork at a time, so that no child takes another run's terminal along.
std::mutex fork_mutex;

}  // namespace

PtyProgram::PtyProgram(const std::string& binary, const std::string& folder, std::vector<std::string> environment) {
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a child of a threaded process.
    std::vector<char*> argv = {const_cast<char*>(binary.c_str()), nullptr};
    // These pointers lead into the strings of the by-value parameter, which outlives the execve;
    // the closing null ends the list.
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    winsize size{};
    size.ws_row = VtScreen::rows;
    size.ws_col = VtScreen::cols;
    std::lock_guard<std::mutex> lock(fork_mutex);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        // A failed chdir shows up in wait_exit as 126, a failed execve as 127.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::syscall(SYS_close_range, 3U, ~0U, 0U);
        ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PtyProgram::~PtyProgram() {
    kill();
    if (master_ >= 0) ::close(master_);
}

void PtyProgram::type(std::string_view keys) {
    while (!keys.empty()) {
        const ssize_t n = ::write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PtyProgram::read_until(std::chrono::steady_clock::time_point deadline) {
    if (closed_) return false;
    // The cast cuts towards zero, so with 0.4 ms left poll gets 0 and only checks for output
    // already there.
    const auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{master_, POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    // An interrupted poll counts as progress: the caller loops and the time left is worked out
    // afresh.
    if (r < 0) return errno == EINTR;
    if (r == 0) return false;
    char buf[8192];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) {
        if (n < 0 && errno == EINTR) return true;
        closed_ = true;  // EIO: the program's side of the terminal is gone
        return false;
    }
    output_.append(buf, static_cast<std::size_t>(n));
    screen_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
    return true;
}

bool PtyProgram::wait_for(std::string_view utf8, Millis limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!screen_.contains(utf8))
        if (!read_until(deadline)) return screen_.contains(utf8);
    return true;
}

void PtyProgram::read_for(Millis time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (read_until(deadline)) {
    }
}

void PtyProgram::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    reap();
}

int PtyProgram::wait_exit(Millis limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Reading on to the close keeps the program from blocking on a full terminal buffer while it
    // ends.
    while (read_until(deadline)) {
    }
    if (!closed_ || pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PtyProgram::reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // With the pid forgotten, a later kill(), such as the destructor's, cannot signal an unrelated
    // process given the same number.
    pid_ = -1;
}

}  // namespace dugout::testing
