// Field validation: the key check, the field check with its numeric limits and
// date rules, the way a refusal is shown, and the catalogue fault.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace dugout::testing {
namespace {

// One key offered to a field that already holds a value. The value matters as well as the key,
// since a number field judges signs and blanks by what stands before the cursor.
struct KeyCase {
    const char* name;
    char type;
    const char* picture;
    std::string value;
    // Counted from 1, as in the form run.
    int cursor_pos;
    char key;
    std::optional<char> stored;  // nothing when refused
    std::string message;         // the refusal
    // Column where the message starts, counted from 1; accepted keys have 0 here and it is not
    // read.
    int message_col;
};

// The blanks at both ends belong to the messages and count when they are centred: this one has 59
// characters and starts at (81 - 59) / 2 = 11.
const std::string numeric = " Only numeric values can be entered here. Please re-enter. ";
const std::string numeric_or_blank = " Only numeric values or blanks can be entered here. Please re-enter. ";
const std::string only_m_f = " Only 'M' or 'F' can be entered here. Please re-enter. ";
const std::string only_y_n = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
// With 76 characters the start is 2.5, which goes to the even column 2.
const std::string plain = " Only plain letters, digits and signs can be entered here. Please re-enter. ";

class KeyCheck : public ::testing::TestWithParam<KeyCase> {};

// Calls check_key alone, so the field's value is not edited here: the test looks at the character
// returned, the error flag, the keys left, the sound and the message.
TEST_P(KeyCheck, AcceptsConvertsOrRefuses) {
    const KeyCase& c = GetParam();
    FormHarness h;
    // The length follows from the picture, so a case cannot give two that disagree.
    const int length = static_cast<int>(std::string_view(c.picture).size());
    load_single_field(h, FieldDef{10, 4, length, c.type, c.picture, 0, 99, 0, 7, 0}, c.value);
    // Must come after load_single_field, which puts the cursor on position 1.
    h.form->cursor_pos = c.cursor_pos;
    h.key("z");  // acknowledges a refusal
    std::optional<char> got;
    EXPECT_TRUE(h.run_in_form([&](FormRun& form) { got = check_key(form, c.key); }));
    EXPECT_EQ(got, c.stored);
    EXPECT_EQ(h.form->error_shown, !c.stored.has_value());
    // The "z" shows whether the check waited: an accepted key leaves it in the queue, a refused
    // one uses it up.
    EXPECT_EQ(h.tp.keyboard.remaining(), c.stored ? 1u : 0u) << "a refusal waits for a key";
    if (!c.stored) {
        EXPECT_EQ(h.at(25, c.message_col, static_cast<int>(c.message.size())), c.message);
        EXPECT_EQ(h.tp.tone_count(500, 1), 1);
    } else {
        EXPECT_EQ(h.tp.speaker.sounds.size(), 0u);
    }
}

// Types M, Y and D decide by their own rules even where the picture is X. A number takes a sign
// only while nothing but blanks stands before the cursor: "+" on position 3 of "  7" passes, "-"
// on position 2 of "12" does not. In a text field with picture # the same "-" passes.
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyCheck,
    ::testing::Values(
        KeyCase{"UpperMakesCapitals", 'C', "UU", "  ", 1, 'a', 'A', "", 0},
        KeyCase{"UpperKeepsDigits", 'C', "UU", "  ", 1, '7', '7', "", 0},
        KeyCase{"UpperKeepsSigns", 'C', "UU", "  ", 2, '-', '-', "", 0},
        KeyCase{"LowerMakesSmallLetters", 'C', "LL", "  ", 1, 'Q', 'q', "", 0},
        KeyCase{"AnyCharacter", 'C', "XX", "  ", 1, '%', '%', "", 0},
        KeyCase{"PictureDigitOnlyRefusesBlank", 'C', "88", "00", 1, ' ', std::nullopt, numeric, 11},
        KeyCase{"PictureDigitOnlyRefusesLetters", 'C', "88", "00", 2, 'a', std::nullopt, numeric, 11},
        KeyCase{"PictureDigitOrBlankTakesBlank", 'C', "99", "00", 1, ' ', ' ', "", 0},
        KeyCase{"PictureDigitOrBlankRefusesLetters", 'C', "99", "00", 1, 'a', std::nullopt, numeric_or_blank, 6},
        KeyCase{"PictureDigitOrSignTakesSignsAnywhereInText", 'C', "##", "12", 2, '-', '-', "", 0},
        KeyCase{"PictureDigitOrSignRefusesLetters", 'C', "##", "12", 1, 'x', std::nullopt, numeric, 11},
        KeyCase{"NumberTakesSignAfterBlanks", 'N', "###", "  7", 3, '+', '+', "", 0},
        KeyCase{"NumberTakesSignOnTheFirstPosition", 'N', "##", "12", 1, '-', '-', "", 0},
        KeyCase{"NumberRefusesSignAfterADigit", 'N', "##", "12", 2, '-', std::nullopt, numeric, 11},
        KeyCase{"NumberRefusesBlankAfterADigit", 'N', "###", " 12", 3, ' ', std::nullopt, numeric, 11},
        KeyCase{"NumberRefusesLetters", 'N', "##", " 0", 2, 'e', std::nullopt, numeric, 11},
        KeyCase{"SexTakesSmallM", 'M', "X", " ", 1, 'm', 'M', "", 0},
        KeyCase{"SexTakesSmallF", 'M', "X", " ", 1, 'f', 'F', "", 0},
        KeyCase{"SexRefusesOthers", 'M', "X", " ", 1, 'x', std::nullopt, only_m_f, 13},
        KeyCase{"YesNoTakesSmallY", 'Y', "X", " ", 1, 'y', 'Y', "", 0},
        KeyCase{"YesNoTakesN", 'Y', "X", " ", 1, 'N', 'N', "", 0},
        KeyCase{"YesNoRefusesOthers", 'Y', "X", " ", 1, 'j', std::nullopt, only_y_n, 13},
        KeyCase{"DateTakesBlanks", 'D', "XX", "  ", 1, ' ', ' ', "", 0},
        KeyCase{"DateRefusesSlash", 'D', "XX", "  ", 1, '/', std::nullopt, numeric_or_blank, 6},
        // No field holds a character outside printable ASCII: code page 437's letters
        // (n tilde 0xA4, e acute 0x82, u umlaut 0x81) or one with no glyph there.
        KeyCase{"UpperRefusesAnAccentedLetter", 'C', "UU", "  ", 1, '\xA4', std::nullopt, plain, 2},
        KeyCase{"LowerRefusesAnAccentedLetter", 'C', "LL", "  ", 2, '\x81', std::nullopt, plain, 2},
        KeyCase{"AnyCharacterRefusesAnAccentedLetter", 'C', "XX", "  ", 1, '\x82', std::nullopt, plain, 2},
        KeyCase{"UpperRefusesACharacterWithoutAGlyph", 'C', "UU", "  ", 1, unheld_character, std::nullopt, plain, 2},
        KeyCase{"PictureDigitOnlyRefusesAnAccentedLetter", 'C', "88", "00", 1, '\x82', std::nullopt, numeric, 11},
        KeyCase{"PictureDigitOrBlankRefusesAnAccentedLetter", 'C', "99", "00", 1, '\x82', std::nullopt,
                numeric_or_blank, 6},
        KeyCase{"NumberRefusesAnAccentedLetter", 'N', "##", " 0", 2, '\xA4', std::nullopt, numeric, 11},
        KeyCase{"NumberRefusesACharacterWithoutAGlyph", 'N', "##", " 0", 2, unheld_character, std::nullopt, numeric,
                11},
        KeyCase{"SexRefusesAnAccentedLetter", 'M', "X", " ", 1, '\x82', std::nullopt, only_m_f, 13},
        KeyCase{"YesNoRefusesAnAccentedLetter", 'Y', "X", " ", 1, '\xA4', std::nullopt, only_y_n, 13},
        KeyCase{"DateRefusesAnAccentedLetter", 'D', "XX", "  ", 1, '\x82', std::nullopt, numeric_or_blank, 6}),
    [](const auto& p) { return std::string(p.param.name); });

