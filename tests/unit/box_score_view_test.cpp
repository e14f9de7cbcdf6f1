// A stored game's box score shown on Enter of the results screen, as a
// newspaper prints it: the real game of 1956 with its line score, scrolled
// to its pitchers by the view's keys; a game without a line; no line ever
// wider than the frame holds.
#include "games/box_score_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "games/box_score_printout.h"
#include "platform/cp437.h"
#include "tests/support/box_1956_game.h"
#include "tests/support/expected_screen.h"

namespace dugout::testing {
namespace {

const Key page_down = extended_key(key::scan_page_down), page_up = extended_key(key::scan_page_up);

// The game of 1956 stored, then its box score shown from the results screen.
struct Shown1956 {
    Harness h;
    explicit Shown1956(const std::vector<Key>& keys = {}) {
        type_box_1956(h);
        h.keys("R");
        h.key(key::enter);
        for (const Key& k : keys) h.key(k);
        h.run_program();
    }
    std::string row(int r) const { return cp437_to_utf8(h.tp.row_trimmed(r)); }
    std::string place() const { return std::string(trimmed(h.at(3, 60, 19))); }
};

TEST(BoxScoreView, TheGameOf1956OpensOnItsLineScoreAndScrollsToItsPitchers) {
    Shown1956 top;
    ASSERT_FALSE(top.h.ended.has_value()) << top.h.ended->notice[0];
    EXPECT_TRUE(matches_expected_screen(top.h.tp.console, "box_score_1956", ScreenLayers::text_and_colours));
    Shown1956 end({key::end});
    EXPECT_TRUE(matches_expected_screen(end.h.tp.console, "box_score_1956_pitchers"));
}

// Up and Down move a line, PgUp and PgDn a screenful, Home and End to
// either end, never past one; a key of no use rings; Esc and M go back.
TEST(BoxScoreView, TheKeysMoveTheLinesAndStopAtEitherEnd) {
    Shown1956 all;
    ASSERT_EQ(all.h.league.results.rows.size(), 1u);
    const std::vector<std::string> lines =
        box_view_lines(stored_box_score_text(all.h.league, all.h.league.results.rows[0]));
    const int count = static_cast<int>(lines.size());
    ASSERT_GT(count, 2 * box_view_rows);
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int first;  // the first line shown, from 1
        int bells;
    };
    const int end_first = count - box_view_rows + 1;
    const std::vector<Case> cases = {
        {"nothing", {}, 1, 0},
        {"Down", {key::down}, 2, 0},
        {"Down Down Up", {key::down, key::down, key::up}, 2, 0},
        {"Up at the top", {key::up}, 1, 0},
        {"PgDn", {page_down}, 1 + box_view_rows, 0},
        {"PgDn PgUp", {page_down, page_up}, 1, 0},
        {"PgUp at the top", {page_up}, 1, 0},
        {"PgDn to the end and past", {page_down, page_down, page_down, page_down}, end_first, 0},
        {"End", {key::end}, end_first, 0},
        {"Down at the end", {key::end, key::down}, end_first, 0},
        {"End Up", {key::end, key::up}, end_first - 1, 0},
        {"End Home", {key::end, key::home}, 1, 0},
        {"a key of no use", {Key("x")}, 1, 1},
    };
    for (const Case& c : cases) {
        Shown1956 v(c.keys);
        EXPECT_EQ(v.place(), "lines " + std::to_string(c.first) + "-" + std::to_string(c.first + box_view_rows - 1) +
                                 " of " + std::to_string(count))
            << c.name;
        for (int r = 0; r < box_view_rows; ++r)
            EXPECT_EQ(trim_right(v.h.at(box_view_first_row + r, box_view_column, static_cast<int>(box_view_width))),
                      lines[static_cast<std::size_t>(c.first - 1 + r)])
                << c.name << " row " << box_view_first_row + r;
        EXPECT_EQ(v.h.tp.bell_count(), c.bells) << c.name;
    }
    for (const char* back : {"\x1b", "m", "M"}) {
        Shown1956 v({Key(back)});
        EXPECT_EQ(v.row(1), "╔═════════════════════════════════╡ RESULTS ╞══════════════════════════════════╗") << back;
    }
}

// The words of lines, in their order: what fitting them must keep.
std::vector<std::string> words_of(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
    }
    return words;
}

