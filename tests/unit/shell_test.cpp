// The application shell: main menu, menu bar, prompts, quit and failure endings.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "app/menu_bar.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// One cell in the text of an item is enough to tell its colours, so the tests look at this column
// alone.
constexpr int item_column = 28;

// Item 1 is on row 8 and item 8 on row 15. A highlighted item has black on white, the reverse of
// the usual 7 on 0.
bool highlighted(const Harness& h, int i) {
    const Cell& c = h.cell(7 + i, item_column);
    return c.fg == 0 && c.bg == 7;
}

TEST(MainMenu, ShowsStatusLinesAndMenuAtStart) {
    Harness h;
    // No keys are given, so the program gets as far as the menu and the run ends there waiting for
    // one, which is reported as false.
    EXPECT_FALSE(h.run_program());
    EXPECT_EQ(h.tp.clock.pauses.size(), 1u);
    // No league yet, the menu with item 1 highlighted.
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "main_menu_at_start", ScreenLayers::text_and_colours));
}

// The league's fields are set by hand and the menu is painted directly, so no file or sorting is
// needed.
TEST(MainMenu, SortedLeagueShowsItsDescriptionAndCounts) {
    Harness h;
    h.league.file_name = "LEAGUE.ply";
    h.league.player_count = 220;
    h.league.team_count = 12;
    h.league.sort_status = 1;
    h.league.sort_description = "in Descending order By Home Runs";
    paint_main_menu(h.ctx);
    // The text is 39 characters long and begins at column 20, so the 19 blanks before it are
    // skipped.
    EXPECT_EQ(h.tp.row_trimmed(17).substr(19), "File: LEAGUE.ply Players: 220 Teams: 12");
    std::string sorted = "Sorted in Descending order By Home Runs";
    // The line is also 39 characters, and (80 - 39) / 2 is 20 in whole numbers, the column where a
    // centred text of that length begins.
    EXPECT_EQ(h.at(18, (80 - 39) / 2, 39), sorted);
}

// One run of the menu bar, starting with item 1 highlighted. The name becomes part of the test's
// name, so it may hold only letters and digits.
struct MenuCase {
    const char* name;
    std::vector<Key> keys;
    int highlight;  // item highlighted after the keys
    // A key the menu does not take rings once, so this is also the number of keys refused.
    int bells;
};

class MenuBarMoves : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuBarMoves, MoveTheHighlight) {
    const MenuCase& c = GetParam();
    Harness h;
    for (const Key& k : c.keys) h.key(k);
    // False means that the keys ran out with nothing chosen. Moving the highlight must not choose
    // an item.
    EXPECT_FALSE(h.run([](Ctx& ctx) { run_menu_bar(ctx); }));
    // All eight items are looked at, so an old highlight that was not taken away fails the test
    // too.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(highlighted(h, i), i == c.highlight) << "item " << i;
    EXPECT_EQ(h.tp.bell_count(), c.bells);
}

// P and H have the codes 80 and 72, which are the scan codes of Down and Up on a PC keyboard, so
// the capitals move like the arrows: P, P, H goes 1, 2, 3, 2. Small letters have other codes and
// ring. In the last case, 53 is the character code of 5, and as an extended key it moves to item 5
// without choosing it.
INSTANTIATE_TEST_SUITE_P(Keys, MenuBarMoves,
                         ::testing::Values(MenuCase{"UpWraps", {key::up}, 8, 0},
                                           MenuCase{"DownTwice", {key::down, key::down}, 3, 0},
                                           MenuCase{"DownWrapsFromEight", {key::up, key::down}, 1, 0},
                                           MenuCase{"CapitalHAndP", {"P", "P", "H"}, 2, 0},
                                           MenuCase{"SmallLettersRing", {"h", "p"}, 1, 2},
                                           MenuCase{"NineAndZeroRing", {"9", "0"}, 1, 2},
                                           MenuCase{"OtherKeysRing", {key::esc, " ", "x", key::f(1), key::home}, 1, 5},
                                           MenuCase{"ExtendedScanInRangeMoves", {extended_key(53)}, 5, 0}),
                         [](const auto& p) { return p.param.name; });

TEST(MenuBar, DigitChoosesAtOnceAndEnterTakesTheHighlight) {
    Harness h;
    int chosen = 0;
    h.keys("5");
    EXPECT_TRUE(h.run([&chosen](Ctx& c) { chosen = run_menu_bar(c); }));
    EXPECT_EQ(chosen, 5);
    EXPECT_EQ(h.tp.row_trimmed(8), "");  // the screen is cleared

    // A new run of the menu bar starts at item 1 again, not at the 5 chosen before, so two steps
    // down lead to 3.
    h.key(key::down);
    h.key(key::down);
    h.key(key::enter);
    EXPECT_TRUE(h.run([&chosen](Ctx& c) { chosen = run_menu_bar(c); }));
    EXPECT_EQ(chosen, 3);
}

