// The form run: painting and filling, value preparation, the checking pass,
// and the statistics screen's rules on hits.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "screens/screen_library.h"
#include "tests/support/expected_screen.h"

namespace dugout::testing {
namespace {

// Texts of the two hit rules: HIT above AB, and HR, 1B, 2B and 3B not adding up to HIT. The tests
// compare them whole with row 25, so any change of wording in the form must be made here too.
const std::string hits_above = "Hits can't be greater than AT BATS. Strike a key to continue.";
const std::string hits_total = "Your hits don't total properly. Hit a key to continue";
// Stands on row 25 from column 15: 14 blanks, these 50 characters and 16 more blanks make up the
// 80 columns.
const std::string checking = "... Please WAIT A Moment While Checking Fields ...";

// One call of prepare_value. Numbers come in with a blank or a minus sign before the digits, as in
// " 12" and "-5"; the prepared text has exactly the field's width.
struct PrepareCase {
    const char* name;
    FieldDef field;
    std::string value;
    std::string prepared;
};

class ValuePreparation : public ::testing::TestWithParam<PrepareCase> {};

// Calls prepare_value directly, without harness or keys, so a failure here lies in the conversion
// and not in painting or editing.
TEST_P(ValuePreparation, FitsTheField) {
    const PrepareCase& c = GetParam();
    EXPECT_EQ(prepare_value(c.field, c.value), c.prepared);
}

// AB and HR are taken from the statistics screen itself, two positions and one wide, so a width
// changed there shows up in these cases.
constexpr FieldDef two_digits = game_fields[0];
constexpr FieldDef one_digit = game_fields[2];
// The values are column, row, length, type, picture, minimum, maximum, text colour, background
// colour and the number of literals to write, here the decimal point.
constexpr FieldDef decimals{1, 1, 6, 'N', "###.##", 0, 999, 0, 7, 1};
constexpr FieldDef name_field = search_fields[0];
constexpr FieldDef date_field{1, 1, 8, 'D', "99/99/99", 0, 0, 0, 7, 2};
// The picture has two dashes but the literal count is 1: in "ABCDEFGH" a dash replaces the C,
// while the F in the second dash's place stays.
constexpr FieldDef one_literal{1, 1, 8, 'C', "XX-XX-XX", 0, 0, 0, 7, 1};

// Literals overwrite what stands in their place and nothing moves aside: the date "1225" becomes
// "12/5 /  ", its third character lost under the first slash. Numbers are right-aligned and lose
// digits on the left, so " 123" in two positions gives "23".
INSTANTIATE_TEST_SUITE_P(Types, ValuePreparation,
                         ::testing::Values(PrepareCase{"ZeroInTwoPositions", two_digits, " 0", " 0"},
                                           PrepareCase{"ZeroInOnePosition", one_digit, " 0", "0"},
                                           PrepareCase{"EmptyReadsAsZero", two_digits, "", " 0"},
                                           PrepareCase{"OneDigitIsRightAligned", two_digits, " 7", " 7"},
                                           PrepareCase{"TwoDigitsFill", two_digits, " 12", "12"},
                                           PrepareCase{"TooLongKeepsTheRightmostDigits", two_digits, " 123", "23"},
                                           PrepareCase{"NegativeKeepsItsSign", two_digits, "-5", "-5"},
                                           PrepareCase{"FractionFallsOffAnInteger", two_digits, " 2.5", " 2"},
                                           PrepareCase{"ZeroWithDecimals", decimals, " 0", "  0.00"},
                                           PrepareCase{"DecimalsArePadded", decimals, " 2.5", "  2.50"},
                                           PrepareCase{"DecimalsAreCut", decimals, " 12.125", " 12.12"},
                                           PrepareCase{"TextIsPadded", name_field, "EAST", padded("EAST", 14)},
                                           PrepareCase{"TextIsCut", name_field, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMN"},
                                           PrepareCase{"EmptyDateShowsItsSlashes", date_field, "", "  /  /  "},
                                           PrepareCase{"DateDigitsKeepTheirPlaces", date_field, "1225", "12/5 /  "},
                                           PrepareCase{"OnlyLiteralCountLiteralsAreWritten", one_literal, "ABCDEFGH",
                                                       "AB-DEFGH"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The figures satisfy every rule, so a single Esc ends the form: 2 hits in 4 at bats, 0 + 2 + 0 +
// 0 hits by type, and 2 putouts with 1 error in 3 chances.
TEST(FormRun, ShowsEveryFieldInItsColoursAndEndsOnEsc) {
    FormHarness h;
    h.key(key::esc);
    EXPECT_TRUE(run_game_form(h, {4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1}));
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "game_form", ScreenLayers::text_and_colours));
    EXPECT_TRUE(h.tp.console.cursor_is_block());
    EXPECT_TRUE(h.tp.console.video_enabled());
    EXPECT_EQ(h.form->field_count, 11);
    EXPECT_EQ(h.game.game_figures, (std::array<float, 11>{4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1}));
}

// The two downs leave AB and HIT, and Esc is struck in HR. The checking pass then goes over the
// fields, yet current_field must still be 3 afterwards.
TEST(FormRun, CheckingLineStaysOnReturn) {
    FormHarness h;
    type_keys(h, {key::down, key::down, key::esc});
    EXPECT_TRUE(run_game_form(h, {}));
    EXPECT_EQ(h.row(25), std::string(14, ' ') + checking + std::string(80 - 14 - checking.size(), ' '));
    EXPECT_EQ(h.cell(25, 15).fg, 7);
    EXPECT_EQ(h.cell(25, 15).bg, 0);
    EXPECT_EQ(h.form->current_field, 3) << "the field edited last";
}

TEST(FormRun, FailingFieldInTheCheckingPassResumesEditingThere) {
    // ER holds -3: below its minimum, although no key ever touched it.
    FormHarness h;
    // Esc starts the checking pass and "x" acknowledges its refusal. Editing then resumes and
    // finds no more keys, which is why the run returns false.
    type_keys(h, {key::esc, "x"});
    // The eleventh figure, index 10, is field 11; the others are 0 and break no rule.
    EXPECT_FALSE(run_game_form(h, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3}));
    const std::string message = " The minimum value allowed in this field is  0";
    EXPECT_EQ(h.at(25, 18, static_cast<int>(message.size())), message);
    EXPECT_FALSE(h.form->leave_form);
    EXPECT_EQ(h.form->current_field, 11);
    EXPECT_EQ(h.tp.console.cursor_row(), 12);
    EXPECT_EQ(h.tp.console.cursor_col(), 49);
    EXPECT_EQ(h.game.game_figures[10], -3) << "nothing is handed back";
}

TEST(FormRun, MinusFiveFailsTheCheckingPassUntilFixed) {
    FormHarness h;
    // Editing starts on the last position, so "5" gives " 5"; left and "-" then make "-5". The key
    // check lets a sign stand in the first position, which leaves the limit to the checking pass.
    type_keys(h, {"5", key::left, "-", key::esc, "x"});
    EXPECT_FALSE(run_game_form(h, {}));
    EXPECT_EQ(h.form->field_values[1], "-5");
    EXPECT_EQ(h.at(25, 18, 46), " The minimum value allowed in this field is  0");
    EXPECT_EQ(h.form->current_field, 1);

    FormHarness fixed;
    // Two rounds of Esc and "x" give the two tones counted below. The "3" then replaces the whole
    // value, so the figure is 3 and neither -3 nor 35.
    type_keys(fixed, {"5", key::left, "-", key::esc, "x", key::esc, "x", "3", key::esc});
    EXPECT_TRUE(run_game_form(fixed, {}));
    EXPECT_EQ(fixed.tp.tone_count(500, 1), 2) << "Esc again checks again";
    EXPECT_EQ(fixed.game.game_figures[0], 3);
}

TEST(FormRun, LeavingHitsAboveAtBatsGoesBackToHits) {
    FormHarness h;
    // Down leaves AB, "5" replaces the 0 in HIT, and Enter leaves HIT with 5 hits in 3 at bats.
    // The "x" acknowledges the message.
    type_keys(h, {key::down, "5", key::enter, "x"});
    EXPECT_FALSE(run_game_form(h, {3, 0, 0, 3}));
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
    EXPECT_EQ(centred_on_row(h, 25, hits_above), hits_above);
    // The message has 61 characters and so starts at column (81 - 61) / 2 = 10; this is the cell
    // of its first letter.
    EXPECT_EQ(h.cell(25, 10).fg, 7) << "light grey on black, not the field's colours";
    EXPECT_EQ(h.cell(25, 10).bg, 0);
    EXPECT_EQ(h.form->current_field, 2);
    EXPECT_EQ(h.tp.console.cursor_row(), 10);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
}

TEST(FormRun, LeavingTriplesWithHitTypesOffGoesBackToHits) {
    FormHarness h;
    // Six downs leave the fields AB to 3B one after the other. Leaving HIT passes, as 3 is not
    // above 5; leaving 3B compares 1 + 1 + 0 + 0 with 3 and sends the cursor back to HIT, not to
    // the field just left.
    type_keys(h, {key::down, key::down, key::down, key::down, key::down, key::down, "x"});
    EXPECT_FALSE(run_game_form(h, {5, 3, 1, 1, 0, 0}));
    EXPECT_EQ(centred_on_row(h, 25, hits_total), hits_total);
    EXPECT_EQ(h.form->current_field, 2);
    EXPECT_EQ(h.tp.console.cursor_row(), 10);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
}

TEST(FormRun, HitsMessageStaysWhileEditingGoesOn) {
    FormHarness h;
    // Enter leaves HIT with 3 hits in 1 at bat. After the acknowledging "x" the "2" is ordinary
    // input, and it must not wipe the message off row 25.
    type_keys(h, {key::down, key::enter, "x", "2"});
    EXPECT_FALSE(run_game_form(h, {1, 3, 0, 3}));
    EXPECT_EQ(h.form->field_values[2], " 2");
    EXPECT_EQ(centred_on_row(h, 25, hits_above), hits_above);
}

TEST(FormRun, OtherFieldsLeftDoNotCheckTheHits) {
    FormHarness h;  // both rules broken, but neither HIT nor 3B is left
    // Up from AB wraps round to ER and then reaches PO; the two downs come back through ER to AB.
    // No Esc is struck, so the run ends for lack of keys.
    type_keys(h, {key::up, key::up, key::down, key::down});
    EXPECT_FALSE(run_game_form(h, {1, 3, 1, 1}));
    EXPECT_EQ(h.tp.tone_count(1200, 2), 0);
    EXPECT_EQ(h.form->current_field, 1);

    FormHarness total;  // leaving HIT checks only hits against at bats
    type_keys(total, {key::down, key::down});
    EXPECT_FALSE(run_game_form(total, {5, 3, 1, 1}));
    EXPECT_EQ(total.tp.tone_count(1200, 2), 0);
    EXPECT_EQ(total.form->current_field, 3);
}

// The checking pass applies the hit rules too, so Esc cannot hand back
// figures that break them.
TEST(FormRun, EscInAtBatsStillChecksTheHits) {
    FormHarness h;
    // Esc is struck in AB, so HIT is never left and the single tone counted below can come only
    // from the checking pass.
    type_keys(h, {key::esc, "x"});
    EXPECT_FALSE(run_game_form(h, {2, 3, 0, 3}));
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
    EXPECT_EQ(centred_on_row(h, 25, hits_above), hits_above);
    EXPECT_FALSE(h.form->leave_form);
    EXPECT_EQ(h.form->current_field, 2);
    EXPECT_EQ(h.tp.console.cursor_row(), 10);
    EXPECT_EQ(h.tp.console.cursor_col(), 15);
}

TEST(FormRun, EscInHitsAboveAtBatsDoesNotHandTheFiguresBack) {
    FormHarness h;
    // Two acknowledging keys are needed: Esc leaves HIT, which is refused, and the checking pass
    // still follows and refuses again.
    type_keys(h, {key::down, key::esc, "x", "y"});
    EXPECT_FALSE(run_game_form(h, {2, 3, 0, 3}));
    // Once on leaving HIT, once more in the checking pass.
    EXPECT_EQ(h.tp.tone_count(1200, 2), 2);
    EXPECT_EQ(centred_on_row(h, 25, hits_above), hits_above);
    EXPECT_EQ(h.form->current_field, 2);
    EXPECT_EQ(h.tp.console.cursor_row(), 10);
}

TEST(FormRun, EscWithHitTypesOffStillChecksTheTotal) {
    FormHarness h;
    type_keys(h, {key::esc, "x"});
    // 3 hits in 5 at bats pass the first rule, so the second one, 1 + 1 against 3, is what
    // refuses.
    EXPECT_FALSE(run_game_form(h, {5, 3, 1, 1}));
    EXPECT_EQ(centred_on_row(h, 25, hits_total), hits_total);
    EXPECT_EQ(h.form->current_field, 2);
}

TEST(FormRun, FixedHitsEndTheForm) {
    FormHarness h;
    // The refusal leaves the cursor in HIT, so "2" replaces the 3 there. Now 2 is not above 2 and
    // the singles make up the 2 hits, and the second Esc ends the form.
    type_keys(h, {key::esc, "x", "2", key::esc});
    EXPECT_TRUE(run_game_form(h, {2, 3, 0, 2}));
    EXPECT_EQ(h.game.game_figures[1], 2);
    EXPECT_EQ(h.row(25).substr(14, checking.size()), checking);
}

// A screen without fields: painted, and nothing to edit or hand back.
constexpr ScreenDef<PlayerEntry> fieldless_screen = {
    5,      Screen::bbmenu, "BBMENU.SCR", esc_only, {}, clear_search, copy_in_search, no_after_paint, copy_out_search,
    nullptr};

// No key is queued: a run that waited for one would return false. The blank row 25 shows that no
// checking line is written either.
TEST(FormRun, ScreenWithoutFieldsPaintsAndEndsWithoutAKey) {
    FormHarness h;
    h.entry.entry_last_name = "KEPT";
    EXPECT_TRUE(h.run_screen(fieldless_screen, false));
    EXPECT_EQ(h.row(1), screen_rows_of("BBMENU").at(0));
    EXPECT_EQ(h.form->field_count, 0);
    EXPECT_EQ(h.row(25).substr(0, 78), std::string(78, ' '));
    EXPECT_TRUE(h.tp.console.video_enabled());
    EXPECT_EQ(h.entry.entry_last_name, "KEPT") << "nothing handed back";
}

TEST(FormRun, PaintsItsScreenOnEveryRun) {
    FormHarness h;
    // With no key queued this run stops in its first field, after painting, so its result is not
    // looked at.
    h.run_screen(new_player_screen, false);
    const std::string painted = screen_rows_of("NPLAYER").at(0);
    EXPECT_EQ(h.row(1), painted);
    // Spoils the first row, so that the comparison below can succeed only if the second run paints
    // again.
    fill_row(h, 1, '*');
    h.run_screen(new_player_screen, false);
    EXPECT_EQ(h.row(1), painted);
}

TEST(FormRun, WithoutClearingTheLastFiguresShowAgain) {
    FormHarness h;
    type_keys(h, {"4", key::esc});
    ASSERT_TRUE(run_game_form(h, {}));
    h.key(key::esc);
    // Calls run_screen and not run_game_form, which would set the figures to 0 first and hide
    // whether the 4 was kept. Each run needs an Esc of its own.
    ASSERT_TRUE(h.run_screen(game_screen, false));
    EXPECT_EQ(h.at(8, 14, 2), " 4");
    h.key(key::esc);
    ASSERT_TRUE(h.run_screen(game_screen, true));
    EXPECT_EQ(h.at(8, 14, 2), " 0");
    EXPECT_EQ(h.game.game_figures[0], 0);
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

const std::string fielding_total = "Putouts and errors can't be more than CHANCES. Strike a key to continue.";

// Chances are putouts, assists and errors: the game form refuses more
// putouts and errors than chances, on leaving ER and in the checking pass.
struct FieldingCase {
    // The figures are what the form starts with and the keys are typed after that, so a case can
    // break the rule from the outset or by typing.
    const char* name;
    std::vector<float> figures;  // AB .. ER
    std::vector<Key> keys;
    bool refused;
};

class FieldingRule : public ::testing::TestWithParam<FieldingCase> {};

// One body serves both outcomes: a refused case must stop in CH with one tone, an accepted one
// just has to end.
TEST_P(FieldingRule, PutoutsAndErrorsNeverExceedTheChances) {
    const FieldingCase& c = GetParam();
    FormHarness h;
    type_keys(h, c.keys);
    h.key("x");  // acknowledges a refusal; a form that ends leaves it unread
    const bool ended = run_game_form(h, c.figures);
    EXPECT_EQ(ended, !c.refused);
    if (!c.refused) return;
    EXPECT_EQ(centred_on_row(h, 25, fielding_total), fielding_total);
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
    EXPECT_EQ(h.form->current_field, 9) << "editing goes on in CH";
    EXPECT_EQ(h.tp.console.cursor_row(), 8);
    EXPECT_EQ(h.tp.console.cursor_col(), 49);
    EXPECT_EQ(h.game.game_figures[9], c.figures[9]) << "nothing is handed back";
}

// The sums against CH are 5 + 3 over 1, 0 + 3 over 2, 1 + 1 over 1 once the "1" is typed, 3 + 2
// equal to 5, and 3 + 1 under 9. In the third case up wraps from AB to ER and Enter leaves it,
// without any Esc.
INSTANTIATE_TEST_SUITE_P(
    GameForm, FieldingRule,
    ::testing::Values(
        FieldingCase{"EscWithPutoutsAboveChances", {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 3}, {key::esc}, true},
        FieldingCase{"EscWithErrorsAloneAboveChances", {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3}, {key::esc}, true},
        FieldingCase{"LeavingErrorsChecksAtOnce", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {key::up, "1", key::enter}, true},
        FieldingCase{"EqualToTheChancesPasses", {0, 0, 0, 0, 0, 0, 0, 0, 5, 3, 2}, {key::esc}, false},
        FieldingCase{"AssistsMakeUpTheRest", {0, 0, 0, 0, 0, 0, 0, 0, 9, 3, 1}, {key::esc}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FieldingRule, FixedChancesEndTheForm) {
    FormHarness h;
    // The refusal puts the cursor in CH, where "8" replaces the 1. It equals 5 + 3, the smallest
    // number of chances that passes.
    type_keys(h, {key::esc, "x", "8", key::esc});
    EXPECT_TRUE(run_game_form(h, {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 3}));
    EXPECT_EQ(h.game.game_figures[8], 8);
}

TEST(FieldingRule, HitRulesAreCheckedFirst) {
    FormHarness h;
    type_keys(h, {key::esc, "x"});
    // Both rules are broken, 2 hits in 1 at bat and 5 + 3 over 1 chance. Only the hit message may
    // show, with the cursor in HIT and not in CH.
    EXPECT_FALSE(run_game_form(h, {1, 2, 0, 2, 0, 0, 0, 0, 1, 5, 3}));
    EXPECT_EQ(centred_on_row(h, 25, hits_above), hits_above);
    EXPECT_EQ(h.form->current_field, 2);
}

}  // namespace
}  // namespace dugout::testing
