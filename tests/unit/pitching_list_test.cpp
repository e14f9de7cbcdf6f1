// The pitching list: who is on it, its order within and between the groups,
// its lines, its pages and keys, and its printout.
#include "reports/pitching_list.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "league/league.h"
#include "league/pitchers.h"
#include "league/record_layout.h"
#include "pitching_fixture.h"
#include "reports/steps.h"
#include "screens/screen_library.h"
#include "tests/support/expected_screen.h"

namespace dugout::testing {
namespace {

std::vector<std::string> names_in_order(const League& league, const std::vector<Pitcher>& pitchers) {
    std::vector<std::string> names;
    for (const Pitcher& p : pitchers)
        names.push_back(trim_right(column_text(league.players[static_cast<std::size_t>(p.slot)], Col::last_name)));
    return names;
}

TEST(PitchingList, EveryPitcherWithARowThatStandsInTheLeagueFilesOrder) {
    EastPitchingLeague east;
    const League& league = east.h.league;
    const std::vector<Pitcher> pitchers = league_pitchers(league);
    // HILL's only game was taken back; IRWIN never pitched.
    EXPECT_EQ(names_in_order(league, pitchers), (std::vector<std::string>{"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS",
                                                                          "FOX", "GRANT", "JONES", "KING", "LEE"}));
    // Three games stand for each team (the fourth was taken back): nine outs qualify.
    EXPECT_EQ(team_games(league.results), (std::array<int, 13>{0, 3, 3}));
    for (const Pitcher& p : pitchers) EXPECT_EQ(p.team_games, 3);
    const Pitcher& baker = pitchers[1];
    EXPECT_EQ(baker.season, (PitchingSeason{2, 0, 0, 0, 1, {12, 1, 1, 0, 0, 3, 0}}));
    EXPECT_TRUE(baker.qualified);
    EXPECT_FALSE(pitchers[6].qualified);  // GRANT: 8 outs
    EXPECT_TRUE(pitchers[4].qualified);   // EVANS: 9 outs exactly
}

TEST(PitchingList, QualifiedByEraThenTheOthers) {
    EastPitchingLeague east;
    const League& league = east.h.league;
    // Qualified by ERA: BAKER 0.00; EVANS and KING 3.00 with 9 outs each, in
    // the league file's order; DAVIS 3.375; ADAMS and JONES 6.00, ADAMS with
    // more outs first; LEE 6.75. Then CLARK 0.00 and GRANT 3.38 by ERA, and
    // FOX, without an out, last.
    EXPECT_EQ(names_in_order(league, pitching_list_order(league_pitchers(league))),
              (std::vector<std::string>{"BAKER", "EVANS", "KING", "DAVIS", "ADAMS", "JONES", "LEE", "CLARK", "GRANT",
                                        "FOX"}));
}

TEST(PitchingList, TiesWithinAGroup) {
    auto pitcher = [](int record, int outs, int earned, bool qualified) {
        Pitcher p;
        p.record = record;
        p.season.figures.outs = outs;
        p.season.figures.earned_runs = earned;
        p.qualified = qualified;
        return p;
    };
    const std::vector<Pitcher> ordered = pitching_list_order({
        pitcher(9, 0, 1, false), pitcher(8, 0, 0, false),  // no outs: by the league file's order
        pitcher(7, 6, 1, false),                           // 4.50, not qualified: after every qualified one
        pitcher(6, 27, 3, true), pitcher(5, 54, 6, true),  // 3.00, the one with more outs first
        pitcher(4, 27, 3, true),                           // 3.00 and as many outs as 6: file order
        pitcher(3, 28, 3, true),                           // 2.89, which writes as 2.89 but is exactly lower
    });
    std::vector<int> records;
    for (const Pitcher& p : ordered) records.push_back(p.record);
    EXPECT_EQ(records, (std::vector<int>{3, 5, 4, 6, 7, 8, 9}));
}

TEST(PitchingList, ItsLinesUnderTheirCaptions) {
    EastPitchingLeague east;
    const std::vector<std::string> lines = pitching_list_lines(east.h.league);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(pitching_captions(), "LAST NAME    FI TM  G GS  W  L SV    IP   H   R  ER  BB  SO HR   ERA WHIP SO/9");
    EXPECT_EQ(lines[0], "BAKER         B  1  2  0  0  0  1   4.0   1   1   0   0   3  0  0.00 0.25  6.8");
    EXPECT_EQ(lines[3], "DAVIS         D  2  1  1  0  1  0   8.0   9   5   3   3   8  2  3.38 1.50  9.0");
    EXPECT_EQ(lines[7], "Fewer than one inning per team game:" + std::string(42, ' '));
    EXPECT_EQ(lines[10], "FOX           F  2  1  0  0  0  0   0.0   3   2   2   1   0  1     -    -    -");
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 78u) << line;

