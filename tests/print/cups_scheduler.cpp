/*
 * Runs a private cupsd for the print tests and collects what its queues deliver. The constructor
 * writes the configuration, points CUPS_SERVER at the new socket, spawns the daemon and waits
 * until lpstat finds it, so queues can be added as soon as the object exists. From there a job
 * goes through lp and cupsd to the backend script, which leaves files in the jobs folder;
 * wait_for_job and received_jobs only look at those files. The destructor stops the daemon and
 * puts CUPS_SERVER back.
 */
#include "cups_scheduler.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/support/process.h"

extern char** environ;

namespace dugout::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto start_limit = 20s;
constexpr auto stop_limit = 10s;
constexpr auto poll_interval = 50ms;

// Without arguments CUPS asks what the backend offers; with them it hands
// over a job: $1 its id, $3 its title, $6 (or standard input) its file. The
// text goes in under a temporary name first, so a reader never sees half.
constexpr const char* backend_script = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct dugout-capture "Unknown" "Dugout test capture"'; exit 0; fi
out="JOBS/job-$1"
printf '%s' "$3" > "$out.title"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$out.tmp" || exit 1
mv "$out.tmp" "$out.txt"
)";

// O_CREAT's mode is cut down by the umask, so the chmod at the end sets the exact bits. The
// backend's 0700 depends on that.
void write_file(const std::string& path, const std::string& text, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write " + path);
    ::close(fd);
    ::chmod(path.c_str(), mode);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched word is not replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string read_text(const std::string& path) {
    std::string out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened reads as empty. log() relies on this, as cupsd may end before
    // it has made its error log.
    if (fd < 0) return out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return out;
}

}  // namespace

std::string cups_command(const std::vector<std::string>& argv) {
    const e2e::Outcome run = e2e::run_program(argv);
    if (run.status != 0) throw std::runtime_error(argv[0] + " failed: " + run.out + run.err);
    // Both streams are returned, standard output first, so a caller can show whatever the command
    // said.
    return run.out + run.err;
}

CupsScheduler::CupsScheduler() {
    // Copied into a string before setenv, which may invalidate the pointer getenv gave.
    if (const char* old = std::getenv("CUPS_SERVER")) old_server_ = old;
    write_configuration();
    ::setenv("CUPS_SERVER", dir_.file("cups.sock").c_str(), 1);
    const std::string out = dir_.file("cupsd.out");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added: standard output must already be the file when
    // standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // With -f cupsd stays in the foreground, so pid_ is the scheduler itself and can be waited for
    // and killed.
    std::vector<std::string> args = {"cupsd", "-f", "-c", dir_.file("cupsd.conf"), "-s", dir_.file("cups-files.conf")};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must be complete before this loop and
    // stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int err = posix_spawnp(&pid_, "cupsd", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (err != 0) throw std::runtime_error("cannot start cupsd (is cups-daemon installed?): " + std::to_string(err));
    wait_until_running();
}

CupsScheduler::~CupsScheduler() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + stop_limit;
        // waitpid gives 0 while cupsd still runs. Its pid, once it is reaped, or an error ends the
        // loop.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            // After 10 seconds of polling SIGKILL ends it, and the blocking waitpid then reaps it.
            // The folder dir_ is destroyed after this body, when cupsd no longer uses it.
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(poll_interval);
        }
    }
    if (old_server_)
        ::setenv("CUPS_SERVER", old_server_->c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
}

void CupsScheduler::write_configuration() const {
    const std::string& d = dir_.path();
    // create_directory makes one level only, so bin has to come before bin/backend and bin/filter.
    for (const char* sub : {"spool", "cache", "state", "tmp", "log", "jobs", "bin", "bin/backend", "bin/filter"})
        fs::create_directory(d + "/" + sub);
    // The scheduler's helpers from the system; the backend our own. A backend
    // that only its owner may run is run as root.
    for (const char* helper : {"daemon", "notifier"})
        if (fs::exists(std::string("/usr/lib/cups/") + helper))
            fs::create_directory_symlink(std::string("/usr/lib/cups/") + helper, d + "/bin/" + helper);
    // CUPS picks a backend by the scheme of the device URI, so this file name must match the
    // "dugout-capture:" in add_queue.
    write_file(d + "/bin/backend/dugout-capture", replaced(backend_script, "JOBS", d + "/jobs"), 0700);
    write_file(d + "/cupsd.conf",
               "Listen " + d +
                   "/cups.sock\n"
                   "LogLevel info\nWebInterface No\nBrowsing No\n"
                   "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                   "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n",
               0600);
    // ServerBin sends cupsd to our bin folder for its programs, which is why the system's helpers
    // are linked there.
    write_file(d + "/cups-files.conf",
               "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d + "/cache\nStateDir " + d +
                   "/state\nTempDir " + d + "/tmp\nServerBin " + d + "/bin\nAccessLog " + d +
                   "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d + "/log/page_log\n",
               0600);
}

void CupsScheduler::wait_until_running() {
    const auto deadline = std::chrono::steady_clock::now() + start_limit;
    for (;;) {
        int status = 0;
        // Looked at first, so a cupsd that rejects its configuration is reported at once with its
        // log instead of after the 20 seconds.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("cupsd ended at start-up:\n" + log());
        }
        const e2e::Outcome answer = e2e::run_program({"lpstat", "-r"});
        // The text decides, not the exit status. It is tested before the deadline, so at least one
        // answer is always considered.
        if (answer.out.find("scheduler is running") != std::string::npos) return;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("cupsd did not answer in time:\n" + log());
        std::this_thread::sleep_for(poll_interval);
    }
}

void CupsScheduler::add_queue(const std::string& name, bool accepting) {
    // After -p, -E enables the queue and lets it accept jobs; a refusing queue is therefore closed
    // again by cupsreject afterwards.
    cups_command({"lpadmin", "-p", name, "-E", "-v", "dugout-capture:/" + name, "-m", "raw"});
    if (!accepting) cups_command({"cupsreject", name});
}

std::optional<CapturedJob> CupsScheduler::wait_for_job(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        for (const auto& entry : fs::directory_iterator(dir_.file("jobs"))) {
            const std::string path = entry.path().string();
            // The backend renames .tmp to .txt as its last step and writes the title before that,
            // so a .txt means both files are complete.
            if (!path.ends_with(".txt")) continue;
            const std::string base = path.substr(0, path.size() - 4);
            return CapturedJob{read_text(base + ".title"), read_text(path)};
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(poll_interval);
    }
}

std::size_t CupsScheduler::received_jobs() const {
    std::size_t count = 0;
    // The title is the first thing the backend writes, so a job counts here even while its text is
    // still being copied.
    for (const auto& entry : fs::directory_iterator(dir_.file("jobs")))
        if (entry.path().string().ends_with(".title")) ++count;
    return count;
}

std::string CupsScheduler::log() const {
    return read_text(dir_.file("cupsd.out")) + read_text(dir_.file("log/error_log"));
}

}  // namespace dugout::testing
