// `dugout export --format=all` of a full league with a season of box scores
// (220 players, 20,000 log rows, 2,000 results), run as a process the way a
// user runs it, and the parts of it measured in process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_league.h"
#include "bench/bench_season.h"
#include "bench/figure_table.h"
#include "exports/export_files.h"
#include "exports/pdf_export.h"
#include "tests/support/test_platform.h"

// Builds a league on disk through a TestPlatform, then times the finished program on it and parts
// of the same work through direct calls. run() writes the season, checks its size, makes one
// uncounted export and then the counted ones, which export_once spawns, reaps and measures. The
// in-process figures use the same league object, so they too need the season written first.
// Failures travel as exceptions to main, which turns them into exit status 1.
extern char** environ;

namespace dugout::bench {
namespace {

// Odd, so the sorted figures have a true middle: index 11 / 2 = 5, the sixth value. The section
// heading in run() spells the number out and must change with it.
constexpr int runs = 11;
// NAME.pdf carries a box score a game: some 2,000 pages here, which cairo
// takes most of the time to draw.
constexpr const char* export_goal = "< 600 ms";

struct Run {
    double wall_ms = 0;
    double cpu_ms = 0;
};

double ms_of(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

// One `dugout -C FOLDER export BENCH --format=all`, its output thrown away.
Run export_once(const std::string& program, const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected; what the program writes to standard error still shows
    // when an export fails.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {program, "-C", folder, "export", bench_base_name, "--format=all"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive and unchanged until
    // posix_spawn returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("could not start " + program);
    int status = 0;
    rusage usage{};
    // wait4 instead of waitpid, because it also hands back the resource usage of this one child;
    // getrusage for children would add the runs up.
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost the export process");
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the export failed");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms_of(usage.ru_utime) + ms_of(usage.ru_stime)};
}

// Sorts its own copy by the chosen figure, so the wall and CPU medians are picked independently
// and may come from different runs.
template <typename Figure>
double median_of(std::vector<Run> all, Figure figure) {
    std::sort(all.begin(), all.end(), [&](const Run& a, const Run& b) { return figure(a) < figure(b); });
    return figure(all[all.size() / 2]);
}

// The median of a procedure's wall time over the runs, in process.
template <typename Procedure>
double in_process_ms(Procedure procedure) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        procedure();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void run(const std::string& program) {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    write_bench_season(ctx, export_bench_season);
    // The heading below states these sizes as fixed text, so a season of another size stops the
    // bench before anything is timed.
    if (league.game_log.rows.size() != 20000 || league.results.rows.size() != 2000)
        throw std::runtime_error("the season is not the size measured");

    export_once(program, tp.folder.path());  // the files written once, and the program in the page cache
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) all.push_back(export_once(program, tp.folder.path()));
    print_section("Exports of 220 players, 20,000 log rows and 2,000 results (median of 11 runs)");
    print_figure("dugout export --format=all, as a process",
                 fixed(median_of(all, [](const Run& r) { return r.wall_ms; }), 1, "ms") + " (" +
                     fixed(median_of(all, [](const Run& r) { return r.cpu_ms; }), 1, "ms CPU") + ")",
                 export_goal);

    std::size_t bytes = 0;
    print_figure("  the CSV files and the web page, in process",
                 fixed(in_process_ms([&] {
                           // Reset on each pass; otherwise the size printed below would be the sum
                           // of 11 exports. A line counts as its text plus two bytes for the line
                           // end.
                           bytes = 0;
                           for (const ExportFile& f : league_exports(tp.files, league, "12-23-2026", ExportFormats{}))
                               for (const std::string& line : f.lines) bytes += line.size() + 2;
                       }),
                       1, "ms"));
    // Must follow the figure above, whose lambda fills bytes. The division drops the remainder.
    print_figure("  their size", std::to_string(bytes / 1024) + " KiB");
    CapturePrinter printer;
    print_figure("  the printouts of NAME.pdf as text, in process",
                 fixed(in_process_ms([&] {
                           printer.out.clear();
                           print_league_document(league, tp.clock, tp.files, printer, 0);
                       }),
                       1, "ms"));
}

}  // namespace
}  // namespace dugout::bench

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dugout_export_bench PATH-TO-DUGOUT\n");
        return 2;
    }
    try {
        dugout::bench::run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dugout_export_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
