// tests/support/test_compat.h with Linux's own calls.
#include <dirent.h>
#include <pty.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/test_compat.h"

namespace dugout::testing {
namespace {

// The fields of /proc/PID/stat after the command's name: the state, then the parent.
std::istringstream stat_after_name(pid_t pid) {
    // A process that has already gone leaves the text empty, and an empty stream comes back.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name sits in parentheses and may hold a ')' itself, so the last one is searched for: "12
    // (a) b) S 7" gives "S 7".
    const std::size_t close = text.rfind(')');
    return std::istringstream(close == std::string::npos || close + 2 > text.size() ? "" : text.substr(close + 2));
}

pid_t parent_of(pid_t pid) {
    std::istringstream rest = stat_after_name(pid);
    char state = 0;
    pid_t parent = -1;
    // Nothing is extracted from an empty stream, so the parent stays -1 and matches no real
    // process.
    rest >> state >> parent;
    return parent;
}

}  // namespace

pid_t fork_on_pty(int& master_fd, const winsize& size) {
    // forkpty takes a pointer to a non-const size, hence the copy.
    winsize wanted = size;
    const pid_t pid = ::forkpty(&master_fd, nullptr, nullptr, &wanted);
    if (pid == 0) ::syscall(SYS_close_range, 3U, ~0U, 0U);
    return pid;
}

pid_t child_process_of(pid_t parent) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return -1;
    pid_t found = -1;
    while (dirent* entry = ::readdir(proc)) {
        // atoi gives 0 for entries such as "self", which the test for a positive number then
        // skips.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid > 0 && parent_of(pid) == parent) {
            found = pid;
            break;
        }
    }
    ::closedir(proc);
    return found;
}

bool process_is_stopped(pid_t pid) {
    std::istringstream rest = stat_after_name(pid);
    char state = 0;
    rest >> state;
    // A lower-case 't', a stop by a tracer, does not count.
    return state == 'T';
}

}  // namespace dugout::testing
