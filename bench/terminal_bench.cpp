// The built program on an 80x25 pseudo-terminal with a full league: start-up
// times, the bytes each screen and keystroke costs, what it spends while it
// waits for a key, and its peak memory; and its menu beside `dialog --menu`
// of the same eight items on the same terminal.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_league.h"
#include "bench/figure_table.h"
#include "bench/process_figures.h"
#include "tests/support/pty_session.h"
#include "tests/support/test_platform.h"

namespace dugout::bench {
namespace {

using testing::escaped;
using testing::ms_between;
using testing::Output;
using testing::PtySession;

constexpr int quiet_ms = 150;   // no output for this long: the screen is complete
constexpr int limit_ms = 5000;  // longest wait for any answer
constexpr int idle_ms = 10000;
constexpr double opening_second_ms = 1000;  // the opening screen stays up this long
constexpr const char* menu_text = "QUIT THE PROGRAM";

bool tracing = false;  // --trace: every answer's bytes, escaped, on stderr

Output expect(PtySession& s, std::string_view text, const char* what) {
    Output out = s.read_until(text, quiet_ms, limit_ms);
    if (tracing) std::fprintf(stderr, "%s: %zu bytes\n%s\n\n", what, out.bytes.size(), escaped(out.bytes).c_str());
    if (!out.complete) throw std::runtime_error(std::string("no complete answer: ") + what);
    return out;
}

// Sends keys and takes the whole answer.
Output answer(PtySession& s, std::string_view keys, std::string_view text, const char* what) {
    if (!s.send(keys)) throw std::runtime_error(std::string("the terminal took no keys: ") + what);
    return expect(s, text, what);
}

std::string bytes_text(std::size_t n) { return std::to_string(n) + " bytes"; }

// What a menu program is held against dialog by, besides its first byte.
struct MenuFigures {
    long private_kb = 0;         // RssAnon once the menu is complete
    std::size_t move_bytes = 0;  // the first highlight move (Down)
};

MenuFigures report_start(PtySession& s) {
    const Output opening = expect(s, "", "the opening screen");
    const Output menu = expect(s, menu_text, "the main menu");
    MenuFigures figures;
    figures.private_kb = process_figures(s.pid()).private_kb;
    print_section("Start-up on the terminal");
    print_figure("start to first byte", fixed(ms_between(s.started(), opening.first), 1, "ms"), "<= 10 ms");
    print_figure("start to opening screen complete", fixed(ms_between(s.started(), opening.last), 1, "ms"));
    const double to_menu = ms_between(opening.last, menu.last);
    print_figure("opening screen end to main menu complete", fixed(to_menu, 1, "ms"));
    print_figure("  of that, after the opening second", fixed(to_menu - opening_second_ms, 1, "ms"), "<= 20 ms");
    print_figure("opening screen", bytes_text(opening.bytes.size()));
    print_figure("main menu", bytes_text(menu.bytes.size()));
    print_figure("private memory at the main menu (RssAnon)", std::to_string(figures.private_kb) + " kB");
    return figures;
}

std::size_t report_menu_moves(PtySession& s) {
    std::size_t first = 0, largest = 0;
    for (int move = 1; move <= 8; ++move) {  // once round the eight items
        const std::size_t n = answer(s, s.down_key(), "", "a highlight move").bytes.size();
        if (move == 1) first = n;
        largest = std::max(largest, n);
    }
    print_section("Keys on the terminal");
    print_figure("highlight move (Down)", bytes_text(first), "<= 90 bytes");
    print_figure("  largest of a round of 8 moves", bytes_text(largest), "<= 90 bytes");
    return first;
}

// The main menu's eight choices (app/menu_bar.cpp), as dialog's tags and items.
constexpr std::array<const char*, 8> menu_items = {"ADD A PLAYER",     "UPDATE A PLAYER", "TEAM LIST",
                                                   "SELECT DISK FILE", "SORT STATS",      "PLAYER REPORTS",
                                                   "CORRECT A PLAYER", "QUIT THE PROGRAM"};

std::optional<std::string> program_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= folders.size();) {
        std::size_t end = folders.find(':', from);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = folders.substr(from, end - from) + "/" + name;
        if (end > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        from = end + 1;
    }
    return std::nullopt;
}

std::vector<std::string> dialog_menu(const std::string& dialog) {
    std::vector<std::string> command = {dialog, "--menu", "Use <ARROWS> to select <ENTER> to Choose", "16", "50", "8"};
    for (std::size_t i = 0; i < menu_items.size(); ++i) {
        command.push_back(std::to_string(i + 1));
        command.emplace_back(menu_items[i]);
    }
    return command;
}

// dialog's menu on the same terminal: its private memory once the menu is
// drawn and the bytes of its first Down; Enter ends it.
MenuFigures dialog_figures(const std::vector<std::string>& command, const std::string& folder) {
    PtySession s(command, folder, "xterm-256color");
    MenuFigures figures;
    expect(s, menu_items.back(), "dialog's menu");
    figures.private_kb = process_figures(s.pid()).private_kb;
    figures.move_bytes = answer(s, s.down_key(), "", "dialog's highlight move").bytes.size();
    answer(s, "\r", "", "dialog's end");
    s.wait_exit(limit_ms);
    return figures;
}

// Start to the first byte is a few milliseconds that another process on the
// machine can double: each program is started this often, in turns, each
// start ended at its first byte, and the medians are compared.
constexpr int first_byte_starts = 9;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::array<double, 2> first_byte_medians(const std::array<std::vector<std::string>, 2>& commands) {
    std::array<std::vector<double>, 2> times;
    for (int start = 0; start < first_byte_starts; ++start) {
        for (std::size_t which = 0; which < commands.size(); ++which) {
            TempFolder folder;  // a start killed at its first byte leaves nothing in the league's folder
            PtySession s(commands[which], folder.path(), "xterm-256color");
            const Output first = s.read_until("", 0, limit_ms);
            if (first.bytes.empty()) throw std::runtime_error("no first byte from " + commands[which][0]);
            times[which].push_back(ms_between(s.started(), first.first));
        }
    }
    return {median(times[0]), median(times[1])};
}

// One row: Dugout's figure beside dialog's, their ratio, and whether the
// ratio is within the goal.
void print_beside(const std::string& what, const std::string& ours, const std::string& theirs, double ratio,
                  double goal) {
    char ratios[64];
    std::snprintf(ratios, sizeof ratios, " = %.2fx", ratio);
    char goals[64];
    std::snprintf(goals, sizeof goals, "<= %.1fx: %s", goal, ratio <= goal ? "met" : "NOT met");
    print_figure(what, ours + " / " + theirs + ratios, goals);
}

double ratio_of(double a, double b) { return b > 0 ? a / b : 0; }

// Dugout's menu (its figures of the session so far) beside dialog --menu of
// the same eight items.
void report_beside_dialog(const std::string& program, const MenuFigures& ours, const std::string& folder) {
    print_section("Dugout / dialog --menu of the same 8 items, one run");
    const std::optional<std::string> dialog = program_on_path("dialog");
    if (!dialog) {
        print_figure("dialog is not installed (scripts/install-deps.sh --bench)", "");
        return;
    }
    const std::vector<std::string> menu = dialog_menu(*dialog);
    const MenuFigures theirs = dialog_figures(menu, folder);
    const std::array<double, 2> first = first_byte_medians({std::vector<std::string>{program}, menu});
    print_beside("start to first byte, median of " + std::to_string(first_byte_starts) + " starts",
                 fixed(first[0], 1, "ms"), fixed(first[1], 1, "ms"), ratio_of(first[0], first[1]), 1.5);
    print_beside("private memory at the menu (RssAnon)", std::to_string(ours.private_kb) + " kB",
                 std::to_string(theirs.private_kb) + " kB",
                 ratio_of(static_cast<double>(ours.private_kb), static_cast<double>(theirs.private_kb)), 1.2);
    print_beside("bytes of a highlight move (Down)", std::to_string(ours.move_bytes), std::to_string(theirs.move_bytes),
                 ratio_of(static_cast<double>(ours.move_bytes), static_cast<double>(theirs.move_bytes)), 0.6);
}

// CPU, wake-ups and bytes written while the program waits for a key.
void report_idle(PtySession& s, const char* where) {
    const ProcessFigures before = process_figures(s.pid());
    const std::string written = s.read_for(idle_ms);
    const ProcessFigures after = process_figures(s.pid());
    const std::string what = std::string("10 s idle ") + where;
    print_figure(what + ": CPU", fixed(after.cpu_seconds - before.cpu_seconds, 2, "s"), "0.00 s");
    print_figure(what + ": wake-ups", std::to_string(after.context_switches - before.context_switches), "0");
    print_figure(what + ": bytes written", bytes_text(written.size()), "0 bytes");
}

void load_league(PtySession& s) {
    answer(s, "4", "File to Load", "the file prompt");
    answer(s, std::string(bench_base_name) + "\r", menu_text, "the menu after loading");
}

void report_team_form(PtySession& s) {
    print_figure("open the team list form TEAMFL", bytes_text(answer(s, "3", "", "TEAMFL").bytes.size()));
    answer(s, "\x1b", "Is this information correct", "the team list question");
    answer(s, "N", "(C)ontinue", "the second team list question");
    answer(s, "M", menu_text, "the menu after the team list");
}

// In the search form: the rest of the first player's name, the initial, Esc,
// and Y to the player offered.
void choose_first_player(PtySession& s, std::string_view typed_so_far) {
    const BenchPlayer p = bench_player(1);
    for (char letter : p.last_name.substr(typed_so_far.size())) answer(s, std::string(1, letter), "", "a letter");
    answer(s, "\r", "", "the next field");
    answer(s, p.initial, "", "the initial");
    answer(s, "\x1b", "Do you want", "the player question");
}

void report_update_forms(PtySession& s) {
    print_figure("open the search form PSEARCH", bytes_text(answer(s, "2", "", "PSEARCH").bytes.size()));
    const std::string name = bench_player(1).last_name;
    print_figure("letter typed in a text field", bytes_text(answer(s, name.substr(0, 1), "", "a letter").bytes.size()),
                 "<= 40 bytes");
    report_idle(s, "in a form");
    choose_first_player(s, name.substr(0, 1));
    print_figure("open the game form PLAYER2", bytes_text(answer(s, "Y", "", "PLAYER2").bytes.size()));
    print_figure("digit typed in a number field", bytes_text(answer(s, "4", "4", "a digit").bytes.size()),
                 "<= 40 bytes");
    print_figure("  second digit in the same field", bytes_text(answer(s, "2", "2", "a digit").bytes.size()),
                 "<= 40 bytes");
    answer(s, "\x1b", "Is this information correct", "the game question");
    answer(s, "N", "Go back and fix it", "the fix question");
    answer(s, "N", menu_text, "the menu after updating");
}

// The player form opens with a full league through the correction.
void report_player_form(PtySession& s) {
    answer(s, "7", "Correct a Player", "the correction question");
    answer(s, "Y", "", "the search form");
    choose_first_player(s, "");
    print_figure("open the player form NPLAYER", bytes_text(answer(s, "Y", "", "NPLAYER").bytes.size()));
    print_figure("letter typed over a name", bytes_text(answer(s, "Z", "Z", "a letter").bytes.size()), "<= 40 bytes");
    answer(s, "\x1b", "STORE CORRECTED", "the store question");
    answer(s, "N", menu_text, "the menu after correcting");
}

void report_forms(PtySession& s) {
    print_section("Forms on the terminal");
    report_team_form(s);
    report_update_forms(s);
    report_player_form(s);
}

void report_end(PtySession& s) {
    const ProcessFigures figures = process_figures(s.pid());
    answer(s, "8", "Do you want to quit", "the quit question");
    answer(s, "Y", "Hope Springs Eternal", "the parting message");
    const int status = s.wait_exit(limit_ms);
    print_section("The whole run");
    print_figure("peak resident memory (VmHWM)", fixed(figures.peak_resident_kb / 1024.0, 1, "MB"), "< 8 MB");
    print_figure("exit status", std::to_string(status), "0");
}

void run(const std::string& program) {
    TestPlatform tp;  // its folder holds the league and is the program's current folder
    League league;
    Ctx ctx{league, tp.io};
    write_bench_league(ctx);
    PtySession s(program, tp.folder.path(), "xterm-256color");
    MenuFigures ours = report_start(s);
    ours.move_bytes = report_menu_moves(s);
    report_idle(s, "at the main menu");
    report_beside_dialog(program, ours, tp.folder.path());
    load_league(s);
    report_forms(s);
    report_end(s);
}

}  // namespace
}  // namespace dugout::bench

int main(int argc, char** argv) {
    const bool trace = argc == 3 && std::string(argv[1]) == "--trace";
    if (argc != 2 && !trace) {
        std::fprintf(stderr, "usage: dugout_terminal_bench [--trace] PATH-TO-DUGOUT\n");
        return 2;
    }
    dugout::bench::tracing = trace;
    try {
        dugout::bench::run(argv[argc - 1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dugout_terminal_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
