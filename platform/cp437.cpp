/*
 * Converts between code page 437 bytes, Unicode, UTF-8 and plain ASCII. Conversions from bytes go
 * through glyph_of, which looks the byte up in one table of 256 glyphs joined from the constant
 * tables. The way back uses a second table, made from the first by turning it round and sorting it
 * by code point, so a glyph changed in the constants changes both directions. Both tables are
 * built at first use and then only read.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace dugout {
namespace {

// Each byte's glyph, its ASCII stand-in and, for the lines and corners of the
// frames, the VT100 line-drawing character that draws it on a terminal's
// alternate character set. Double and mixed lines have no such character:
// they are drawn with the single line of the same shape.
struct Glyph {
    char32_t unicode;
    char ascii;
    // Stays 0 for a glyph that is not a line or corner, which callers of cp437_line_drawing
    // receive as "none".
    char line = 0;
};

// Indexed by the byte itself, so the order of the entries is the code page and none may be left
// out.
constexpr std::array<Glyph, 32> low_glyphs = {{
    {U' ', ' '},      {U'\u263A', 'o'}, {U'\u263B', 'o'}, {U'\u2665', '*'}, {U'\u2666', '*'}, {U'\u2663', '*'},
    {U'\u2660', '*'}, {U'\u2022', '*'}, {U'\u25D8', '#'}, {U'\u25CB', 'o'}, {U'\u25D9', '#'}, {U'\u2642', '*'},
    {U'\u2640', '*'}, {U'\u266A', '*'}, {U'\u266B', '*'}, {U'\u263C', '*'}, {U'\u25BA', '>'}, {U'\u25C4', '<'},
    {U'\u2195', '|'}, {U'\u203C', '!'}, {U'\u00B6', 'P'}, {U'\u00A7', 'S'}, {U'\u25AC', '-'}, {U'\u21A8', '|'},
    {U'\u2191', '^'}, {U'\u2193', 'v'}, {U'\u2192', '>'}, {U'\u2190', '<'}, {U'\u221F', 'L'}, {U'\u2194', '-'},
    {U'\u25B2', '^'}, {U'\u25BC', 'v'},
}};

constexpr Glyph house = {U'\u2302', '^'};  // byte 127

// Indexed by the byte less 128. The double horizontal line, byte 0xCD, is entry 77: it keeps '='
// as its ASCII form but shares 'q' with the single line.
constexpr std::array<Glyph, 128> high_glyphs = {{
    // 0x80: accented letters, currency
    {U'\u00C7', 'C'},
    {U'\u00FC', 'u'},
    {U'\u00E9', 'e'},
    {U'\u00E2', 'a'},
    {U'\u00E4', 'a'},
    {U'\u00E0', 'a'},
    {U'\u00E5', 'a'},
    {U'\u00E7', 'c'},
    {U'\u00EA', 'e'},
    {U'\u00EB', 'e'},
    {U'\u00E8', 'e'},
    {U'\u00EF', 'i'},
    {U'\u00EE', 'i'},
    {U'\u00EC', 'i'},
    {U'\u00C4', 'A'},
    {U'\u00C5', 'A'},
    {U'\u00C9', 'E'},
    {U'\u00E6', 'a'},
    {U'\u00C6', 'A'},
    {U'\u00F4', 'o'},
    {U'\u00F6', 'o'},
    {U'\u00F2', 'o'},
    {U'\u00FB', 'u'},
    {U'\u00F9', 'u'},
    {U'\u00FF', 'y'},
    {U'\u00D6', 'O'},
    {U'\u00DC', 'U'},
    {U'\u00A2', 'c'},
    {U'\u00A3', 'L'},
    {U'\u00A5', 'Y'},
    {U'\u20A7', 'P'},
    {U'\u0192', 'f'},
    // 0xA0
    {U'\u00E1', 'a'},
    {U'\u00ED', 'i'},
    {U'\u00F3', 'o'},
    {U'\u00FA', 'u'},
    {U'\u00F1', 'n'},
    {U'\u00D1', 'N'},
    {U'\u00AA', 'a'},
    {U'\u00BA', 'o'},
    {U'\u00BF', '?'},
    {U'\u2310', '-'},
    {U'\u00AC', '-'},
    {U'\u00BD', '/'},
    {U'\u00BC', '/'},
    {U'\u00A1', '!'},
    {U'\u00AB', '<'},
    {U'\u00BB', '>'},
    // 0xB0: shades, then lines and corners
    {U'\u2591', '.'},
    {U'\u2592', ':'},
    {U'\u2593', '#'},
    {U'\u2502', '|', 'x'},
    {U'\u2524', '+', 'u'},
    {U'\u2561', '+', 'u'},
    {U'\u2562', '+', 'u'},
    {U'\u2556', '+', 'k'},
    {U'\u2555', '+', 'k'},
    {U'\u2563', '+', 'u'},
    {U'\u2551', '|', 'x'},
    {U'\u2557', '+', 'k'},
    {U'\u255D', '+', 'j'},
    {U'\u255C', '+', 'j'},
    {U'\u255B', '+', 'j'},
    {U'\u2510', '+', 'k'},
    // 0xC0
    {U'\u2514', '+', 'm'},
    {U'\u2534', '+', 'v'},
    {U'\u252C', '+', 'w'},
    {U'\u251C', '+', 't'},
    {U'\u2500', '-', 'q'},
    {U'\u253C', '+', 'n'},
    {U'\u255E', '+', 't'},
    {U'\u255F', '+', 't'},
    {U'\u255A', '+', 'm'},
    {U'\u2554', '+', 'l'},
    {U'\u2569', '+', 'v'},
    {U'\u2566', '+', 'w'},
    {U'\u2560', '+', 't'},
    {U'\u2550', '=', 'q'},
    {U'\u256C', '+', 'n'},
    {U'\u2567', '+', 'v'},
    // 0xD0: lines and corners, then blocks
    {U'\u2568', '+', 'v'},
    {U'\u2564', '+', 'w'},
    {U'\u2565', '+', 'w'},
    {U'\u2559', '+', 'm'},
    {U'\u2558', '+', 'm'},
    {U'\u2552', '+', 'l'},
    {U'\u2553', '+', 'l'},
    {U'\u256B', '+', 'n'},
    {U'\u256A', '+', 'n'},
    {U'\u2518', '+', 'j'},
    {U'\u250C', '+', 'l'},
    {U'\u2588', '#'},
    {U'\u2584', '#'},
    {U'\u258C', '#'},
    {U'\u2590', '#'},
    {U'\u2580', '#'},
    // 0xE0: Greek letters and mathematics
    {U'\u03B1', 'a'},
    {U'\u00DF', 's'},
    {U'\u0393', 'G'},
    {U'\u03C0', 'p'},
    {U'\u03A3', 'S'},
    {U'\u03C3', 's'},
    {U'\u00B5', 'u'},
    {U'\u03C4', 't'},
    {U'\u03A6', 'F'},
    {U'\u0398', 'O'},
    {U'\u03A9', 'O'},
    {U'\u03B4', 'd'},
    {U'\u221E', '8'},
    {U'\u03C6', 'f'},
    {U'\u03B5', 'e'},
    {U'\u2229', 'n'},
    // 0xF0
    {U'\u2261', '='},
    {U'\u00B1', '+'},
    {U'\u2265', '>'},
    {U'\u2264', '<'},
    {U'\u2320', '|'},
    {U'\u2321', '|'},
    {U'\u00F7', '/'},
    {U'\u2248', '~'},
    {U'\u00B0', 'o'},
    {U'\u2219', '.'},
    {U'\u00B7', '.'},
    {U'\u221A', 'v'},
    {U'\u207F', 'n'},
    {U'\u00B2', '2'},
    {U'\u25A0', '#'},
    {U'\u00A0', ' '},
}};

const Glyph& glyph_of(unsigned char byte) {
    static const std::array<Glyph, 256> glyphs = [] {
        std::array<Glyph, 256> g{};
        for (int b = 0; b < 256; ++b) {
            if (b < 32)
                g[b] = low_glyphs[b];
            else if (b == 127)
                g[b] = house;
            else if (b >= 128)
                g[b] = high_glyphs[b - 128];
            else
                g[b] = {static_cast<char32_t>(b), static_cast<char>(b)};
        }
        return g;
    }();
    return glyphs[byte];
}

}  // namespace

char32_t cp437_to_unicode(unsigned char byte) { return glyph_of(byte).unicode; }

char cp437_to_ascii(unsigned char byte) { return glyph_of(byte).ascii; }

char cp437_line_drawing(unsigned char byte) { return glyph_of(byte).line; }

// Printable ASCII is answered without a search. Other code points need an exact match: U+00E9
// gives byte 0x82, while the Greek mu U+03BC gives nothing, because byte 0xE6 is listed as the
// micro sign U+00B5. Control codes such as U+000A have no byte either, since the low bytes stand
// for pictures.
std::optional<unsigned char> unicode_to_cp437(char32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<unsigned char>(cp);
    // Glyphs of the other bytes, sorted by code point; byte 0 shows as a blank
    // but a blank is byte 32. Every screen is converted on every paint.
    using Glyph = std::pair<char32_t, unsigned char>;
    // Here Glyph is the local pair with the code point first, so that the plain sort orders by
    // code point, as the binary search needs.
    static const std::vector<Glyph> glyphs = [] {
        std::vector<Glyph> g;
        for (int b = 1; b < 256; ++b)
            if (b < 32 || b >= 127) g.emplace_back(cp437_to_unicode(static_cast<unsigned char>(b)), b);
        std::sort(g.begin(), g.end());
        return g;
    }();
    // Paired with 0, the lowest byte, the key sorts no later than an entry with the same code
    // point, so the search cannot step over it.
    const auto it = std::lower_bound(glyphs.begin(), glyphs.end(), Glyph{cp, 0});
    if (it == glyphs.end() || it->first != cp) return std::nullopt;
    return it->second;
}

// The lead byte gives the length of the sequence and the top bits of the code point; each
// following byte adds six bits. For C3 A9, 0xC3 leaves 3, and 3 shifted by six with 0x29 added is
// U+00E9, which becomes byte 0x82. One byte comes out for each sequence, so a character takes one
// screen column.
std::string utf8_to_cp437(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        // Held as unsigned, since a plain char may be negative for bytes from 0x80 and would fail
        // the comparisons below.
        unsigned char c = s[i];
        char32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            n = 2;
        }
        // The second condition keeps a sequence cut short by the end of the text from reading past
        // it.
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        i += n;
        auto b = unicode_to_cp437(cp);
        out.push_back(b ? static_cast<char>(*b) : '?');
    }
    return out;
}

// Picks the shortest form that holds the code point, one to four bytes. U+2500 takes three: 0x2
// goes into E2, 0x14 into 94 and 0 into 80.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Control bytes come out as their pictures: byte 10 becomes U+25D9, not a line break, so text must
// be split into lines before it is converted. The result can be up to three times as long as the
// input.
std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) append_utf8(out, cp437_to_unicode(b));
    return out;
}

// Gives exactly one character for each byte, so columns and frames keep their places.
std::string cp437_to_ascii(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) out.push_back(cp437_to_ascii(b));
    return out;
}

}  // namespace dugout
