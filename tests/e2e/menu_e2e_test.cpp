// The main menu of the built program, in every kind of terminal.
#include "e2e_fixture.h"
#include "tests/support/expected_screen.h"

namespace dugout::e2e {
namespace {

class Menu : public ::testing::TestWithParam<Variant> {
protected:
    PaneSetup setup() const {
        PaneSetup s;
        s.term = GetParam().term;
        s.no_color = GetParam().no_color;
        return s;
    }
};

TEST_P(Menu, ShowsItsLinesAtTheirPlacesWithTheFirstItemHighlighted) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    const Screen s = pane->screen();
    EXPECT_EQ(text_at(s, 5, 31, 17), " No League Chosen");
    EXPECT_EQ(text_at(s, 6, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(text_at(s, 7 + i, item_column, item_width), menu_item(i)) << "item " << i;
    EXPECT_EQ(text_at(s, 17, 27, 26), "File:  Players: 0 Teams: 0");
    EXPECT_EQ(text_at(s, 18, 30, 20), "No Sorting in Effect");
    EXPECT_EQ(highlighted_item(*pane), 1);
}

// The terminal shows what the test double's console holds: the unit tests'
// expected screen of the menu at start, character for character. Only the
// unit tests write the expected screens.
TEST_P(Menu, ShowsTheSameScreenAsTheTestDouble) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    testing::ScreenFiles files = testing::default_screen_files();
    files.update = false;
    files.failed_folder += std::string("/e2e-") + GetParam().name;
    EXPECT_TRUE(testing::matches_expected_screen({pane->screen(), {}}, "main_menu_at_start", files));
}

TEST_P(Menu, HighlightFollowsTheArrowsAndWraps) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->keys({"Down"});
    EXPECT_TRUE(wait_for_highlight(*pane, 2)) << pane->last_screen();
    pane->keys({"Up", "Up"});
    EXPECT_TRUE(wait_for_highlight(*pane, 8)) << pane->last_screen();
    pane->keys({"Down"});
    EXPECT_TRUE(wait_for_highlight(*pane, 1)) << pane->last_screen();
}

TEST_P(Menu, ChoiceWithoutALeagueGivesTheNoFileMessageThenTheMenu) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->type("5");
    EXPECT_TRUE(pane->wait_for_text(10, 16, "You haven't opened a file yet. Use Menu choice 4")) << pane->last_screen();
    EXPECT_EQ(text_at(pane->screen(), 12, 24, 32), "Strike any key to return to menu");
    pane->keys({"Space"});
    EXPECT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    EXPECT_TRUE(wait_for_highlight(*pane, 1));
}

TEST_P(Menu, QuitWithYLeavesThePartingMessageAndStatusZero) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->type("8");
    ASSERT_TRUE(pane->wait_for_text(10, 27, "Do you want to quit? (Y/N)")) << pane->last_screen();
    pane->type("Y");
    ASSERT_TRUE(pane->wait_until_dead()) << pane->all_text();
    EXPECT_EQ(pane->dead_status(), 0);
    EXPECT_NE(pane->all_text().find("Hope Springs Eternal"), std::string::npos) << pane->all_text();
}

// Unknown keys (the terminal sends sequences for them that curses does not
// know) are dropped whole: were one taken apart, its digits would choose an
// item and its Esc would ring the bell.
TEST_P(Menu, UnknownKeysAreIgnoredWholeAndSilently) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->keys({"C-Up", "C-Right", "S-F3", "F12", "Down"});
    ASSERT_TRUE(wait_for_highlight(*pane, 2)) << pane->last_screen();
    EXPECT_EQ(pane->format("#{window_bell_flag}"), "0") << "an unknown key rang the bell";
    EXPECT_EQ(text_at(pane->screen(), 15, item_column, item_width), menu_item(8));
}

// Every extended key reaches the program as one key, whatever sequence the
// terminal description expects: the menu rings the bell for each, as it does
// for a key it does not use.
TEST_P(Menu, EveryExtendedKeyArrivesWhole) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    const char* names[] = {"Home", "End", "IC", "DC", "PPage", "NPage", "Left", "Right", "F1",
                           "F2",   "F3",  "F4", "F5", "F6",    "F7",    "F8",   "F9",    "F10"};
    int rung = 0;
    for (const char* name : names) {
        pane->keys({name});
        EXPECT_TRUE(pane->wait_for_bells(++rung)) << name << " did not arrive";
    }
    pane->keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(*pane, 2)) << pane->last_screen();
    EXPECT_EQ(pane->bells(), rung);
}

TEST_P(Menu, KeypadDigitChoosesLikeTheDigit) {
    START_PANE(pane, setup());
    ASSERT_TRUE(wait_for_menu(*pane)) << pane->last_screen();
    pane->keys({"KP5"});
    EXPECT_TRUE(pane->wait_for_text(10, 16, "You haven't opened a file yet. Use Menu choice 4")) << pane->last_screen();
}

INSTANTIATE_TEST_SUITE_P(Terminals, Menu, ::testing::ValuesIn(variants), variant_name);

}  // namespace
}  // namespace dugout::e2e