TEST(MenuBar, DiscardsUpToSixteenKeysTypedAhead) {
    Harness h;
    int chosen = 0;
    // These keys are waiting before the menu comes up. Sixteen are thrown away, and one more is
    // typed to show that the discarding stops there.
    for (int i = 0; i < 17; ++i) h.tp.keyboard.type_ahead("7");
    h.tp.keyboard.type(key::enter);
    EXPECT_TRUE(h.run([&chosen](Ctx& c) { chosen = run_menu_bar(c); }));
    EXPECT_EQ(chosen, 7);  // the seventeenth survived
    // The surviving 7 chose at once, so the Enter after it was not read.
    EXPECT_EQ(h.tp.keyboard.remaining(), 1u);
}

TEST(MainLoop, CommandsNeedALeague) {
    // The choices left out are 4, which opens a league, and 8, which quits. Both must work without
    // one.
    for (char choice : std::string("123567")) {
        Harness h;
        h.keys(std::string(1, choice));
        EXPECT_FALSE(h.run_program());
        EXPECT_EQ(h.tp.tone_count(1200, 3), 1) << choice;
        EXPECT_EQ(h.tp.row_trimmed(10), "               You haven't opened a file yet. Use Menu choice 4") << choice;
        EXPECT_EQ(h.at(12, 24, 32), "Strike any key to return to menu") << choice;
        h.keys("z");  // any key that chooses nothing: back to the menu
        EXPECT_FALSE(h.run_main_loop());
        EXPECT_EQ(h.at(5, 31, 17), " No League Chosen") << choice;
    }
}

TEST(Quit, AsksAndIgnoresOtherKeys) {
    Harness h;
    // 8 asks whether to quit, x and q are no answer to that, and n declines.
    h.keys("8xqn");
    EXPECT_FALSE(h.run_program());
    // A run gives false both when the program ends and when it waits for a key, so it is this
    // field that tells the two apart.
    EXPECT_FALSE(h.ended);
    // The question sounds once, and the two ignored keys do not sound it again.
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
    EXPECT_EQ(h.at(5, 31, 17), " No League Chosen");  // "n" returned to the menu

    h.keys("8y");
    EXPECT_FALSE(h.run_main_loop());
    // Fatal on failure, since the lines below read the ending.
    ASSERT_TRUE(h.ended);
    EXPECT_EQ(h.ended->status, 0);
    EXPECT_EQ(h.ended->notice, std::vector<std::string>{"Hope Springs Eternal"});
    EXPECT_EQ(h.at(10, 30, 20), "Hope Springs Eternal");
}

TEST(ShowMessage, ClearsTheRowCentresAndRestoresColours) {
    Harness h;
    Console& con = h.tp.console;
    con.locate(17, 1);
    con.write(std::string(80, '#'));
    con.set_colour(14, 1);
    show_message(h.ctx, 17, std::string(41, 'A'));
    // The message begins at (80 - 41) / 2 = 19 in whole numbers. Columns 2 to 78 are cleared
    // around it, and the # signs in columns 1, 79 and 80 are left standing.
    EXPECT_EQ(h.row(17), "#" + std::string(17, ' ') + std::string(41, 'A') + std::string(19, ' ') + "##");
    EXPECT_EQ(h.cell(17, 19).fg, 14);  // written in the caller's colours
    // The colours afterwards are the usual 7 on 0, not the 14 on 1 set before the call, so a
    // caller that wants its own colours again has to set them.
    EXPECT_EQ(con.current_fg(), 7);
    EXPECT_EQ(con.current_bg(), 0);

    // A message of 78 characters begins at (80 - 78) / 2 = 1, the first column of the row.
    show_message(h.ctx, 3, std::string(78, 'B'));
    EXPECT_EQ(h.at(3, 1, 78), std::string(78, 'B'));
    show_message(h.ctx, 4, std::string(120, 'C'));  // longer than a row: clipped, no wrap
    EXPECT_EQ(h.tp.row_trimmed(5), "");
}

// The accepted keys are listed in both cases, but the answer comes back as a capital, so callers
// need to test for one letter only.
TEST(AskChoice, IgnoresOtherKeysAndUpperCases) {
    Harness h;
    for (const Key& k : std::vector<Key>{"x", key::enter, key::esc, key::up, "y"}) h.key(k);
    EXPECT_EQ(ask_choice(h.ctx, "YyNn"), 'Y');
    h.tp.keyboard.type_ahead("n");  // typed before the question: answers it at once
    EXPECT_EQ(ask_choice(h.ctx, "YyNn"), 'N');
    // Unlike the menu bar, a question passes over a wrong key without a sound.
    EXPECT_TRUE(h.tp.speaker.sounds.empty());
}

