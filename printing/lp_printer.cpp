#include "printing/lp_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "printing/printout_pages.h"

// POSIX leaves declaring it to the program: glibc declares it only with _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace dugout {
namespace {

constexpr std::size_t kept_output = 4096;  // lp says a line or two; more is not kept

// lp's words for a destination that is not there (with its messages in
// English: the child runs in the C locale).
constexpr std::string_view missing_destination[] = {"does not exist", "no default destination", "unknown destination"};

struct LpRun {
    int spawn_error = 0;  // posix_spawnp failed with this errno
    bool timed_out = false;
    int status = 0;      // as waitpid gives it
    std::string output;  // standard output and error together
};

// While it lives a write to a pipe whose reader is gone fails with EPIPE
// instead of ending the program; a SIGPIPE that it raised is taken back.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
        was_pending_ = pending();
    }
    ~SigpipeBlock() {
        if (!was_pending_ && pending()) {
            const timespec now{0, 0};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

private:
    bool pending() const {
        sigset_t set;
        sigpending(&set);
        return sigismember(&set, SIGPIPE) == 1;
    }
    sigset_t pipe_{};
    sigset_t old_{};
    bool was_pending_ = false;
};

// The environment for lp: ours, with messages in the C locale so that its
// words can be read.
std::vector<std::string> lp_environment() {
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") || entry.starts_with("LANG=") ||
            entry.starts_with("LANGUAGE="))
            continue;
        env.emplace_back(entry);
    }
    env.emplace_back("LC_ALL=C");
    return env;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

struct Pipe {
    int read = -1;
    int write = -1;
    ~Pipe() { close_both(); }
    void close_end(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    void close_both() {
        close_end(read);
        close_end(write);
    }
};

void open_pipe(Pipe& p, int step) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw Failure(failure_code_for_errno(errno), step, std::string("lp: ") + std::strerror(errno));
    p.read = fds[0];
    p.write = fds[1];
}

int spawn_lp(std::vector<std::string> args, const Pipe& job, const Pipe& said, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, job.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said.write, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGXFSZ, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // A process group of its own: an interrupt typed at the terminal is
    // Dugout's to handle and does not cut a job off halfway.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<std::string> env = lp_environment();
    std::vector<char*> argv = pointers_to(args);
    std::vector<char*> envp = pointers_to(env);
    const int err = posix_spawnp(&pid, "lp", &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return err;
}

// Feeds the job to lp's standard input and keeps what it says, until it
// closes its output or the time is up.
bool exchange(const std::string& job, Pipe& in, Pipe& out, std::string& said, int time_limit_ms) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(time_limit_ms);
    ::fcntl(in.write, F_SETFL, O_NONBLOCK);
    std::size_t written = 0;
    if (job.empty()) in.close_end(in.write);
    while (out.read >= 0) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fds[2] = {{out.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        const int n = ::poll(fds, in.write >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (in.write >= 0 && fds[1].revents != 0) {
            const ssize_t w = ::write(in.write, job.data() + written, job.size() - written);
            if (w > 0) written += static_cast<std::size_t>(w);
            // A reader that is gone (lp gave up early) leaves the rest unsent.
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == job.size()) in.close_end(in.write);
        }
        if (fds[0].revents != 0) {
            char buf[512];
            const ssize_t r = ::read(out.read, buf, sizeof buf);
            if (r > 0 && said.size() < kept_output) said.append(buf, static_cast<std::size_t>(r));
            if (r == 0 || (r < 0 && errno != EAGAIN && errno != EINTR)) out.close_end(out.read);
        }
    }
    return true;
}

LpRun run_lp(std::vector<std::string> args, const std::string& job, int time_limit_ms, int step) {
    SigpipeBlock no_sigpipe;
    Pipe in, out;
    open_pipe(in, step);
    open_pipe(out, step);
    LpRun run;
    pid_t pid = -1;
    run.spawn_error = spawn_lp(std::move(args), in, out, pid);
    if (run.spawn_error != 0) return run;
    in.close_end(in.read);
    out.close_end(out.write);
    run.timed_out = !exchange(job, in, out, run.output, time_limit_ms);
    if (run.timed_out) ::kill(pid, SIGKILL);
    while (::waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

// What lp said, on one line.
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

bool names_missing_destination(std::string_view said) {
    std::string lower(said);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view words : missing_destination)
        if (lower.find(words) != std::string::npos) return true;
    return false;
}

void check_lp_run(const LpRun& run, int step) {
    if (run.spawn_error == ENOENT) throw Failure(code::device_unavailable, step, "lp: command not found");
    if (run.spawn_error != 0)
        throw Failure(code::device_unavailable, step, std::string("lp: ") + std::strerror(run.spawn_error));
    if (run.timed_out) throw Failure(code::device_timeout, step, "lp did not finish in time");
    const std::string said = one_line(run.output);
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) return;
    if (names_missing_destination(said)) throw Failure(code::device_unavailable, step, said);
    if (!said.empty()) throw Failure(code::device_fault, step, said);
    if (WIFSIGNALED(run.status))
        throw Failure(code::device_fault, step, "lp ended by signal " + std::to_string(WTERMSIG(run.status)));
    throw Failure(code::device_fault, step, "lp exit status " + std::to_string(WEXITSTATUS(run.status)));
}

}  // namespace

std::string print_job_text(std::string_view bytes) {
    std::string text;
    const std::vector<PrintedPage> pages = printout_pages(bytes);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) text += '\f';
        for (const std::string& line : pages[i]) text += cp437_to_utf8(line) + "\n";
    }
    return text;
}

void LpPrinter::send(std::string_view bytes, int /*step*/) { collected_.append(bytes); }

void LpPrinter::begin_printout(std::string_view title) { title_ = title.empty() ? "dugout" : std::string(title); }

void LpPrinter::end_printout(int step) {
    const std::string job = print_job_text(collected_);
    collected_.clear();
    std::vector<std::string> args{"lp"};
    if (!queue_.empty()) args.insert(args.end(), {"-d", queue_});
    args.insert(args.end(), {"-t", title_});
    title_ = "dugout";
    if (job.empty()) return;  // nothing was printed: no job, no blank sheet
    check_lp_run(run_lp(std::move(args), job, time_limit_ms_, step), step);
}

}  // namespace dugout
