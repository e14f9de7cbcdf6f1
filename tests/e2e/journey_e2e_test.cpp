// A user's way through the built program, under every kind of terminal:
// creating a league and its teams, adding players, a game's figures, a
// correction, a sort and a printout. Each step is checked where the user sees
// it (rows and columns of the screen, how the cells stand out) and where it
// lands (the league files and the printout, byte for byte).
#include <cctype>

#include "city_league.h"
#include "e2e_fixture.h"

namespace dugout::e2e {
namespace {

// Parameterized on the kind of terminal: each TEST_P below runs once for every entry of variants,
// and GetParam() supplies both the pane's setup and the colours it is checked against.
class Journey : public ::testing::TestWithParam<Variant> {
protected:
    // Keeps whatever setup_for chose for the terminal and sets only prepare, which writes the
    // league files into the pane's folder. Tests that expect an existing league start from this
    // one.
    PaneSetup city_setup() const {
        PaneSetup s = setup_for(GetParam());
        s.prepare = [](const std::string& folder) { write_city_league(folder); };
        return s;
    }
};

// The menu's line for the league as prepared: 3 players and 2 teams. A wait for it at the end of a
// test also shows that neither count has changed.
const std::string city_menu_line = file_line("CITY.ply", 3, 2);

// Field places of the forms (row, column, length).
constexpr int team_form_league_row = 9, team_form_league_col = 48, league_field_length = 24;
// Team t, counted from 0, sits on row 5 + t, so the second team is on row 6 and the twelfth on row
// 16.
constexpr int team_form_first_row = 5, team_form_team_col = 19, team_field_length = 21;
// The initial stands 15 columns after the name (48 + 15 = 63) and the team 5 after that. A single
// read from the name column can therefore be compared with padded("JONES", 15) + "B    02".
constexpr int player_row = 9, player_name_col = 48, player_initial_col = 63, player_team_col = 68;
// The search form keeps the same 15-column step from name to initial, but starts 20 columns
// further left than the player form.
constexpr int search_row = 9, search_name_col = 28, search_initial_col = 43;

// Fills with blanks up to width so that a comparison covers the whole field, including cells that
// must be empty. Text longer than width would be cut by the resize.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The order matters: the league can be chosen only once the menu is up. The chain stops at the
// first wait that fails, so no later keys go to a screen that is not ready for them.
bool load_city(TmuxPane& pane) {
    return wait_for_menu(pane) && choose_league(pane, "CITY") && wait_for_menu_with(pane, city_menu_line);
}

// Menu choice 2 or 7 has opened the search form: finds the player by name and
// initial and accepts the one offered.
void find_and_accept(TmuxPane& pane, const std::string& last, const std::string& initial, const std::string& offer) {
    // Waits for an empty name field as well as the title, so that typing starts on a fresh form. A
    // failed ASSERT here leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_TRUE(pane.wait_for([](const Screen& s) {
        return text_at(s, 1, 34, 13) == "FIND A PLAYER" &&
               text_at(s, search_row, search_name_col, 14) == std::string(14, ' ');
    })) << pane.last_screen();
    EXPECT_TRUE(all_stand_out(pane.styled(), search_row, search_name_col, 14));
    pane.type(last);
    pane.keys({"Enter"});
    pane.type(initial);  // a one-letter field moves on by itself
    // The form shows letters in upper case, so a typed "j" is awaited as "J". The cast to unsigned
    // char is needed because toupper is undefined for negative char values.
    const std::string shown(1, static_cast<char>(std::toupper(static_cast<unsigned char>(initial[0]))));
    // Escape is sent only after the initial has appeared, so the search starts with both fields
    // filled in.
    ASSERT_TRUE(pane.wait_for_text(search_row, search_initial_col, shown)) << pane.last_screen();
    pane.keys({"Escape"});
    ASSERT_TRUE(wait_for_message(pane, 25, offer)) << pane.last_screen();
    pane.type("y");
}