// One field's value through the field check: it passes, or the message on
// the bottom row says why not.
struct FieldCheckCase {
    const char* name;
    FieldDef field;
    // Put into the field as it stands, without prepare_value, so a case can hold a value wider
    // than the field.
    std::string value;
    std::string message;  // empty when the value passes
    int message_col;
};

class FieldCheck : public ::testing::TestWithParam<FieldCheckCase> {};

// An empty message stands for a value that passes. Otherwise the queued "z" acknowledges the
// refusal, without which the run would end for lack of keys and return false.
TEST_P(FieldCheck, PassesOrSaysWhy) {
    const FieldCheckCase& c = GetParam();
    FormHarness h;
    load_single_field(h, c.field, c.value);
    h.key("z");
    bool passed = false;
    EXPECT_TRUE(h.run_in_form([&](FormRun& form) { passed = validate_field(form); }));
    EXPECT_EQ(passed, c.message.empty());
    if (!c.message.empty()) {
        EXPECT_EQ(h.at(25, c.message_col, static_cast<int>(c.message.size())), c.message);
    }
}

// The statistics screen's limits, inclusive: AB 0..99, HR 0..9. No typing
// can put 100 into a two-position field, so the values above are set.
const FieldDef& at_bats = game_fields[0];
// Refers to the screen's own definition, so the cases below test the limits that the statistics
// form really uses.
const FieldDef& home_runs = game_fields[2];

