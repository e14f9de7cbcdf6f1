// compat/system.h with plain POSIX calls: what a macOS or BSD build uses.
#include <errno.h>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include "compat/common.h"
#include "compat/system.h"

namespace dugout::compat {

const char* name() { return "posix"; }

int flush_data(int fd) { return ::fsync(fd); }

int open_pipe(int fds[2]) {
    if (::pipe(fds) != 0) return -1;
    // No thread of this program forks meanwhile, so setting the flag after
    // the pipe is made loses nothing.
    for (int i = 0; i < 2; ++i)
        if (::fcntl(fds[i], F_SETFD, FD_CLOEXEC) != 0) {
            const int err = errno;
            ::close(fds[0]);
            ::close(fds[1]);
            errno = err;
            return -1;
        }
    return 0;
}

// pselect over the descriptors of the poll list: readable is POLLIN (an end
// of file included), writable POLLOUT (a reader gone included), which is all
// the callers ask.
int poll_during(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t& during) {
    fd_set readable, writable;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    int highest = -1;
    for (nfds_t i = 0; i < count; ++i) {
        fds[i].revents = 0;
        if (fds[i].fd < 0) continue;
        if (fds[i].fd >= FD_SETSIZE) {
            errno = EINVAL;
            return -1;
        }
        if (fds[i].events & POLLIN) FD_SET(fds[i].fd, &readable);
        if (fds[i].events & POLLOUT) FD_SET(fds[i].fd, &writable);
        if (fds[i].fd > highest) highest = fds[i].fd;
    }
    const int n = ::pselect(highest + 1, &readable, &writable, nullptr, timeout, &during);
    if (n <= 0) return n;
    int ready = 0;
    for (nfds_t i = 0; i < count; ++i) {
        if (fds[i].fd < 0) continue;
        if (FD_ISSET(fds[i].fd, &readable)) fds[i].revents |= POLLIN;
        if (FD_ISSET(fds[i].fd, &writable)) fds[i].revents |= POLLOUT;
        if (fds[i].revents != 0) ++ready;
    }
    return ready;
}

void discard_pending_signal(int sig) {
    if (!is_pending(sig)) return;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    int taken = 0;
    ::sigwait(&one, &taken);  // pending, so it returns at once
}

std::string running_program_path(const char* argv0) { return program_path_from_argv0(argv0); }

}  // namespace dugout::compat
