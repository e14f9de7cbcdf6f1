#include "printing/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "compat/system.h"
#include "platform/ending_signal.h"
#include "platform/failure.h"

// POSIX leaves declaring it to the program: glibc declares it only with _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace dugout {
namespace {

using Clock = std::chrono::steady_clock;

void on_child_ended(int) {}  // it only wakes the wait

// While a child runs, SIGCHLD wakes the wait for it; SIGCHLD and the ending
// signals reach the process only inside that wait, so none can come between
// a look at the child and the wait and be missed. SIGPIPE stays blocked, so
// a write to a child that has gone fails with EPIPE; a SIGPIPE or SIGCHLD
// raised meanwhile is taken back at the end.
class ChildSignals {
public:
    ChildSignals() {
        struct sigaction action {};
        action.sa_handler = on_child_ended;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NOCLDSTOP;  // no SA_RESTART: the wait must return
        ::sigaction(SIGCHLD, &action, &previous_child_);
        sigset_t block;
        sigemptyset(&block);
        sigaddset(&block, SIGPIPE);
        sigaddset(&block, SIGCHLD);
        for (int sig : ending_signals) sigaddset(&block, sig);
        ::pthread_sigmask(SIG_BLOCK, &block, &outside_);
        sigpending(&pending_before_);
        during_wait_ = outside_;
        sigaddset(&during_wait_, SIGPIPE);
        sigdelset(&during_wait_, SIGCHLD);
        for (int sig : ending_signals) sigdelset(&during_wait_, sig);
    }
    ~ChildSignals() {
        for (int sig : {SIGPIPE, SIGCHLD})
            if (sigismember(&pending_before_, sig) != 1) compat::discard_pending_signal(sig);
        ::pthread_sigmask(SIG_SETMASK, &outside_, nullptr);
        ::sigaction(SIGCHLD, &previous_child_, nullptr);
    }
    ChildSignals(const ChildSignals&) = delete;
    ChildSignals& operator=(const ChildSignals&) = delete;