GameLogRow batter(std::string last, std::string initial) {
    GameLogRow row;
    row.last_name = std::move(last);
    row.initial = std::move(initial);
    row.box[box_figure::hit_by_pitch] = 1;
    row.box[box_figure::runs] = 0;
    row.box[box_figure::runs_batted_in] = 0;
    return row;
}

// A game of 15 innings (its line score 79 characters wide), batters with
// accented names (more bytes than characters) and notes far longer than a
// row: every row fits the frame, and no word is lost or changed.
TEST(BoxScoreView, EveryLineFitsTheFrameAndKeepsEveryWord) {
    GameResult result;
    result.visitors_runs = 2;
    result.home_runs = 1;
    for (int i = 0; i < 15; ++i) {
        result.visitors_innings.push_back(i == 14 ? 2 : 0);
        result.home_innings.push_back(i == 0 ? 1 : 0);
    }
    std::vector<GameLogRow> rows;
    for (const char* name : {"ÄÅÉÆÖÜÇÑÄÅÉÆÖÜÇÑÄ", "ÇÉSPEDES", "NÜÑEZ", "PEÑA", "GÖMEZ", "RODRIGUEZ", "SANCHEZ",
                             "HERNANDEZ", "MARTINEZ", "LOPEZ", "GONZALEZ", "PEREZ"})
        rows.push_back(batter(name, "Ñ"));
    BoxScoreSide visitors{"HAWKS", {}, {}}, home{"OWLS", {}, {}};
    for (const GameLogRow& row : rows) visitors.lines.push_back(&row);
    const BoxScoreText box = box_score_text(result, visitors, home);
    const std::vector<std::string> text = box_score_lines(box);
    ASSERT_GT(box.line_score[0].size(), box_view_width);
    ASSERT_GT(box.visitors.notes.size(), box_view_width + 40);
    const std::vector<std::string> shown = box_view_lines(box);
    for (const std::string& row : shown) EXPECT_LE(row.size(), box_view_width) << row;
    std::vector<std::string> utf8;
    for (const std::string& row : shown) utf8.push_back(cp437_to_utf8(row));
    EXPECT_EQ(words_of(utf8), words_of(text));
    // A line that fits in characters stays whole, however many bytes it has.
    const std::string& accented = box.visitors.batting[1];
    ASSERT_GT(accented.size(), box_view_width);
    ASSERT_LE(utf8_to_cp437(accented).size(), box_view_width);
    EXPECT_NE(std::find(utf8.begin(), utf8.end(), accented), utf8.end()) << accented;
    // The line score's head goes on with its E on a row of its own, two in.
    const auto head = std::find(utf8.begin(), utf8.end(), trim_right(box.line_score[0].substr(0, 77)));
    ASSERT_NE(head, utf8.end());
    EXPECT_EQ(*(head + 1), "  E");
}

// A word wider than the frame is cut where the frame ends, the rest of it
// on the next rows two in.
TEST(BoxScoreView, AWordWiderThanTheFrameIsCutAtItsEdge) {
    BoxScoreText box;
    box.line_score = {"R", "A 1", "B 0"};
    box.visitors.batting = {"A", "X", "Totals"};
    box.visitors.notes = "HBP: " + std::string(100, 'Q') + ".";
    const std::vector<std::string> shown = box_view_lines(box, 40);
    const std::string q38(38, 'Q');
    const std::vector<std::string> expected = {
        "R", "A 1", "B 0", "", "A", "X", "Totals", "HBP:", "  " + q38, "  " + q38, "  " + std::string(24, 'Q') + ".",
        ""};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace dugout::testing
