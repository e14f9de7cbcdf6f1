/*
 * Replays a program's terminal output onto a grid of characters, so tests can check what a user
 * would see. feed passes each byte to a state machine whose state lasts between calls, so a
 * sequence or a UTF-8 character may be split across them. Plain bytes are joined into code points,
 * then printed or obeyed as controls; finished escape sequences move the cursor, erase, shift or
 * scroll. Rows and columns are 0-based inside, while text_at and row count from 1. Colours are
 * dropped, and malformed UTF-8, C1 controls and OSC strings are counted.
 */
#include "tests/support/vt_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace dugout::testing {
namespace {

// The DEC line-drawing set, selected with ESC ( 0.
char32_t line_drawing(char32_t cp) {
    // Characters without a case, such as capitals and blanks, pass unchanged. The text "lqk"
    // becomes the top edge of a box.
    switch (cp) {
        case 'j': return U'\u2518';
        case 'k': return U'\u2510';
        case 'l': return U'\u250C';
        case 'm': return U'\u2514';
        case 'n': return U'\u253C';
        case 'q': return U'\u2500';
        case 't': return U'\u251C';
        case 'u': return U'\u2524';
        case 'v': return U'\u2534';
        case 'w': return U'\u252C';
        case 'x': return U'\u2502';
        case 'a': return U'\u2592';
        case '`': return U'\u25C6';
        case 'f': return U'\u00B0';
        case 'g': return U'\u00B1';
        case '~': return U'\u00B7';
        case '0': return U'\u2588';
        default: return cp;
    }
}

}  // namespace

VtScreen::VtScreen() {
    for (auto& r : cells_) r.fill(U' ');
}

void VtScreen::feed(std::string_view bytes) {
    for (char c : bytes) byte(static_cast<unsigned char>(c));
}

void VtScreen::byte(unsigned char b) {
    switch (state_) {
        case State::ground: ground_byte(b); return;
        case State::escape:
            // A control inside an escape sequence acts at once and the sequence goes on; a second
            // ESC starts it afresh.
            if (b < 0x20) {
                control(b);
            } else if (b == '[') {
                state_ = State::csi;
                // Parameters left from the previous sequence must not run into this one.
                params_.clear();
            } else if (b == ']') {
                state_ = State::osc;
                ++osc_sequences;
            } else if (b == 'P') {
                state_ = State::dcs;
            } else if (b == '(' || b == ')' || b == '*' || b == '+' || b == '#' || b == '%') {
                // These take one more byte. It is swallowed for each of them, but only '(' and ')'
                // act on it.
                state_ = State::escape_charset;
                charset_slot_ = static_cast<char>(b);
            } else {
                state_ = State::ground;
                escape_final(b);
            }
            return;
        case State::escape_charset:
            // ESC ( 0 turns line drawing on for G0, and any other final byte, as in ESC ( B, turns
            // it off. ')' does the same for G1.
            if (charset_slot_ == '(') g0_line_drawing_ = b == '0';
            if (charset_slot_ == ')') g1_line_drawing_ = b == '0';
            state_ = State::ground;
            return;
        case State::csi:
            // An ESC drops the unfinished sequence and begins another.
            if (b == 0x1B) {
                state_ = State::escape;
            } else if (b < 0x20) {
                control(b);
            } else if (b >= 0x40 && b <= 0x7E) {
                state_ = State::ground;
                csi_final(b);
            } else {
                params_.push_back(static_cast<char>(b));
            }
            return;
        case State::osc:
            // The string is swallowed up to BEL or ESC \, so titles and the like never show on the
            // grid.
            if (b == 0x07) state_ = State::ground;
            if (b == 0x1B) state_ = State::osc_escape;
            return;
        case State::osc_escape: state_ = b == '\\' ? State::ground : State::osc; return;
        case State::dcs:
            // Unlike an OSC string, this one does not end at BEL.
            if (b == 0x1B) state_ = State::dcs_escape;
            return;
        case State::dcs_escape: state_ = b == '\\' ? State::ground : State::dcs; return;
    }
}

