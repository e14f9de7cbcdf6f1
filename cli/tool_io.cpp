#include "cli/tool_io.h"

#include "league/select_league.h"

namespace dugout {

int tool_error(const ToolIo& io, std::string_view text, int status) {
    io.err << "dugout: " << text << "\n";
    return status;
}

std::string league_argument(const ToolIo& io, std::string_view argument) {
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
