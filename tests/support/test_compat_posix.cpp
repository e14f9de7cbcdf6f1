// tests/support/test_compat.h with plain POSIX calls, as a macOS or BSD
// build makes them.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "tests/support/test_compat.h"

namespace dugout::testing {
namespace {

// What `ps` says, whole.
std::string ps(const std::string& arguments) {
    FILE* out = ::popen(("ps " + arguments + " 2>/dev/null").c_str(), "r");
    if (out == nullptr) return {};
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    ::pclose(out);
    return text;
}

}  // namespace

pid_t fork_on_pty(int& master_fd, const winsize& size) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return -1;
    const char* name = ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
    if (name == nullptr) {
        ::close(master);
        return -1;
    }
    // All the child needs, made before the fork: after it, only calls that
    // are safe in the child of a process with threads.
    const std::string terminal = name;
    rlimit files{};
    const int most =
        ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? static_cast<int>(files.rlim_cur) : 65536;
    const pid_t pid = ::fork();
    if (pid != 0) {
        if (pid > 0)
            master_fd = master;
        else
            ::close(master);
        return pid;
    }
    ::setsid();
    const int slave = ::open(terminal.c_str(), O_RDWR);
    if (slave < 0) ::_exit(125);
    ::ioctl(slave, TIOCSCTTY, 0);  // the controlling terminal where opening it is not enough
    ::ioctl(slave, TIOCSWINSZ, &size);
    for (int fd = 0; fd < 3; ++fd) ::dup2(slave, fd);
    for (int fd = 3; fd < most; ++fd) ::close(fd);
    return 0;
}

pid_t child_process_of(pid_t parent) {
    std::istringstream rows(ps("-A -o pid= -o ppid="));
    for (pid_t pid = 0, its_parent = 0; rows >> pid >> its_parent;)
        if (its_parent == parent) return pid;
    return -1;
}

bool process_is_stopped(pid_t pid) {
    const std::string state = ps("-o stat= -p " + std::to_string(pid));
    const std::size_t at = state.find_first_not_of(' ');
    return at != std::string::npos && state[at] == 'T';
}

}  // namespace dugout::testing
