#pragma once
// What both versions of compat/system.h share.
#include <string>

namespace dugout::compat {

// The program's path worked out from argv[0], as the POSIX version finds it.
std::string program_path_from_argv0(const char* argv0);

// Whether the signal is pending now.
bool is_pending(int sig);

}  // namespace dugout::compat
