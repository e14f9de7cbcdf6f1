// The games of a player on the real terminal: a game entered, its row beside
// the carried totals, the newest highlighted, and an undo that gives the
// record back byte for byte.
#include "city_league.h"
#include "e2e_fixture.h"

namespace dugout::e2e {
namespace {

constexpr int first_log_row = 6;  // rows counted from 1; a Screen counts them from 0

// Every cell of a row of the games list stands out, or none does.
bool row_stands_out(TmuxPane& pane, int row) {
    const StyledScreen s = pane.styled();
    for (int c = 2; c <= 79; ++c)
        if (!stands_out(s.cell(row, c))) return false;
    return true;
}

bool choose_smith(TmuxPane& pane) {
    pane.type("smith");
    pane.keys({"Enter"});
    pane.type("j");
    pane.keys({"Escape"});
    if (!wait_for_message(pane, 25, "Do you want J SMITH on the TIGERS? (Y/N)")) return false;
    pane.type("y");
    return true;
}

PaneSetup city_setup() {
    PaneSetup setup;
    setup.prepare = [](const std::string& folder) { write_city_league(folder); };
    return setup;
}

bool city_loaded(TmuxPane& pane) {
    return wait_for_menu(pane) && choose_league(pane, "CITY") && wait_for_menu_with(pane, file_line("CITY.ply", 3, 2));
}

// Menu choice 2 for SMITH, up to the game form waiting in AB.
bool open_smiths_game_form(TmuxPane& pane) {
    pane.type("2");
    return choose_smith(pane) && pane.wait_for_text(8, 14, " 0");
}

TEST(Games, AGameBesideTheCarriedTotalsTheNewestHighlightedAndUndone) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(city_loaded(*pane));

    // A game of 4 at-bats and 2 singles for SMITH.
    ASSERT_SCREEN(open_smiths_game_form(*pane));
    pane->type("4");
    pane->keys({"Enter"});
    pane->type("2");
    pane->keys({"Enter", "Enter"});
    pane->type("2");
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Is this information correct? (Y/N)"));
    pane->type("y");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Update another player? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu(*pane));

    // The games: the totals from before the log as carried, then the game.
    pane->type("g");
    ASSERT_SCREEN(choose_smith(*pane));
    ASSERT_SCREEN(
        pane->wait_for([](const Screen& s) { return s[first_log_row - 1].find("carried") != std::string::npos; }));
    const Screen games = pane->screen();
    // 5 hits in 14 at-bats (.357), 7 / 16 on base (.438).
    const std::string after_game =
        record("SMITH", 'J', "01", {14, 5, 1, 4, 0, 0, 2, 4, 12, 9, 1}, {" .357", " .438", " .917"}, 1);
    EXPECT_EQ(text_at(games, 3, 2, 77), line_of(after_game)) << pane->last_screen();
    EXPECT_EQ(text_at(games, first_log_row, 2, 5), "    1");
    EXPECT_EQ(text_at(games, first_log_row + 1, 2, 5), "    3");
    EXPECT_NE(games[first_log_row - 1].find("  10   3   1   2   0   0   2   4  12   9   1  .300 carried"),
              std::string::npos)
        << pane->last_screen();
    EXPECT_NE(games[first_log_row].find("   4   2   0   2   0   0   0   0   0   0   0  .357"), std::string::npos)
        << pane->last_screen();
    EXPECT_TRUE(row_stands_out(*pane, first_log_row + 1)) << "the newest game is highlighted";
    EXPECT_FALSE(row_stands_out(*pane, first_log_row));

    // Undo it: the record is as it was before the game, byte for byte.
    pane->type("u");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Undo this game? (Y/N)"));
    pane->type("y");
    ASSERT_SCREEN(pane->wait_for([](const Screen& s) { return s[first_log_row].find("undone") != std::string::npos; }));
    EXPECT_EQ(city_league_file(pane->folder()), join(city_records));
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_menu(*pane));
}

// Putouts and errors above the chances are refused on the game form, and
// nothing is stored.
TEST(Games, PutoutsAndErrorsAboveTheChancesAreRefused) {
    START_PANE(pane, city_setup());
    ASSERT_SCREEN(city_loaded(*pane));
    ASSERT_SCREEN(open_smiths_game_form(*pane));
    pane->keys({"Up"});  // from AB to ER, the last field
    pane->type("3");
    pane->keys({"Up"});
    pane->type("5");
    pane->keys({"Up"});
    pane->type("1");
    pane->keys({"Escape"});
    const std::string refusal = "Putouts and errors can't be more than CHANCES. Strike a key to continue.";
    ASSERT_SCREEN(wait_for_message(*pane, 25, refusal));
    EXPECT_NE(pane->screen()[17].find("PO + ER is not more than CH."), std::string::npos) << pane->last_screen();
    pane->type("x");
    pane->type("9");  // editing goes on in CH: 9 chances hold them
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Is this information correct? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_message(*pane, 25, "Go back and fix it? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu(*pane));
    EXPECT_EQ(city_league_file(pane->folder()), join(city_records));
}

}  // namespace
}  // namespace dugout::e2e
