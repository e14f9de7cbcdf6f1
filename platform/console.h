#pragma once
// The text console: 80 by 25 cells, rows and columns counted from 1, each cell
// a code page 437 byte with a foreground colour (0..15), a background colour
// (0..7) and a blink flag. Every byte is a glyph: nothing written here can act
// as a control sequence of the real terminal.
//
// CellConsole keeps the whole grid; the real terminal renders it, the test
// double is just the grid. Both share these semantics exactly.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dugout {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

// The console's colour numbers (foreground 0..15, background 0..7), and the
// pairs the program uses by what they are for.
namespace colour {
inline constexpr int black = 0, cyan = 3, light_grey = 7, yellow = 14, bright_white = 15;
inline constexpr int blinking = 16;  // added to a foreground
}  // namespace colour

struct ColourPair {
    int fg;
    int bg;
};

namespace colours {
// The resting colours: every message and the text typed at a prompt.
inline constexpr ColourPair resting{colour::light_grey, colour::black};
// Reverse video: the menu highlight, a form's fields, a field's refusal, the updated season line.
inline constexpr ColourPair reverse{colour::black, colour::light_grey};
// Bright white on black: names written over a painted screen.
inline constexpr ColourPair bright{colour::bright_white, colour::black};
// A title that blinks.
inline constexpr ColourPair blinking{colour::light_grey + colour::blinking, colour::black};
}  // namespace colours

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool blink = false;
    bool operator==(const Cell&) const = default;
};

class Console {
public:
    virtual ~Console() = default;
    // Every cell becomes a blank in the current colours; cursor to row 1, column 1.
    virtual void clear() = 0;
    // Cursor to the given row and column (clamped to the screen).
    virtual void locate(int row, int col) = 0;
    // Foreground 0..15, plus 16 for blinking; background 0..7.
    virtual void set_colour(int fg, int bg) = 0;
    void set_colour(ColourPair pair) { set_colour(pair.fg, pair.bg); }
    // Writes bytes at the cursor in the current colours, the cursor moving
    // right. Past column 80 the text goes on at column 1 of the next row; at
    // the bottom right the screen never scrolls and further bytes are dropped.
    virtual void write(std::string_view cp437) = 0;
    // Cursor to column 1 of the next row (it stays on row 25 at the bottom).
    virtual void new_line() = 0;
    virtual void show_cursor(bool visible) = 0;
    virtual void block_cursor() = 0;
    // Hold back showing updates until video_on, so a painted form appears whole.
    virtual void video_off() = 0;
    virtual void video_on() = 0;
    // Brings what was written into view (the real terminal draws it); a no-op
    // while the video is off. Waiting for a key does this first.
    virtual void present() {}

    virtual int cursor_row() const = 0;
    virtual int cursor_col() const = 0;
    virtual int current_fg() const = 0;  // 0..31, as set
    virtual int current_bg() const = 0;
};

class CellConsole : public Console {
public:
    CellConsole();
    void clear() override;
    void locate(int row, int col) override;
    using Console::set_colour;
    void set_colour(int fg, int bg) override;
    void write(std::string_view text) override;
    void new_line() override;
    void show_cursor(bool visible) override { cursor_visible_ = visible; }
    void block_cursor() override { block_cursor_ = true; }
    void video_off() override { video_enabled_ = false; }
    void video_on() override { video_enabled_ = true; }
    int cursor_row() const override { return row_; }
    int cursor_col() const override { return col_; }

    const Cell& cell(int row, int col) const { return grid_[row - 1][col - 1]; }
    // The 80 bytes of a row.
    std::string row_text(int row) const;
    // Bytes of a row from a column, count characters long.
    std::string text_at(int row, int col, int count) const;
    bool cursor_visible() const { return cursor_visible_; }
    bool cursor_is_block() const { return block_cursor_; }
    bool video_enabled() const { return video_enabled_; }
    int current_fg() const override { return fg_; }
    int current_bg() const override { return bg_; }

private:
    std::array<std::array<Cell, screen_cols>, screen_rows> grid_{};
    int row_ = 1;
    int col_ = 1;
    bool past_end_ = false;  // the last write filled the bottom-right cell
    int fg_ = 7;             // 0..31 as set
    int bg_ = 0;
    bool cursor_visible_ = true;
    bool block_cursor_ = false;
    bool video_enabled_ = true;
};

}  // namespace dugout
