// The report menu, the full player list on the screen and on the printer, and
// the printer line routines.
#include <gtest/gtest.h>

#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/report_menu.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// The list header as printed for a title on the fixed date.
std::string header(const std::string& title, const std::string& sort_line = "") {
    return page_head(title, "12-23-2026", sort_line);
}

// The leading spaces follow from the 80 columns: (80 - 10) / 2 - 1 = 34 for the date and (80 - 42)
// / 2 - 1 = 18 for the long line.
TEST(PrintLines, CentredLinesAndTheListHeader) {
    Harness h;
    print_centred(h.ctx, "12-23-2026");          // 10 characters start in column 35
    print_centred(h.ctx, std::string(42, 'T'));  // 42 start in column 19
    EXPECT_EQ(h.tp.printer.out,
              crlf(std::string(34, ' ') + "12-23-2026") + crlf(std::string(18, ' ') + std::string(42, 'T')));

    // The centred lines are dropped so that the comparison below covers the list header alone.
    h.tp.printer.out.clear();
    // The description starts with "in" because the header puts "Sorted" before it.
    h.league.sort_status = 1;
    h.league.sort_description = "in Descending order By Home Runs";
    print_list_header(h.ctx, "Full Player List: METRO", "12-23-2026");
    const std::string expected =
        " \r\n \r\n \r\n"
        "                           Full Player List: METRO\r\n"
        "                                  12-23-2026\r\n"
        "                   Sorted in Descending order By Home Runs\r\n"
        "\r\n" +
        crlf(page_rule) + crlf(list_columns) + crlf(page_rule) + "\r\n";
    EXPECT_EQ(h.tp.printer.out, expected);
}

TEST(ReportMenu, ShowsItsChoicesAsALeftAlignedBlock) {
    Harness h;
    // The run gives false when the typed keys are used up and the routine still waits for one, and
    // true when the routine returns by itself. With no key typed, the menu is left standing on the
    // screen.
    EXPECT_FALSE(h.run(run_report_menu));
    EXPECT_EQ(h.at(6, 34, 11), "REPORT MENU");
    // The width of 27 is that of the longest choice, so the blanks after the shorter ones are
    // checked too and all five must start in column 26.
    EXPECT_EQ(h.at(8, 26, 27), "1. All Players             ");
    EXPECT_EQ(h.at(9, 26, 27), "2. Players by team         ");
    EXPECT_EQ(h.at(10, 26, 27), "3. All teams (printer only)");
    EXPECT_EQ(h.at(11, 26, 27), "4. Team summaries          ");
    EXPECT_EQ(h.at(12, 26, 27), "5. Return to Main Menu     ");
    EXPECT_EQ(h.at(15, 29, 22), "Your choice (Type 1-5)");
}

TEST(ReportMenu, AnyKeyButTwoToFiveLeadsToTheFullList) {
    // A key outside 2 to 5 is not refused but takes the path of "1". Each key gets its own
    // harness, since tones and screen contents would otherwise carry over from the key before.
    for (Key k : {Key("1"), Key("9"), Key("x"), key::up, key::f(1)}) {
        Harness h;
        h.key(k);
        EXPECT_FALSE(h.run(run_report_menu));
        EXPECT_EQ(h.tp.row_trimmed(12), std::string(20, ' ') + "Report to (S)creen or (P)rinter? (S/P)");
        EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
        // Row 8 held the first menu choice.
        EXPECT_EQ(h.tp.row_trimmed(8), "");  // the screen was cleared
    }
    Harness h;
    // Only "5" gives true, because it returns without asking for anything more, and it does so
    // silently.
    h.keys("5");
    EXPECT_TRUE(h.run(run_report_menu));
    EXPECT_TRUE(h.tp.speaker.sounds.empty());
}

TEST(ReportMenu, TheOtherChoicesOpenTheirReports) {
    Harness h;
    // Each run starts the menu afresh on the same harness and stops at the first question of the
    // chosen report, so the title or question on the screen tells which report was opened.
    load_league(h.league, "METRO", {"CUBS", "REDS"}, {});
    h.keys("2");
    EXPECT_FALSE(h.run(run_report_menu));
    EXPECT_EQ(h.at(2, 30, 20), "Show Players by Team");
    h.keys("3");
    EXPECT_FALSE(h.run(run_report_menu));
    EXPECT_EQ(h.at(10, 16, 48), "Do you want to print all team rosters now? (Y/N)");
    h.keys("4");
    EXPECT_FALSE(h.run(run_report_menu));
    EXPECT_EQ(h.at(2, 29, 22), "BATTING SUMMARY: METRO");
}

