// Typed text at a prompt: the cursor stands where the next character goes,
// characters of code page 437 come back as typed, and the cursor hides again
// when the typing ends. The file selection's prompt serves as the example.
#include "e2e_fixture.h"

namespace dugout::e2e {
namespace {

constexpr int prompt_row = 24;
constexpr int typing_col = 55;  // after "File to Load or Create (Don't include extension): " from column 5

// The cursor's place, rows and columns from 1, or "hidden".
std::string cursor(TmuxPane& pane) {
    if (pane.format("#{cursor_flag}") != "1") return "hidden";
    return pane.format("#{e|+:#{cursor_y},1},#{e|+:#{cursor_x},1}");
}

bool wait_for_cursor(TmuxPane& pane, const std::string& place) {
    return pane.wait_for([&](const Screen&) { return cursor(pane) == place; });
}

std::string at(int col) { return std::to_string(prompt_row) + "," + std::to_string(col); }

class Typing : public ::testing::TestWithParam<Variant> {};

TEST_P(Typing, CursorFollowsTheTypedTextAndHidesAfterwards) {
    PaneSetup setup;
    setup.term = GetParam().term;
    setup.no_color = GetParam().no_color;
    START_PANE(pane, setup);
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    EXPECT_EQ(cursor(*pane), "hidden");
    pane->type("4");
    ASSERT_TRUE(pane->wait_for_text(prompt_row, 5, "File to Load or Create")) << pane->last_screen();
    EXPECT_TRUE(wait_for_cursor(*pane, at(typing_col))) << cursor(*pane);

    pane->type("Aé");
    EXPECT_TRUE(pane->wait_for_text(prompt_row, typing_col, "Aé")) << pane->last_screen();
    EXPECT_TRUE(wait_for_cursor(*pane, at(typing_col + 2))) << cursor(*pane);
    pane->type("中");  // no glyph in code page 437: ignored
    pane->keys({"BSpace"});
    EXPECT_TRUE(pane->wait_for_text(prompt_row, typing_col, "A ")) << pane->last_screen();
    EXPECT_TRUE(wait_for_cursor(*pane, at(typing_col + 1))) << cursor(*pane);
    pane->keys({"BSpace", "Enter"});  // an empty name goes back to the menu
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    EXPECT_TRUE(wait_for_cursor(*pane, "hidden")) << cursor(*pane);
}

INSTANTIATE_TEST_SUITE_P(Terminals, Typing, ::testing::ValuesIn(variants), variant_name);

}  // namespace
}  // namespace dugout::e2e
