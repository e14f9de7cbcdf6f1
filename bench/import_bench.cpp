// `dugout import-games` of a season: 619 box scores of the full bench league,
// two lines and one pitcher a team, from the three files the exports write,
// run as a process into a fresh copy of the league each time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_league.h"
#include "bench/figure_table.h"
#include "exports/box_files.h"
#include "tests/support/test_platform.h"

// Generates a season as CSV text in memory, then times the finished program importing it. run()
// writes the bench league once and builds the three texts once, so the runs all import the same
// bytes. For each run it fills a new temporary folder outside the timed part, and import_once
// measures from the spawn until the child is reaped. The median goes to the table; a failed start
// or a non-zero exit throws, and main ends with status 1.
extern char** environ;

namespace dugout::bench {
namespace {

constexpr int runs = 5;
// The heading in run() repeats this count and the number of runs as text, so change them together.
constexpr int season_games = 619;
constexpr const char* import_goal = "< 2 s";

// The game's day: from 2026-04-01 on, four games a day.
std::string day_of(int game) {
    static constexpr int month_days[] = {30, 31, 30, 31, 31, 30, 31, 30, 31};  // April to December
    // Counts days from April 1 and takes off whole months. Game 618, the last, is day 154; less
    // 30, 31, 30, 31 and 31 leaves 1 in month index 5, so 2026-09-02. The table covers 275 days,
    // so game must stay below 1,100.
    int day = game / 4, month = 0;
    while (day >= month_days[month]) day -= month_days[month++];
    char text[32];
    std::snprintf(text, sizeof text, "2026-%02d-%02d", month + 4, day + 1);
    return text;
}

// Three CSV texts, header row first and CR LF line ends. Rows of one game share its key, "G1" for
// the first.
struct SeasonFiles {
    std::string results, lines, pitching;
};

// Each game a 1 to 1 tie: each team's first batter scores, its pitcher goes
// nine innings without a decision.
SeasonFiles season_files() {
    auto header = [](const auto& columns) {
        std::string row;
        for (std::string_view c : columns) row += (row.empty() ? "" : ",") + std::string(c);
        return row + "\r\n";
    };
    SeasonFiles f{
        "game,date,visitors,visitors_name,visitors_runs,home,home_name,home_runs,visitors_innings,"
        "home_innings\r\n",
        header(box_lines_columns), header(box_pitching_columns)};
    for (int g = 0; g < season_games; ++g) {
        // The visitors go round all teams in turn, and home is 1 to max_teams - 1 places further
        // on, wrapping round, so a team cannot meet itself. Game 0 is team 1 at team 2; after one
        // full round team 1 visits team 3.
        const int visitors = g % max_teams + 1,
                  home = (visitors - 1 + 1 + (g / max_teams) % (max_teams - 1)) % max_teams + 1;
        const std::string key = "G" + std::to_string(g + 1), team[2] = {std::to_string(visitors), std::to_string(home)};
        // The team names stay blank, the numbers identify the teams. Each innings list adds up to
        // the single run given for its side.
        f.results += key + "," + day_of(g) + "," + team[0] + ",," + "1," + team[1] +
                     ",,1,0 0 1 0 0 0 0 0 0,0 1 0 0 0 0 0 0 0\r\n";
        for (int side = 0; side < 2; ++side) {
            const std::vector<int> players = bench_team_players(side == 0 ? visitors : home);
            for (int k = 0; k < 3; ++k) {
                // Three players in a row per game, two batters and then the pitcher: indexes 0 to
                // 2 in game 0, 3 to 5 in game 1, wrapping at the end of the team. The team must
                // not be empty, as its size is the divisor.
                const BenchPlayer p = bench_player(players[static_cast<std::size_t>(g * 3 + k) % players.size()]);
                const std::string who = key + "," + team[side] + ",";
                if (k < 2)
                    f.lines += who + std::to_string(k + 1) + ",SS," + p.last_name + "," + p.initial + ",4," +
                               (k == 0 ? "1" : "0") + ",1,0,0,0,0,0,,1,0,,,,3,1,0\r\n";
                else
                    f.pitching +=
                        key + "," + team[side] + "," + p.last_name + "," + p.initial + ",9.0,2,1,1,0,2,0,36,120,\r\n";
            }
        }
    }
    return f;
}

double import_once(const std::string& program, const std::string& folder) {
    // The CSV names carry no folder and must match the ones run() writes into the folder given
    // with -C.
    std::vector<std::string> args = {program, "-C", folder, "import-games", bench_base_name, "r.csv", "l.csv", "p.csv"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its summary is not the table's: thrown away, the exit status tells.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("could not start " + program);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) throw std::runtime_error("lost the import process");
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the import refused games");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void run(const std::string& program) {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    write_bench_league(ctx);
    const SeasonFiles files = season_files();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // A new folder per run, since an import changes the league and a second one into the same
        // folder would meet games already there.
        TempFolder folder;
        for (const char* name : {"BENCH.ply", "BENCH.tms"}) folder.write(name, *tp.folder.read(name));
        folder.write("r.csv", files.results);
        folder.write("l.csv", files.lines);
        folder.write("p.csv", files.pitching);
        times.push_back(import_once(program, folder.path()));
    }
    // No warm-up run here: the first import counts too, and the third of five sorted times keeps
    // one slow start from setting the figure.
    std::sort(times.begin(), times.end());
    print_section("A season imported: 619 games, two lines and a pitcher a team (median of 5 runs)");
    print_figure("dugout import-games, as a process", fixed(times[times.size() / 2], 1, "ms"), import_goal);
}

}  // namespace
}  // namespace dugout::bench

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dugout_import_bench PATH-TO-DUGOUT\n");
        return 2;
    }
    try {
        dugout::bench::run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dugout_import_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
