#pragma once
// Where the PDF maker (dugout-pdf) is, found once at start-up and handed to
// every part that makes a PDF.
#include <string>

namespace dugout {

// The first of these that can be run: beside the running program (a build
// tree), in `<its folder>/../libexec/dugout/` (an installed tree, wherever its
// prefix went), in the libexec folder the build was configured to install
// into. When none can, the last one, so that a failure names it. `argv0` is
// the program's argv[0], for systems where the running program's path can
// only be worked out from it.
std::string find_pdf_helper(const char* argv0);
// The same for a program at the path given.
std::string pdf_helper_beside(const std::string& program);

}  // namespace dugout
