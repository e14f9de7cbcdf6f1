// The screen catalogue: where each screen's fields lie and how values travel
// between the commands' variables and the forms.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "screens/screen_library.h"
#include "tests/support/expected_screen.h"

namespace dugout::testing {
namespace {

// Rows and columns count from 1: column 46 of a row is character 45 of the string that row()
// returns.
struct Place {
    int row, col, length;
};

// Stops at the first cell that is not colour 0 on background 7. The characters in the cells are
// not looked at, so a wrong text needs its own check.
bool field_colours(const Harness& h, const Place& p) {
    for (int c = p.col; c < p.col + p.length; ++c)
        if (h.cell(p.row, c).fg != 0 || h.cell(p.row, c).bg != 7) return false;
    return true;
}

// Esc is the only key queued, so the form opens and ends at once, and run_screen returns true. The
// harness keeps the form afterwards, which lets the field count and exit keys be read from it. It
// is a template because the screens do not all work on the same data type.
template <class Data>
void expect_own_fields(const ScreenDef<Data>& def, int number, int count, std::string_view file_name) {
    FormHarness h;
    h.key(key::esc);
    EXPECT_TRUE(h.run_screen(def, true)) << file_name;
    EXPECT_EQ(h.form->field_count, count) << file_name;
    EXPECT_EQ(h.tp.keyboard.remaining(), 0u) << file_name;
    EXPECT_EQ(h.form->exit_keys, "\x1b");
    EXPECT_EQ(def.number, number);
    EXPECT_EQ(def.file_name, file_name);
    // The catalogue entry and the name derived from its screen value must agree, so renaming one
    // without the other fails here.
    EXPECT_EQ(std::string(screen_name(def.screen)) + ".SCR", file_name);
}

TEST(Catalogue, EachScreenHasItsOwnFields) {
    expect_own_fields(team_list_screen, 1, 13, "TEAMFL.SCR");
    expect_own_fields(new_player_screen, 2, 3, "NPLAYER.SCR");
    expect_own_fields(game_screen, 3, 11, "PLAYER2.SCR");
    expect_own_fields(search_screen, 4, 2, "PSEARCH.SCR");
}

TEST(TeamList, ShowsLeagueAndTeamsWhereTheScreenHasThem) {
    FormHarness h;
    h.league.league_name = "EAST LEAGUE";
    for (int t = 1; t <= 12; ++t) h.league.teams[t] = "TEAM " + std::to_string(t);
    // With no key queued the run stops while the form is still open and returns false. The cursor
    // is therefore still in the first field, at row 9, column 48.
    EXPECT_FALSE(h.run_screen(team_list_screen, false));
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "team_list_form", ScreenLayers::text_and_colours));
    EXPECT_EQ(h.tp.console.cursor_row(), 9);
    EXPECT_EQ(h.tp.console.cursor_col(), 48);
}

TEST(TeamList, ClearEmptiesTheLeagueItself) {
    FormHarness h;
    h.league.league_name = "EAST LEAGUE";
    h.league.teams[3] = "TIGERS";
    // Clearing empties the caller's variables before any editing. As no Esc ends the form, nothing
    // is copied back, and the names stay empty strings instead of becoming blanks of full width.
    EXPECT_FALSE(h.run_screen(team_list_screen, true));
    EXPECT_EQ(h.league.league_name, "");
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(h.league.teams[t], "") << t;
    EXPECT_EQ(h.at(7, 19, 21), std::string(21, ' '));
}

TEST(TeamList, CopyOutHandsBackPaddedTexts) {
    FormHarness h;
    // Four letters in a 24-column field come back as EAST and 20 blanks. The teams, never visited,
    // come back as 21 blanks each, so after Esc a caller cannot test for an empty name with an
    // empty string.
    h.keys("east");
    h.key(key::esc);
    EXPECT_TRUE(h.run_screen(team_list_screen, true));
    EXPECT_EQ(h.league.league_name, "EAST" + std::string(20, ' '));
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(h.league.teams[t], std::string(21, ' ')) << t;
}