TEST_P(Journey, CreatesALeagueNamesItsTeamsAndAddsPlayers) {
    // Uses the plain setup without the city files, because the question about creating a new
    // league file is part of what is tested.
    START_PANE(pane, setup_for(GetParam()));
    const std::string folder = pane->folder();
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_message(*pane, 8, "Create a new league file called CITY.ply? (Y/N)"));
    pane->type("Y");
    ASSERT_SCREEN(wait_for_message(*pane, 8, "Now it's time to set up your teams."));
    EXPECT_EQ(text_at(pane->screen(), 10, 2, 77), centred("Strike any key when you're ready."));
    EXPECT_EQ(read_file(folder + "/CITY.ply"), "");
    // Spelled out rather than built with team_file(), which fills names to 21: the placeholder's
    // one team name is a single blank. The count is already 1.
    EXPECT_EQ(read_file(folder + "/CITY.tms"), "LEAGUE NOT NAMED\r\n 1 \r\n \r\n");

    // The team form: the placeholder name is typed over and the rest deleted.
    pane->keys({"Space"});
    ASSERT_SCREEN(pane->wait_for_text(team_form_league_row, team_form_league_col,
                                      padded("LEAGUE NOT NAMED", league_field_length)));
    {
        const StyledScreen s = pane->styled();
        EXPECT_TRUE(all_stand_out(s, team_form_league_row, team_form_league_col, league_field_length));
        for (int t = 0; t < 12; ++t)
            EXPECT_TRUE(all_stand_out(s, team_form_first_row + t, team_form_team_col, team_field_length)) << t + 1;
        // Columns 72 and 73, just past the field (48 + 24 = 72), must look plain. This pins down
        // where the field ends, which the check on its own cells cannot do.
        EXPECT_TRUE(none_stand_out(s, team_form_league_row, team_form_league_col + league_field_length, 2));
        EXPECT_TRUE(colours_fit(s, GetParam()));
    }
    pane->type("City League");
    // "City League" has 11 characters and covers the first 11 of the 16 in "LEAGUE NOT NAMED". The
    // five left over, "NAMED", take the five Deletes.
    pane->keys({"DC", "DC", "DC", "DC", "DC", "Enter"});
    pane->type("Tigers");
    pane->keys({"Enter"});
    // Typed in lower case on purpose, after the mixed case of the first two names: the form and
    // the team file must both show capitals.
    pane->type("bears");
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Is this information correct? (Y/N)"));
    // The form is still on screen beneath the question, so this one snapshot shows what is about
    // to be stored.
    const Screen form = pane->screen();
    EXPECT_EQ(text_at(form, team_form_league_row, team_form_league_col, league_field_length),
              padded("CITY LEAGUE", league_field_length));
    EXPECT_EQ(text_at(form, team_form_first_row, team_form_team_col, team_field_length),
              padded("TIGERS", team_field_length));
    EXPECT_EQ(text_at(form, team_form_first_row + 1, team_form_team_col, team_field_length),
              padded("BEARS", team_field_length));
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 10, "TEAMS FOR CITY LEAGUE STORED. HIT ANY KEY FOR MENU"));
    EXPECT_EQ(read_file(folder + "/CITY.tms"), city_team_file);
    pane->keys({"Space"});
    // No players yet, but two teams: the placeholder count of 1 has been replaced by the number of
    // names entered.
    ASSERT_SCREEN(wait_for_menu_with(*pane, file_line("CITY.ply", 0, 2)));
    EXPECT_EQ(text_at(pane->screen(), 5, 2, 77), centred("CITY LEAGUE"));
    EXPECT_EQ(text_at(pane->screen(), 18, 2, 77), centred("No Sorting in Effect"));

    // The first player, on team 1.
    pane->type("1");
    // The team field starts as "00", and its appearance is the sign that the form is ready for
    // typing.
    ASSERT_SCREEN(pane->wait_for_text(player_row, player_team_col, "00"));
    {
        const Screen s = pane->screen();
        EXPECT_EQ(text_at(s, 5, 19, 21), padded("TIGERS", 21));
        EXPECT_EQ(text_at(s, 6, 19, 21), padded("BEARS", 21));
        EXPECT_EQ(text_at(s, player_row, player_name_col, 14), std::string(14, ' '));
        const StyledScreen styled = pane->styled();
        EXPECT_TRUE(all_stand_out(styled, player_row, player_name_col, 14));
        EXPECT_TRUE(all_stand_out(styled, player_row, player_initial_col, 1));
        EXPECT_TRUE(all_stand_out(styled, player_row, player_team_col, 2));
    }
    pane->type("smith");
    pane->keys({"Enter"});
    pane->type("j01");  // the initial and the team each move on when full
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "ADD THIS PLAYER TO THE TIGERS ROSTER? (Y/N)"));
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "J SMITH HAS BEEN ADDED. ADD ANOTHER? (Y/N)"));
    // A new player has zero counts and figures. The 1 is the place in the file, which record()
    // turns into the last byte: code 32 + 1 = 33, the character "!".
    const std::string smith = record("SMITH", 'J', "01", {}, no_figures, 1);
    EXPECT_EQ(read_file(folder + "/CITY.ply"), smith);

    // The second on a team that does not exist, then fixed.
    pane->type("y");
    // The name field still held SMITH while the question was up, so waiting for blanks keeps the
    // next name from being typed into the old form.
    ASSERT_SCREEN(pane->wait_for_text(player_row, player_name_col, std::string(14, ' ')));
    pane->type("jones");
    pane->keys({"Enter"});
    pane->type("b03");
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "This team doesn't exist. Want to fix it? (Y/N)"));
    pane->type("y");
    ASSERT_SCREEN(pane->wait_for([](const Screen& s) {  // painted afresh: the question gone
        return text_at(s, 25, 1, 80) == std::string(80, ' ') && text_at(s, player_row, player_team_col, 2) == "03";
    }));
    EXPECT_EQ(text_at(pane->screen(), player_row, player_name_col, 16), padded("JONES", 15) + "B");
    // Editing resumes on the name; two steps down pass the initial and reach the team, where "02"
    // replaces "03". Name and initial are kept from the first attempt.
    pane->keys({"Down", "Down"});
    pane->type("02");
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "ADD THIS PLAYER TO THE BEARS ROSTER? (Y/N)"));
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "B JONES HAS BEEN ADDED. ADD ANOTHER? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu_with(*pane, file_line("CITY.ply", 2, 2)));
    // The second record follows the first with no separator, and its last byte is made from place
    // 2. SMITH's bytes must not change when JONES is added.
    EXPECT_EQ(read_file(folder + "/CITY.ply"), smith + record("JONES", 'B', "02", {}, no_figures, 2));
}

