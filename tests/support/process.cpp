/*
 * Spawns a command with stdout and stderr on two pipes, collects both and turns the wait status
 * into one number. The order matters: the parent gives up its write ends, drains both pipes to
 * their end, and only then waits for the child. Waiting first could hang, since a child blocked on
 * a full pipe never exits.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "compat/system.h"

extern char** environ;

namespace dugout::e2e {
namespace {

std::vector<std::string> clean_environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The "=" is part of the match, so only these two variables are dropped; TMUX_TMPDIR, say,
        // is kept.
        if (entry.rfind("TMUX=", 0) == 0 || entry.rfind("TMUX_PANE=", 0) == 0) continue;
        env.push_back(entry);
    }
    return env;
}

// The pointers lead into the strings themselves, so the vector must outlive the spawn call
// unchanged. The closing null ends the list, as exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Reads both pipes until both are closed.
void drain(int out_fd, int err_fd, Outcome& outcome) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips a negative descriptor, so the other pipe can go on alone until open
                // reaches 0.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

Outcome run_program(const std::vector<std::string>& argv, int stdout_fd) {
    Outcome outcome;
    int out_pipe[2];
    int err_pipe[2];
    if (compat::open_pipe(out_pipe) != 0) return outcome;
    if (compat::open_pipe(err_pipe) != 0) {
        ::close(out_pipe[0]);
        ::close(out_pipe[1]);
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, stdout_fd >= 0 ? stdout_fd : out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    std::vector<std::string> args = argv;
    std::vector<std::string> env = clean_environment();
    auto arg_pointers = pointers(args);
    auto env_pointers = pointers(env);
    pid_t pid = -1;
    // posix_spawnp returns its error number, hence strerror(spawned) below; status then stays -1.
    const int spawned =
        ::posix_spawnp(&pid, arg_pointers[0], &actions, nullptr, arg_pointers.data(), env_pointers.data());
    // The write ends closed next would otherwise keep drain from ever seeing the end of the pipes.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    if (spawned != 0) {
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        outcome.err = std::strerror(spawned);
        return outcome;
    }
    drain(out_pipe[0], err_pipe[0], outcome);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit status 3 gives 3, an end by SIGKILL (9) gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace dugout::e2e
