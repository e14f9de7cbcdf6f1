// Box scores one after another in one printout, as NAME.pdf prints them:
// the next game under the one before when the whole of it fits in what is
// left of the page, else on a page of its own; one longer than a page
// breaks under its heading again.
#include "games/box_score_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/player_list.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// Games of the HAWKS at the OWLS, game n won n to 0, each with as many
// batting lines of the HAWKS as asked: a game of k lines prints k + 9 lines
// under its heading of 3 (line score 3, a blank, head, lines, totals, a
// blank, the OWLS' head and totals).
struct Games {
    Harness h;
    explicit Games(const std::vector<int>& lines_per_game) {
        h.league.teams[1] = "HAWKS";
        h.league.teams[2] = "OWLS";
        h.league.team_count = 2;
        int entry = 0;
        for (std::size_t g = 0; g < lines_per_game.size(); ++g) {
            const int game = static_cast<int>(g) + 1;
            h.league.results.rows.push_back(
                {.game = game, .date = "2026-06-01", .visitors = 1, .home = 2, .visitors_runs = game, .kind = "game"});
            for (int k = 0; k < lines_per_game[g]; ++k) {
                GameLogRow row;
                row.entry = ++entry;
                row.last_name = "BATTER" + std::to_string(k + 1);
                row.team = "1";
                row.kind = "game";
                row.game = game;
                h.league.game_log.rows.push_back(row);
            }
        }
    }
    // The pages of the printout: each page's lines, the 3 blank lines of
    // its top margin taken off, and the games whose heading stands on it.
    struct Page {
        int lines = 0;
        std::vector<int> headings;
    };
    std::vector<Page> print() {
        std::vector<const GameResult*> games;
        for (const GameResult& r : h.league.results.rows) games.push_back(&r);
        h.run([&](Ctx& ctx) { print_box_scores(ctx, games); });
        std::vector<Page> pages(1);
        const std::string& out = h.tp.printer.out;
        EXPECT_TRUE(out.ends_with("\f\r\n"));
        int blank_run = 0;
        for (std::size_t at = 0, end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2) {
            const std::string line = out.substr(at, end - at);
            if (line == "\f") {
                pages.emplace_back();
                blank_run = 0;
                continue;
            }
            Page& page = pages.back();
            // The top margin: the first 3 lines of a page, blanks.
            if (page.lines == 0 && blank_run < 3 && line == " ") {
                ++blank_run;
                continue;
            }
            ++page.lines;
            const std::size_t heading = line.find("HAWKS ");
            if (heading != std::string::npos && line.find(" at OWLS 0") != std::string::npos)
                page.headings.push_back(std::stoi(line.substr(heading + 6)));
        }
        pages.pop_back();  // after the last form feed
        return pages;
    }
};

TEST(BoxScorePrintout, GamesFollowOneAnotherOnAPageWhileTheWholeNextOneFits) {
    struct Case {
        const char* name;
        std::vector<int> lines_per_game;
        std::vector<std::vector<int>> headings;  // of each page
        std::vector<int> page_lines;
    };
    // 12 + 2 + 31 = 45: a game of 19 lines fills the page after one of none; one of 20 does not fit.
    const std::vector<Case> cases = {
        {"one game", {0}, {{1}}, {12}},
        {"three to a page, the fourth on the next", {0, 0, 0, 0}, {{1, 2, 3}, {4}}, {40, 12}},
        {"the page filled to its last line", {0, 19}, {{1, 2}}, {printed_page_lines}},
        {"one line too many", {0, 20}, {{1}, {2}}, {12, 32}},
        // 36 lines + 9 under the heading: 48, the last 3 lines on a second page under the heading again;
        // the next game follows them there.
        {"a game longer than a page", {0, 36, 0}, {{1}, {2}, {2, 3}}, {12, printed_page_lines, 6 + 14}},
    };
    for (const Case& c : cases) {
        const std::vector<Games::Page> pages = Games(c.lines_per_game).print();
        ASSERT_EQ(pages.size(), c.headings.size()) << c.name;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].headings, c.headings[p]) << c.name << " page " << p + 1;
            EXPECT_EQ(pages[p].lines, c.page_lines[p]) << c.name << " page " << p + 1;
        }
    }
}

}  // namespace
}  // namespace dugout::testing