TEST_P(Journey, AGameAddsToTheTotalsAndTheNewLineShowsInReverse) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(load_city(*pane));
    pane->type("2");
    ASSERT_NO_FATAL_FAILURE(find_and_accept(*pane, "smith", "j", "Do you want J SMITH on the TIGERS? (Y/N)"));
    ASSERT_SCREEN(pane->wait_for_text(3, 2, line_of(city_records[0])));
    {
        const StyledScreen s = pane->styled();
        // Before the game the totals line is bright but not highlighted. The same cells are
        // checked again after storing, when they must stand out.
        EXPECT_TRUE(all_bright(s, 3, 2, 77));
        EXPECT_TRUE(none_stand_out(s, 3, 2, 77));
        EXPECT_TRUE(all_stand_out(s, 8, 14, 2));   // AB
        EXPECT_TRUE(all_stand_out(s, 12, 15, 1));  // HR
        EXPECT_TRUE(all_stand_out(s, 12, 48, 2));  // ER
        EXPECT_TRUE(colours_fit(s, GetParam()));
    }
    // 4 at-bats, then 5 hits: refused, and back to the hits.
    pane->type("4");
    pane->keys({"Enter"});
    // 5 hits against 4 at-bats break the rule as soon as the field is left. The Space below only
    // answers the notice, and the 2 then takes the place of the 5.
    pane->type("5");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Hits can't be greater than AT BATS. Strike a key to continue."));
    pane->keys({"Space"});
    pane->type("2");
    pane->keys({"Enter"});
    pane->type("0");  // one position: moves on by itself
    pane->type("1");
    pane->keys({"Enter"});
    pane->type("1");
    // The second Enter passes over 3B, leaving it at 0. The entries come to 1 single + 1 double =
    // 2 hits, in agreement with the hits field.
    pane->keys({"Enter", "Enter"});
    pane->type("1");
    pane->keys({"Enter"});
    pane->type("1");
    pane->keys({"Enter"});
    pane->type("3");
    pane->keys({"Enter"});
    // Escape ends the form from PO, so ER is never visited and keeps its 0.
    pane->type("2");
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Is this information correct? (Y/N)"));
    const Screen form = pane->screen();
    // Places and contents of all eleven fields in form order, AB to SO down the left and CH, PO,
    // ER on the right. Two-column fields are right-aligned, hence the leading blanks; HR has one
    // column.
    const struct {
        int row, col;
        const char* shown;
    } fields[] = {{8, 14, " 4"},  {10, 14, " 2"}, {12, 15, "0"}, {14, 14, " 1"}, {16, 14, " 1"}, {18, 14, " 0"},
                  {20, 14, " 1"}, {22, 14, " 1"}, {8, 48, " 3"}, {10, 48, " 2"}, {12, 48, " 0"}};
    for (const auto& f : fields)
        EXPECT_EQ(text_at(form, f.row, f.col, char_count(f.shown)), f.shown) << f.row << "," << f.col;
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Update another player? (Y/N)"));

    // 14 at-bats, 5 hits: .357; (5 + 3) / (14 + 3) = .471; 14 of 15 chances: .933.
    const std::string updated =
        record("SMITH", 'J', "01", {14, 5, 1, 3, 1, 0, 3, 5, 15, 11, 1}, {" .357", " .471", " .933"}, 1);
    EXPECT_EQ(text_at(pane->screen(), 3, 2, 77), line_of(updated));
    EXPECT_TRUE(all_stand_out(pane->styled(), 3, 2, 77));
    // Each total is the old one plus the game's count, for example 10 + 4 = 14 at-bats and 12 + 3
    // = 15 chances. The record is rewritten in its own place and the other two keep their bytes.
    EXPECT_EQ(city_league_file(pane->folder()), updated + city_records[1] + city_records[2]);
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
}

