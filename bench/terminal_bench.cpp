// The built program on an 80x25 pseudo-terminal with a full league: start-up
// times, the bytes each screen and keystroke costs, what it spends while it
// waits for a key, and its peak memory.
#include <cstdio>
#include <stdexcept>
#include <string>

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

void report_start(PtySession& s) {
    const Output opening = expect(s, "", "the opening screen");
    const Output menu = expect(s, menu_text, "the main menu");
    print_section("Start-up on the terminal");
    print_figure("start to first byte", fixed(ms_between(s.started(), opening.first), 1, "ms"), "<= 10 ms");
    print_figure("start to opening screen complete", fixed(ms_between(s.started(), opening.last), 1, "ms"));
    const double to_menu = ms_between(opening.last, menu.last);
    print_figure("opening screen end to main menu complete", fixed(to_menu, 1, "ms"));
    print_figure("  of that, after the opening second", fixed(to_menu - opening_second_ms, 1, "ms"), "<= 20 ms");
    print_figure("opening screen", bytes_text(opening.bytes.size()));
    print_figure("main menu", bytes_text(menu.bytes.size()));
}

void report_menu_moves(PtySession& s) {
    std::size_t first = 0, largest = 0;
    for (int move = 1; move <= 8; ++move) {  // once round the eight items
        const std::size_t n = answer(s, s.down_key(), "", "a highlight move").bytes.size();
        if (move == 1) first = n;
        largest = std::max(largest, n);
    }
    print_section("Keys on the terminal");
    print_figure("highlight move (Down)", bytes_text(first), "<= 90 bytes");
    print_figure("  largest of a round of 8 moves", bytes_text(largest), "<= 90 bytes");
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
    report_start(s);
    report_menu_moves(s);
    report_idle(s, "at the main menu");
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
