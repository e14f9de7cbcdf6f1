#pragma once
// The calls of the tests that not every system has: a pseudo-terminal for a
// child, and what the tests ask of other processes. test_compat_linux.cpp
// makes them with Linux's own calls (forkpty, close_range, /proc),
// test_compat_posix.cpp with plain POSIX ones (posix_openpt, ps); the build
// takes the one compat/ takes.
#include <sys/ioctl.h>
#include <sys/types.h>

namespace dugout::testing {

// A child process on a new pseudo-terminal of the size, as forkpty makes
// one: in the child (0 returned) the terminal is its controlling terminal and
// its standard input, output and error, and no other file is open; in the
// parent its process id, the terminal's master side in `master_fd`. -1 when
// it cannot be made.
pid_t fork_on_pty(int& master_fd, const winsize& size);

// The first child of the process found, -1 if none.
pid_t child_process_of(pid_t parent);

// True while the process is stopped (SIGSTOP, Ctrl-Z).
bool process_is_stopped(pid_t pid);

}  // namespace dugout::testing