TEST(TeamList, AfterPaintBlanksTheSlotOnRowTwo) {
    FormHarness h;
    // The stars go onto row 2 before the screen's own step after painting runs, so what that step
    // writes shows up as a gap: 45 stars, blanks in columns 46 to 53, then 27 stars up to column
    // 80.
    EXPECT_FALSE(h.run_screen(team_list_screen, false, [&h] { fill_row(h, 2, '*'); }));
    EXPECT_EQ(h.row(2), std::string(45, '*') + std::string(8, ' ') + std::string(27, '*'));
    EXPECT_EQ(h.cell(2, 46).fg, 15);
    EXPECT_EQ(h.cell(2, 46).bg, 0);
}

TEST(NewPlayer, ClearShowsBlanksAndTeamZeroZero) {
    FormHarness h;
    h.entry.entry_last_name = "JONES";
    h.entry.entry_initial = "B";
    // The old values must disappear on a clear, but the team number becomes 00, not blanks, and is
    // copied back that way.
    h.entry.entry_team_no = "04";
    h.key(key::esc);
    EXPECT_TRUE(h.run_screen(new_player_screen, true));
    EXPECT_EQ(h.at(9, 48, 14), std::string(14, ' '));
    EXPECT_EQ(h.at(9, 63, 1), " ");
    EXPECT_EQ(h.at(9, 68, 2), "00");
    for (const Place& p : {Place{9, 48, 14}, Place{9, 63, 1}, Place{9, 68, 2}}) EXPECT_TRUE(field_colours(h, p));
    EXPECT_EQ(h.entry.entry_last_name, std::string(14, ' '));
    EXPECT_EQ(h.entry.entry_initial, " ");
    EXPECT_EQ(h.entry.entry_team_no, "00");
}

TEST(NewPlayer, CopyInAndOutWithoutClearing) {
    FormHarness h;
    h.entry.entry_last_name = "JONES";
    h.entry.entry_initial = "B";
    h.entry.entry_team_no = "04";
    // Two Downs reach the team number, where 1 and 2 type over 04. The name and initial are passed
    // through untouched, the name padded to its 14 columns.
    type_keys(h, {key::down, key::down, "1", "2", key::esc});
    EXPECT_TRUE(h.run_screen(new_player_screen, false));
    EXPECT_EQ(h.entry.entry_last_name, padded("JONES", 14));
    EXPECT_EQ(h.entry.entry_initial, "B");
    EXPECT_EQ(h.entry.entry_team_no, "12");
}

TEST(NewPlayer, TeamListIsWrittenForEverySlot) {
    FormHarness h;
    h.league.teams[1] = "CARDINALS";
    h.league.teams[2] = "A NAME LONGER THAN TWENTY-ONE";
    EXPECT_FALSE(h.run_screen(new_player_screen, true, [&h] { fill_row(h, 2, '*'); }));
    EXPECT_EQ(h.at(5, 19, 21), padded("CARDINALS", 21));
    // The name is cut after 21 characters, and reading 22 columns shows that nothing spills into
    // the next one. Slots 3 to 12 have empty names, yet their rows 7 to 16 are written too, as
    // blanks.
    EXPECT_EQ(h.at(6, 19, 22), "A NAME LONGER THAN TW ");
    for (int t = 3; t <= 12; ++t) EXPECT_EQ(h.at(4 + t, 19, 21), std::string(21, ' ')) << t;
    EXPECT_EQ(h.cell(16, 19).fg, 15);
    EXPECT_EQ(h.cell(16, 19).bg, 0);
    EXPECT_EQ(h.row(2), std::string(80, '*')) << "the title stays as painted";
}

