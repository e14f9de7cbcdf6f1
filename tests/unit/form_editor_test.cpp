// The field editor: calculator entry in numbers, typing over text, moving,
// Insert and Delete, and taking a field up again after a refused leave.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace dugout::testing {
namespace {

// Screen 3: AB is field 1 at row 8, columns 14-15; HIT field 2 at row 10,
// columns 14-15; HR field 3 at row 12, column 15; ER field 11 at row 12,
// columns 48-49. Every case starts in AB.
struct NumberCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    float at_bats;  // shown in AB when the form starts
    std::vector<Key> keys;
    int field;          // the field whose value is checked
    std::string value;  // its value when the keys have run out
    // Where the editor stands at the end, which need not be the field whose value is checked:
    // after 1 and 2 the value 12 is in field 1, but the editor is already in field 2.
    int current_field;
    int cursor_row;
    int cursor_col;
};

class NumberFieldKeys : public ::testing::TestWithParam<NumberCase> {};

// None of the cases sends Esc, so the form runs out of keys, returns false and stays as the last
// key left it. The value is therefore read from the form's own texts, not from figures copied out.
TEST_P(NumberFieldKeys, EditTheFigure) {
    const NumberCase& c = GetParam();
    FormHarness h;
    type_keys(h, c.keys);
    EXPECT_FALSE(run_game_form(h, {c.at_bats, 0}));
    EXPECT_EQ(h.form->field_values[c.field], c.value);
    EXPECT_EQ(h.form->current_field, c.current_field);
    EXPECT_EQ(h.tp.console.cursor_row(), c.cursor_row);
    EXPECT_EQ(h.tp.console.cursor_col(), c.cursor_col);
    EXPECT_TRUE(h.tp.console.cursor_visible());
    // Compares AB in all cases, even when the case checks another field, so a value changed
    // without being redrawn is caught.
    EXPECT_EQ(h.at(8, 14, 2), h.form->field_values[1]) << "the screen shows the value";
}