    // A long name is cut to 13 columns; a figure too wide for its column is
    // asterisks, the blank before it kept.
    std::vector<PlayerRecord> players = east_pitchers();
    players[0] = player("WASHINGTONIANS", "A", "12", {}, 1);
    const std::string one_out = pitching_head + pit_row(1, 1, "1,WASHINGTONIANS,A,12", "1,99,99,99,99,1,0", ",1,game,");
    EastPitchingLeague wide(one_out, players);
    EXPECT_EQ(pitching_list_lines(wide.h.league)[0],
              "WASHINGTONIAN A 12  1  1  0  0  0   0.1  99  99  99  99   1  0 ***** **** 27.0");
}

TEST(PitchingList, TheScreen) {
    // The painted captions stand over the columns the lines are written in, from column 2.
    EXPECT_EQ(screen_rows_of("PITCHING")[1].substr(1, 78), pitching_captions());
    EastPitchingLeague east;
    east.h.key(key::esc);
    EXPECT_TRUE(east.h.run(run_pitching_list));
    EXPECT_TRUE(matches_expected_screen(east.h.tp.console, "pitching_list", ScreenLayers::text_and_colours));
    EXPECT_EQ(east.h.tp.bell_count(), 0);
}

TEST(PitchingList, WithoutAPitcher) {
    EastPitchingLeague east(pitching_head);
    east.h.keys("x");
    east.h.key(key::esc);
    EXPECT_TRUE(east.h.run(run_pitching_list));
    EXPECT_EQ(centred_on_row(east.h, 4, "No pitching lines in the league yet."),
              "No pitching lines in the league yet.");
    EXPECT_EQ(east.h.tp.bell_count(), 1);  // "x" is no key of the screen
}

// Forty pitchers, one game each: 41 lines with the heading, three pages.
std::string forty_pitchers() {
    std::string text = pitching_head;
    for (int i = 1; i <= 40; ++i) {
        const std::string n = std::to_string(i), name = "P" + std::string(3 - n.size(), '0') + n;
        text +=
            pit_row(i, 1, n + "," + name + ",A,1", std::to_string(i <= 30 ? 9 + i : 3) + ",1,1,1,0,0,0", ",1,game,");
    }
    return text;
}

TEST(PitchingList, PagesWithPgUpAndPgDn) {
    EastPitchingLeague east(forty_pitchers(), numbered_players(40));
    Harness& h = east.h;
    const Key page_down = extended_key(key::scan_page_down), page_up = extended_key(key::scan_page_up);
    // Down, down, down past the last, up.
    for (const Key& k : {page_down, page_down, page_down, page_up}) h.key(k);
    // P030 has the most outs and the lowest ERA; P001 the fewest, on line
    // 30; the heading is line 31, then P031 to P040, who do not qualify.
    h.run(run_pitching_list);
    EXPECT_EQ(h.at(4, 2, 4), "P012");  // page 2: lines 19 to 36
    EXPECT_EQ(h.at(15, 2, 4), "P001");
    EXPECT_EQ(h.at(16, 2, 36), "Fewer than one inning per team game:");
    EXPECT_EQ(h.at(21, 2, 4), "P035");
    EXPECT_EQ(h.at(23, 67, 12), "    page 2/3");
    h.run(run_pitching_list);
    EXPECT_EQ(h.at(4, 2, 4), "P030");
    EXPECT_EQ(h.at(23, 67, 12), "    page 1/3");  // a new run starts on the first page
    h.key(page_down);
    h.key(page_down);
    h.run(run_pitching_list);
    EXPECT_EQ(h.at(4, 2, 4), "P036");
    EXPECT_EQ(h.at(8, 2, 4), "P040");
    EXPECT_EQ(h.tp.row(9), "\xBA" + std::string(78, ' ') + "\xBA");
    EXPECT_EQ(h.at(23, 67, 12), "    page 3/3");
    EXPECT_EQ(h.tp.bell_count(), 0);
}

// The printout as the printer gets it, built here from the layout.
std::string printed(const std::string& text) { return text + "\r\n"; }
const std::string rule = " " + std::string(78, '=');
std::string printed_header() {
    return printed(" ") + printed(" ") + printed(" ") + printed(centred("Pitching: EAST")) +
           printed(centred("12-23-2026")) + printed("") + printed(rule) +
           printed(" LAST NAME    FI TM  G GS  W  L SV    IP   H   R  ER  BB  SO HR   ERA WHIP SO/9") + printed(rule) +
           printed("");
}

TEST(PitchingList, PPrintsItWhole) {
    EastPitchingLeague east;
    east.h.keys("P");
    east.h.key(key::esc);  // the key the message waits for
    east.h.key(key::esc);
    EXPECT_TRUE(east.h.run(run_pitching_list));
    std::string expected = printed_header();
    for (const std::string& line : pitching_list_lines(east.h.league)) expected += printed(" " + trim_right(line));
    EXPECT_EQ(east.h.tp.printer.out, expected + printed("\f"));
    EXPECT_EQ(
        east.h.tp.printer.out.find(" ADAMS         A  1  1  1  1  0  0   6.0   7   4   4   2   6  1  6.00 1.50  9.0"),
        printed_header().size() + 4 * 81);
    EXPECT_EQ(east.h.tp.printer.steps.back(), step::pitching_end);
    EXPECT_EQ(east.h.tp.tone_count(1200, 2), 1);

    // 41 lines: 45 a page would hold them all; 50 pitchers take a second page.
    std::string text = forty_pitchers();
    for (int i = 41; i <= 50; ++i) {
        const std::string n = std::to_string(i);
        text += pit_row(i, 1, n + ",P0" + n + ",A,1", "3,0,0,0,0,0,0", ",0,game,");
    }
    EastPitchingLeague pages(text, numbered_players(50));
    pages.h.keys("p");
    pages.h.key(key::esc);
    pages.h.key(key::esc);
    pages.h.run(run_pitching_list);
    const std::vector<std::string> lines = pitching_list_lines(pages.h.league);
    ASSERT_EQ(lines.size(), 51u);
    std::string two = printed_header();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        two += printed(" " + trim_right(lines[i]));
        if (i == 44) two += printed("\f") + printed_header();
    }
    EXPECT_EQ(pages.h.tp.printer.out, two + printed("\f"));
}

}  // namespace
}  // namespace dugout::testing
