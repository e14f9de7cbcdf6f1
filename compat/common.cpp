/*
 * Finds the running program's file from argv[0] much as a shell would, and tests for pending
 * signals. A name with a slash is resolved directly; any other is looked up in the PATH folders in
 * order, and the first executable match is resolved to an absolute path. Failure gives an empty
 * string.
 */
#include "compat/common.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

namespace dugout::compat {
namespace {

std::string real_path(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return {};
    std::string out = resolved;
    ::free(resolved);
    return out;
}

}  // namespace

std::string program_path_from_argv0(const char* argv0) {
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const std::string name = argv0;
    if (name.find('/') != std::string::npos) return real_path(name);
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    // The <= lets an empty last entry count: "/bin:" tries /bin, then the current folder.
    for (std::size_t at = 0; at <= folders.size();) {
        std::size_t end = folders.find(':', at);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > at ? folders.substr(at, end - at) : ".";
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return real_path(candidate);
        at = end + 1;
    }
    return {};
}

bool is_pending(int sig) {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, sig) == 1;
}

}  // namespace dugout::compat
