#pragma once
// The curses screen. It shows the console grid at the top left, sending the
// terminal only the cells that changed since the last showing; while the
// terminal is smaller than the grid it shows only a notice asking for a
// larger one.
#include <curses.h>

#include <array>

#include "platform/console.h"
#include "terminal/terminal_look.h"

namespace dugout {

// How the code page's glyphs reach the terminal: as Unicode characters when
// the locale's character set is UTF-8; otherwise lines and corners from the
// terminal's line-drawing set and every other glyph as an ASCII stand-in, so
// that no byte above 127 is sent.
enum class GlyphSet { unicode, ascii_and_line_drawing };

class TerminalScreen {
public:
    // Curses colour must be started when colours is not none.
    TerminalScreen(ColourSupport colours, GlyphSet glyph_set);

    // Draws what changed in the grid, places the cursor, refreshes.
    void show(const CellConsole& grid);
    // The terminal is now rows by cols: shows the notice when too small,
    // otherwise repaints the grid whole (the terminal's content is unknown).
    void resize(int rows, int cols, const CellConsole& grid);
    bool too_small() const { return too_small_; }

private:
    void draw_cell(int row, int col, const Cell& cell);
    void place_cursor(const CellConsole& grid);
    void set_cursor_shape(int shape);
    void show_notice(int rows, int cols);
    short pair_for(short fg, short bg);

    struct Glyph {
        wchar_t ch = L' ';
        attr_t attrs = A_NORMAL;  // A_ALTCHARSET for a line-drawing character
    };

    ColourSupport colours_;
    std::array<Glyph, 256> glyphs_{};
    bool own_colours_ = false;                      // the terminal's own colours can be used in pairs
    std::array<std::array<short, 9>, 17> pairs_{};  // by colour + 1 (own colour first); 0: not made yet
    short next_pair_ = 1;
    std::array<std::array<Cell, screen_cols>, screen_rows> shown_{};
    bool shown_valid_ = false;
    int cursor_shape_ = -1;
    bool too_small_ = false;
};

}  // namespace dugout