// Entry starts on the units digit, column 15. From 7, the key 1 replaces the figure and 2 shifts
// it left to 12, which fills the field and moves on to row 10. Once Insert has turned 5 into 50, a
// digit types over instead of replacing, so 3 gives 53. In the two refusal cases the x only takes
// the message away and is not entered; the 3 after it starts a new figure. Leaving by arrow wraps
// round, from field 1 back to field 11 and from 11 on to 1.
INSTANTIATE_TEST_SUITE_P(
    Calculator, NumberFieldKeys,
    ::testing::Values(
        NumberCase{"FirstDigitReplacesTheFigure", 7, {"1"}, 1, " 1", 1, 8, 15},
        NumberCase{"SecondDigitShiftsInAndMovesOn", 7, {"1", "2"}, 1, "12", 2, 10, 15},
        NumberCase{"EnterKeepsOneDigit", 7, {"5", key::enter}, 1, " 5", 2, 10, 15},
        NumberCase{"PointAloneKeepsTheValueAndMovesOn", 7, {"."}, 1, " 7", 2, 10, 15},
        NumberCase{"NinetyNinePassesTheMaximum", 0, {"9", "9"}, 1, "99", 2, 10, 15},
        NumberCase{"OneDigitFillsTheHomeRunField", 0, {key::down, key::down, "4"}, 3, "4", 4, 14, 15},
        NumberCase{"MinusAfterBlankIsAccepted", 0, {"-"}, 1, " -", 1, 8, 15},
        NumberCase{"HomeAndEndDoNothing", 7, {key::home, key::end, "1"}, 1, " 1", 1, 8, 15},
        NumberCase{"TabAndFunctionKeysDoNothing", 7, {key::tab, key::f(1), key::f(10), "1"}, 1, " 1", 1, 8, 15},
        NumberCase{"LeftOnASignDoesNothing", 0, {"-", key::left}, 1, " -", 1, 8, 15},
        NumberCase{"LeftOnABlankDoesNothing", 5, {key::del, key::left}, 1, "  ", 1, 8, 15},
        NumberCase{"BackspaceMovesLeftWithoutErasing", 7, {key::backspace}, 1, " 7", 1, 8, 14},
        NumberCase{"LeftFromTheFirstPositionGoesToTheLastField", 7, {key::left, key::left}, 1, " 7", 11, 12, 49},
        NumberCase{"UpInTheFirstFieldGoesToTheLast", 7, {key::up}, 1, " 7", 11, 12, 49},
        NumberCase{"DownInTheLastFieldGoesToTheFirst", 7, {key::up, key::down}, 1, " 7", 1, 8, 15},
        NumberCase{"EnterInTheLastFieldGoesToTheFirst", 7, {key::up, key::enter}, 1, " 7", 1, 8, 15},
        NumberCase{"RightOnTheUnitsDigitMovesOn", 12, {key::right}, 1, "12", 2, 10, 15},
        NumberCase{"DeleteInTheIntegerPartShiftsRight", 15, {key::del}, 1, " 1", 1, 8, 15},
        NumberCase{"InsertOpensAZeroAtTheCursor", 5, {key::insert}, 1, "50", 1, 8, 15},
        NumberCase{"InsertSwitchesToOvertype", 5, {key::insert, "3"}, 1, "53", 2, 10, 15},
        NumberCase{"LeftThenSignOvertypesTheFirstPosition", 0, {"5", key::left, "-"}, 1, "-5", 1, 8, 15},
        NumberCase{"DigitAfterRefusedMinusStillReplaces", 12, {"-", "x", "3"}, 1, " 3", 1, 8, 15},
        NumberCase{"RefusedLeaveTakesTheFieldUpAfresh", 0, {"-", "5", "x", "3"}, 1, " 3", 1, 8, 15},
        NumberCase{"DeleteKeepsFreshEntry", 15, {key::del, "4"}, 1, " 4", 1, 8, 15}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumberField, MinusThenDigitBelowTheMinimumIsTakenUpAgain) {
    FormHarness h;
    // The minus is accepted first, then the 5 fills the field and the editor tries to move on. The
    // minimum of 0 is checked only at that point, so -5 stays in the field and field 1 stays
    // current.
    type_keys(h, {"-", "5"});
    EXPECT_FALSE(run_game_form(h, {0}));
    EXPECT_EQ(h.form->field_values[1], "-5");
    EXPECT_EQ(h.form->current_field, 1);
    const std::string message = " The minimum value allowed in this field is  0";
    EXPECT_EQ(h.at(25, 18, static_cast<int>(message.size())), message);
    EXPECT_EQ(h.cell(25, 18).fg, 0);
    EXPECT_EQ(h.cell(25, 18).bg, 7);
    EXPECT_EQ(h.tp.tone_count(500, 1), 1);
    // The message waits for a key with the cursor back in the field.
    EXPECT_EQ(h.tp.console.cursor_row(), 8);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
    EXPECT_TRUE(h.tp.console.cursor_visible());
}

TEST(NumberField, MinusIsRefusedAfterADigit) {
    FormHarness h;
    h.key("-");
    // The figure 12 already has digits, so the minus is refused as a key and the value is
    // unchanged. A field showing 0 does take it, as the calculator cases show.
    EXPECT_FALSE(run_game_form(h, {12}));
    EXPECT_EQ(h.form->field_values[1], "12");
    const std::string message = " Only numeric values can be entered here. Please re-enter. ";
    EXPECT_EQ(h.at(25, 11, 59), message);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
}

TEST(NumberField, NextKeyAfterAnErrorBlanksTheMessageRow) {
    FormHarness h;
    // The minus raises the message and the x is used up taking it away. F2 then does nothing, so
    // the state checked is that of a field back in normal editing.
    type_keys(h, {"-", "x", key::f(2)});
    // Set directly, because this test also needs the step that fills row 25 with stars. The screen
    // is run without clearing, otherwise the 12 would be lost and the minus accepted.
    h.game.game_figures[0] = 12;
    EXPECT_FALSE(h.run_screen(game_screen, false, [&h] { fill_row(h, 25, '*'); }));
    // 78 blanks when the form starts, 79 when the editor clears its message.
    EXPECT_EQ(h.row(25), std::string(79, ' ') + "*");
    EXPECT_FALSE(h.form->error_shown);
    EXPECT_EQ(h.tp.console.cursor_row(), 8) << "the cursor goes back to the field";
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
}

TEST(NumberField, TheFormStartsWithSeventyEightBlanksOnTheMessageRow) {
    FormHarness h;
    EXPECT_FALSE(h.run_screen(game_screen, false, [&h] { fill_row(h, 25, '*'); }));
    // Columns 79 and 80 keep their stars, which gives the error test above its starting point.
    EXPECT_EQ(h.row(25), std::string(78, ' ') + "**");
    EXPECT_EQ(h.cell(25, 1).fg, 7);
    EXPECT_EQ(h.cell(25, 1).bg, 0);
}

// Numbers with decimals: no screen has one, so the field is made here.
// Picture "##.##" at row 5, columns 20-24; the units digit is column 21.
constexpr FieldDef decimal_field{20, 5, 5, 'N', "##.##", 0, 99, 0, 7, 1};

struct DecimalCase {
    const char* name;
    // The text as it stands in the field, already laid out to the picture's five characters.
    std::string start;
    std::vector<Key> keys;
    std::string value;
    // Compared only while the editor is still in the field; a case that leaves it puts 0 here.
    int cursor_col;
    // Expected result of edit_field: true when the field was left, false when the keys ran out
    // inside it.
    bool left_field;
};

class DecimalFieldKeys : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalFieldKeys, EditTheFigure) {
    const DecimalCase& c = GetParam();
    FormHarness h;
    // Makes the given definition field 1 of the form, and only the editor is run on it. There is
    // no screen to paint and no next field to move to, so leaving shows only in the return value.
    load_single_field(h, decimal_field, c.start);
    type_keys(h, c.keys);
    EXPECT_EQ(h.run_in_form(edit_field), c.left_field);
    EXPECT_EQ(h.form->field_values[1], c.value);
    if (!c.left_field) {
        EXPECT_EQ(h.tp.console.cursor_col(), c.cursor_col);
    }
}

