#pragma once
// The system calls Dugout makes that not every POSIX system has, each behind
// one small function. compat/linux.cpp makes them with Linux's own calls,
// compat/posix.cpp with plain POSIX ones, as macOS and the BSDs need them;
// the build takes one (DUGOUT_PORTABLE=ON takes the POSIX one on Linux too,
// so that path is tested). Only the adapters (terminal/, storage/,
// printing/) and the test support call these.
#include <poll.h>
#include <signal.h>
#include <time.h>

#include <string>

namespace dugout::compat {

// Which of the two this build has: "linux" or "posix".
const char* name();

// Flushes a file's data to its disk (fdatasync, else fsync); 0 or -1 with
// errno. Only storage/ calls it: the one place that decides what is flushed.
int flush_data(int fd);

// A pipe whose two ends are closed on exec; 0 or -1 with errno.
int open_pipe(int fds[2]);

// poll(), with the signal mask `during` in force while it waits, put in place
// and taken back in one step with the wait, so that a signal unblocked by it
// cannot come between a look at a flag and the wait and be missed (ppoll;
// pselect elsewhere). A null timeout waits for as long as it takes. The
// ready count, or -1 with errno (EINTR when a signal came).
int poll_during(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t& during);

// Takes a signal that is blocked and pending off the process, as if it had
// never come; nothing when it is not pending.
void discard_pending_signal(int sig);

// The path of the running program, from the system (Linux's /proc/self/exe),
// else worked out from argv[0]: a path when it holds a '/', else looked up on
// PATH as the shell did. Empty when it cannot be found.
std::string running_program_path(const char* argv0);

}  // namespace dugout::compat
