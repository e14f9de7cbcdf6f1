#pragma once
// What the command-line tools work with: the folder they run in, the clock
// and the two output streams. main passes the real ones, the tests their own.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"

namespace dugout {

struct ToolIo {
    std::string folder;  // where the league files are; "." for the current folder
    Clock& clock;
    std::ostream& out;
    std::ostream& err;
    std::string pdf_helper = {};  // the PDF maker (see printing/pdf_helper.h)
};

// Exit statuses of the tools.
inline constexpr int tool_ok = 0;
inline constexpr int tool_failed = 1;  // a league or file that cannot be used
inline constexpr int tool_usage = 2;   // arguments that do not make a command

// "dugout: " and the text, on the error stream; the status returned.
int tool_error(const ToolIo& io, std::string_view text, int status = tool_failed);

// Flushes the output stream: tool_ok, or tool_failed with "WHAT could not be
// written out" and the reason when known on the error stream, when what the
// tool wrote to it did not get out (a full disk, a closed pipe).
int finish_output(const ToolIo& io, std::string_view what);

// The league's base name from an argument, as SELECT DISK FILE forms it from a
// typed line (a name with ".ply" names its league); empty with the reason on
// the error stream when it cannot name a league.
std::string league_argument(const ToolIo& io, std::string_view argument);

// A path inside the tool's folder, or the path itself when it is absolute.
std::string path_in(const ToolIo& io, const std::string& path);

}  // namespace dugout