// The integer part is columns 20 and 21, the point column 22, the decimals columns 23 and 24. From
// 2.75, a 3 gives 3.00 and a 4 then gives 34.00; that part is now full, so the cursor skips the
// point to column 23. In the decimals, Delete turns 75 into 50 and Insert turns it into 07: the
// gap is filled with a zero and the digit pushed out is lost. Insert in the integer part makes 2
// into 20 and leaves the decimals alone.
INSTANTIATE_TEST_SUITE_P(
    Decimals, DecimalFieldKeys,
    ::testing::Values(DecimalCase{"FreshDigitFillsTheDecimalsWithZeros", " 2.75", {"3"}, " 3.00", 21, false},
                      DecimalCase{"DigitsShiftInUpToThePoint", " 2.75", {"3", "4"}, "34.00", 23, false},
                      DecimalCase{"PointJumpsToTheDecimals", " 2.50", {"."}, " 2.50", 23, false},
                      DecimalCase{"DecimalsAreTypedOver", " 2.50", {".", "7", "5"}, " 2.75", 0, true},
                      DecimalCase{"DeleteInTheDecimalsPullsLeft", " 2.75", {".", key::del}, " 2.50", 23, false},
                      DecimalCase{"InsertInTheDecimalsPushesRight", " 2.75", {".", key::insert}, " 2.07", 23, false},
                      DecimalCase{"InsertInTheIntegerPartShiftsLeft", " 2.75", {key::insert}, "20.75", 21, false},
                      DecimalCase{"LeftFromTheDecimalsSkipsThePoint", " 2.75", {".", key::left}, " 2.75", 21, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Screen 4: the last name is field 1 at row 9, columns 28-41; the initial
// field 2 at column 43.
struct TextCase {
    const char* name;
    std::string last_name;
    std::vector<Key> keys;
    int field;
    std::string value;
    int current_field;
    // No row is kept beside it, since both fields of this screen lie on row 9.
    int cursor_col;
};

class TextFieldKeys : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFieldKeys, EditTheText) {
    const TextCase& c = GetParam();
    FormHarness h;
    // Given without padding; the form widens it to 14 characters, which is why the expected values
    // are padded. The screen must then run without clearing, or the name would be gone.
    h.entry.entry_last_name = c.last_name;
    type_keys(h, c.keys);
    EXPECT_FALSE(h.run_screen(search_screen, false));
    EXPECT_EQ(h.form->field_values[c.field], c.value);
    EXPECT_EQ(h.form->current_field, c.current_field);
    EXPECT_EQ(h.tp.console.cursor_row(), 9);
    EXPECT_EQ(h.tp.console.cursor_col(), c.cursor_col);
    EXPECT_EQ(h.at(9, 28, 14), h.form->field_values[1]);
}

// Text is typed over one position at a time from column 28, so j on SMITH gives JMITH and does not
// replace the whole name as a digit does in a number. Insert and Delete keep the cursor in place.
// On the last position both end with a blank there: Insert pushes the N out, Delete has nothing to
// pull in. Fourteen letters fill columns 28 to 41 and move on to the initial at column 43, and one
// letter in the initial wraps back to the name.
INSTANTIATE_TEST_SUITE_P(
    Typing, TextFieldKeys,
    ::testing::Values(
        TextCase{"SmallLettersAreShownAsCapitals", "", {"s", "m"}, 1, padded("SM", 14), 1, 30},
        TextCase{"DigitsAndSignsAreStoredUnchanged", "", {"7", "-"}, 1, padded("7-", 14), 1, 30},
        TextCase{"TypingReplacesFromTheLeft", "SMITH", {"j"}, 1, padded("JMITH", 14), 1, 29},
        TextCase{"DeleteClosesUpWithTheCursorStaying", "SMITH", {key::del}, 1, padded("MITH", 14), 1, 28},
        TextCase{"InsertOpensABlank", "SMITH", {key::del, key::insert}, 1, padded(" MITH", 14), 1, 28},
        TextCase{"InsertInTheMiddle", "SMITH", {key::right, key::insert}, 1, padded("S MITH", 14), 1, 29},
        TextCase{"DeleteOnTheLastPosition", "ABCDEFGHIJKLMN", {key::end, key::del}, 1, "ABCDEFGHIJKLM ", 1, 41},
        TextCase{"InsertOnTheLastPosition", "ABCDEFGHIJKLMN", {key::end, key::insert}, 1, "ABCDEFGHIJKLM ", 1, 41},
        TextCase{"EndGoesToTheLastPosition", "SMITH", {key::end}, 1, padded("SMITH", 14), 1, 41},
        TextCase{"HomeGoesToTheFirstPosition", "SMITH", {key::end, key::home}, 1, padded("SMITH", 14), 1, 28},
        TextCase{"BackspaceMovesLeftWithoutErasing",
                 "SMITH",
                 {key::right, key::right, key::backspace},
                 1,
                 padded("SMITH", 14),
                 1,
                 29},
        TextCase{"TheLastLetterMovesOnToTheNextField", "", std::vector<Key>(14, "x"), 1, std::string(14, 'X'), 2, 43},
        TextCase{"AnInitialMovesOnAfterOneKey", "SMITH", {key::enter, "j"}, 2, "J", 1, 28},
        TextCase{"LeftOnTheFirstPositionGoesToThePreviousField", "SMITH", {key::left}, 1, padded("SMITH", 14), 2, 43},
        TextCase{"TabAndFunctionKeysDoNothing", "SMITH", {key::tab, key::f(5), "b"}, 1, padded("BMITH", 14), 1, 29}),
    [](const auto& p) { return std::string(p.param.name); });

// A letter the field cannot hold, as the keyboard gives it (n tilde as its
// code page 437 byte, a character without a glyph as key::no_glyph), rings
// the low tone with its message instead of vanishing; the next key takes the
// message away and typing goes on where it was.
TEST(TextField, ACharacterTheFieldCannotHoldIsRefusedAloud) {
    for (const Key& unheld : {Key("\xA4"), Key("\x82"), key::no_glyph}) {
        FormHarness h;
        // Run out of keys with the message still up, so the text, the cursor and the message row
        // can be checked before another key changes them.
        type_keys(h, {"m", "u", unheld});
        EXPECT_FALSE(h.run_screen(search_screen, true));
        EXPECT_EQ(h.form->field_values[1], padded("MU", 14));
        EXPECT_EQ(h.tp.console.cursor_col(), 30) << "the cursor stays";
        EXPECT_EQ(h.tp.tone_count(500, 1), 1);
        EXPECT_EQ(h.at(25, 2, 76), " Only plain letters, digits and signs can be entered here. Please re-enter. ");

        // A new form gets the same keys and more. The z is swallowed with the message, so the next
        // three letters complete MUNOZ, and the tone count stays at one because nothing after the
        // refusal rings again.
        FormHarness going_on;
        type_keys(going_on, {"m", "u", unheld, "z", "n", "o", "z"});  // z takes the message away
        EXPECT_FALSE(going_on.run_screen(search_screen, true));
        EXPECT_EQ(going_on.form->field_values[1], padded("MUNOZ", 14));
        EXPECT_EQ(going_on.tp.tone_count(500, 1), 1);
        EXPECT_EQ(going_on.tp.row_trimmed(25), "");
    }
    // In the team number the digits' own refusal, as for any letter.
    FormHarness team;
    // Two Downs lead to field 3, which takes digits only. The same key gets a different message
    // here, while the tone is the same.
    type_keys(team, {key::down, key::down, key::no_glyph});
    EXPECT_FALSE(team.run_screen(new_player_screen, true));
    EXPECT_EQ(team.form->field_values[3], "00");
    EXPECT_EQ(team.at(25, 11, 59), " Only numeric values can be entered here. Please re-enter. ");
    EXPECT_EQ(team.tp.tone_count(500, 1), 1);
}

TEST(TextField, EscEndsTheFormFromAnyPosition) {
    FormHarness h;
    // Esc comes in the middle of the name, at column 30, and needs no Enter before it. What has
    // been typed is copied out padded, and the initial, never visited, comes back as one blank.
    type_keys(h, {"b", "r", key::esc});
    EXPECT_TRUE(h.run_screen(search_screen, true));
    EXPECT_EQ(h.entry.entry_last_name, padded("BR", 14));
    EXPECT_EQ(h.entry.entry_initial, " ");
}

// Only typed characters are checked against what the field may hold. Delete closes up 00 and
// leaves a blank at the end, giving 0 and a blank, although the same blank is refused when typed.
TEST(TextField, TeamNumberRefusesBlanksButDeleteLeavesOne) {
    FormHarness h;
    type_keys(h, {key::down, key::down, " "});
    EXPECT_FALSE(h.run_screen(new_player_screen, true));
    EXPECT_EQ(h.form->field_values[3], "00");
    EXPECT_EQ(h.at(25, 11, 59), " Only numeric values can be entered here. Please re-enter. ");
    EXPECT_EQ(h.tp.console.cursor_col(), 68) << "a refused key leaves the cursor where it was";

    FormHarness d;
    type_keys(d, {key::down, key::down, key::del});
    EXPECT_FALSE(d.run_screen(new_player_screen, true));
    EXPECT_EQ(d.form->field_values[3], "0 ");
}

TEST(TextField, LetterRefusedInTeamNumberKeepsTheCursor) {
    FormHarness h;
    // The 4 types over the first zero, giving 40, and moves the cursor to column 69. The letter
    // changes neither, and since no key follows it the error is still marked as shown.
    type_keys(h, {key::down, key::down, "4", "a"});
    EXPECT_FALSE(h.run_screen(new_player_screen, true));
    EXPECT_EQ(h.form->field_values[3], "40");
    EXPECT_EQ(h.tp.console.cursor_col(), 69);
    EXPECT_TRUE(h.form->error_shown);
}

// A text field with literals: a date at row 5, columns 20-27.
constexpr FieldDef date_field{20, 5, 8, 'D', "99/99/99", 0, 0, 0, 7, 2};

struct LiteralCase {
    const char* name;
    std::string start;
    // Chosen so that the field is never completed: the editor must still be inside it when they
    // run out, as the test expects false from it.
    std::vector<Key> keys;
    std::string value;
    int cursor_col;
};

class LiteralFieldKeys : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralFieldKeys, KeepTheLiteralsInPlace) {
    const LiteralCase& c = GetParam();
    FormHarness h;
    load_single_field(h, date_field, c.start);
    type_keys(h, c.keys);
    EXPECT_FALSE(h.run_in_form(edit_field));
    EXPECT_EQ(h.form->field_values[1], c.value);
    EXPECT_EQ(h.tp.console.cursor_col(), c.cursor_col);
}

// The slashes stand in columns 22 and 25 and split the date into runs at 20-21, 23-24 and 26-27.
// After 1 and 2 the cursor lands on 23, and Left from there returns to 21. Delete and Insert shift
// characters only up to the next slash: 12 becomes 2 and a blank, or a blank and 1, while 25 and
// 85 stay. In the last run, Insert at column 26 turns 85 into a blank and 8.
INSTANTIATE_TEST_SUITE_P(
    Literals, LiteralFieldKeys,
    ::testing::Values(
        LiteralCase{"TypingSkipsTheSlash", "  /  /  ", {"1", "2"}, "12/  /  ", 23},
        LiteralCase{"LeftSkipsTheSlash", "12/25/85", {key::right, key::right, key::left}, "12/25/85", 21},
        LiteralCase{"DeleteMovesOnlyItsRun", "12/25/85", {key::del}, "2 /25/85", 20},
        LiteralCase{"InsertPushesOnlyItsRun", "12/25/85", {key::insert}, " 1/25/85", 20},
        LiteralCase{"InsertInTheLastRunIsAPlainInsert", "12/25/85", {key::end, key::left, key::insert}, "12/25/ 8", 26},
        LiteralCase{"EndGoesToTheLastPosition", "12/25/85", {key::end}, "12/25/85", 27}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LiteralField, TypingTheLastDigitChecksAndLeaves) {
    FormHarness h;
    load_single_field(h, date_field, "  /  /  ");
    // Six digits are enough for eight columns, because the slashes are already there and are
    // stepped over. The sixth fills column 27, so the editor leaves without Enter and returns
    // true.
    h.keys("122585");
    EXPECT_TRUE(h.run_in_form(edit_field));
    EXPECT_EQ(h.form->field_values[1], "12/25/85");
    EXPECT_EQ(h.at(5, 20, 8), "12/25/85");
}

}  // namespace
}  // namespace dugout::testing