TEST_P(Journey, ACorrectionRewritesNameAndTeamInPlace) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(load_city(*pane));
    pane->type("7");
    ASSERT_SCREEN(wait_for_message(*pane, 10, "Do you want to Correct a Player's Name or Team? (Y/N)"));
    pane->type("y");
    ASSERT_NO_FATAL_FAILURE(find_and_accept(*pane, "jones", "b", "Do you want B JONES on the BEARS? (Y/N)"));
    const std::string title = "CORRECT PLAYER NAME AND TEAM";
    ASSERT_SCREEN(pane->wait_for_text(2, 26, title));
    ASSERT_SCREEN(pane->wait_for_text(player_row, player_name_col, padded("JONES", 15) + "B    02"));
    const StyledScreen styled = pane->styled();
    // Only the title may blink. It is 28 characters long and starts in column 26, so the plain
    // neighbours are columns 25 and 54.
    EXPECT_TRUE(all_blink(styled, 2, 26, char_count(title)));
    EXPECT_FALSE(styled.cell(2, 25).blink);
    EXPECT_FALSE(styled.cell(2, 26 + char_count(title)).blink);
    EXPECT_TRUE(colours_fit(styled, GetParam()));

    // JONES to JONAS with the editing keys: Delete takes the E out, Insert
    // opens a place for the A; then another initial and team.
    pane->keys({"Right", "Right", "Right", "DC", "IC"});
    pane->type("a");
    pane->keys({"Down"});
    // Filling the one-letter initial moves on to the team by itself, so the Up that follows
    // returns to the initial. There "c01" writes the initial again and runs on into the team.
    pane->type("c");
    pane->keys({"Up"});
    pane->type("c01");
    // End and Home are pressed after the last edit to show that moving about changes no text; the
    // row is compared once the question is up.
    pane->keys({"End", "Home", "Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "STORE CORRECTED PLAYER DATA? (Y/N)"));
    EXPECT_EQ(text_at(pane->screen(), player_row, player_name_col, 22), padded("JONAS", 15) + "C    01");
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "C JONAS HAS BEEN STORED. CORRECT ANOTHER? (Y/N)"));
    // Number 2 is kept, so the corrected record stays between the same neighbours although both
    // its name and its team are new.
    EXPECT_EQ(city_league_file(pane->folder()),
              city_records[0] + record("JONAS", 'C', "01", {}, no_figures, 2) + city_records[2]);
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
}

