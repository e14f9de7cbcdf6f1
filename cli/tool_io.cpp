#include "cli/tool_io.h"

#include <cerrno>
#include <cstring>

#include "common/numbers.h"
#include "common/text.h"
#include "league/league_load.h"

namespace dugout {

int tool_error(const ToolIo& io, std::string_view text, int status) {
    // The text quotes arguments and what files hold: none of it may act on the terminal.
    io.err << "dugout: " << escaped_controls(text) << "\n";
    return status;
}

int finish_output(const ToolIo& io, std::string_view what) {
    errno = 0;
    io.out.flush();
    if (io.out) return tool_ok;
    const int error = errno;
    return tool_error(io, std::string(what) + " could not be written out" +
                              (error != 0 ? std::string(": ") + std::strerror(error) : ""));
}

std::string league_argument(const ToolIo& io, std::string_view argument) {
    // Cut to its first eight characters, as a typed line is, a longer name
    // would name another league than the one asked for.
    if (trim_right(argument.substr(0, argument.find('.'))).size() > base_name_length) {
        tool_error(io, std::string(argument) + ": a league name has at most 8 characters", tool_usage);
        return "";
    }
    std::string base = form_base_name(argument);
    if (const char* problem = base_name_problem(base)) {
        tool_error(io, std::string(argument) + ": " + problem, tool_usage);
        return "";
    }
    return base;
}

std::string path_in(const ToolIo& io, const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return io.folder == "." ? path : io.folder + "/" + path;
}

}  // namespace dugout
