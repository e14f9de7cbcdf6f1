// A terminal smaller than 80 by 25 shows only a notice; once large enough the
// menu comes back whole, at the top left.
#include <sstream>

#include "e2e_fixture.h"

namespace dugout::e2e {
namespace {

// The words of the screen, joined by single blanks.
std::string words(const Screen& screen) {
    // Splitting at blanks and joining again undoes the line breaks and the centring, so a text
    // wrapped between words compares equal at every width. A blank screen gives an empty string.
    std::string out;
    for (const std::string& row : screen) {
        std::istringstream in(row);
        for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

// The size is part of the text, so a notice left from an earlier size does not match.
std::string notice(int cols, int rows) {
    return "Dugout needs a terminal of at least 80 columns by 25 rows. Please enlarge this one (now " +
           std::to_string(cols) + "x" + std::to_string(rows) + ").";
}

bool wait_for_notice(TmuxPane& pane, int cols, int rows) {
    // Compares the whole screen, so a single word left over from the menu fails it.
    return pane.wait_for([&](const Screen& s) { return words(s) == notice(cols, rows); });
}

class Resize : public ::testing::TestWithParam<Variant> {};

TEST_P(Resize, TooSmallShowsTheNoticeIgnoresKeysAndRepaintsWhenEnlarged) {
    PaneSetup setup;
    setup.term = GetParam().term;
    setup.no_color = GetParam().no_color;
    setup.cols = 60;
    setup.rows = 20;
    START_PANE(pane, setup);
    ASSERT_TRUE(wait_for_notice(*pane, 60, 20)) << pane->last_screen();
    // The key must be dropped, not kept for later: after enlarging, the menu has to stand with
    // item 1 highlighted.
    pane->type("8");  // would ask the quit question
    pane->resize(80, 25);
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    EXPECT_TRUE(wait_for_highlight(*pane, 1));

    pane->resize(100, 30);
    // Without this wait the menu check could pass on the old 80 by 25 screen.
    ASSERT_TRUE(pane->wait_for([](const Screen& s) { return s.size() == 30 && char_count(s[0]) == 100; }));
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    const Screen large = pane->screen();
    EXPECT_EQ(text_at(large, 6, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    // The menu keeps to 80 by 25; the columns to its right and the rows below it stay blank.
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(text_at(large, r, 81, 20), std::string(20, ' ')) << "row " << r;
    for (int r = 26; r <= 30; ++r) EXPECT_EQ(text_at(large, r, 1, 100), std::string(100, ' ')) << "row " << r;

    // One column short is already too small, and 80 by 25 exactly is enough.
    pane->resize(79, 25);
    ASSERT_TRUE(wait_for_notice(*pane, 79, 25)) << pane->last_screen();
    pane->resize(80, 25);
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->keys({"Down"});
    EXPECT_TRUE(wait_for_highlight(*pane, 2)) << pane->last_screen();
}

INSTANTIATE_TEST_SUITE_P(Terminals, Resize, ::testing::Values(variants[0], variants[1]), variant_name);

}  // namespace
}  // namespace dugout::e2e
