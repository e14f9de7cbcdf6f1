#pragma once
// A small terminal emulator for the tests that run the real program on a
// pseudo-terminal: it keeps an 80x25 grid of characters from the output that
// curses sends for TERM=xterm or vt100 (cursor addressing, erasing, inserting
// and deleting, scrolling regions, insert mode, repeat, the line-drawing set
// as G0 or as G1 shifted in and out).
// Colours and other attributes are read and dropped.
#include <array>
#include <string>
#include <string_view>

namespace dugout::testing {

class VtScreen {
public:
    static constexpr int rows = 25;
    static constexpr int cols = 80;

    VtScreen();
    void feed(std::string_view bytes);

    // Row r (from 1) as UTF-8.
    std::string row(int r) const;
    // Text of `count` cells from row r, column c (both from 1), as UTF-8.
    std::string text_at(int r, int c, int count) const;
    bool contains(std::string_view utf8) const;
    std::string dump() const;

    // Bytes that were not valid UTF-8, C1 controls and operating-system
    // commands: curses never sends them, so each one came from somewhere else.
    int invalid_utf8 = 0;
    int c1_controls = 0;
    int osc_sequences = 0;

private:
    enum class State { ground, escape, escape_charset, csi, osc, osc_escape, dcs, dcs_escape };
    void byte(unsigned char b);
    void ground_byte(unsigned char b);
    void code_point(char32_t cp);
    void control(char32_t cp);
    void escape_final(unsigned char b);
    void csi_final(unsigned char b);
    int param(std::size_t i, int fallback) const;
    void print(char32_t cp);
    void line_feed();
    void reverse_line_feed();
    void scroll_up(int top, int bottom, int n);
    void scroll_down(int top, int bottom, int n);
    void erase(int row, int from, int to);
    void clamp();

    std::array<std::array<char32_t, cols>, rows> cells_{};
    int row_ = 0, col_ = 0;  // from 0
    bool wrap_pending_ = false;
    bool insert_mode_ = false;
    bool autowrap_ = true;
    bool g0_line_drawing_ = false;
    bool g1_line_drawing_ = false;
    bool shifted_out_ = false;  // G1 in use (SO), until SI
    int top_ = 0, bottom_ = rows - 1;
    int saved_row_ = 0, saved_col_ = 0;
    char32_t last_printed_ = U' ';

    State state_ = State::ground;
    std::string params_;
    char charset_slot_ = 0;
    char32_t utf8_cp_ = 0;
    int utf8_left_ = 0;
};

}  // namespace dugout::testing
