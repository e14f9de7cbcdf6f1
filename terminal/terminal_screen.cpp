#include "terminal/terminal_screen.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>

#include "platform/cp437.h"

namespace dugout {

namespace {

// A glyph the locale would not show one column wide would shift the rest of
// its row; such a glyph is shown as a question mark instead.
wchar_t unicode_glyph(unsigned char byte) {
    const wchar_t glyph = static_cast<wchar_t>(cp437_to_unicode(byte));
    return ::wcwidth(glyph) == 1 ? glyph : L'?';
}

}  // namespace

TerminalScreen::TerminalScreen(ColourSupport colours, GlyphSet glyph_set) : colours_(colours) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        Glyph& g = glyphs_[b];
        if (glyph_set == GlyphSet::unicode) {
            g.ch = unicode_glyph(byte);
        } else if (const char line = cp437_line_drawing(byte)) {
            // What curses found for it in the terminal's description: the
            // character in the alternate set, or an ASCII fallback without.
            const chtype drawn = NCURSES_ACS(line);
            g.ch = static_cast<wchar_t>(drawn & A_CHARTEXT);
            g.attrs = drawn & A_ATTRIBUTES;
        } else {
            g.ch = static_cast<wchar_t>(cp437_to_ascii(byte));
        }
    }
    if (colours_ != ColourSupport::none) own_colours_ = use_default_colors() == OK;
}

short TerminalScreen::pair_for(short fg, short bg) {
    if (fg == own_colour && bg == own_colour) return 0;  // pair 0 is the terminal's own colours
    short& pair = pairs_[fg + 1][bg + 1];
    if (pair != 0 || next_pair_ >= COLOR_PAIRS) return pair;  // pair 0 once all pairs are used
    // A terminal that cannot combine its own colours gets the classic ones.
    const short pair_fg = fg == own_colour && !own_colours_ ? static_cast<short>(COLOR_WHITE) : fg;
    const short pair_bg = bg == own_colour && !own_colours_ ? static_cast<short>(COLOR_BLACK) : bg;
    if (init_pair(next_pair_, pair_fg, pair_bg) == OK) pair = next_pair_++;
    return pair;
}

void TerminalScreen::draw_cell(int row, int col, const Cell& cell) {
    const CellLook look = look_of(cell, colours_);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    const short pair = colours_ == ColourSupport::none ? short{0} : pair_for(look.fg, look.bg);
    const Glyph glyph = look.hidden ? Glyph{} : glyphs_[cell.ch];
    const wchar_t text[2] = {glyph.ch, L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attrs | glyph.attrs, pair, nullptr);
    mvwadd_wch(stdscr, row - 1, col - 1, &shown);
}

void TerminalScreen::set_cursor_shape(int shape) {
    if (shape == cursor_shape_) return;
    if (curs_set(shape) == ERR && shape == 2) curs_set(1);  // no block cursor: the normal one
    cursor_shape_ = shape;
}

void TerminalScreen::place_cursor(const CellConsole& grid) {
    const bool visible = grid.cursor_visible();
    set_cursor_shape(!visible ? 0 : grid.cursor_is_block() ? 2 : 1);
    // A hidden cursor is left where the drawing ends: no bytes to move it.
    leaveok(stdscr, visible ? FALSE : TRUE);
    if (visible) wmove(stdscr, grid.cursor_row() - 1, grid.cursor_col() - 1);
}

void TerminalScreen::show(const CellConsole& grid) {
    if (too_small_) return;
    for (int r = 1; r <= screen_rows; ++r) {
        for (int c = 1; c <= screen_cols; ++c) {
            const Cell& cell = grid.cell(r, c);
            Cell& shown = shown_[r - 1][c - 1];
            if (shown_valid_ && shown == cell) continue;
            draw_cell(r, c, cell);
            shown = cell;
        }
    }
    shown_valid_ = true;
    place_cursor(grid);
    wrefresh(stdscr);
}

void TerminalScreen::show_notice(int rows, int cols) {
    const auto lines = too_small_lines(cols, rows);
    const int top = std::max(0, (rows - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < rows; ++i) {
        const int width = static_cast<int>(lines[i].size());
        mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (cols - width) / 2), lines[i].c_str(), cols);
    }
    set_cursor_shape(0);
    leaveok(stdscr, TRUE);
}

void TerminalScreen::resize(int rows, int cols, const CellConsole& grid) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    resize_term(rows, cols);
    too_small_ = rows < screen_rows || cols < screen_cols;
    wclear(stdscr);  // after a resize the terminal's content is unknown: repaint it all
    shown_valid_ = false;
    if (too_small_) {
        show_notice(rows, cols);
    } else if (grid.video_enabled()) {
        show(grid);
        return;
    }
    wrefresh(stdscr);
}

}  // namespace dugout