// The limit printed in the message moves its start: with 99 the text has 47 characters and begins
// at 17, with 9 it has 46, and 17.5 goes to the even 18.
INSTANTIATE_TEST_SUITE_P(NumberLimits, FieldCheck,
                         ::testing::Values(FieldCheckCase{"NinetyNinePasses", at_bats, "99", "", 0},
                                           FieldCheckCase{"ZeroPasses", at_bats, " 0", "", 0},
                                           FieldCheckCase{"BlankReadsAsZero", at_bats, "  ", "", 0},
                                           FieldCheckCase{"MinusFiveIsBelowTheMinimum", at_bats, "-5",
                                                          " The minimum value allowed in this field is  0", 18},
                                           FieldCheckCase{"OneHundredTwentyThreeIsAboveTheMaximum", at_bats, "123",
                                                          " The maximum value allowed in this field is  99", 17},
                                           FieldCheckCase{"NinePassesInHomeRuns", home_runs, "9", "", 0},
                                           FieldCheckCase{"TwelveIsAboveTheMaximumOfHomeRuns", home_runs, "12",
                                                          " The maximum value allowed in this field is  9", 18}),
                         [](const auto& p) { return std::string(p.param.name); });

// A date field as a catalogue entry could define it: limits the first and
// the last day of year 85.
constexpr FieldDef date_85{30, 6, 8, 'D', "99/99/99", 850101, 851231, 0, 7, 2};
// Both limits 0 mean no range at all; month and day are still part of the field check.
constexpr FieldDef date_any{30, 6, 8, 'D', "99/99/99", 0, 0, 0, 7, 2};
// Limits are written as year, month, day with two digits each. Here the lower one, 991231, is
// above the upper one, 100101, and such a pair must not refuse dates.
constexpr FieldDef date_wrapping{30, 6, 8, 'D', "99/99/99", 991231, 100101, 0, 7, 2};

// This text has 47 characters and starts at column 17. The one for the day has two blanks after
// its first sentence, which makes 46 characters and column 18.
const std::string bad_month = "Invalid MONTH in date entered. Please re-enter.";
const std::string bad_day = "Invalid DAY in date entered.  Please re-enter.";
// 48 characters: (81 - 48) / 2 = 16.5, which goes to the even 16.
const std::string outside_85 = "The date should be between 01/01/85 and 12/31/85";