void VtScreen::ground_byte(unsigned char b) {
    // Each continuation byte adds six bits: E2 94 80 builds 0x2, 0x94 and then 0x2500, a
    // horizontal line.
    if (utf8_left_ > 0) {
        if ((b & 0xC0) == 0x80) {
            utf8_cp_ = (utf8_cp_ << 6) | (b & 0x3F);
            if (--utf8_left_ == 0) code_point(utf8_cp_);
            return;
        }
        // A character cut short counts as one error, and the byte that broke it is then read as a
        // new start. E2 94 41 adds one error and prints 'A'.
        ++invalid_utf8;
        utf8_left_ = 0;
    }
    if (b < 0x80) {
        code_point(b);
    } else if ((b & 0xE0) == 0xC0) {
        utf8_cp_ = b & 0x1F;
        utf8_left_ = 1;
    } else if ((b & 0xF0) == 0xE0) {
        utf8_cp_ = b & 0x0F;
        utf8_left_ = 2;
    } else if ((b & 0xF8) == 0xF0) {
        utf8_cp_ = b & 0x07;
        utf8_left_ = 3;
    } else {
        // A continuation byte with no start before it, or a byte from 0xF8 up.
        ++invalid_utf8;
    }
}

void VtScreen::code_point(char32_t cp) {
    if (cp == 0x1B) {
        state_ = State::escape;
    } else if (cp < 0x20 || cp == 0x7F) {
        control(cp);
    } else if (cp >= 0x80 && cp <= 0x9F) {
        // Reached by a C1 control encoded as UTF-8, such as C2 9B. A bare 9B byte is counted as
        // invalid UTF-8 instead.
        ++c1_controls;
    } else {
        // Shift-out selects G1 and shift-in G0, and the selected set decides whether letters turn
        // into lines.
        print((shifted_out_ ? g1_line_drawing_ : g0_line_drawing_) ? line_drawing(cp) : cp);
    }
}

void VtScreen::control(char32_t cp) {
    switch (cp) {
        case '\r':
            col_ = 0;
            wrap_pending_ = false;
            break;
        case '\n':
        case '\v':
        case '\f': line_feed(); break;
        case '\b':
            if (col_ > 0) --col_;
            wrap_pending_ = false;
            break;
        case '\t':
            // Tab stops are fixed at every eighth column: from 3 to 8, from 8 to 16, and no
            // further than the last column.
            col_ = std::min(cols - 1, (col_ / 8 + 1) * 8);
            wrap_pending_ = false;
            break;
        case 0x1B: state_ = State::escape; break;
        case 0x0E: shifted_out_ = true; break;
        case 0x0F: shifted_out_ = false; break;
        default: break;  // BEL and the rest do nothing to the grid
    }
}

void VtScreen::escape_final(unsigned char b) {
    switch (b) {
        case '7':
            saved_row_ = row_;
            saved_col_ = col_;
            break;
        case '8':
            row_ = saved_row_;
            col_ = saved_col_;
            wrap_pending_ = false;
            break;
        case 'D': line_feed(); break;
        case 'E':
            col_ = 0;
            line_feed();
            break;
        case 'M': reverse_line_feed(); break;
        case 'c': {
            // A full reset clears the grid, modes and cursor, but the counts are carried over so
            // that they cover the whole stream.
            const VtScreen counts = *this;
            *this = VtScreen();
            invalid_utf8 = counts.invalid_utf8;
            c1_controls = counts.c1_controls;
            osc_sequences = counts.osc_sequences;
            break;
        }
        default: break;  // keypad modes, tab stops
    }
}

