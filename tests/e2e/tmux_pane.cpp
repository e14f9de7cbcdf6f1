/*
 * Drives a program in a private tmux server by running the tmux command line once per request and
 * reading back what it prints. The constructor starts the server, session and program in one tmux
 * call, and the destructor kills the server before it removes the folder. Keys go in through
 * `keys` and `type`; the display comes out through `screen`, `styled` and `all_text`. Since the
 * program runs on its own time, the waits poll these readings until a condition holds or a
 * deadline passes. `socket_` ties the calls to one server, and `last_` keeps the latest reading of
 * `screen` for failure messages.
 */
#include "tmux_pane.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/process.h"
#include "tests/support/test_compat.h"

namespace dugout::e2e {
namespace {

// One fixed name serves all panes, because each pane has a server of its own.
constexpr const char* session = "e2e";

// The process id keeps test processes running side by side apart, the counter the panes within one
// process.
std::string unique_socket() {
    static std::atomic<int> count{0};
    return "dugout-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

std::string make_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dugout-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path. An empty result
    // means that no folder was made.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// The environment dugout runs in: nothing inherited but what it needs.
std::vector<std::string> program_command(const PaneSetup& setup, const std::string& folder) {
    std::vector<std::string> command = {
        "env", "-i", "PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + folder, "LANG=C.UTF-8", "TERM=" + setup.term};
    if (setup.no_color) command.push_back("NO_COLOR=1");
    // Here bash alone is the pane's command. The constructor types the path of dugout into it
    // afterwards, and `args` and `before` play no part.
    if (setup.job_control) {
        command.insert(command.end(), {"bash", "--norc", "--noprofile", "-i"});
        return command;
    }
    if (setup.in_shell || !setup.before.empty()) {
        // The binary pushed next becomes `$0` of the script and the arguments `$@`. The
        // parentheses confine a limit set by `before` to the subshell, and `exec` puts dugout in
        // that subshell's place, so it is a direct child of the shell, as `program_pid` expects.
        // The final sleep keeps the pane open.
        command.insert(command.end(), {"sh", "-c",
                                       "stty -a > tty-before.txt; (" + setup.before +
                                           " exec \"$0\" \"$@\"); status=$?; "
                                           "stty -a > tty-after.txt; echo \"dugout exit status $status\"; "
                                           "exec sleep 600"});
    }
    command.push_back(DUGOUT_BINARY);
    command.insert(command.end(), setup.args.begin(), setup.args.end());
    return command;
}

std::string utf8_prefix(const std::string& line, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < line.size(); ++n) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        // The lead byte tells the length of the character: 0xC3, which starts "é", gives 2. A
        // character cut off at the end can push `i` past the line, hence the `min` below.
        i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    return line.substr(0, std::min(i, line.size()));
}

}  // namespace

bool TmuxPane::tmux_available() { return run_program({"tmux", "-V"}).status == 0; }

TmuxPane::TmuxPane(const PaneSetup& setup)
    : socket_(unique_socket()),
      folder_(make_folder()),
      cols_(setup.cols),
      rows_(setup.rows),
      in_shell_(setup.in_shell || !setup.before.empty() || setup.job_control) {
    // The files must be there before the program starts and looks for them.
    if (setup.prepare) setup.prepare(folder_);
    // The options and the hook come before new-session so that they hold from the program's first
    // moment. remain-on-exit keeps the dead pane, so its screen and exit status can still be read;
    // escape-time 0 stops tmux from holding back an Escape to see whether a sequence follows.
    std::vector<std::string> start = {"start-server",
                                      ";",
                                      "set",
                                      "-g",
                                      "remain-on-exit",
                                      "on",
                                      ";",
                                      "set",
                                      "-s",
                                      "escape-time",
                                      "0",
                                      ";",
                                      "set-hook",
                                      "-g",
                                      "alert-bell",
                                      "run-shell 'echo >> " + folder_ + "/bells.txt'",
                                      ";",
                                      "new-session",
                                      "-d",
                                      "-s",
                                      session,
                                      "-x",
                                      std::to_string(cols_),
                                      "-y",
                                      std::to_string(rows_),
                                      "-c",
                                      folder_};
    for (const std::string& part : program_command(setup, folder_)) start.push_back(part);
    tmux(start);
    if (setup.job_control) {
        type(DUGOUT_BINARY);
        keys({"Enter"});
    }
}

TmuxPane::~TmuxPane() {
    tmux({"kill-server"});
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> TmuxPane::tmux(std::vector<std::string> args) const {
    // `-f /dev/null` keeps the user's own tmux configuration from changing the tests.
    args.insert(args.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
    const Outcome outcome = run_program(args);
    std::vector<std::string> lines;
    std::istringstream in(outcome.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The output stays in one piece, line ends included, for readers that parse or search it whole.
std::string TmuxPane::tmux_output(std::vector<std::string> args) const {
    args.insert(args.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
    return run_program(args).out;
}

void TmuxPane::keys(const std::vector<std::string>& names) {
    // One key per command, so that each arrives as a key of its own.
    for (const std::string& name : names) tmux({"send-keys", "-t", session, name});
}

void TmuxPane::type(const std::string& text) { tmux({"send-keys", "-t", session, "-l", text}); }

void TmuxPane::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    tmux({"resize-window", "-t", session, "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

Screen TmuxPane::screen() {
    Screen rows = tmux({"capture-pane", "-p", "-t", session});
    // A failed capture yields no lines, which become a full set of blank rows here.
    rows.resize(static_cast<std::size_t>(rows_));
    for (std::string& row : rows) {
        // Padding goes by characters: a row holding just "é" is two bytes long but gets 79 spaces
        // in an 80-column pane.
        const int length = char_count(row);
        if (length < cols_) row.append(static_cast<std::size_t>(cols_ - length), ' ');
    }
    last_ = rows;
    return rows;
}

StyledScreen TmuxPane::styled() {
    // `-e` keeps the colour and attribute sequences, `-N` the trailing spaces, which may carry a
    // background colour.
    return StyledScreen(tmux_output({"capture-pane", "-p", "-e", "-N", "-t", session}), rows_, cols_);
}

std::string TmuxPane::all_text() { return tmux_output({"capture-pane", "-p", "-S", "-", "-t", session}); }

bool TmuxPane::wait_for(const std::function<bool(const Screen&)>& check, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The check comes before the deadline, so even a limit of zero gives one look at the
        // screen.
        if (check(screen())) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool TmuxPane::wait_for_text(int row, int col, const std::string& text) {
    return wait_for([&](const Screen& s) { return text_at(s, row, col, char_count(text)) == text; });
}

// Reads through `all_text`, so `last_screen` still shows whatever `screen` read before.
bool TmuxPane::wait_for_anywhere(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        if (all_text().find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool TmuxPane::wait_until_dead() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        // An exit with status 3 reads "1:3:" and an end by signal 9 "1:9:", each followed by the
        // server's process id; a pane still running does not begin with "1".
        const std::string state = format("#{pane_dead}:#{pane_dead_status}#{pane_dead_signal}:#{pid}");
        // This test must come first, as "1:" also matches a pane whose status is still unknown.
        if (state.rfind("1::", 0) == 0) {
            // Dead, but tmux has not taken up the exit status: its SIGCHLD can
            // be lost to libutempter's handler while the pane closes (tmux
            // issue 311). Another SIGCHLD makes the server reap it.
            ::kill(static_cast<pid_t>(std::atoi(state.c_str() + 3)), SIGCHLD);
        } else if (state.rfind("1:", 0) == 0) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The hook adds one empty line per bell, so the lines are the count; before the first bell there
// is no file and the result is 0.
int TmuxPane::bells() const {
    std::ifstream in(folder_ + "/bells.txt");
    int count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    return count;
}

bool TmuxPane::wait_for_bells(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        if (bells() >= count) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string TmuxPane::format(const std::string& text) {
    std::vector<std::string> lines = tmux({"display-message", "-p", "-t", session, text});
    return lines.empty() ? std::string() : lines.front();
}

// -1 stands for no exit status, as when the program still runs or a signal ended it.
int TmuxPane::dead_status() {
    const std::string status = format("#{pane_dead_status}");
    return status.empty() ? -1 : std::atoi(status.c_str());
}

int TmuxPane::dead_signal() {
    const std::string sig = format("#{pane_dead_signal}");
    return sig.empty() ? 0 : std::atoi(sig.c_str());
}

pid_t TmuxPane::program_pid() {
    const pid_t pane = static_cast<pid_t>(std::atoi(format("#{pane_pid}").c_str()));
    // Without a shell, `env` replaces itself with dugout, so the pane's own process is the
    // program.
    return in_shell_ ? testing::child_process_of(pane) : pane;
}

std::string TmuxPane::last_screen() const {
    std::string out = "screen:\n";
    for (const std::string& row : last_) out += "|" + row + "|\n";
    return out;
}

int char_count(const std::string& text) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é" (C3 A9) counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// In "aéb", column 3 skips the two characters "aé", three bytes, and starts at "b". A row outside
// the screen gives an empty string, and text running past the end of the row comes back shorter
// than `count`.
std::string text_at(const Screen& screen, int row, int col, int count) {
    if (row < 1 || row > static_cast<int>(screen.size())) return {};
    const std::string& line = screen[static_cast<std::size_t>(row - 1)];
    const std::string head = utf8_prefix(line, col - 1);
    return utf8_prefix(line.substr(head.size()), count);
}

}  // namespace dugout::e2e
