#pragma once
// One input field of a form screen, as the screen catalogue lists it.
#include <string_view>

namespace dugout {

struct FieldDef {
    int column;                // of the field's first character, 1..80
    int row;                   // 1..25
    int length;                // character positions
    char type;                 // 'C' text, 'N' number, 'D' date, 'M' one of M/F, 'Y' one of Y/N
    std::string_view picture;  // one character per position (see is_editable)
    float minimum;             // 'N': smallest value; 'D': earliest date as YYMMDD
    float maximum;             // 'N': largest value; 'D': latest date as YYMMDD (both 0: no limit)
    int fg;                    // 0..15, plus 16 for blinking
    int bg;                    // 0..7
    int literal_count;         // picture positions that are literals
};

// Picture characters the user may type over: letter shown upper-case (U) or
// lower-case (L), any character (X), digit or sign (#), digit (8), digit or
// blank (9). Every other picture character is a literal the cursor skips.
constexpr bool is_editable(char picture_char) {
    return std::string_view("ULX#89").find(picture_char) != std::string_view::npos;
}

constexpr int count_literals(std::string_view picture) {
    int n = 0;
    for (char c : picture) n += is_editable(c) ? 0 : 1;
    return n;
}

// A definition that lies on the 80x25 screen and whose picture matches it.
constexpr bool fits_screen(const FieldDef& f) {
    return f.row >= 1 && f.row <= 25 && f.column >= 1 && f.length >= 1 && f.column + f.length - 1 <= 80 &&
           static_cast<int>(f.picture.size()) == f.length && count_literals(f.picture) == f.literal_count &&
           f.fg >= 0 && f.fg <= 31 && f.bg >= 0 && f.bg <= 7;
}

}  // namespace dugout