// The screen list.

void expect_page(const Harness& h, const std::vector<PlayerRecord>& players, int first) {
    // Rows 5 to 20 make a page of sixteen records, with record number `first` on row 5.
    for (int row = 5; row <= 20; ++row) {
        // Record numbers count from 1, hence the i - 1 below. With 17 players and first = 17, row
        // 5 shows the last record and rows 6 to 20 must show the background pattern.
        const int i = first + row - 5;
        // The 78 columns are 77 of the record and one more, column 79, where the background must
        // still show through.
        const std::string shown = h.at(row, 2, 78);
        if (i <= static_cast<int>(players.size()))
            EXPECT_EQ(shown, players[i - 1].substr(0, 77) + painted("~x:s=PLAYERD/", row, 79, 1)) << "row " << row;
        else
            EXPECT_EQ(shown, painted("~x:s=PLAYERD/", row, 2, 78)) << "row " << row;
    }
}

struct PagingCase {
    int players;
    std::string keys;
    int first_shown;  // record on row 5 of the page left in view
};

TEST(ScreenList, PagesForwardAndBack) {
    // Pages start at records 1, 17 and 33. N on the last page and P on the first leave the page as
    // it is: 16 players fill one page exactly, so N finds no second one, while 17 put a single
    // record on page two. An empty league takes the same keys and shows background in all rows.
    const PagingCase cases[] = {
        {17, "", 1},  {17, "N", 17},  {17, "NN", 17},  {17, "NNP", 1},   {17, "P", 1},
        {16, "N", 1}, {33, "NN", 33}, {33, "NNPP", 1}, {33, "NNPPP", 1}, {0, "NPN", 1},
    };
    for (const PagingCase& c : cases) {
        Harness h;
        auto players = numbered_players(c.players);
        load_league(h.league, "METRO", {"CUBS"}, players);
        h.keys(c.keys);
        EXPECT_FALSE(h.run(show_player_list));
        SCOPED_TRACE(std::to_string(c.players) + " players, keys " + c.keys);
        expect_page(h, players, c.first_shown);
        EXPECT_EQ(h.at(23, 21, 38), "(N)ext page   (P)revious page   (M)enu");
        // A page key that cannot move the list is ignored without a tone.
        EXPECT_TRUE(h.tp.speaker.sounds.empty());
    }
}

TEST(ScreenList, APageShowsEachPlayersLineUnderTheCaptions) {
    Harness h;
    load_league(h.league, "METRO", {"CUBS", "REDS"},
                {player("ABLE", "A", " 1", {10, 4, 1, 2, 1, 0, 2, 3, 5, 4, 1}, 1),
                 player("CROW", "C", "2 ", {4, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0}, 2),
                 player("DUNN", "D", " 1", {6, 2, 0, 2, 0, 0, 1, 1, 10, 8, 0}, 3)});
    EXPECT_FALSE(h.run(show_player_list));
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "player_list_page"));
}

TEST(ScreenList, MenuKeyLeavesAndOtherKeysAreIgnored) {
    Harness h;
    load_league(h.league, "METRO", {"CUBS"}, numbered_players(20));
    // None of x, the space or the down arrow may end the list; the small m after them does, so
    // case does not matter.
    h.keys("x ");
    h.key(key::down);
    h.keys("m");
    EXPECT_TRUE(h.run(show_player_list));

    // "1" picks the full list and "S" the screen. The single M then leaves the list and the report
    // menu together, which is why the run gives true.
    h.keys("1S");  // from the report menu
    h.keys("M");
    EXPECT_TRUE(h.run(run_report_menu));
    // Leaving does not clear the screen: the first record still stands on row 5.
    EXPECT_EQ(h.at(5, 2, 4), "P001");
}

// The printed list.