// Dates are typed month first but compared year first: 12/31/84 counts as 841231, below 850101,
// and 01/01/86 as 860101, above 851231. Month and day need two digits, so a blank in either is
// refused. Days go up to 31 in every month, and 02/31/85 passes. An empty date is not held against
// the limits.
INSTANTIATE_TEST_SUITE_P(DateRules, FieldCheck,
                         ::testing::Values(FieldCheckCase{"EmptyDatePassesDespiteLimits", date_85, "  /  /  ", "", 0},
                                           FieldCheckCase{"InsideTheYear", date_85, "06/15/85", "", 0},
                                           FieldCheckCase{"FirstAndLastDayAreInside", date_85, "12/31/85", "", 0},
                                           FieldCheckCase{"MonthThirteen", date_85, "13/01/85", bad_month, 17},
                                           FieldCheckCase{"MonthZero", date_85, "00/01/85", bad_month, 17},
                                           FieldCheckCase{"MonthWithABlank", date_85, " 1/01/85", bad_month, 17},
                                           FieldCheckCase{"NoMonthLengths", date_85, "02/31/85", "", 0},
                                           FieldCheckCase{"DayWithABlank", date_85, "02/ 1/85", bad_day, 18},
                                           FieldCheckCase{"DayZero", date_85, "02/00/85", bad_day, 18},
                                           FieldCheckCase{"DayThirtyTwo", date_85, "02/32/85", bad_day, 18},
                                           FieldCheckCase{"BeforeTheRange", date_85, "12/31/84", outside_85, 16},
                                           FieldCheckCase{"AfterTheRange", date_85, "01/01/86", outside_85, 16},
                                           FieldCheckCase{"NoLimits", date_any, "07/04/99", "", 0},
                                           FieldCheckCase{"WrappingRangeSetsNoLimit", date_wrapping, "07/04/50", "",
                                                          0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FieldError, ToneMessageCursorAndKeyWait) {
    FormHarness h;
    // Fills the row with stars, so that the test can tell the cells the message writes from those
    // it leaves alone.
    h.tp.console.locate(25, 1);
    h.tp.console.write(std::string(80, '*'));
    load_single_field(h, game_fields[0], "-5");
    // AB starts at column 14, so position 2 is column 15, where the cursor must stand again once
    // the message is written.
    h.form->cursor_pos = 2;
    // Two keys are queued so that the count at the end can tell one key read from two.
    h.key("q");
    h.key("r");
    EXPECT_TRUE(h.run_in_form([](FormRun& form) { show_field_error(form, "abcd"); }));
    EXPECT_TRUE(h.form->error_shown);
    ASSERT_EQ(h.tp.speaker.sounds.size(), 1u);
    EXPECT_EQ(h.tp.speaker.sounds[0], (Sound{500, 1, false}));
    // (81 - 4) / 2 = 38.5, which goes to the even 38; the row is not blanked first.
    EXPECT_EQ(h.row(25), std::string(37, '*') + "abcd" + std::string(39, '*'));
    // Black on light grey, the field's own colours; the messages of the hit rules are light grey
    // on black instead.
    EXPECT_EQ(h.cell(25, 38).fg, 0);
    EXPECT_EQ(h.cell(25, 38).bg, 7);
    EXPECT_EQ(h.tp.console.cursor_row(), 8);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
    EXPECT_TRUE(h.tp.console.cursor_visible());
    EXPECT_EQ(h.tp.keyboard.remaining(), 1u) << "exactly one key is consumed";
}

// Covers a start that is whole and halves that go up as well as down, which plain rounding or
// cutting off would get wrong in one of the cases.
TEST(FieldError, OddLengthsCentreHalfToEven) {
    // (81 - 5) / 2 = 38; (81 - 6) / 2 = 37.5 goes to 38; (81 - 8) / 2 = 36.5 goes to 36.
    for (auto [text, col] : {std::pair{"12345", 38}, {"123456", 38}, {"12345678", 36}}) {
        // A new harness for each text: on a used one an earlier message would still stand on row
        // 25 and spoil the check of the blank before the text.
        FormHarness h;
        load_single_field(h, game_fields[0], " 0");
        h.key("q");
        // The init-capture gives the lambda a variable of its own, because before C++20 a
        // structured binding cannot be captured.
        EXPECT_TRUE(h.run_in_form([&, shown = text](FormRun& form) { show_field_error(form, shown); }));
        EXPECT_EQ(h.at(25, col, static_cast<int>(std::string_view(text).size())), text) << text;
        // The cell left of the text must be blank, so nothing was written ahead of the expected
        // column.
        EXPECT_EQ(h.at(25, col - 1, 1), " ") << text;
    }
}

TEST(CatalogueFault, UnknownPictureCharacterStopsTheProgram) {
    FormHarness h;
    // Z is no picture character the engine knows. The field is at column 40 of row 7, which is
    // where the text is looked for below.
    load_single_field(h, FieldDef{40, 7, 1, 'C', "Z", 0, 0, 0, 7, 1}, " ");
    h.key("a");
    // False here means that the program ended, not that the keys ran out; the next line tells the
    // two apart.
    EXPECT_FALSE(h.run_in_form(edit_field));
    // The asserts stop the test before an empty optional or an empty notice list is read.
    ASSERT_TRUE(h.ended.has_value());
    EXPECT_NE(h.ended->status, 0);
    const std::string text = "EDIT PICTURE TYPE Z NOT FOUND";
    ASSERT_EQ(h.ended->notice.size(), 1u);
    EXPECT_EQ(h.ended->notice[0], text);
    EXPECT_EQ(h.at(7, 40, static_cast<int>(text.size())), text) << "written at the cursor";
}

}  // namespace
}  // namespace dugout::testing
