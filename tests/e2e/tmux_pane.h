#pragma once
// The built dugout binary running in a tmux pane of its own: a tmux server per
// pane on a socket of its own, a fresh temporary folder as the current folder,
// keys sent with send-keys, the screen read with capture-pane.
//
// Keys are tmux key names: Up Down Left Right Home End IC (Insert) DC (Delete)
// PPage NPage F1..F10 Enter Escape Tab BSpace Space KP0..KP9, C-x for Ctrl
// with x (C-c, C-Up), M-x for Alt; `type` sends text literally.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "styled_screen.h"

namespace dugout::e2e {

struct PaneSetup {
    std::string term = "tmux-256color";
    bool no_color = false;
    int cols = 80;
    int rows = 25;
    std::vector<std::string> args;  // arguments of dugout
    // Runs dugout from a shell that saves the tty modes before and after
    // (tty-before.txt, tty-after.txt in the folder), then shows the line
    // "dugout exit status N" and stays, so the restored terminal can be
    // examined.
    bool in_shell = false;
    // Shell commands run just before dugout, in a subshell of its own (such
    // as "ulimit -f 1;"); they imply in_shell.
    std::string before;
    // Runs an interactive bash with job control in the pane and starts dugout
    // from it as a user would, so that a stop shows at the shell's prompt and
    // "fg" continues it.
    bool job_control = false;
    // Fills the folder before dugout starts (league files, say).
    std::function<void(const std::string& folder)> prepare;
};

using Screen = std::vector<std::string>;  // rows of text, each padded to the pane's width

class TmuxPane {
public:
    explicit TmuxPane(const PaneSetup& setup);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    static bool tmux_available();

    void keys(const std::vector<std::string>& names);
    void type(const std::string& text);
    void resize(int cols, int rows);

    Screen screen();
    StyledScreen styled();
    // Everything the pane shows and its history, rows trimmed at the right.
    std::string all_text();

    // Waits, within the time limit, until the screen satisfies the check.
    bool wait_for(const std::function<bool(const Screen&)>& check,
                  std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Waits until text stands at the row and column (from 1).
    bool wait_for_text(int row, int col, const std::string& text);
    // Waits until the text appears anywhere in the pane or its history.
    bool wait_for_anywhere(const std::string& text);
    // Waits until the program has ended and tmux knows how.
    bool wait_until_dead();

    // The bells the pane has rung so far (counted by a tmux hook, which runs
    // a little after the bell), and a wait until there are that many.
    int bells() const;
    bool wait_for_bells(int count);

    // A tmux format of the pane, such as "#{alternate_on}".
    std::string format(const std::string& format);
    int dead_status();
    int dead_signal();
    // The process id of dugout itself.
    pid_t program_pid();
    const std::string& folder() const { return folder_; }
    // The last screen read, for failure messages.
    std::string last_screen() const;

private:
    std::vector<std::string> tmux(std::vector<std::string> args) const;
    std::string tmux_output(std::vector<std::string> args) const;

    std::string socket_;
    std::string folder_;
    int cols_;
    int rows_;
    bool in_shell_;
    Screen last_;
};

// The number of characters of UTF-8 text.
int char_count(const std::string& text);

// The text of a screen row from a column, count characters long (columns
// counted in characters, not bytes).
std::string text_at(const Screen& screen, int row, int col, int count);

}  // namespace dugout::e2e
