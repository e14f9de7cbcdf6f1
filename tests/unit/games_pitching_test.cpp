// The games screen's pitching rows of a player: a line a row of NAME.pit
// under its captions, the rows taken back and the rows taking them back marked.
#include "games/games_pitching.h"

#include <gtest/gtest.h>

#include "league/pitching_file.h"
#include "pitching_fixture.h"

namespace dugout::testing {
namespace {

std::vector<PitchingRow> rows_of(const std::string& text) {
    int highest = 0;
    return parse_pitching(text, highest);
}

TEST(GamesPitching, ALineForEachRowOfThePlayerUnderItsCaptions) {
    const std::vector<PitchingRow> rows = rows_of(east_pitching);
    const std::vector<std::string> baker = pitching_game_lines(rows, 2);
    ASSERT_EQ(baker.size(), 2u);
    EXPECT_EQ(pitching_game_captions, "ENTRY DATE        GAME    IP   H   R  ER  BB  SO  HR DEC GS");
    EXPECT_EQ(baker[0], "    2 06-01-2026     1   3.0   1   0   0   0   3   0   S  0" + std::string(19, ' '));
    EXPECT_EQ(baker[1], "    7 06-02-2026     2   1.0   0   1   0   0   0   0      0" + std::string(19, ' '));

    // HILL's game was taken back: his line is marked undone, the undo row names it.
    const std::vector<std::string> hill = pitching_game_lines(rows, 8);
    ASSERT_EQ(hill.size(), 2u);
    EXPECT_EQ(hill[0], "   13 06-04-2026     4   9.0   2   0   0   1   9   0   W  1 undone" + std::string(12, ' '));
    EXPECT_EQ(hill[1], "   14 06-05-2026     5  -9.0  -2   0   0  -1  -9   0   W  1 undoes 13" + std::string(9, ' '));
    for (const std::string& line : hill) EXPECT_EQ(line.size(), 78u);

    EXPECT_TRUE(pitching_game_lines(rows, 9).empty());  // IRWIN never pitched
}

// On the games screen: BAKER pitched twice and never batted, so the screen
// shows his pitching lines, the highlight on the first; they are no rows of
// the log to undo or edit there.
TEST(GamesPitching, TheGamesScreenShowsThemBelowTheRows) {
    const std::string baker_games = "GBAKER\rB\x1by";
    EastPitchingLeague east;
    east.h.keys(baker_games);
    east.h.run_main_loop();
    EXPECT_EQ(east.h.at(6, 2, 78), std::string(pitching_game_captions) + "  PITCHING" + std::string(9, ' '));
    EXPECT_EQ(east.h.at(7, 2, 59), "    2 06-01-2026     1   3.0   1   0   0   0   3   0   S  0");
    EXPECT_EQ(east.h.cell(7, 2).bg, 7);  // highlighted
    EXPECT_EQ(east.h.at(8, 2, 59), "    7 06-02-2026     2   1.0   0   1   0   0   0   0      0");
    EXPECT_EQ(east.h.cell(8, 2).bg, 0);

    EastPitchingLeague down;
    down.h.keys(baker_games);
    down.h.key(key::down);
    down.h.key(key::down);  // no line after the last
    down.h.run_main_loop();
    EXPECT_EQ(down.h.cell(7, 2).bg, 0);
    EXPECT_EQ(down.h.cell(8, 2).bg, 7);

    for (const char* key : {"u", "e"}) {
        EastPitchingLeague refused;
        refused.h.keys(baker_games + key);
        refused.h.run_main_loop();
        EXPECT_EQ(refused.h.tp.row_trimmed(25),
                  centred("Undo or edit a pitching line with its game on R. Strike any key."))
            << key;
        EXPECT_EQ(refused.h.tp.tone_count(500, 1), 1) << key;
        EXPECT_EQ(refused.h.tp.folder.read("EAST.pit"), east_pitching) << key;
    }
}

}  // namespace
}  // namespace dugout::testing
