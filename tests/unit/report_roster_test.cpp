// Players by team on the screen, printed rosters and all rosters.
#include <gtest/gtest.h>

#include "reports/team_roster.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// Team 2 is typed three ways; team 3 has nobody.
struct RosterLeague {
    Harness h;
    // The team is two characters of text, so the same number can be written in several ways.
    // NOBODY has a blank team and must turn up in no roster. The records are kept beside the
    // harness because the tests build their expected printouts from them.
    std::vector<PlayerRecord> players{player("ADAMS", "A", " 1", {}, 1), player("BAKER", "B", "02", {}, 2),
                                      player("CLARK", "C", " 2", {}, 3), player("DAVIS", "D", " 1", {}, 4),
                                      player("EVANS", "E", "2 ", {}, 5), player("NOBODY", "N", "  ", {}, 6)};
    RosterLeague() { load_league(h.league, "METRO LEAGUE  ", {"CUBS", "REDS", "TIGERS"}, players); }
};

TEST(TeamChoice, ListsTheTeamsAndRefusesNumbersOutsideThem) {
    RosterLeague l;
    Harness& h = l.h;
    // With three teams, 0, -1, 4 and 3.5 lie outside the range, and the name and the empty answer
    // are no team numbers. Each is refused and the question asked again.
    for (const char* typed : {"0", "4", "TIGERS", "", "-1", "3.5"}) h.keys(std::string(typed) + "\r");
    float chosen = 0;
    // Leading blanks are skipped, and a fraction passes as long as it lies within the range.
    h.keys("  2.5\r");
    EXPECT_TRUE(h.run([&](Ctx& ctx) { chosen = ask_team_number(ctx); }));
    EXPECT_EQ(chosen, 2.5f);
    // Six refusals, six tones: neither the first question nor the accepted answer sounds.
    EXPECT_EQ(h.tp.tone_count(1200, 2), 6);
    EXPECT_EQ(h.at(2, 30, 20), "Show Players by Team");
    EXPECT_EQ(h.tp.row_trimmed(5), "  1 CUBS");
    EXPECT_EQ(h.at(6, 1, 25), "  2 REDS                 ");
    EXPECT_EQ(h.at(7, 1, 25), "  3 TIGERS               ");
    // The earlier answer "TIGERS" is wiped as far as four characters reach.
    EXPECT_EQ(h.at(7, 40, 24), "Show Team Number:   2.5S");
}

TEST(TeamRoster, ShowsTheTeamsPlayersWhateverWayTheTeamWasTyped) {
    RosterLeague l;
    Harness& h = l.h;
    // No key follows the number, so the run stops at the question whether to print, with nothing
    // sent yet.
    h.keys("2\r");
    EXPECT_FALSE(h.run(show_team_roster));
    // BAKER, CLARK and EVANS: team 2 typed as "02", " 2" and "2 ".
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "players_of_team_2"));
    EXPECT_TRUE(h.tp.printer.out.empty());
}

TEST(TeamRoster, FractionTitlesTheRoundedTeamAndListsNobody) {
    RosterLeague l;
    Harness& h = l.h;
    // 2.5 is rounded to 2 for the name in the title, but the players are compared with 2.5 itself.
    // No record's team equals that, so row 5 keeps its background.
    h.keys("2.5\r");
    EXPECT_FALSE(h.run(show_team_roster));
    EXPECT_EQ(h.at(2, 30, 19), "Team No. 2.5 : REDS");
    EXPECT_EQ(h.at(5, 2, 77), painted("~x:s=playerd/", 5, 2, 77));
}

TEST(TeamRoster, SeventeenLinesAPageWithAKeyBetweenPages) {
    Harness seventeen;
    auto players = numbered_players(18);
    // Seventeen players fill rows 5 to 21 exactly. No page follows, so the question comes without
    // a key in between.
    load_league(seventeen.league, "METRO", {"CUBS"}, {players.begin(), players.begin() + 17});
    seventeen.keys("1\r");
    EXPECT_FALSE(seventeen.run(show_team_roster));
    EXPECT_EQ(seventeen.at(21, 2, 77), players[16].substr(0, 77));
    EXPECT_EQ(seventeen.at(23, 20, 39), "Do you want to print this report? (Y/N)");  // at once
    // The count shows that the question sounds and that no pause came before it.
    EXPECT_EQ(seventeen.tp.tone_count(1200, 2), 1);

    Harness h;
    load_league(h.league, "METRO", {"CUBS"}, players);
    h.keys("1\r");
    // The 18th player forces the pause; the run ends there because no key is left.
    EXPECT_FALSE(h.run(show_team_roster));  // waits after the 17th line
    EXPECT_EQ(h.at(21, 2, 77), players[16].substr(0, 77));
    EXPECT_EQ(h.at(23, 28, 23), "Hit any key to continue");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);

    // The report starts over from the team number, and the space now answers the pause.
    h.keys("1\r ");
    EXPECT_FALSE(h.run(show_team_roster));
    EXPECT_EQ(h.at(5, 2, 77), players[17].substr(0, 77));
    // The second page is wiped to blanks, not to the background pattern, so nothing of the first
    // page remains below the 18th player on row 5.
    for (int row : {4, 6, 21}) EXPECT_EQ(h.at(row, 2, 77), std::string(77, ' ')) << row;
    EXPECT_EQ(h.at(23, 20, 39), "Do you want to print this report? (Y/N)");
}

