#pragma once
// How a console cell looks on a curses terminal: the console's colour numbers
// turned into curses colours and attributes, for terminals of 16 colours, of 8
// colours, and for no colour at all (NO_COLOR).
//
// The resting colours, light grey on black, are the terminal's own colours,
// and black on light grey (the menu highlight, the form fields) is their
// reverse video. So the screen follows the terminal's colour scheme, and the
// commonest changes of colour cost the fewest bytes.
#include <string>
#include <vector>

#include "platform/console.h"

namespace dugout {

enum class ColourSupport { none, eight, sixteen };

inline constexpr short own_colour = -1;  // the terminal's own foreground or background

struct CellLook {
    short fg = own_colour;  // curses colour numbers; unused without colour
    short bg = own_colour;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool hidden = false;  // the glyph is drawn as a blank: its colour equals its background
    bool operator==(const CellLook&) const = default;
};

// The curses colour of a console colour 0..15 (the console counts blue as 1,
// curses as 4; red the other way round; 8..15 the bright versions).
short curses_colour(int console_colour);

// What the terminal can show. no_color is the NO_COLOR variable (null when unset).
ColourSupport colour_support(bool has_colours, int colours, const char* no_color);

CellLook look_of(const Cell& cell, ColourSupport support);

// The notice shown instead of the screen while the terminal is too small,
// wrapped into lines of at most `cols` characters.
std::vector<std::string> too_small_lines(int cols, int rows);

}  // namespace dugout
