/*
 * Turns console colours into curses colours and attributes, and wraps the notice for a small
 * terminal. colour_support gives the level that look_of takes with each cell; look_of sends
 * through curses_colour only colours not left to the terminal itself. Nothing here draws or keeps
 * state.
 */
#include "terminal/terminal_look.h"

#include <curses.h>

#include <array>
#include <sstream>

namespace dugout {

short curses_colour(int console_colour) {
    static constexpr std::array<short, 8> base = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    const int c = console_colour & 15;
    // Bright red, 12, has low bits 4, so COLOR_RED (1) plus 8 gives 9.
    return static_cast<short>(base[c & 7] + (c >= 8 ? 8 : 0));
}

ColourSupport colour_support(bool has_colours, int colours, const char* no_color) {
    if (no_color != nullptr && *no_color != '\0') return ColourSupport::none;
    if (!has_colours || colours < 8) return ColourSupport::none;
    return colours >= 16 ? ColourSupport::sixteen : ColourSupport::eight;
}

CellLook look_of(const Cell& cell, ColourSupport support) {
    const int fg = cell.fg & 15;
    const int bg = cell.bg & 7;
    CellLook look;
    look.blink = cell.blink;
    // Set before the early returns, so it holds at every colour level; a bright foreground never
    // matches, since bg stops at 7.
    look.hidden = fg == bg;
    if (support == ColourSupport::none) {
        // Without colour, keep what makes a cell stand out: a coloured
        // background (menu highlight, form fields) as reverse video.
        look.reverse = bg != 0;
        look.bold = fg >= 8;
        return look;
    }
    if (fg == 0 && bg == 7) {
        look.reverse = true;
        return look;
    }
    int shown = fg;
    // With eight colours bold stands in for brightness: 15 becomes bold 7, which is then the
    // terminal's own foreground.
    if (support == ColourSupport::eight && fg >= 8) {
        look.bold = true;
        shown = fg - 8;
    }
    look.fg = shown == 7 ? own_colour : curses_colour(shown);
    look.bg = bg == 0 ? own_colour : curses_colour(bg);
    return look;
}

std::vector<std::string> too_small_lines(int cols, int rows) {
    std::ostringstream text;
    text << "Dugout needs a terminal of at least " << screen_cols << " columns by " << screen_rows
         << " rows. Please enlarge this one (now " << cols << "x" << rows << ").";
    // At least 1: with a width of 0 the splitting loop below would erase nothing and never end.
    const std::size_t width = static_cast<std::size_t>(cols < 1 ? 1 : cols);
    std::vector<std::string> lines;
    std::istringstream words(text.str());
    std::string word;
    std::string line;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // At width 5, "terminal" gives "termi" and leaves "nal" for the next word to join.
        while (line.size() > width) {  // a word wider than the terminal
            lines.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace dugout