TEST(TeamRoster, PrintsOnYesAndAsksForAnotherTeam) {
    RosterLeague l;
    Harness& h = l.h;
    // "2" and Enter choose the team, "y" asks for the printout, and the space starts it once the
    // printer is ready.
    h.keys("2\ry ");
    EXPECT_FALSE(h.run(show_team_roster));
    EXPECT_EQ(h.tp.printer.out, page_head("METRO LEAGUE", "TEAM NO. 2: REDS 12-23-2026") + printed(l.players[1]) +
                                    printed(l.players[2]) + printed(l.players[4]) + form_feed);
    EXPECT_EQ(h.at(23, 19, 42), "Do you want to look at another team? (Y/N)");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 3);

    h.tp.printer.out.clear();
    // Team 2 without a printout, "Y" for another, team 3 without a printout, and "n" to leave.
    h.keys("2\rnY3\rnn");  // another team: the list of teams anew, then out
    EXPECT_TRUE(h.run(show_team_roster));
    EXPECT_TRUE(h.tp.printer.out.empty());
    EXPECT_EQ(h.at(2, 30, 19), "Team No. 3 : TIGERS");
}

TEST(PrintedRoster, CarriesTheSortLineAndAnEmptyTeamGetsItsHeader) {
    RosterLeague l;
    Harness& h = l.h;
    h.league.sort_status = 1;
    h.league.sort_description = "in Ascending order By Name";
    // This routine waits for no key, so it is called directly on the context instead of through a
    // run. A team without players still gets a header and a form feed.
    print_team_roster(h.ctx, 3);
    const std::string sorted = "Sorted in Ascending order By Name";
    EXPECT_EQ(h.tp.printer.out, page_head("METRO LEAGUE", "TEAM NO. 3: TIGERS 12-23-2026", sorted) + form_feed);
}

TEST(AllRosters, EveryTeamOnItsOwnSheet) {
    RosterLeague l;
    Harness& h = l.h;
    // The "y" alone must not start the printing: a further key is awaited first.
    h.keys("y");
    EXPECT_FALSE(h.run(print_all_rosters));
    EXPECT_EQ(h.at(12, 18, 43), "Prepare printer and strike any key to print");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 1);
    EXPECT_EQ(h.tp.printer.out, "");  // waiting for the key

    // The run begins again from the question: "y" agrees, the first space starts the printing and
    // the second leaves the completion message.
    h.keys("y  ");
    EXPECT_TRUE(h.run(print_all_rosters));
    // Players keep their order in the league within each team, so DAVIS follows ADAMS. NOBODY is
    // missing, and TIGERS has a sheet with only a header.
    EXPECT_EQ(h.tp.printer.out, page_head("METRO LEAGUE", "TEAM NO. 1: CUBS 12-23-2026") + printed(l.players[0]) +
                                    printed(l.players[3]) + form_feed +
                                    page_head("METRO LEAGUE", "TEAM NO. 2: REDS 12-23-2026") + printed(l.players[1]) +
                                    printed(l.players[2]) + printed(l.players[4]) + form_feed +
                                    page_head("METRO LEAGUE", "TEAM NO. 3: TIGERS 12-23-2026") + form_feed);
    // The completion signal has four tones, which sets it apart from the two-tone one of the
    // questions.
    EXPECT_EQ(h.tp.tone_count(1200, 4), 1);
    EXPECT_EQ(h.at(14, 16, 47), "Printout complete. Strike any key for Main Menu");
}

TEST(AllRosters, NoPrintsNothing) {
    RosterLeague l;
    // The x is passed over; only the n answers the question.
    l.h.keys("xn");
    EXPECT_TRUE(l.h.run(print_all_rosters));
    EXPECT_EQ(l.h.tp.printer.out, "");
}

}  // namespace
}  // namespace dugout::testing
