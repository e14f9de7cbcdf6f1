/*
 * Keeps the grid of cells and the cursor that writes go through. Colours apply to later writes and
 * clears, not to cells already written. Once the last cell is filled, past_end_ drops further text
 * until clear, locate or new_line resets it.
 */
#include "platform/console.h"

#include <algorithm>

namespace dugout {

CellConsole::CellConsole() { clear(); }

void CellConsole::clear() {
    // A foreground of 16 to 31 is split in two: 23 gives colour 7 and the blink flag.
    Cell blank{' ', static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_ & 7), fg_ >= 16};
    for (auto& row : grid_) row.fill(blank);
    row_ = 1;
    col_ = 1;
    past_end_ = false;
}

void CellConsole::locate(int row, int col) {
    row_ = std::clamp(row, 1, screen_rows);
    col_ = std::clamp(col, 1, screen_cols);
    past_end_ = false;
}

void CellConsole::set_colour(int fg, int bg) {
    fg_ = std::clamp(fg, 0, 31);
    bg_ = std::clamp(bg, 0, 7);
}

void CellConsole::write(std::string_view text) {
    for (unsigned char ch : text) {
        if (past_end_) return;
        grid_[row_ - 1][col_ - 1] =
            Cell{ch, static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_), fg_ >= 16};
        if (col_ < screen_cols) {
            ++col_;
        } else if (row_ < screen_rows) {
            col_ = 1;
            ++row_;
        } else {
            past_end_ = true;
        }
    }
}

void CellConsole::new_line() {
    if (row_ < screen_rows) ++row_;
    col_ = 1;
    past_end_ = false;
}

std::string CellConsole::row_text(int row) const { return text_at(row, 1, screen_cols); }

// row must be 1 to 25 and col at least 1; a count reaching past column 80 is cut there.
std::string CellConsole::text_at(int row, int col, int count) const {
    std::string out;
    for (int c = col; c < col + count && c <= screen_cols; ++c)
        out.push_back(static_cast<char>(grid_[row - 1][c - 1].ch));
    return out;
}

}  // namespace dugout
