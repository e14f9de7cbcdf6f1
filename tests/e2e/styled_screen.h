#pragma once
// The screen of a tmux pane with each cell's attributes, read from
// `capture-pane -p -e` (text with the SGR sequences that set the attributes).
#include <string>
#include <string_view>
#include <vector>

namespace dugout::e2e {

inline constexpr int default_colour = -1;

struct StyledCell {
    std::string glyph = " ";  // one character, UTF-8
    int fg = default_colour;  // 0..255, or the terminal's own colour
    int bg = default_colour;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

class StyledScreen {
public:
    // The captured text; missing cells (tmux leaves out trailing blanks) are
    // blanks in the terminal's own colours.
    StyledScreen(std::string_view captured, int rows, int cols);
    // Rows and columns from 1.
    const StyledCell& cell(int row, int col) const;
    int rows() const { return rows_; }
    int cols() const { return cols_; }

private:
    int rows_;
    int cols_;
    std::vector<StyledCell> cells_;
};

// A cell that stands out from the resting text: reverse video, or a light
// background colour (grey or white).
bool stands_out(const StyledCell& cell);

}  // namespace dugout::e2e
