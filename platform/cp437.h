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
std::string utf8_to_cp437(std::string_view utf8);
// Bytes to UTF-8 text.
std::string cp437_to_utf8(std::string_view bytes);
// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t cp);

}  // namespace dugout
