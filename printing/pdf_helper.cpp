/*
 * Builds a list of places for the PDF maker from the running program's path by text alone, then
 * returns the first that access reports as executable. The compiled-in folder comes last and is
 * also the answer when none matches.
 */
#include "printing/pdf_helper.h"

#include <unistd.h>

#include <vector>

#include "compat/system.h"
#include "printing/pdf_page.h"

namespace dugout {
namespace {

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A slash at position 0 is kept, so the folder of "/bin" is "/" and not an empty string.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string find_pdf_helper(const char* argv0) { return pdf_helper_beside(compat::running_program_path(argv0)); }

std::string pdf_helper_beside(const std::string& program) {
    const std::string name = pdf_helper_name;
    std::vector<std::string> candidates;
    if (!program.empty()) {
        const std::string here = folder_of(program);
        candidates.push_back(here + "/" + name);
        const std::string above = folder_of(here);
        // For /bin/dugout the folder above is "/", dropped here so that the path does not start
        // with two slashes.
        candidates.push_back((above == "/" ? "" : above) + "/libexec/dugout/" + name);
    }
    candidates.push_back(std::string(DUGOUT_LIBEXEC_DIR) + "/" + name);
    for (const std::string& path : candidates)
        if (::access(path.c_str(), X_OK) == 0) return path;
    return candidates.back();
}

}  // namespace dugout
