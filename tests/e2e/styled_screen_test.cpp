// The reading of tmux's attribute capture, which every highlight check rests on.
#include "styled_screen.h"

#include <gtest/gtest.h>

namespace dugout::e2e {
namespace {

TEST(StyledScreen, ReadsColoursAttributesAndCarriesThemOverLineEnds) {
    const StyledScreen s(
        "a\033[30m\033[47mBC\033[0m d\033[1;5m\n\033[7mé\033[27;22;25m\033[38;5;202;48;5;4mx\033[39;49mz\n", 3, 6);
    EXPECT_EQ(s.cell(1, 1).glyph, "a");
    EXPECT_EQ(s.cell(1, 1).fg, default_colour);
    EXPECT_EQ(s.cell(1, 2).fg, 0);
    EXPECT_EQ(s.cell(1, 3).bg, 7);
    EXPECT_EQ(s.cell(1, 4).bg, default_colour);
    EXPECT_EQ(s.cell(1, 5).glyph, "d");
    const StyledCell& e = s.cell(2, 1);  // bold and blink from the line before, reverse of its own
    EXPECT_EQ(e.glyph, "é");
    EXPECT_TRUE(e.bold && e.blink && e.reverse);
    const StyledCell& x = s.cell(2, 2);
    EXPECT_FALSE(x.bold || x.blink || x.reverse);
    EXPECT_EQ(x.fg, 202);
    EXPECT_EQ(x.bg, 4);
    EXPECT_EQ(s.cell(2, 3).fg, default_colour);
    EXPECT_EQ(s.cell(2, 3).bg, default_colour);
    EXPECT_EQ(s.cell(2, 6).glyph, " ");  // left out by tmux
    EXPECT_EQ(s.cell(3, 1).glyph, " ");
}

TEST(StyledScreen, BrightColoursAndWhatStandsOut) {
    const StyledScreen s("\033[93;104mA\033[0;7mB\033[0;30;47mC\033[0;30;47;7mD\033[0;36mE", 1, 5);
    EXPECT_EQ(s.cell(1, 1).fg, 11);
    EXPECT_EQ(s.cell(1, 1).bg, 12);
    EXPECT_FALSE(stands_out(s.cell(1, 1)));
    EXPECT_TRUE(stands_out(s.cell(1, 2)));   // reverse video
    EXPECT_TRUE(stands_out(s.cell(1, 3)));   // black on grey
    EXPECT_FALSE(stands_out(s.cell(1, 4)));  // black on grey reversed is grey on black
    EXPECT_FALSE(stands_out(s.cell(1, 5)));
}

}  // namespace
}  // namespace dugout::e2e