TEST(ReadLine, EchoesAndCorrectsWithBackspace) {
    Harness h;
    h.tp.console.locate(24, 5);
    h.keys("ABX");
    h.key(key::backspace);
    h.key(key::left);  // extended keys are not part of a line
    h.keys("C");
    h.key(key::enter);
    EXPECT_EQ(read_line(h.ctx), "ABC");
    // The C stands where the X was erased, and the blank after it shows that the Left key left no
    // mark.
    EXPECT_EQ(h.at(24, 5, 4), "ABC ");

    h.tp.console.locate(1, 75);
    h.keys("1234567890");
    h.key(key::enter);
    // From column 75 there are six cells up to column 80, so 7890 is dropped from the result as
    // well as from the screen.
    EXPECT_EQ(read_line(h.ctx), "123456");  // never past the end of the row
    EXPECT_EQ(h.tp.row_trimmed(2), "");
}

struct NumberCase {
    float value;
    const char* text;
};

// A number that is not negative has a blank where the sign would be, and a fraction has no zero
// before its point. Fractions are cut to seven significant digits, which for 1/30 shows the
// float's own rounding in the final 4, while a whole number such as 12345678 keeps all its digits.
TEST(Numbers, NumberText) {
    for (auto [value, text] : std::vector<NumberCase>{{8, " 8"},
                                                      {220, " 220"},
                                                      {2.5f, " 2.5"},
                                                      {-3, "-3"},
                                                      {0, " 0"},
                                                      {0.5f, " .5"},
                                                      {1.0f / 3, " .3333333"},
                                                      {1.0f / 30, " .03333334"},
                                                      {4.0f / 3, " 1.333333"},
                                                      {-0.25f, "-.25"},
                                                      {12345678.0f, " 12345678"}})
        EXPECT_EQ(number_text(value), text) << value;
}

// The number at the start of the text is read up to the first character that cannot belong to it,
// so 1.2.3 gives 1.2 and +7x gives 7. Text without a number gives 0 and no error, as does a sign
// with a blank after it.
TEST(Numbers, TextNumber) {
    struct Case {
        const char* text;
        float value;
    };
    for (auto [text, value] : std::vector<Case>{{"  12", 12},
                                                {"3 ", 3},
                                                {" 3", 3},
                                                {"03", 3},
                                                {"", 0},
                                                {"  ", 0},
                                                {"abc", 0},
                                                {"-5", -5},
                                                {"+7x", 7},
                                                {"2.5", 2.5f},
                                                {"1.2.3", 1.2f},
                                                {"- 4", 0},
                                                {".5", 0.5f},
                                                {"0 3", 0}})
        EXPECT_FLOAT_EQ(text_number(text), value) << '"' << text << '"';
}

TEST(Numbers, WholeNumbersReadAsTheGeneralConversionReadsThem) {
    // Whole numbers take a shorter way; beyond what a float holds exactly
    // they must round the same, and long or signed texts must not differ.
    for (const char* text :
         {"16777217", "-16777219", "123456789", "999999999999999", "1234567890123456789", "-0", "+0", "007", " -12x"}) {
        // The standard conversion is the reference. 16777217 is 2^24 + 1, the first whole number a
        // float cannot hold, and it rounds to 16777216.
        const float general = static_cast<float>(std::strtod(text, nullptr));
        EXPECT_EQ(text_number(text), general) << '"' << text << '"';
    }
}

// A half goes to the even neighbour: 2.5 goes down to 2, while 17.5 goes up to 18. Halves are
// exact in binary, so these really are ties.
TEST(Numbers, RoundHalfEven) {
    EXPECT_EQ(round_half_even(27.5), 28);
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(17.5), 18);
    EXPECT_EQ(round_half_even(3.4), 3);
}

TEST(FailureEnding, NoHandlingShowsTheTextAndStep) {
    Harness h;
    EXPECT_FALSE(h.run([](Ctx& ctx) { end_on_failure(ctx, Failure(code::device_fault, 612)); }));
    ASSERT_TRUE(h.ended);
    // A failure must be told from an ordinary quit, which ends with status 0.
    EXPECT_NE(h.ended->status, 0);
    ASSERT_EQ(h.ended->notice.size(), 1u);
    EXPECT_NE(h.ended->notice[0].find("Device fault"), std::string::npos);
    EXPECT_NE(h.ended->notice[0].find("612"), std::string::npos);
    EXPECT_NE(h.tp.screen().find("Device fault"), std::string::npos);
}

