// Text that a message quotes to a terminal: what could act on the terminal
// is written out as \xNN, everything that shows stays as it is; the cell of
// a right-aligned column.
#include "common/text.h"

#include <gtest/gtest.h>

#include "common/numbers.h"

namespace dugout::testing {
namespace {

TEST(EscapedControls, ControlBytesAreWrittenOutAndTextThatShowsStays) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"SMITH, J. O'NEIL ~!@#$%^&*()", "SMITH, J. O'NEIL ~!@#$%^&*()"},
        {"", ""},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},  // sets a window title
        {"A\x1b[2JB", "A\\x1b[2JB"},                 // clears the screen
        {std::string("NUL\0END", 7), "NUL\\x00END"},
        {"TAB\tCR\rLF\n", "TAB\\x09CR\\x0dLF\\x0a"},
        {"DEL\x7f", "DEL\\x7f"},
        {"M\xC3\x9CLLER \xE2\x98\x83 \xF0\x9F\x98\x80", "M\xC3\x9CLLER \xE2\x98\x83 \xF0\x9F\x98\x80"},
        {"CSI\xC2\x9B"
         "2J",
         "CSI\\xc2\\x9b2J"},  // U+009B, a terminal's CSI in one character
        {"\xC2\xA0NBSP", "\xC2\xA0NBSP"},
        {"BAD\xFF\x9B", "BAD\\xff\\x9b"},
        {"CUT\xE2\x98", "CUT\\xe2\\x98"},
        {"OVERLONG\xC0\x80", "OVERLONG\\xc0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped_controls(c.text), c.shown) << c.shown;
}

// One rule for every right-aligned column: a figure too wide for its field
// fills it with stars, never running into the next column nor cut to a
// smaller figure.
TEST(RightAligned, BlanksBeforeATextThatFitsStarsForOneTooWide) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string cell;
    };
    const Case cases[] = {
        {"7", 3, "  7"},       {"100", 3, "100"},      {"1000", 3, "***"},
        {"", 2, "  "},         {"-3", 2, "-3"},        {"-10", 2, "**"},
        {"45.1", 6, "  45.1"}, {"1000.0", 5, "*****"}, {"page 1/2", 12, "    page 1/2"},
        {"x", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(right_aligned(c.text, c.width), c.cell) << c.text << " in " << c.width;
        EXPECT_EQ(right_aligned(c.text, c.width).size(), c.width) << c.text;
    }
}

}  // namespace
}  // namespace dugout::testing
