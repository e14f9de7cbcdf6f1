/*
 * Draws the cell grid with curses and turns curses input into the program's keys. The constructor
 * enters full-screen mode; finish or the destructor leaves it, and active_ keeps the second of
 * them from ending it again. Changes to the grid reach the screen through present, which wait
 * calls before it blocks, so the user sees the current screen when asked for a key.
 */
#include "platform/terminal.h"

#include <curses.h>

#include <clocale>
#include <cstdio>

#include "platform/cp437.h"

namespace dugout {
namespace {

// Gives 1 to 64, since curses keeps pair 0 for itself. Foreground 14 on background 1 is 1 + 6 + 8
// = 15; the brightness lost by the mask comes back as bold in draw_grid.
short pair_for(int fg, int bg) { return static_cast<short>(1 + (fg & 7) + 8 * (bg & 7)); }

void draw_grid(const CellConsole& con) {
    for (int r = 1; r <= screen_rows; ++r) {
        for (int c = 1; c <= screen_cols; ++c) {
            const Cell& cell = con.cell(r, c);
            wchar_t wc[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), 0};
            attr_t attr = cell.fg >= 8 ? A_BOLD : A_NORMAL;
            if (cell.blink) attr |= A_BLINK;
            cchar_t cc;
            setcchar(&cc, wc, attr, pair_for(cell.fg, cell.bg), nullptr);
            mvadd_wch(r - 1, c - 1, &cc);
        }
    }
    // Placed after the cells, because drawing each of them moves the cursor.
    if (con.cursor_visible()) {
        curs_set(2);
        move(con.cursor_row() - 1, con.cursor_col() - 1);
    } else {
        curs_set(0);
    }
    refresh();
}

}  // namespace

void TerminalConsole::present() {
    if (video_enabled()) draw_grid(*this);
}

Terminal::Terminal() {
    // Must come before initscr, which relies on the locale for wide characters.
    std::setlocale(LC_ALL, "");
    initscr();
    active_ = true;
    // Raw mode delivers Ctrl-C as character 3 instead of a signal.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors()) {
        start_color();
        // Indexed by the PC's colour numbers, where 1 is blue and 4 is red; curses orders its own
        // differently.
        static const short map[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                     COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg) init_pair(pair_for(fg, bg), map[fg], map[bg]);
    }
}

Terminal::~Terminal() {
    if (active_) endwin();
}

void Terminal::finish(const std::vector<std::string>& lines) {
    if (active_) {
        endwin();
        active_ = false;
    }
    // Printed after endwin, or the lines would vanish with the full screen.
    for (const auto& line : lines) std::printf("%s\n", cp437_to_utf8(line).c_str());
    std::fflush(stdout);
}

std::optional<Key> Terminal::poll() {
    nodelay(stdscr, TRUE);
    wint_t ch;
    int r = get_wch(&ch);
    nodelay(stdscr, FALSE);
    if (r == ERR) return std::nullopt;
    (void)ch;
    return Key(1, ' ');
}

Key Terminal::wait() {
    console_.present();
    for (;;) {
        wint_t ch;
        int r = get_wch(&ch);
        if (r == ERR) continue;
        if (r == KEY_CODE_YES) {
            switch (ch) {
                case KEY_UP: return key::up;
                case KEY_DOWN: return key::down;
                case KEY_LEFT: return key::left;
                case KEY_RIGHT: return key::right;
                case KEY_HOME: return key::home;
                case KEY_END: return key::end;
                case KEY_IC: return key::insert;
                case KEY_DC: return key::del;
                case KEY_BACKSPACE: return key::backspace;
                case KEY_ENTER: return key::enter;
                // Goes back to the outer loop, so function keys not listed here are ignored.
                default: continue;
            }
        }
        if (ch == '\n' || ch == '\r') return key::enter;
        if (ch == 127 || ch == 8) return key::backspace;
        auto b = unicode_to_cp437(static_cast<char32_t>(ch));
        // Control characters pass unchanged: Esc arrives as 27, the same as key::esc.
        if (ch < 32) return Key(1, static_cast<char>(ch));
        if (b) return Key(1, static_cast<char>(*b));
    }
}

void Terminal::tone(int, int) { beep(); }
void Terminal::bell() { beep(); }

}  // namespace dugout