TEST_P(Journey, ASortOrdersTheListsAndTheMenuAndPrintoutSaySo) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(load_city(*pane));
    pane->type("5");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "Sort Menu"));
    const Screen menu = pane->screen();
    // The choices run down two columns, 1 to 8 on the left and 9 to 16 on the right, over rows 9
    // to 16. Checking the first and last rows fixes both ends of each column.
    EXPECT_EQ(text_at(menu, 9, 18, 44), "1. By Name            9. By Walks           ");
    EXPECT_EQ(text_at(menu, 16, 18, 44), "8. By Triples        16. Return to Menu     ");
    const std::string prompt = "Enter the number of your choice: ";
    EXPECT_EQ(text_at(menu, 18, 23, char_count(prompt)), prompt);

    // 17 is no choice: the menu again, the typing gone.
    pane->type("17");
    // Seeing "17" first gives the later wait for two blanks its meaning: the blanks can only come
    // from the refused choice being cleared.
    ASSERT_SCREEN(pane->wait_for_text(18, 23 + char_count(prompt), "17"));
    pane->keys({"Enter"});
    ASSERT_SCREEN(pane->wait_for_text(18, 23, prompt + "  "));
    pane->type("3");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_message(*pane, 18, "Do you want an (A)scending or (D)escending Sort? (A/D)"));
    pane->type("d");
    ASSERT_SCREEN(wait_for_message(*pane, 18, "Sort Completed! Hit any key for Main Menu"));
    pane->keys({"Space"});
    const std::string sorted = "Sorted in Descending order By Hits";
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
    ASSERT_SCREEN(wait_for_message(*pane, 18, sorted));

    // On screen: most hits first.
    const std::vector<std::string> by_hits = {city_records[2], city_records[0], city_records[1]};
    pane->type("6");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    pane->type("1");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("s");
    ASSERT_SCREEN(pane->wait_for_text(5, 2, line_of(by_hits[0])));
    const Screen list = pane->screen();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text_at(list, 5 + i, 2, 77), line_of(by_hits[static_cast<std::size_t>(i)]));
    // Three players fill rows 5 to 7, so a blank row 8 shows that the list ends there.
    EXPECT_EQ(text_at(list, 8, 2, 77), std::string(77, ' '));
    pane->type("m");
    // The sort must outlast the report: the menu still names it, and the printout below relies on
    // it.
    ASSERT_SCREEN(wait_for_message(*pane, 18, sorted));

    // On paper: the sort line under the date.
    pane->type("6");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    pane->type("1");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("p");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Strike \"P\"to Print or \"M\" for Menu"));
    // The day may change while printing. The date is taken beforehand, and if the printout does
    // not contain it, today() is asked again, so a run across midnight still compares with the
    // right date.
    const std::string date_before = today();
    pane->type("p");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Printout Complete. Hit any key for Menu."));
    const std::string printout = read_file(pane->folder() + "/printout.txt");
    const std::string date = printout.find(date_before) != std::string::npos ? date_before : today();
    EXPECT_EQ(printout, printed_player_list(city_name, date, sorted, by_hits));
    // The list was shown and printed in the new order, yet the file must still hold the records in
    // their original one.
    EXPECT_EQ(city_league_file(pane->folder()), join(city_records)) << "a sort writes nothing";
    pane->keys({"Space"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
}

TEST_P(Journey, PrintedListIsTheHeaderTheLinesAndAFormFeed) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(load_city(*pane));
    pane->type("6");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    pane->type("1");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    // Capital P at both prompts, where the sorting test uses small letters: either case has to be
    // accepted.
    pane->type("P");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Strike \"P\"to Print or \"M\" for Menu"));
    const std::string date_before = today();
    pane->type("P");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Printout Complete. Hit any key for Menu."));
    const std::string printout = read_file(pane->folder() + "/printout.txt");
    const std::string date = printout.find(date_before) != std::string::npos ? date_before : today();
    // No sort was chosen in this run, so the expected header has no sort line and the records come
    // in file order.
    EXPECT_EQ(printout, printed_player_list(city_name, date, "", city_records));
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
}

// Runs the whole suite for each entry in variants, with variant_name supplying the suffix of the
// test names. A terminal added to variants is covered here without further changes.
INSTANTIATE_TEST_SUITE_P(Terminals, Journey, ::testing::ValuesIn(variants), variant_name);

}  // namespace
}  // namespace dugout::e2e