TEST(PrintedList, HeaderRecordsAndClosingFormFeed) {
    Harness h;
    auto players = numbered_players(3);
    // The blanks that pad the league name are trimmed before the title is centred; the expected
    // header has none.
    load_league(h.league, "METRO LEAGUE    ", {"CUBS"}, players);
    // The run stops at the closing "Hit any key", by which time the whole printout, form feed
    // included, has been sent.
    h.keys("P");
    EXPECT_FALSE(h.run(print_player_list));
    EXPECT_EQ(h.tp.printer.out, header("Full Player List: METRO LEAGUE") + printed(players[0]) + printed(players[1]) +
                                    printed(players[2]) + form_feed);
    EXPECT_EQ(h.at(12, 20, 40), "Printout Complete. Hit any key for Menu.");
    // One tone comes with the question to print and one with the completion message.
    EXPECT_EQ(h.tp.tone_count(1200, 2), 2);

    Harness sorted;
    // A league without players still prints its header and the closing form feed.
    load_league(sorted.league, "METRO", {"CUBS"}, {});
    sorted.league.sort_status = 1;
    sorted.league.sort_description = "in Ascending order By Name";
    // The small p starts the printout, and the space answers the completion message, so this run
    // returns.
    sorted.keys("p ");
    EXPECT_TRUE(sorted.run(print_player_list));
    EXPECT_EQ(sorted.tp.printer.out,
              header("Full Player List: METRO", "Sorted in Ascending order By Name") + form_feed);
}

TEST(PrintedList, PromptAndMenuKeyPrintsNothing) {
    Harness h;
    load_league(h.league, "METRO", {"CUBS"}, numbered_players(2));
    // The arrow and the x are passed over without a second tone or any output; m then leaves.
    h.key(key::up);
    h.keys("xm");
    EXPECT_TRUE(h.run(print_player_list));
    EXPECT_EQ(h.at(12, 23, 34), "Strike \"P\"to Print or \"M\" for Menu");
    EXPECT_EQ(h.tp.printer.out, "");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
}

TEST(PrintedList, PagesOfFortyFiveEachUnderAFreshHeader) {
    // The counts lie around the page break: 44 stays on one page, 45 and 90 end exactly on a
    // break, 46 puts one record on a second page, and 220 breaks four times.
    for (int count : {44, 45, 46, 90, 220}) {
        Harness h;
        auto players = numbered_players(count);
        load_league(h.league, "METRO", {"CUBS"}, players);
        h.league.sort_status = 1;
        h.league.sort_description = "in Ascending order By Name";
        h.keys("P ");
        EXPECT_TRUE(h.run(print_player_list)) << count;
        const std::string head = header("Full Player List: METRO", "Sorted in Ascending order By Name");
        std::string expected = head;
        for (int i = 1; i <= count; ++i) {
            expected += printed(players[i - 1]);
            // The break comes straight after each 45th record, without a look at whether more
            // follow. With 45 players the printout therefore ends in a second header with no
            // records under it, then the closing form feed.
            if (i % 45 == 0) expected += form_feed + head;
        }
        expected += form_feed;
        EXPECT_EQ(h.tp.printer.out, expected) << count;
    }
}

TEST(PrintedList, DateIsReadAgainForEachPage) {
    // A printout running past midnight dates its later pages anew.
    struct Midnight : Clock {
        // The first reading gives the 23rd and any later one the 24th, so the date on a page shows
        // which reading it came from.
        int calls = 0;
        std::string date_text() override { return ++calls == 1 ? "12-23-2026" : "12-24-2026"; }
        void pause_ms(int) override {}
    } clock;
    TestPlatform tp;
    // The platform is put together by hand so that this clock takes the place of the usual one;
    // the other parts are those of the test platform.
    Platform io{tp.console, tp.keyboard, tp.speaker, clock, tp.files, tp.printer};
    League league;
    // 45 records cause exactly one page break and so two headers, the fewest that can show two
    // dates.
    load_league(league, "METRO", {"CUBS"}, numbered_players(45));
    Ctx ctx{league, io};
    tp.keyboard.type_text("P ");
    print_player_list(ctx);
    // Two headers, two readings: the date is read once for each header and not for each record.
    EXPECT_EQ(clock.calls, 2);
    EXPECT_NE(tp.printer.out.find(std::string(34, ' ') + "12-24-2026\r\n"), std::string::npos);
}

}  // namespace
}  // namespace dugout::testing
