// The games screen of the main menu's "G": one player's rows of the log, the
// highlight and its pages, undo and edit with their refusals, and the printout.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "common/numbers.h"
#include "game_log_fixture.h"
#include "games/games_view.h"
#include "platform/cp437.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string& header = log_header;

const std::string &A = adams_row, &S = smith_row;
// The order of the names gives the team numbers: SMITH has team 02 in his record and is asked for
// as being on the LIONS, the second name.
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";

// A message as show_message leaves it on its row, trailing blanks removed.
std::string centred(const std::string& text) { return std::string((80 - text.size()) / 2 - 1, ' ') + text; }

// The league EAST with its log, loaded, then the keys.
struct East {
    Harness h;
    // The three files must be in the folder before the program runs, because the first queued
    // keys, menu choice 4 and the name EAST, open them. The player records are joined with nothing
    // between them; a record is found by its position alone, so the order of the vector must agree
    // with the record numbers the records carry.
    East(const std::vector<PlayerRecord>& players, const std::string& log) {
        std::string ply;
        for (const auto& p : players) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.gms", log);
        h.keys("4EAST\r");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    East& key(const Key& k, int times = 1) {
        for (int i = 0; i < times; ++i) h.key(k);
        return *this;
    }
    // The games screen of J SMITH.
    East& smiths_games() {
        // G asks for a last name and an initial, Esc closes that form, and y answers the question
        // whether this is the player meant. The y starts a literal of its own because a hex escape
        // runs on over the hex digits that follow it: a digit or a letter from a to f straight
        // after \x1b would become part of the character.
        return keys(
            "GSMITH\rJ\x1b"
            "y");
    }
    East& adams_games() {
        return keys(
            "GADAMS\rA\x1b"
            "y");
    }
    // Nothing queued has any effect until this call. The screen, the tones and the files are then
    // read as they stood when the keys ran out, which is why a test that looks at two moments,
    // such as a question and its answer, builds a new East for the second.
    void play() { h.run_program(); }
    // A missing file reads as empty text, so that a comparison fails with a readable difference
    // instead of reading an empty optional.
    std::string log() const { return h.tp.folder.read("EAST.gms").value_or(""); }
    std::string ply() const { return h.tp.folder.read("EAST.ply").value_or(""); }
    // Row 25 lies below the frame of the screen; it reads as an empty string when no message is
    // up.
    std::string message() const { return h.tp.row_trimmed(25); }
    // The screen as UTF-8 text, rows ended by line feeds, trailing blanks kept.
    std::string screen() const {
        std::string text;
        // The cells hold CP437 characters, while the expected pictures in this source are UTF-8,
        // so the rows are converted before they are compared. Blanks at the end stay, which lets a
        // picture prove the right edge of the frame too.
        for (int r = 1; r <= screen_rows; ++r) text += cp437_to_utf8(h.row(r)) + "\n";
        return text;
    }
    // Colour 7 as the background is what reverse video means here.
    bool reverse(int r, int c) const { return h.cell(r, c).bg == 7; }
};

// SMITH's season: carried totals, a game, a game undone and then fixed by an
// edit; ADAMS's rows between them are not his.
const std::string season_log = header + log_row(1, S, "2,1,0,1,0,0,0,0,0,0,0", "carried", "", "2026-12-01") +
                               log_row(2, S, "4,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-05") +
                               log_row(3, A, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-05") +
                               log_row(4, S, "3,1,1,0,0,0,0,1,0,0,0", "game", "", "2026-12-12") +
                               log_row(5, S, "-3,-1,-1,0,0,0,0,-1,0,0,0", "undo", "4", "2026-12-13") +
                               log_row(6, S, "3,0,0,0,0,0,0,1,0,0,0", "game", "4", "2026-12-13");
const PlayerRecord season_adams = player("ADAMS", "A", "01", {3, 1, 0, 1}, 1);
// The totals have to be the sums of SMITH's rows in season_log. At-bats: 2 + 4 + 3 - 3 + 3 = 9;
// hits: 1 + 2 + 1 - 1 + 0 = 3. Change a row of the log and these figures must change with it.
const PlayerRecord season_smith = player("SMITH", "J", "02", {9, 3, 0, 3, 0, 0, 1, 1, 3, 2, 1}, 2);

// The AVG of a row is the running average up to and including that row, not that of the game.
// Entry 2 gives 3 hits in 6 at-bats, .500; entry 4 gives 4 in 9, .444; the undo in entry 5 brings
// back 3 in 6, .500; entry 6 gives 3 in 9, .333. Entry 3 is ADAMS's and is left out, so the entry
// numbers on the screen have a gap.
TEST(GamesScreen, ShowsThePlayersRowsOldestFirstWithTheNewestGameHighlighted) {
    East l({season_adams, season_smith}, season_log);
    l.smiths_games().play();
    EXPECT_EQ(l.screen(),
              "╔═════════════════════════════╡ A PLAYER'S GAMES ╞═════════════════════════════╗\n"
              "║LAST NAME     FI TM  AB HIT   AVG HR  1B 2B 3B BB   OBP  SO  CH  PO  ER   FPC ║\n"
              "║SMITH          J 02   9   3  .333  0   3  0  0  1  .400   1   3   2   1  .667 ║\n"
              "╟──────────────────────────────────────────────────────────────────────────────╢\n"
              "║ENTRY DATE        AB HIT  HR  1B  2B  3B  BB  SO  CH  PO  ER   AVG            ║\n"
              "║    1 12-01-2026   2   1   0   1   0   0   0   0   0   0   0  .500 carried    ║\n"
              "║    2 12-05-2026   4   2   0   2   0   0   1   0   3   2   1  .500            ║\n"
              "║    4 12-12-2026   3   1   1   0   0   0   0   1   0   0   0  .444 undone     ║\n"
              "║    5 12-13-2026  -3  -1  -1   0   0   0   0  -1   0   0   0  .500 undoes 4   ║\n"
              "║    6 12-13-2026   3   0   0   0   0   0   0   1   0   0   0  .333 fixes 4    ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "╟──────────────────────────────────────────────────────────────────────────────╢\n"
              "║ ↑ ↓ choose  PgUp PgDn N page  Tab more  U undo  E edit  P print  Esc M menu  ║\n"
              "╚══════════════════════════════════════════════════════════════════════════════╝\n"
              "                                                                                \n");
    // The season line as the game form shows it, in reverse video; the newest
    // game highlighted the same way, across the whole row; the others not.
    for (int c = 2; c <= 78; ++c) EXPECT_TRUE(l.reverse(3, c)) << "column " << c;
    // Entries 1, 2, 4, 5 and 6 stand on rows 6 to 10, so the newest game is on row 10. A game row
    // fills the 78 columns inside the frame; the season line above stops at column 78, one short
    // of that.
    for (int c = 2; c <= 79; ++c) EXPECT_TRUE(l.reverse(10, c)) << "column " << c;
    // Row 11 is the first empty one; it is checked as well, so a highlight one row too low would
    // be noticed.
    for (int r : {6, 7, 8, 9, 11})
        for (int c = 2; c <= 79; ++c) EXPECT_FALSE(l.reverse(r, c)) << "row " << r << " column " << c;
    EXPECT_EQ(l.h.tp.tone_count(500, 1), 0);
}

// The date is given as the log stores it, year first, and the expected lines show it month first.
// An entry of 0 in the last argument means that the row refers to no other entry, so a game gets
// no "fixes" mark.
GameLogRow row_of(int entry, std::string_view kind, const GameFigures& figures, int of = 0) {
    GameLogRow row;
    row.entry = entry;
    row.date = "2026-12-01";
    row.record = 2;
    row.kind = std::string(kind);
    row.figures = figures;
    row.of = of;
    return row;
}

// Splitting at blanks is what proves that the columns are apart: two figures that touched would
// come out as one word, and the list would be one word short.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Every column parted from the next by a blank whatever it holds: an AVG of
// 0.000 or 1.000 beside ER, the negative figures of an undo, four and five
// characters of a carried row beside the date, a long mark at the end.
TEST(GamesLine, EveryFigureStandsApartWhateverItsValue) {
    // The average is handed to game_line and not worked out from the row: the undo of -10 hits in
    // -99 at-bats is given 0.25 and must show .250.
    struct Case {
        GameLogRow row;
        float average;
        RowState state;
        std::string line;  // empty: only its words are checked
        std::vector<std::string> words;
    };
    // A figure too wide for its column pushes the next ones right until blanks take up the shift.
    // The 1000 ends one column late, and so does the 999 after it; the 0 that follows has one
    // blank less in front and is back in place. With " undoes 12344" the push goes left instead:
    // the usual figures and AVG end at character 66, and 13 more would make 79, so the last
    // figures move one to the left and the line ends at 78. " fixes 12344" needs 12 and just fits.
    const Case cases[] = {
        {row_of(3, game_kind, {4, 0, 0, 0, 0, 0, 0, 1, 2, 1, 1}),
         0,
         RowState::game,
         "    3 12-01-2026   4   0   0   0   0   0   0   1   2   1   1 0.000",
         {"3", "12-01-2026", "4", "0", "0", "0", "0", "0", "0", "1", "2", "1", "1", "0.000"}},
        {row_of(4, undo_kind, {-4, 0, 0, 0, 0, 0, 0, -1, -2, -1, -1}, 3),
         0,
         RowState::undo,
         "    4 12-01-2026  -4   0   0   0   0   0   0  -1  -2  -1  -1 0.000 undoes 3",
         {"4", "12-01-2026", "-4", "0", "0", "0", "0", "0", "0", "-1", "-2", "-1", "-1", "0.000", "undoes", "3"}},
        {row_of(5, game_kind, {4, 4, 0, 4, 0, 0, 0, 0, 12, 2, 10}),
         1,
         RowState::game,
         "    5 12-01-2026   4   4   0   4   0   0   0   0  12   2  10 1.000",
         {"5", "12-01-2026", "4", "4", "0", "4", "0", "0", "0", "0", "12", "2", "10", "1.000"}},
        {row_of(6, undo_kind, {-99, -10, 0, -10, 0, 0, 0, 0, -99, -50, -49}, 2),
         0.25f,
         RowState::undo,
         "    6 12-01-2026 -99 -10   0 -10   0   0   0   0 -99 -50 -49  .250 undoes 2",
         {"6", "12-01-2026", "-99", "-10", "0", "-10", "0", "0", "0", "0", "-99", "-50", "-49", ".250", "undoes", "2"}},
        {row_of(1, carried_kind, {1000, 999, 0, -999, 0, 0, 0, 0, 0, 0, 0}),
         0.999f,
         RowState::carried,
         "    1 12-01-2026 1000 999  0 -999  0   0   0   0   0   0   0  .999 carried",
         {"1", "12-01-2026", "1000", "999", "0", "-999", "0", "0", "0", "0", "0", "0", "0", ".999", "carried"}},
        {row_of(1, carried_kind, {-9999, -9999, 0, 0, 0, 0, 0, 0, 0, 0, -999}),
         0,
         RowState::carried,
         "",
         {"1", "12-01-2026", "-9999", "-9999", "0", "0", "0", "0", "0", "0", "0", "0", "-999", "0.000", "carried"}},
        // Five-digit entries: the mark is drawn back into the blanks before it, not cut.
        {row_of(12345, undo_kind, {-4, 0, 0, 0, 0, 0, 0, 0, 0, 0, -10}, 12344),
         0,
         RowState::undo,
         "12345 12-01-2026  -4   0   0   0   0   0   0   0   0  0 -10 0.000 undoes 12344",
         {"12345", "12-01-2026", "-4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-10", "0.000", "undoes", "12344"}},
        {row_of(99999, game_kind, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 12344),
         1,
         RowState::game,
         "99999 12-01-2026   1   1   1   0   0   0   0   0   0   0   0 1.000 fixes 12344",
         {"99999", "12-01-2026", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1.000", "fixes", "12344"}},
    };
    for (const Case& c : cases) {
        const std::string line = game_line(c.row, c.average, c.state);
        // 78 is the width inside the frame, from column 2 to column 79.
        EXPECT_EQ(line.size(), 78u);
        if (!c.line.empty()) {
            EXPECT_EQ(trim_right(line), c.line);
        }
        EXPECT_EQ(words(line), c.words) << line;
    }
    // The captions stand over their columns: each ends where the figures of a usual row end.
    EXPECT_EQ(game_captions(), "ENTRY DATE        AB HIT  HR  1B  2B  3B  BB  SO  CH  PO  ER   AVG");
}

TEST(GamesScreen, TheCaptionsOfTheScreenAreThoseOfTheColumns) {
    East l({season_adams, season_smith}, season_log);
    l.smiths_games().play();
    // The captions are 66 characters long. Reading stops there because the same row has the page
    // number from column 68 on when the rows need more than one page.
    EXPECT_EQ(trim_right(l.h.at(5, 2, 66)), game_captions());
}

TEST(GamesScreen, OnTheMainMenuAndBackAgain) {
    East menu({season_adams, season_smith}, season_log);
    menu.play();
    EXPECT_EQ(menu.h.tp.row_trimmed(20),
              centred("B Box score  G Player's games  R Results  S Season  X Exports  O Options"));

    // A bare Harness is used here since East would queue the keys that open a league. The small
    // letter shows that g works like G.
    Harness none;  // no league loaded: the message every command gives
    none.keys("g");
    none.run_program();
    EXPECT_EQ(none.tp.row_trimmed(10), centred("You haven't opened a file yet. Use Menu choice 4"));

    // Esc and both cases of M lead back to the main menu, whose row 17 names the open file.
    // Looking at the games must leave the log as it was.
    for (const Key& back : {key::esc, Key("m"), Key("M")}) {
        East l({season_adams, season_smith}, season_log);
        l.smiths_games().key(back).play();
        EXPECT_EQ(l.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 2 Teams: 2"));
        EXPECT_EQ(l.log(), season_log);
    }
    // The player is found as UPDATE A PLAYER finds one.
    East asked({season_adams, season_smith}, season_log);
    // The keys stop before the answer, so the question is still on the message row.
    asked.keys("GSMITH\rJ\x1b").play();
    EXPECT_EQ(asked.message(), centred("Do you want J SMITH on the LIONS? (Y/N)"));
    East given_up({season_adams, season_smith}, season_log);
    // There is no K SMITH, so no games screen opens, and after the n the main menu is back.
    given_up
        .keys(
            "GSMITH\rK\x1b"
            "n")
        .play();
    EXPECT_EQ(given_up.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 2 Teams: 2"));
}

// Twenty games of one at-bat each, so the AVG shows nothing of interest.
std::string twenty_games() {
    // With one at-bat per row the at-bats come to 20, the total that twenty_at_bats carries.
    std::string log = header;
    for (int e = 1; e <= 20; ++e) log += log_row(e, S, "1,0,0,0,0,0,0,0,0,0,0", "game");
    return log;
}
const PlayerRecord twenty_at_bats = player("SMITH", "J", "02", {20}, 2);

TEST(GamesScreen, TheHighlightMovesAndTurnsThePages) {
    // Rows 6 to 21 hold 16 entries, so 20 games make two pages: 1 to 16 and 17 to 20. The
    // highlight starts on 20. A page key moves it by 16 and it stops at the ends: from 20 PgUp
    // goes to 4, a second one to 1, and PgDn goes from 4 to 20. The arrows cross from page to
    // page: four times up from 20 is 16, the last entry of page 1.
    struct Case {
        std::vector<Key> keys;
        int highlighted;  // entry
        int first;        // entry on row 6
        const char* page;
    };
    const Key page_up = extended_key(key::scan_page_up), page_down = extended_key(key::scan_page_down);
    const std::vector<Case> cases = {
        {{}, 20, 17, "page 2/2"},
        {{page_up}, 4, 1, "page 1/2"},
        {{page_up, page_up}, 1, 1, "page 1/2"},
        {{page_up, page_down}, 20, 17, "page 2/2"},
        {{page_up, "n"}, 20, 17, "page 2/2"},
        {{page_up, "N"}, 20, 17, "page 2/2"},
        {{key::up, key::up, key::up, key::up}, 16, 1, "page 1/2"},
        {{key::up, key::up, key::up, key::up, key::down}, 17, 17, "page 2/2"},
        {{key::down}, 20, 17, "page 2/2"},
        {std::vector<Key>(25, key::up), 1, 1, "page 1/2"},
    };
    for (const Case& c : cases) {
        East l({player("ADAMS", "A", "01", {}, 1), twenty_at_bats}, twenty_games());
        l.smiths_games();
        for (const Key& k : c.keys) l.key(k);
        l.play();
        SCOPED_TRACE("highlighted " + std::to_string(c.highlighted));
        // The page number stands at the right end of columns 68 to 79, so "page 2/2" with its 8
        // characters gets 4 blanks in front.
        EXPECT_EQ(l.h.at(5, 68, 12), std::string(c.page).insert(0, 12 - std::string(c.page).size(), ' '));
        EXPECT_EQ(std::stoi(l.h.at(6, 2, 5)), c.first);
        // Entry 20 on the page that begins with 17 is on row 6 + 20 - 17 = 9.
        const int row = 6 + c.highlighted - c.first;
        EXPECT_EQ(std::stoi(l.h.at(row, 2, 5)), c.highlighted);
        // The whole page is looked at, with its empty rows, so that a highlight left behind by an
        // earlier key is found.
        for (int r = 6; r <= 21; ++r) EXPECT_EQ(l.reverse(r, 2), r == row) << "row " << r;
    }
    // A key that does nothing rings the bell.
    East l({player("ADAMS", "A", "01", {}, 1), twenty_at_bats}, twenty_games());
    l.smiths_games().keys("x").play();
    // The count covers the entire run, so the keys that open the league and the games screen must
    // not have rung the bell either.
    EXPECT_EQ(l.h.tp.bell_count(), 1);
}

// ADAMS with one logged game on top of carried totals.
const std::string adams_log = header + log_row(1, A, "3,1,0,1,0,0,0,0,2,2,0", "carried", "", "2026-12-01") +
                              log_row(2, S, "0,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-01");
// The same figures as the carried row of adams_log, so the log and the player file agree before a
// test begins.
const PlayerRecord adams_before = player("ADAMS", "A", "01", {3, 1, 0, 1, 0, 0, 0, 0, 2, 2, 0}, 1);
const PlayerRecord smith_zero = player("SMITH", "J", "02", {}, 2);

// ADAMS's game of 4 at-bats, 2 hits (2 singles), 1 walk, entered through UPDATE A PLAYER.
East& enter_adams_game(East& l) {
    // Choice 2 is UPDATE A PLAYER. The 0 for home runs is typed without Return, and the 2 after it
    // is already the singles; two Returns pass over doubles and triples, and the 1 is the walk.
    // The log row must then read 4,2,0,2,0,0,1. The y accepts the game and the n leaves the
    // update, so that a key of the main menu can follow at once.
    return l.keys(
        "2ADAMS\rA\x1b"
        "y"
        "4\r2\r0"
        "2\r\r\r1\r\x1b"
        "y"
        "n");
}

TEST(GamesScreen, UndoingTheLastGameGivesTheRecordBackByteForByte) {
    East asked({adams_before, smith_zero}, adams_log);
    enter_adams_game(asked).adams_games().keys("u").play();
    EXPECT_EQ(asked.message(), centred("Undo this game? (Y/N)"));
    // Without this check the test below would also pass if the game had not been added to the
    // totals in the first place.
    EXPECT_NE(asked.ply(), adams_before + smith_zero);  // the game is in the totals

    East undone({adams_before, smith_zero}, adams_log);
    enter_adams_game(undone).adams_games().keys("uy").play();
    EXPECT_EQ(undone.ply(), adams_before + smith_zero);
    // The table in memory counts from 1, and it must be put back just like the file.
    EXPECT_EQ(undone.h.league.players[1], adams_before);
    // An undo deletes nothing: the game stays as entry 3, and entry 4 with the negative figures
    // and a reference to 3 is added after it.
    EXPECT_EQ(undone.log(), adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game") +
                                log_row(4, A, "-4,-2,0,-2,0,0,-1,0,0,0,0", "undo", "3"));
    // The screen shows the season line of before and the game undone, still highlighted.
    EXPECT_EQ(undone.h.at(3, 2, 77), adams_before.substr(0, 77));
    // The mark begins after the 66 characters of figures and one blank, which leaves 11 characters
    // for it. ADAMS's entries 1, 3 and 4 are on rows 6, 7 and 8, because entry 2 is SMITH's.
    EXPECT_EQ(undone.h.at(7, 2, 78).substr(67), "undone     ");
    EXPECT_TRUE(undone.reverse(7, 2));
    EXPECT_EQ(undone.h.at(8, 2, 78).substr(67), "undoes 3   ");

    East declined({adams_before, smith_zero}, adams_log);
    enter_adams_game(declined).adams_games().keys("un").play();
    EXPECT_EQ(declined.log(), adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game"));
}

TEST(GamesScreen, UndoingAnOlderGameTakesOutExactlyItsFigures) {
    const std::string log =
        adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game") + log_row(4, A, "2,1,1,0,0,0,0,1,1,1,0", "game");
    // Carried 3, then 4 and 2, make the 9 at-bats. Taking out entry 3 leaves 5, and the home run
    // and strikeout of entry 4 must stay.
    East l({player("ADAMS", "A", "01", {9, 4, 1, 3, 0, 0, 1, 1, 3, 3, 0}, 1), smith_zero}, log);
    l.adams_games().key(key::up).keys("uy").play();
    EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {5, 2, 1, 1, 0, 0, 0, 1, 3, 3, 0}, 1) + smith_zero);
    EXPECT_EQ(l.log(), log + log_row(5, A, "-4,-2,0,-2,0,0,-1,0,0,0,0", "undo", "3"));
}

TEST(GamesScreen, AfterASortTheRecordIsStoredAtItsOwnPosition) {
    const std::string log = adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game");
    const PlayerRecord adams = player("ADAMS", "A", "01", {7, 3, 0, 3, 0, 0, 1, 0, 2, 2, 0}, 1);
    East l({adams, smith_zero}, log);
    // After the sort SMITH is first in memory and ADAMS second, but in the file ADAMS still has
    // position 1. Storing by the place in the table would write ADAMS over SMITH; the number
    // inside the record has to decide.
    l.keys(
         "51\rd"
         "x")
        .adams_games()
        .keys("uy")
        .play();  // by name, descending: ADAMS second in the table
    EXPECT_EQ(l.h.league.players[2], adams_before);
    EXPECT_EQ(l.ply(), adams_before + smith_zero);
    EXPECT_EQ(l.log(), log + log_row(4, A, "-4,-2,0,-2,0,0,-1,0,0,0,0", "undo", "3"));
}

TEST(GamesScreen, AnEditIsTheUndoAndTheCorrectedGame) {
    // The game form opens with the game's figures and the season line.
    East form({adams_before, smith_zero}, adams_log);
    enter_adams_game(form).adams_games().keys("e").play();
    // Rows 8, 10 and 20 have the at-bats, the hits and the walks of the game, not of the season,
    // whose line is above on row 3.
    EXPECT_EQ(form.h.at(8, 14, 2), " 4");
    EXPECT_EQ(form.h.at(10, 14, 2), " 2");
    EXPECT_EQ(form.h.at(20, 14, 2), " 1");
    EXPECT_EQ(form.h.at(3, 2, 77), form.h.league.players[1].substr(0, 77));

    // 4 at-bats and 2 hits become 5 and 3 (3 singles).
    East edited({adams_before, smith_zero}, adams_log);
    // The form is closed after the singles, so the walk that is not typed again stays 1 in the
    // corrected game. The n that ends an update is missing, since an accepted edit goes back to
    // the games screen.
    enter_adams_game(edited)
        .adams_games()
        .keys(
            "e"
            "5\r3\r0"
            "3\r\x1b"
            "y")
        .play();
    East again({adams_before, smith_zero}, adams_log);
    // The same correction done by hand, as a measure for the edit: undo, back to the menu with m,
    // and the game entered anew. This form starts empty, so the walk has to be typed.
    enter_adams_game(again)
        .adams_games()
        .keys(
            "uy"
            "m"
            "2ADAMS\rA\x1b"
            "y"
            "5\r3\r0"
            "3\r\r\r1\r\x1b"
            "y"
            "n")
        .play();
    EXPECT_EQ(edited.ply(), again.ply());
    EXPECT_EQ(edited.ply(), player("ADAMS", "A", "01", {8, 4, 0, 4, 0, 0, 1, 0, 2, 2, 0}, 1) + smith_zero);
    // An edit adds two rows: the undo of entry 3, and the corrected game, which also refers to 3
    // and is therefore shown as fixing it.
    EXPECT_EQ(edited.log(), adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game") +
                                log_row(4, A, "-4,-2,0,-2,0,0,-1,0,0,0,0", "undo", "3") +
                                log_row(5, A, "5,3,0,3,0,0,1,0,0,0,0", "game", "3"));
    // Back on the screen, the corrected game is the one highlighted.
    EXPECT_EQ(edited.h.at(9, 2, 5), "    5");
    EXPECT_TRUE(edited.reverse(9, 2));
    EXPECT_EQ(log_mismatches(edited.ply(), edited.log()), "");

    // Every check of the game form holds: more hits than at-bats go back to the form.
    East checked({adams_before, smith_zero}, adams_log);
    // The at-bats become 1 while the 2 hits of the logged game stay in the form, which the check
    // must refuse.
    enter_adams_game(checked)
        .adams_games()
        .keys(
            "e"
            "1\r\x1b")
        .play();
    EXPECT_NE(checked.h.tp.row(25).find("Hits can't be greater than AT BATS."), std::string::npos);

    // Not correct, and not to be fixed: nothing changes.
    East kept({adams_before, smith_zero}, adams_log);
    enter_adams_game(kept)
        .adams_games()
        .keys(
            "e"
            "5\r3\r0"
            "3\r\x1b"
            "nn")
        .play();
    EXPECT_EQ(kept.log(), adams_log + log_row(3, A, "4,2,0,2,0,0,1,0,0,0,0", "game"));
    EXPECT_EQ(kept.h.at(7, 2, 5), "    3");
}

TEST(GamesScreen, RowsThatAreNoGameToUndoOrEditAreRefused) {
    const std::string log = header + log_row(1, S, "2,1,0,1,0,0,0,0,0,0,0", "carried") +
                            log_row(2, S, "2,1,0,1,0,0,1,0,0,0,0", "game") +
                            log_row(3, S, "-2,-1,0,-1,0,0,-1,0,0,0,0", "undo", "2");
    const PlayerRecord smith = player("SMITH", "J", "02", {2, 1, 0, 1}, 2);
    struct Case {
        std::vector<Key> keys;  // the highlight starts on the undone game, the newest
        const char* message;
    };
    // The rows are 1 carried, 2 the undone game and 3 its undo. The start is on 2 although 3 is
    // newer, because an undo is no game; up reaches the carried row and down the undo.
    const std::vector<Case> cases = {
        {{"u"}, "This game has been undone already. Strike any key."},
        {{"e"}, "This game has been undone: it can't be edited. Strike any key."},
        {{key::up, "u"}, "Carried totals are no game: they can't be undone or edited. Strike any key."},
        {{key::up, "E"}, "Carried totals are no game: they can't be undone or edited. Strike any key."},
        {{key::down, "U"}, "This row undoes a game: it can't be undone or edited. Strike any key."},
        {{key::down, "e"}, "This row undoes a game: it can't be undone or edited. Strike any key."},
    };
    for (const Case& c : cases) {
        East l({player("ADAMS", "A", "01", {}, 1), smith}, log);
        l.smiths_games();
        for (const Key& k : c.keys) l.key(k);
        l.play();
        EXPECT_EQ(l.message(), centred(c.message));
        // One error tone, and not the tone that a finished printout gives, which the next line
        // counts.
        EXPECT_EQ(l.h.tp.tone_count(500, 1), 1) << c.message;  // the error tone
        EXPECT_EQ(l.h.tp.tone_count(1200, 2), 0) << c.message;
        EXPECT_EQ(l.log(), log);
        EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {}, 1) + smith);
    }
    // After a key the screen is back, nothing changed.
    East l({player("ADAMS", "A", "01", {}, 1), smith}, log);
    // The x only dismisses the message: row 25 is empty again and the highlight is still on the
    // undone game on row 7.
    l.smiths_games()
        .keys(
            "u"
            "x")
        .play();
    EXPECT_EQ(l.message(), "");
    EXPECT_TRUE(l.reverse(7, 2));

    // ADAMS has no row in this log, so there is nothing to highlight, and the message names the
    // command that was tried.
    for (const char* k : {"u", "e"}) {
        East none({player("ADAMS", "A", "01", {}, 1), smith}, log);
        none.adams_games().keys(k).play();
        EXPECT_EQ(none.message(), centred(std::string("This player has no game to ") + (k[0] == 'u' ? "undo" : "edit") +
                                          ". Strike any key."));
        EXPECT_NE(none.h.at(6, 2, 78).find("No games of this player in the log yet."), std::string::npos);
    }
}

TEST(GamesScreen, ATotalOutsideItsColumnIsRefused) {
    // 986 at-bats carried and a game of 4: an edit to 99 at-bats would make 1085.
    const std::string log =
        header + log_row(1, S, "986,0,0,0,0,0,0,0,0,0,0", "carried") + log_row(2, S, "4,1,0,1,0,0,0,0,0,0,0", "game");
    const PlayerRecord smith = player("SMITH", "J", "02", {990, 1, 0, 1}, 2);
    East l({player("ADAMS", "A", "01", {}, 1), smith}, log);
    // The new total would be 990 - 4 + 99 = 1085, more than the three digits of the AB column. The
    // undo half alone would fit with 986, yet the log must stay as it was: an edit is stored with
    // both its rows or not at all.
    l.smiths_games()
        .keys(
            "e"
            "99\x1b"
            "y")
        .play();
    EXPECT_EQ(l.message(), centred("Not stored: the AB season total would not fit its column. Strike any key."));
    EXPECT_EQ(l.log(), log);
    EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {}, 1) + smith);

    // Another program took at-bats away: an undo would leave fewer than none.
    const std::string taken =
        header + log_row(1, S, "4,1,0,1,0,0,0,0,0,0,0", "game") + log_row(2, S, "-2,0,0,0,0,0,0,0,0,0,0", "carried");
    const PlayerRecord two = player("SMITH", "J", "02", {2, 1, 0, 1}, 2);
    East below({player("ADAMS", "A", "01", {}, 1), two}, taken);
    // The highlight is on entry 1, the one game. Its undo would make 2 - 4 = -2 at-bats, so
    // neither the log nor the record may change.
    below.smiths_games().keys("uy").play();
    EXPECT_EQ(below.message(), centred("Not stored: the AB season total would fall below 0. Strike any key."));
    EXPECT_EQ(below.log(), taken);
    EXPECT_EQ(below.ply(), player("ADAMS", "A", "01", {}, 1) + two);
}

// The printout as the printer gets it, built here from the layout.
std::string printed(const std::string& text) { return text + "\r\n"; }
std::string printed_centred(const std::string& text) {
    return printed(std::string((80 - text.size()) / 2 - 1, ' ') + text);
}
const std::string rule = " " + std::string(78, '=');
// Twelve lines, repeated on top of each page. The record is cut to 77 characters to leave out its
// last byte, the record number, which is no printable figure.
std::string printed_header(const PlayerRecord& record) {
    return printed(" ") + printed(" ") + printed(" ") + printed_centred("Games of J SMITH on the LIONS") +
           printed_centred("12-23-2026") + printed("") + printed(rule) +
           printed(" LAST NAME     FI TM  AB  HIT  AVG HR  1B 2B 3B  BB  OBP  SO  CH  PO   ER  FPC") + printed(rule) +
           printed(" " + record.substr(0, 77)) + printed("") +
           printed(" ENTRY DATE        AB HIT  HR  1B  2B  3B  BB  SO  CH  PO  ER   AVG");
}

TEST(GamesScreen, PrintsThePlayersGames) {
    East l({season_adams, season_smith}, season_log);
    l.smiths_games().keys("p").play();
    // The rows are those of the screen with one blank as a margin in front and the blanks at the
    // end cut off. The form feed after the last row ends the page.
    EXPECT_EQ(l.h.tp.printer.out,
              printed_header(season_smith) +
                  printed("     1 12-01-2026   2   1   0   1   0   0   0   0   0   0   0  .500 carried") +
                  printed("     2 12-05-2026   4   2   0   2   0   0   1   0   3   2   1  .500") +
                  printed("     4 12-12-2026   3   1   1   0   0   0   0   1   0   0   0  .444 undone") +
                  printed("     5 12-13-2026  -3  -1  -1   0   0   0   0  -1   0   0   0  .500 undoes 4") +
                  printed("     6 12-13-2026   3   0   0   0   0   0   0   1   0   0   0  .333 fixes 4") +
                  printed("\f"));
    EXPECT_EQ(l.message(), centred("Printout Complete. Strike any key."));
    EXPECT_EQ(l.h.tp.tone_count(1200, 2), 1);

    // 46 rows: 45 on the first page, the 46th under a header of its own.
    std::string log = header, lines;
    for (int e = 1; e <= 46; ++e) {
        log += log_row(e, S, "1,0,0,0,0,0,0,0,0,0,0", "game");
        const std::string entry = std::to_string(e);
        // The ten figures after the at-bats are first left as 40 blanks, four for each, and filled
        // in by the loop below.
        lines += printed(" " + std::string(5 - entry.size(), ' ') + entry + " 12-23-2026   1" + std::string(40, ' ') +
                         " 0.000");
        // The row ends with those 40 blanks, 6 characters of AVG and CR LF, so the blanks begin 48
        // from the end and stop 8 from the end. The fourth character of each group becomes 0.
        for (std::size_t at = lines.size() - 48; at < lines.size() - 8; at += 4) lines[at + 3] = '0';
        // This must come after the zeros are filled in, since they are placed by counting back
        // from the end of the text.
        if (e == 45) lines += printed("\f") + printed_header(player("SMITH", "J", "02", {46}, 2));
    }
    East pages({season_adams, player("SMITH", "J", "02", {46}, 2)}, log);
    pages.smiths_games().keys("p").play();
    EXPECT_EQ(pages.h.tp.printer.out, printed_header(player("SMITH", "J", "02", {46}, 2)) + lines + printed("\f"));
}

}  // namespace
}  // namespace dugout::testing