// Parameters are split at ';' and an empty or missing one gives the fallback. In "5;;7" number 0
// is 5, number 1 the fallback and number 2 is 7.
int VtScreen::param(std::size_t i, int fallback) const {
    std::size_t start = 0;
    for (std::size_t n = 0; n < i; ++n) {
        start = params_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    int value = 0;
    bool any = false;
    for (std::size_t k = start; k < params_.size() && params_[k] >= '0' && params_[k] <= '9'; ++k) {
        value = value * 10 + (params_[k] - '0');
        any = true;
    }
    if (!any) return fallback;
    // A count of 0 moves or repeats once, as a missing one does.
    return value == 0 && fallback == 1 ? 1 : value;
}

void VtScreen::csi_final(unsigned char b) {
    // These markers give the same final letters other meanings, so private sequences must not
    // reach the switch below.
    const bool private_mode = !params_.empty() && (params_[0] == '?' || params_[0] == '>' || params_[0] == '=');
    const bool intermediate = params_.find_first_of(" !\"#$%&'()*+,-./") != std::string::npos;
    if (private_mode) {
        if ((b == 'h' || b == 'l') && params_ == "?7") autowrap_ = b == 'h';
        return;
    }
    if (intermediate) return;  // soft reset and the like
    // Serves as the count or position of most cases; those where 0 has its own meaning read the
    // parameter again with fallback 0.
    const int n = param(0, 1);
    wrap_pending_ = false;
    switch (b) {
        // Moves may run past an edge here; clamp() at the end brings the cursor back before
        // anything indexes the grid with it.
        case 'A': row_ -= n; break;
        case 'B': row_ += n; break;
        case 'C': col_ += n; break;
        case 'D': col_ -= n; break;
        case 'E':
            row_ += n;
            col_ = 0;
            break;
        case 'F':
            row_ -= n;
            col_ = 0;
            break;
        case 'G':
        case '`': col_ = n - 1; break;
        case 'd': row_ = n - 1; break;
        case 'H':
        case 'f':
            // The stream counts from 1: ESC [ 2;5 H goes to row 1, column 4, and ESC [ H to the
            // top left corner.
            row_ = param(0, 1) - 1;
            col_ = param(1, 1) - 1;
            break;
        case 'J': {
            // Mode 0 clears from the cursor to the end, 1 from the start through the cursor,
            // anything else the whole grid. The cursor stays.
            const int mode = param(0, 0);
            if (mode == 0) {
                erase(row_, col_, cols - 1);
                for (int r = row_ + 1; r < rows; ++r) erase(r, 0, cols - 1);
            } else if (mode == 1) {
                for (int r = 0; r < row_; ++r) erase(r, 0, cols - 1);
                erase(row_, 0, col_);
            } else {
                for (int r = 0; r < rows; ++r) erase(r, 0, cols - 1);
            }
            break;
        }
        case 'K': {
            const int mode = param(0, 0);
            if (mode == 0) erase(row_, col_, cols - 1);
            if (mode == 1) erase(row_, 0, col_);
            if (mode == 2) erase(row_, 0, cols - 1);
            break;
        }
        case 'X': erase(row_, col_, std::min(cols - 1, col_ + n - 1)); break;
        case 'P': {
            auto& line = cells_[static_cast<std::size_t>(row_)];
            // Limited to the cells from the cursor on, so the copy stays inside the line. In a
            // ten-column row "abcdefghij", deleting 3 at column 2 leaves "abfghij" and three
            // blanks.
            const int count = std::min(n, cols - col_);
            std::copy(line.begin() + col_ + count, line.end(), line.begin() + col_);
            std::fill(line.end() - count, line.end(), U' ');
            break;
        }
        case '@': {
            auto& line = cells_[static_cast<std::size_t>(row_)];
            const int count = std::min(n, cols - col_);
            // Copied from the right end because the ranges overlap. Inserting 3 at column 2 of
            // "abcdefghij" gives "ab   cdefg"; "hij" falls off the edge.
            std::copy_backward(line.begin() + col_, line.end() - count, line.end());
            std::fill(line.begin() + col_, line.begin() + col_ + count, U' ');
            break;
        }
        case 'L':
            // Inserting scrolls only from the cursor's row to the bottom margin, so the rows above
            // stay. Outside the margins no row moves.
            if (row_ >= top_ && row_ <= bottom_) scroll_down(row_, bottom_, n);
            col_ = 0;
            break;
        case 'M':
            if (row_ >= top_ && row_ <= bottom_) scroll_up(row_, bottom_, n);
            col_ = 0;
            break;
        case 'S': scroll_up(top_, bottom_, n); break;
        case 'T': scroll_down(top_, bottom_, n); break;
        case 'r':
            top_ = param(0, 1) - 1;
            bottom_ = param(1, rows) - 1;
            // A region needs at least two rows within the grid, otherwise the whole screen is
            // used. ESC [ 5;20 r sets rows 4 to 19.
            if (top_ < 0 || bottom_ >= rows || top_ >= bottom_) {
                top_ = 0;
                bottom_ = rows - 1;
            }
            row_ = 0;
            col_ = 0;
            break;
        case 'b':
            // The stored character is already translated, and print() does not translate it again.
            for (int i = 0; i < n; ++i) print(last_printed_);
            break;
        case 'h':
        case 'l':
            if (param(0, 0) == 4) insert_mode_ = b == 'h';
            break;
        case 'Z': col_ = std::max(0, (col_ - 1) / 8 * 8); break;
        default: break;  // colours and attributes, reports, window operations
    }
    clamp();
}

void VtScreen::print(char32_t cp) {
    // Filling the last column leaves the cursor there and only marks a wrap; the next character
    // carries it out. A full bottom row therefore does not scroll by itself. With autowrap off,
    // further characters overwrite the last cell.
    if (wrap_pending_ && autowrap_) {
        col_ = 0;
        line_feed();
    }
    wrap_pending_ = false;
    auto& line = cells_[static_cast<std::size_t>(row_)];
    // Must come before the cell is written: the rest of the row moves right by one and its last
    // character is lost.
    if (insert_mode_) std::copy_backward(line.begin() + col_, line.end() - 1, line.end());
    line[static_cast<std::size_t>(col_)] = cp;
    last_printed_ = cp;
    if (col_ == cols - 1)
        wrap_pending_ = true;
    else
        ++col_;
}

void VtScreen::line_feed() {
    wrap_pending_ = false;
    // Only the bottom margin scrolls. A cursor below the region moves down and stops at the last
    // row.
    if (row_ == bottom_)
        scroll_up(top_, bottom_, 1);
    else if (row_ < rows - 1)
        ++row_;
}

void VtScreen::reverse_line_feed() {
    wrap_pending_ = false;
    // The mirror image: scrolls at the top margin, and a cursor above the region stops at the
    // first row.
    if (row_ == top_)
        scroll_down(top_, bottom_, 1);
    else if (row_ > 0)
        --row_;
}

void VtScreen::scroll_up(int top, int bottom, int n) {
    for (int i = 0; i < n; ++i) {
        // Going downwards, each row is read before it is overwritten. Rows outside the two bounds
        // are untouched.
        for (int r = top; r < bottom; ++r)
            cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r) + 1];
        erase(bottom, 0, cols - 1);
    }
}