// Lets a test compare a centred line without counting its margin. A row of nothing but blanks
// gives an empty string, since the search then finds no character and the whole text is erased.
std::string without_leading_blanks(std::string s) { return s.erase(0, s.find_first_not_of(' ')); }

TEST(FailureEnding, ADetailIsShownBelowTheStepAndEndsTheNotice) {
    Harness h;
    EXPECT_FALSE(h.run([](Ctx& ctx) { end_on_failure(ctx, Failure(code::input_past_end, 401, "WHAT HAPPENED")); }));
    ASSERT_TRUE(h.ended);
    // The notice puts the failure and its step on one line, while the screen shows the step on row
    // 12 and the detail on row 14.
    EXPECT_EQ(h.ended->notice,
              (std::vector<std::string>{"Dugout has stopped: Input past end of file (Failure 62 at step 401)",
                                        "WHAT HAPPENED"}));
    EXPECT_EQ(without_leading_blanks(h.tp.row_trimmed(12)), "Failure 62 at step 401");
    EXPECT_EQ(without_leading_blanks(h.tp.row_trimmed(14)), "WHAT HAPPENED");

    Harness general;  // the screen keeps its two lines; the notice has the detail too
    general.ctx.handling = Handling::general;
    general.tp.console.locate(5, 1);
    EXPECT_FALSE(general.run([](Ctx& ctx) { end_on_failure(ctx, Failure(code::input_past_end, 401, "WHAT")); }));
    EXPECT_EQ(general.ended->notice, (std::vector<std::string>{"ERROR NUMBER  62", "In Line  401", "WHAT"}));
    EXPECT_EQ(general.tp.screen().find("WHAT"), std::string::npos);
}

// The file a failure happened to comes before its text; under the general
// handling the screen keeps its two lines and the notice names the file after
// them, before the detail.
TEST(FailureEnding, TheFileOfTheFailureIsNamed) {
    Failure failure(code::path_file_access_error, 203);
    // The file is not among the constructor's arguments used here and is set afterwards, as is the
    // detail further down.
    failure.file = "EAST.res";
    Harness h;
    EXPECT_FALSE(h.run([&](Ctx& ctx) { end_on_failure(ctx, failure); }));
    ASSERT_TRUE(h.ended);
    EXPECT_EQ(
        h.ended->notice,
        (std::vector<std::string>{"Dugout has stopped: EAST.res: Path/File access error (Failure 75 at step 203)"}));
    // On the screen, the number and the step are not part of this line, though the notice has them
    // in brackets at its end.
    EXPECT_EQ(without_leading_blanks(h.tp.row_trimmed(10)), "Dugout has stopped: EAST.res: Path/File access error");

    failure.detail = "WHAT";
    Harness general;
    general.ctx.handling = Handling::general;
    general.tp.console.locate(5, 1);
    EXPECT_FALSE(general.run([&](Ctx& ctx) { end_on_failure(ctx, failure); }));
    ASSERT_TRUE(general.ended);
    // The order matters: the two lines that the screen also shows, then the file with its text,
    // then the detail.
    EXPECT_EQ(general.ended->notice, (std::vector<std::string>{"ERROR NUMBER  75", "In Line  203",
                                                               "EAST.res: Path/File access error", "WHAT"}));
    EXPECT_EQ(general.tp.screen().find("EAST.res"), std::string::npos);
}

TEST(FailureEnding, GeneralHandlingWritesErrorNumberAndLine) {
    Harness h;
    h.ctx.handling = Handling::general;
    // The two lines go below the cursor's row, so from row 23 they fill rows 24 and 25.
    h.tp.console.locate(23, 10);
    EXPECT_FALSE(h.run([](Ctx& ctx) { end_on_failure(ctx, Failure(code::out_of_paper, 640)); }));
    ASSERT_TRUE(h.ended);
    EXPECT_EQ(h.tp.row_trimmed(24), "ERROR NUMBER  27");
    EXPECT_EQ(h.tp.row_trimmed(25), "In Line  640");
    EXPECT_EQ(h.ended->notice, (std::vector<std::string>{"ERROR NUMBER  27", "In Line  640"}));

    Harness bottom;  // on the last row both lines still show
    bottom.ctx.handling = Handling::general;
    // There is no row below the cursor here, yet the lines must end up on the same two rows as
    // before.
    bottom.tp.console.locate(25, 30);
    EXPECT_FALSE(bottom.run([](Ctx& ctx) { end_on_failure(ctx, Failure(code::out_of_paper, 640)); }));
    EXPECT_EQ(bottom.tp.row_trimmed(24), "ERROR NUMBER  27");
    // Only the 12 characters of the message are compared, and the rest of the last row is left
    // open.
    EXPECT_EQ(bottom.tp.row_trimmed(25).substr(0, 12), "In Line  640");
}

}  // namespace
}  // namespace dugout::testing