    const sigset_t& during_wait() const { return during_wait_; }

private:
    struct sigaction previous_child_ {};
    sigset_t outside_{};
    sigset_t pending_before_{};
    sigset_t during_wait_{};
};

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() = default;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        close_end(read);
        close_end(write);
    }
    static void close_end(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

void open_pipe(Pipe& p, const ChildRequest& request, int step) {
    int fds[2];
    if (compat::open_pipe(fds) != 0)
        throw Failure(failure_code_for_errno(errno), step, request.argv.at(0) + ": " + std::strerror(errno));
    p.read = fds[0];
    p.write = fds[1];
}

// The child once started: killed and reaped on every way out that has not
// reaped it yet, so none is left behind.
struct StartedChild {
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
    StartedChild() = default;
    StartedChild(const StartedChild&) = delete;
    StartedChild& operator=(const StartedChild&) = delete;
    ~StartedChild() {
        if (pid > 0 && !reaped) kill_and_reap();
    }
    bool try_reap() {
        pid_t r;
        do {
            r = ::waitpid(pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        reaped = r == pid || (r < 0 && errno == ECHILD);
        return reaped;
    }
    // The whole process group it leads, so that what it started goes too.
    void kill_and_reap() {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        reaped = true;
    }
};

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

int spawn(const ChildRequest& request, const Pipe& in, const Pipe& out, const Pipe& err, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write >= 0 ? err.write : out.write, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGXFSZ, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // A process group of its own: an interrupt typed at the terminal is
    // Dugout's to handle and does not cut the child off halfway.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<std::string> args = request.argv;
    std::vector<std::string> env = request.env;
    std::vector<char*> argv = pointers_to(args);
    std::vector<char*> envp = pointers_to(env);
    const int error = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return error;
}

// What came on one of the child's pipes, kept up to a limit.
struct Collected {
    std::string& into;
    std::size_t kept;
    bool& cut;
};

// One read of what the pipe holds; false once it has ended (or failed), so
// that it is closed.
bool take(int fd, Collected c) {
    char buf[65536];
    ssize_t n;
    do {
        n = ::read(fd, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (n == 0) return false;
    const std::size_t room = c.kept > c.into.size() ? c.kept - c.into.size() : 0;
    const std::size_t keep = std::min(room, static_cast<std::size_t>(n));
    c.into.append(buf, keep);
    if (keep < static_cast<std::size_t>(n)) c.cut = true;
    return true;
}

// After the child ended: what it left in the pipes, and no more (something it
// started may hold them open), within the time limit.
void drain(int fd, Collected c, Clock::time_point deadline) {
    if (fd < 0) return;
    std::size_t before;
    do {
        before = c.into.size();
    } while (take(fd, c) && c.into.size() > before && Clock::now() < deadline);
}

timespec timespec_of(Clock::duration left) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

struct Exchange {
    const ChildRequest& request;
    StartedChild& child;
    Pipe& in;
    Pipe& out;
    Pipe& err;
    ChildRun& run;
    bool errors_cut = false;
    std::size_t written = 0;

    Collected output() { return {run.output, request.output_kept, run.output_cut}; }
    Collected errors() { return {run.errors, request.errors_kept, errors_cut}; }

    void feed() {
        const std::string_view rest = request.input.substr(written);
        const ssize_t n = ::write(in.write, rest.data(), rest.size());
        if (n > 0) written += static_cast<std::size_t>(n);
        // A reader that is gone (the child gave up early) leaves the rest unsent.
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == request.input.size()) Pipe::close_end(in.write);
    }

    // Until the child has ended and been reaped, or the time is up.
    void run_to_end(const sigset_t& during_wait) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.time_limit_ms);
        if (request.input.empty()) Pipe::close_end(in.write);
        for (;;) {
            if (child.try_reap()) {
                drain(out.read, output(), deadline);
                drain(err.read, errors(), deadline);
                return;
            }
            const Clock::duration left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) break;
            pollfd fds[3];
            nfds_t count = 0;
            const int fd_of[3] = {in.write, out.read, err.read};
            const short events[3] = {POLLOUT, POLLIN, POLLIN};
            int slot[3] = {-1, -1, -1};
            for (int i = 0; i < 3; ++i)
                if (fd_of[i] >= 0) {
                    slot[i] = static_cast<int>(count);
                    fds[count++] = {fd_of[i], events[i], 0};
                }
            const timespec timeout = timespec_of(left);
            // With every pipe closed this waits for the child's end alone.
            if (compat::poll_during(fds, count, &timeout, during_wait) < 0) {
                if (errno != EINTR) break;
                end_if_signalled();
                continue;
            }
            if (slot[0] >= 0 && fds[slot[0]].revents != 0) feed();
            if (slot[1] >= 0 && fds[slot[1]].revents != 0 && !take(out.read, output())) Pipe::close_end(out.read);
            if (slot[2] >= 0 && fds[slot[2]].revents != 0 && !take(err.read, errors())) Pipe::close_end(err.read);
        }
        run.timed_out = true;
        child.kill_and_reap();
    }
};

void set_nonblocking(int fd) {
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

ChildRun run_child(const ChildRequest& request, int step) {
    // A signal that came before is not waited past: nothing is started.
    end_if_signalled();
    ChildRun run;
    {
        ChildSignals signals;
        Pipe in, out, err;
        open_pipe(in, request, step);
        open_pipe(out, request, step);
        if (!request.errors_with_output) open_pipe(err, request, step);
        StartedChild child;
        run.spawn_error = spawn(request, in, out, err, child.pid);
        if (run.spawn_error != 0) {
            child.pid = -1;
            return run;
        }
        Pipe::close_end(in.read);
        Pipe::close_end(out.write);
        Pipe::close_end(err.write);
        for (int fd : {in.write, out.read, err.read}) set_nonblocking(fd);
        Exchange{request, child, in, out, err, run}.run_to_end(signals.during_wait());
        run.status = child.status;
    }
    // An ending signal that came as the child ended ends the program now.
    end_if_signalled();
    return run;
}

std::vector<std::string> current_environment() {
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
    return env;
}

std::string one_line(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace dugout
