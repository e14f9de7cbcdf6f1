#include "printing/pdf_helper.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "printing/pdf_page.h"

namespace dugout {
namespace {

// The running program's own path, through the kernel's link to it.
std::string running_program(const char* /*argv0*/) {
    std::vector<char> path(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return n > 0 ? std::string(path.data(), static_cast<std::size_t>(n)) : std::string();
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string find_pdf_helper(const char* argv0) { return pdf_helper_beside(running_program(argv0)); }

std::string pdf_helper_beside(const std::string& program) {
    const std::string name = pdf_helper_name;
    std::vector<std::string> candidates;
    if (!program.empty()) {
        const std::string here = folder_of(program);
        candidates.push_back(here + "/" + name);
        const std::string above = folder_of(here);
        candidates.push_back((above == "/" ? "" : above) + "/libexec/dugout/" + name);
    }
    candidates.push_back(std::string(DUGOUT_LIBEXEC_DIR) + "/" + name);
    for (const std::string& path : candidates)
        if (::access(path.c_str(), X_OK) == 0) return path;
    return candidates.back();
}

}  // namespace dugout
