#pragma once
// `dugout export NAME [--format=csv|html|pdf|all] [--output=DIR]`: the league
// NAME of the current folder, read without changing anything, written out as
// CSV files and a web page; the paths written are printed one a line.
#include <string>
#include <vector>

#include "cli/tool_io.h"

namespace dugout {

inline constexpr const char* export_usage = "usage: dugout export NAME [--format=csv|html|pdf|all] [--output=DIR]";

// The arguments after "export". 0 once written; 1 for a missing or damaged
// league or a file that cannot be written; 2 for arguments that make no
// export command. Messages go to standard error.
int run_export_command(const std::vector<std::string>& args, const ToolIo& io);

}  // namespace dugout
