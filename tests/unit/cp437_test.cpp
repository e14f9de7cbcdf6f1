// The code page's glyphs on a terminal whose character set is not UTF-8:
// lines and corners from the terminal's line-drawing set, every other glyph
// an ASCII stand-in.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace dugout {
namespace {

struct GlyphCase {
    unsigned char byte;
    char32_t unicode;
    char ascii;
    char line;  // 0: not drawn from the line-drawing set
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", c.byte);
    *os << name;
}

class PlainGlyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(PlainGlyphs, StandInAndLineDrawing) {
    const GlyphCase& c = GetParam();
    EXPECT_EQ(cp437_to_unicode(c.byte), c.unicode);
    EXPECT_EQ(cp437_to_ascii(c.byte), c.ascii);
    EXPECT_EQ(cp437_line_drawing(c.byte), c.line);
}

const GlyphCase glyph_cases[] = {
    // Single lines, corners, tees and the cross.
    {0xC4, U'\u2500', '-', 'q'},
    {0xB3, U'\u2502', '|', 'x'},
    {0xDA, U'\u250C', '+', 'l'},
    {0xBF, U'\u2510', '+', 'k'},
    {0xC0, U'\u2514', '+', 'm'},
    {0xD9, U'\u2518', '+', 'j'},
    {0xC3, U'\u251C', '+', 't'},
    {0xB4, U'\u2524', '+', 'u'},
    {0xC2, U'\u252C', '+', 'w'},
    {0xC1, U'\u2534', '+', 'v'},
    {0xC5, U'\u253C', '+', 'n'},
    // Double and mixed lines take the single line of their shape.
    {0xCD, U'\u2550', '=', 'q'},
    {0xBA, U'\u2551', '|', 'x'},
    {0xC9, U'\u2554', '+', 'l'},
    {0xBB, U'\u2557', '+', 'k'},
    {0xC8, U'\u255A', '+', 'm'},
    {0xBC, U'\u255D', '+', 'j'},
    {0xB5, U'\u2561', '+', 'u'},
    {0xC6, U'\u255E', '+', 't'},
    {0xC7, U'\u255F', '+', 't'},
    {0xB6, U'\u2562', '+', 'u'},
    {0xCC, U'\u2560', '+', 't'},
    {0xB9, U'\u2563', '+', 'u'},
    {0xCB, U'\u2566', '+', 'w'},
    {0xCA, U'\u2569', '+', 'v'},
    {0xCE, U'\u256C', '+', 'n'},
    {0xD5, U'\u2552', '+', 'l'},
    {0xB7, U'\u2556', '+', 'k'},
    {0xD4, U'\u2558', '+', 'm'},
    {0xBD, U'\u255C', '+', 'j'},
    {0xD1, U'\u2564', '+', 'w'},
    {0xD0, U'\u2568', '+', 'v'},
    {0xD7, U'\u256B', '+', 'n'},
    // Shades and blocks, as the opening screen's lettering uses them.
    {0xB0, U'\u2591', '.', 0},
    {0xB1, U'\u2592', ':', 0},
    {0xB2, U'\u2593', '#', 0},
    {0xDB, U'\u2588', '#', 0},
    {0xDC, U'\u2584', '#', 0},
    {0xDF, U'\u2580', '#', 0},
    {0xFE, U'\u25A0', '#', 0},
    // Letters with accents, currency, symbols.
    {0x82, U'\u00E9', 'e', 0},
    {0x80, U'\u00C7', 'C', 0},
    {0x9A, U'\u00DC', 'U', 0},
    {0xA4, U'\u00F1', 'n', 0},
    {0xE1, U'\u00DF', 's', 0},
    {0x9C, U'\u00A3', 'L', 0},
    {0xFA, U'\u00B7', '.', 0},
    {0xF8, U'\u00B0', 'o', 0},
    {0xF1, U'\u00B1', '+', 0},
    {0xFF, U'\u00A0', ' ', 0},
    // The glyphs of the control bytes: never a control on the terminal.
    {0x00, U' ', ' ', 0},
    {0x09, U'\u25CB', 'o', 0},
    {0x18, U'\u2191', '^', 0},
    {0x19, U'\u2193', 'v', 0},
    {0x1B, U'\u2190', '<', 0},
    {0x1A, U'\u2192', '>', 0},
    {0x7F, U'\u2302', '^', 0},
    // Printable ASCII is itself.
    {'A', U'A', 'A', 0},
    {' ', U' ', ' ', 0},
    {'~', U'~', '~', 0},
    {'q', U'q', 'q', 0},
};

INSTANTIATE_TEST_SUITE_P(Cp437, PlainGlyphs, ::testing::ValuesIn(glyph_cases));

// Over the whole code page: the stand-ins are printable ASCII, and exactly the
// box-drawing glyphs are drawn from the line-drawing set, as a line or corner.
TEST(Cp437, EveryByteHasAPrintableStandInAndOnlyLinesAreLineDrawn) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char ascii = cp437_to_ascii(byte);
        EXPECT_TRUE(ascii >= 32 && ascii <= 126) << b;
        const char32_t cp = cp437_to_unicode(byte);
        const bool box_drawing = cp >= U'\u2500' && cp <= U'\u257F';
        const char line = cp437_line_drawing(byte);
        EXPECT_EQ(line != 0, box_drawing) << b;
        if (line != 0) {
            EXPECT_NE(std::string_view("qxlkmjtuvwn").find(line), std::string_view::npos) << b;
            EXPECT_NE(std::string_view("-|+=").find(ascii), std::string_view::npos) << b;
        }
    }
}

TEST(Cp437, TextBecomesItsStandIns) {
    EXPECT_EQ(cp437_to_ascii(std::string_view("\xC9\xCD\xB5 DUGOUT \xC6\xCD\xBB")), "+=+ DUGOUT +=+");
    EXPECT_EQ(cp437_to_ascii(std::string_view("CAF\x90 \x1B[2J")), "CAFE <[2J");
}

}  // namespace
}  // namespace dugout