void VtScreen::scroll_down(int top, int bottom, int n) {
    for (int i = 0; i < n; ++i) {
        // Runs from the bottom up for the same reason; the other way would copy the top row into
        // all of them.
        for (int r = bottom; r > top; --r)
            cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r) - 1];
        erase(top, 0, cols - 1);
    }
}

void VtScreen::erase(int row, int from, int to) {
    // Both ends are included and columns are cut to the grid, but the row must already be valid.
    auto& line = cells_[static_cast<std::size_t>(row)];
    for (int c = std::max(0, from); c <= std::min(cols - 1, to); ++c) line[static_cast<std::size_t>(c)] = U' ';
}

void VtScreen::clamp() {
    row_ = std::clamp(row_, 0, rows - 1);
    col_ = std::clamp(col_, 0, cols - 1);
}

std::string VtScreen::text_at(int r, int c, int count) const {
    std::string out;
    // `count` is in cells, not bytes, as a character may take several bytes in UTF-8. Reading
    // stops at the right edge.
    for (int k = 0; k < count && c - 1 + k < cols; ++k)
        append_utf8(out, cells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1 + k)]);
    return out;
}

std::string VtScreen::row(int r) const { return text_at(r, 1, cols); }

bool VtScreen::contains(std::string_view utf8) const {
    // Searches row by row, so a text that wraps onto the next row is not found.
    for (int r = 1; r <= rows; ++r)
        if (row(r).find(utf8) != std::string::npos) return true;
    return false;
}

std::string VtScreen::dump() const {
    std::string out;
    for (int r = 1; r <= rows; ++r) out += row(r) + "\n";
    return out;
}

}  // namespace dugout::testing
