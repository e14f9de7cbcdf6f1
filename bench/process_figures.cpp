/*
 * Reads a process's CPU time from /proc/<pid>/stat and its memory and context switches from
 * /proc/<pid>/status. The files are read one after the other, so the figures do not belong to
 * exactly the same instant.
 */
#include "bench/process_figures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace dugout::bench {
namespace {

std::string proc_file(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// utime and stime, fields 14 and 15 of /proc/<pid>/stat; the fields are
// counted after the command name, which may itself hold blanks.
double cpu_seconds_of(pid_t pid) {
    std::ifstream in(proc_file(pid, "stat"));
    std::string line;
    if (!std::getline(in, line)) return 0;
    // The last ')' ends the name even when the name holds one: in "7 (a) b) S 1" the fields start
    // at S, number 3.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::istringstream fields(line.substr(name_end + 1));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14) ticks += std::stol(field);
    // With 100 ticks a second, 250 ticks give 2.5 s.
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

ProcessFigures process_figures(pid_t pid) {
    ProcessFigures figures;
    figures.cpu_seconds = cpu_seconds_of(pid);
    std::ifstream in(proc_file(pid, "status"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        long value = 0;
        // Passes over lines whose second word is not a number.
        if (!(fields >> name >> value)) continue;
        if (name == "VmHWM:") figures.peak_resident_kb = value;
        if (name == "RssAnon:") figures.private_kb = value;
        if (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:")
            figures.context_switches += value;
    }
    return figures;
}

}  // namespace dugout::bench
