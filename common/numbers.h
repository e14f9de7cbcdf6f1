#pragma once
// The shared number forms of messages, file lines and reports.
#include <string>
#include <string_view>

namespace dugout {

// A blank before a number that is not negative, a minus sign before a negative
// one, then the number in decimal to seven significant digits with no leading
// zero before the point, no trailing zeros and never an exponent:
// 8 -> " 8", 220 -> " 220", 2.5 -> " 2.5", -3 -> "-3", 0.5 -> " .5".
std::string number_text(float value);

// Leading blanks are skipped; an optional sign and the digits, with a decimal
// point, are read up to the first character that cannot continue a number; a
// text without a number reads as 0.
float text_number(std::string_view text);

// Nearest whole number, a half going to the even neighbour (27.5 -> 28, 2.5 -> 2).
long long round_half_even(double value);

// The text without its trailing blanks.
std::string trim_right(std::string_view text);

// The text cut, or filled with blanks on the right, to exactly `width` characters.
std::string blank_filled(std::string_view text, std::size_t width);

// The text with blanks before it to exactly `width` characters: the cell of
// a right-aligned column. A text wider than its field is shown as `width`
// stars, as a spreadsheet shows a number too wide for its cell, so that a
// figure never runs into the next column and never passes for a smaller one.
std::string right_aligned(std::string_view text, std::size_t width);
// The cell of a column of figures that keeps the blank parting it from the
// column before: a blank, then the text right_aligned in the other width - 1
// characters, so that even a figure too wide never runs into its neighbour.
std::string column_cell(std::string_view text, std::size_t width);

}  // namespace dugout
