// compat/system.h with Linux's own calls.
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

#include "compat/common.h"
#include "compat/system.h"

namespace dugout::compat {

const char* name() { return "linux"; }

int flush_data(int fd) { return ::fdatasync(fd); }

// The flag is set as the pipe is made, so no fork and exec in between can inherit the descriptors.
int open_pipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC); }

int poll_during(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t& during) {
    // The signal mask is swapped and the wait begun in one step, so a signal unblocked by it
    // cannot slip in before the wait.
    return ::ppoll(fds, count, timeout, &during);
}

void discard_pending_signal(int sig) {
    if (!is_pending(sig)) return;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    // A zero timeout makes sigtimedwait return at once even if the signal is gone by then.
    const timespec now{0, 0};
    ::sigtimedwait(&one, nullptr, &now);
}

std::string running_program_path(const char* argv0) {
    std::vector<char> path(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    // readlink adds no terminating null, so the length comes from n.
    if (n > 0) return std::string(path.data(), static_cast<std::size_t>(n));
    return program_path_from_argv0(argv0);  // no /proc mounted
}

}  // namespace dugout::compat
