/*
 * Replays captured text into a grid of cells, one character at a time. The constructor keeps a
 * pen: each SGR sequence changes it, and each character is stored with the pen as it stands at
 * that point, so the order of the text decides the attributes. The grid does not change after
 * construction; tests look up a cell in it and ask stands_out whether it is highlighted.
 */
#include "styled_screen.h"

#include <cstdlib>

namespace dugout::e2e {
namespace {

std::vector<int> sgr_parameters(std::string_view text) {
    std::vector<int> params;
    std::size_t start = 0;
    // With <= an empty text still gives one parameter, 0, so a bare ESC [ m resets the pen.
    // Likewise "1;" gives 1 and 0.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(";:", start);
        if (end == std::string_view::npos) end = text.size();
        params.push_back(end == start ? 0 : std::atoi(std::string(text.substr(start, end - start)).c_str()));
        start = end + 1;
    }
    return params;
}

// One "ESC [ ... m": attributes of the cells that follow.
void apply_sgr(std::string_view text, StyledCell& pen) {
    const std::vector<int> p = sgr_parameters(text);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int n = p[i];
        if (n == 0) {
            pen = StyledCell{};
        } else if (n == 1) {
            pen.bold = true;
        } else if (n == 22) {
            pen.bold = false;
        } else if (n == 5 || n == 6) {
            pen.blink = true;
        } else if (n == 25) {
            pen.blink = false;
        } else if (n == 7) {
            pen.reverse = true;
        } else if (n == 27) {
            pen.reverse = false;
        } else if (n >= 30 && n <= 37) {
            pen.fg = n - 30;
        } else if (n >= 90 && n <= 97) {
            pen.fg = n - 90 + 8;
        } else if (n == 39) {
            pen.fg = default_colour;
        } else if (n >= 40 && n <= 47) {
            pen.bg = n - 40;
        } else if (n >= 100 && n <= 107) {
            pen.bg = n - 100 + 8;
        } else if (n == 49) {
            pen.bg = default_colour;
        } else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
            (n == 38 ? pen.fg : pen.bg) = p[i + 2];
            // Steps over the colour's own parameters: in 38;5;196 the 5 would otherwise be taken
            // for blink.
            i += 2;
        } else if ((n == 38 || n == 48) && i + 4 < p.size() && p[i + 1] == 2) {
            i += 4;  // direct colour: not used by the program
        }
    }
}

// The first byte of a UTF-8 character tells its length, so a box-drawing character of three bytes
// fills one cell.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

StyledScreen::StyledScreen(std::string_view captured, int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {
    StyledCell pen;  // tmux carries attributes over line ends
    int row = 1;
    int col = 1;
    for (std::size_t i = 0; i < captured.size() && row <= rows_;) {
        const char ch = captured[i];
        if (ch == '\n') {
            ++row;
            col = 1;
            ++i;
            continue;
        }
        if (ch == '\033' && i + 1 < captured.size() && captured[i + 1] == '[') {
            // Other sequences are skipped up to their final letter; only m changes the pen. One
            // cut off at the end of the text stops the reading.
            const std::size_t end = captured.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
            if (end == std::string_view::npos) break;
            if (captured[end] == 'm') apply_sgr(captured.substr(i + 2, end - i - 2), pen);
            i = end + 1;
            continue;
        }
        const std::size_t length = utf8_length(static_cast<unsigned char>(ch));
        // Characters past the right edge are counted but not stored, so they do not spill into the
        // next row.
        if (col <= cols_) {
            StyledCell& cell = cells_[static_cast<std::size_t>((row - 1) * cols_ + (col - 1))];
            cell = pen;
            cell.glyph = std::string(captured.substr(i, length));
        }
        ++col;
        i += length;
    }
}

const StyledCell& StyledScreen::cell(int row, int col) const {
    return cells_.at(static_cast<std::size_t>((row - 1) * cols_ + (col - 1)));
}

bool stands_out(const StyledCell& cell) {
    // Reverse video swaps the colours, so reverse on a light background looks dark and does not
    // stand out; exactly one of the two must hold.
    const bool light_background = cell.bg == 7 || cell.bg == 15;
    return cell.reverse != light_background;
}

}  // namespace dugout::e2e
