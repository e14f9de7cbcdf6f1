#pragma once
// Code page 437: every byte has a glyph, control bytes and 127 included.
#include <optional>
#include <string>
#include <string_view>

namespace dugout {

// The Unicode code point shown for a byte.
char32_t cp437_to_unicode(unsigned char byte);
// The byte whose glyph is this code point, if there is one.
std::optional<unsigned char> unicode_to_cp437(char32_t cp);
// UTF-8 text to bytes; a code point without a glyph becomes '?'.
std::string utf8_to_cp437(std::string_view s);
// Bytes to UTF-8 text.
std::string cp437_to_utf8(std::string_view bytes);
// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t cp);

// For a terminal whose character set is not UTF-8. The ASCII character that
// stands in for a byte's glyph (itself for printable ASCII, "-", "|", "+"
// and "=" for lines and corners, "e" for an e with an accent).
char cp437_to_ascii(unsigned char byte);
std::string cp437_to_ascii(std::string_view bytes);
// The VT100 line-drawing character ('q' horizontal, 'x' vertical, 'l' 'k'
// 'm' 'j' corners, 't' 'u' 'v' 'w' tees, 'n' a cross) that draws a line or
// corner glyph in the terminal's alternate character set; 0 for any other.
char cp437_line_drawing(unsigned char byte);

}  // namespace dugout
