#pragma once
// Leagues on disk for the export and season-tool tests, and the tools run
// in-process on a test folder with their output caught.
#include <sstream>
#include <string>
#include <vector>

#include "cli/tool_io.h"
#include "common/numbers.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {

inline std::string team_file_text(const std::string& league_name, const std::vector<std::string>& teams) {
    std::string text = league_name + "\r\n" + number_text(static_cast<float>(teams.size())) + " \r\n";
    for (const std::string& t : teams) text += team_name(t) + "\r\n";
    return text;
}

inline void write_league(const TempFolder& folder, const std::string& base, const std::string& league_name,
                         const std::vector<std::string>& teams, const std::vector<PlayerRecord>& players) {
    std::string bytes;
    for (const PlayerRecord& p : players) bytes += p;
    folder.write(base + ".ply", bytes);
    folder.write(base + ".tms", team_file_text(league_name, teams));
}

struct ToolRun {
    int status = -1;
    std::string out, err;
};

using Tool = int (*)(const std::vector<std::string>& args, const ToolIo& io);

// Runs a tool's entry point in the folder, as `dugout WORD args...` would.
inline ToolRun run_tool(Tool tool, const TempFolder& folder, const std::vector<std::string>& args,
                        const std::string& date = "12-23-2026") {
    FixedClock clock;
    clock.date = date;
    std::ostringstream out, err;
    ToolRun run;
    run.status = tool(args, ToolIo{folder.path(), clock, out, err, test_pdf_helper});
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace dugout::testing