TEST(NewPlayer, CorrectionShowsItsBlinkingTitle) {
    FormHarness h;
    h.entry.correcting = true;
    EXPECT_FALSE(h.run_screen(new_player_screen, false, [&h] { fill_row(h, 2, '*'); }));
    const std::string title = "CORRECT PLAYER NAME AND TEAM";
    // The title has 28 characters and fills columns 26 to 53. The stars left in columns 25 and 54
    // show that it writes nothing beyond them.
    EXPECT_EQ(h.at(2, 26, 28), title);
    EXPECT_EQ(h.at(2, 25, 1), "*");
    EXPECT_EQ(h.at(2, 54, 1), "*");
    EXPECT_EQ(h.cell(2, 26).fg, 7);
    EXPECT_TRUE(h.cell(2, 26).blink);
    EXPECT_EQ(h.cell(2, 26).bg, 0);
    EXPECT_FALSE(h.cell(5, 19).blink) << "the team list is not blinking";
}

TEST(GameFigures, ZeroShowsAsBlankAndZeroOrTheDigitAlone) {
    FormHarness h;
    EXPECT_FALSE(h.run_screen(game_screen, true));
    // The third field, at row 12, column 15, is the single one-column figure. It shows 0 alone,
    // while the two-column fields put a blank before it.
    const Place places[] = {{8, 14, 2},  {10, 14, 2}, {12, 15, 1}, {14, 14, 2}, {16, 14, 2}, {18, 14, 2},
                            {20, 14, 2}, {22, 14, 2}, {8, 48, 2},  {10, 48, 2}, {12, 48, 2}};
    for (const Place& p : places) {
        EXPECT_EQ(h.at(p.row, p.col, p.length), p.length == 1 ? "0" : " 0") << p.row << "," << p.col;
        EXPECT_TRUE(field_colours(h, p)) << p.row << "," << p.col;
    }
}

TEST(GameFigures, AfterPaintShowsThePlayersLine) {
    FormHarness h;
    // The parts add up to 15 + 4 + 58 + 1 = 78 characters. The copy keeps the first 77, which fill
    // columns 2 to 78 of row 3 and drop the exclamation mark. Clearing the figures must leave this
    // copy alone.
    std::string record = padded("SMITH", 15) + "J 03" + std::string(58, '7') + "!";
    ASSERT_EQ(record.size(), 78u);
    h.game.record_copy = record.substr(0, 77);
    EXPECT_FALSE(h.run_screen(game_screen, true));
    EXPECT_EQ(h.game.record_copy, record.substr(0, 77));
    EXPECT_EQ(h.at(3, 2, 77), record.substr(0, 77));
    EXPECT_EQ(h.cell(3, 2).fg, 15);
    EXPECT_EQ(h.cell(3, 78).bg, 0);
}

TEST(GameFigures, CopyOutReadsEveryField) {
    FormHarness h;
    // Enter follows only figures that do not fill their field. The 1 fills the one-column third
    // field and moves on by itself, so the 2 after it lands in field 4, and 44 fills field 9
    // likewise. Esc ends the form with the 6 still being entered, and that figure is copied out
    // too.
    type_keys(h, {"9", key::enter, "8", key::enter, "1", "2", key::enter, "3", key::enter, "2", key::enter});
    type_keys(h, {"1", key::enter, "2", key::enter, "4", "4", "5", key::enter, "6", key::esc});
    EXPECT_TRUE(run_game_form(h, {}));
    EXPECT_EQ(h.game.game_figures, (std::array<float, 11>{9, 8, 1, 2, 3, 2, 1, 2, 44, 5, 6}));
}

TEST(Search, ClearAndCopyOut) {
    FormHarness h;
    h.entry.entry_last_name = "JONES";
    h.entry.entry_initial = "B";
    h.entry.entry_team_no = "04";
    // Enter leaves the name early, while the initial is full after one letter. The team number
    // keeps its 04 through both the clear and the copy out, because this screen has no field for
    // it.
    type_keys(h, {"k", "i", "m", key::enter, "a", key::esc});
    EXPECT_TRUE(h.run_screen(search_screen, true));
    EXPECT_EQ(h.entry.entry_last_name, padded("KIM", 14));
    EXPECT_EQ(h.entry.entry_initial, "A");
    EXPECT_EQ(h.entry.entry_team_no, "04") << "the search has no team number";
    for (const Place& p : {Place{9, 28, 14}, Place{9, 43, 1}}) EXPECT_TRUE(field_colours(h, p));
}

}  // namespace
}  // namespace dugout::testing
