// Team totals, the number masks, the batting and fielding summaries, and the
// way a printer failure ends the program before and after a fielding summary.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "league/team_totals.h"
#include "reports/number_mask.h"
#include "reports/team_summaries.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// Values marked f are rounded to float before they widen to double, so a case can sit a hair off
// its decimal. That is the kind of value the totals give, since their averages are floats.
struct MaskCase {
    double value;
    const char* mask;
    const char* text;
};

// Halves go away from even: 2.5 gives 3 and 0.5 gives 1, where rounding to even would give 2 and
// 0. Overflow is judged after rounding, so 999.5 under three places becomes 1000 and prints as
// %1000. An overflowing figure keeps all its digits behind the percent sign, which makes the text
// longer than its mask. A minus sign takes the place before the point, as in -.500.
TEST(NumberMask, RoundsHalfUpAndOverflowsWithAPercentSign) {
    const MaskCase cases[] = {
        {0.0625, " .###", " .063"},
        {0.3667, " .###", " .367"},
        {0, " .###", " .000"},
        {1, " .###", " %1.000"},
        {0.9996f, ".###", "%1.000"},
        {0.9994f, ".###", ".999"},
        {0.3665f, ".###", ".367"},  // the float just below .3665 reads .3665000 to seven digits
        {0.0005f, ".###", ".001"},
        {0.00049f, ".###", ".000"},
        {0, "#.###", "0.000"},
        {0.9, "#.###", "0.900"},
        {1, "#.###", "1.000"},
        {14.0f / 15.0f, "#.###", "0.933"},
        {2.0f / 3.0f, "#.###", "0.667"},
        {-0.5, "#.###", "-.500"},
        {12.5, "#.###", "%12.500"},
        {5, " ## ", "  5 "},
        {12, "## ", "12 "},
        {123, "## ", "%123 "},
        {9999, "#### ", "9999 "},
        {12345, "#### ", "%12345 "},
        {0, "####", "   0"},
        {39960, "####", "%39960"},
        {7, " ### ", "   7 "},
        {1000, " ###", " %1000"},
        {2.5, "###", "  3"},
        {0.5, "###", "  1"},
        {999.5, "###", "%1000"},
    };
    for (const MaskCase& c : cases) EXPECT_EQ(mask_text(c.value, c.mask), c.text) << c.value << " under " << c.mask;
}

// Slot 0 counts as a slot, though no team is numbered 0. Fractions are refused rather than
// rounded, so 2.5 lands in neither team 2 nor team 3.
TEST(TeamTotals, OnlyWholeTeamNumbersUpToTwelveHaveASlot) {
    for (float team : {0.0f, 1.0f, 12.0f}) EXPECT_EQ(team_slot(team), static_cast<int>(team));
    for (float team : {13.0f, 99.0f, -1.0f, 2.5f, 0.5f}) EXPECT_FALSE(team_slot(team).has_value()) << team;
}

// Forty records of 999 chances add up to 39960, past the 32767 of a signed 16-bit integer. The
// eleven figures of a player are, in order, at-bats, hits, home runs, singles, doubles, triples,
// walks, strikeouts, chances, putouts and errors.
TEST(TeamTotals, SumsAboveSixteenBitsAndLeavesOutRecordsWithoutASlot) {
    TeamTotalsTable totals{};
    for (int i = 0; i < 40; ++i)
        add_to_team_totals(totals, player("IRON", "M", " 1", {0, 0, 0, 0, 0, 0, 0, 0, 999, 999, 0}));
    add_to_team_totals(totals, player("STRAY", "S", "13", {5, 5, 0, 5, 0, 0, 0, 0, 9, 9, 9}));
    // A blank team number reads as 0, so this record goes to slot 0, while team 13 above has no
    // slot at all.
    add_to_team_totals(totals, player("NONE", "N", "  ", {7, 1, 0, 1, 0, 0, 0, 0, 2, 2, 1}));
    // The averages come from the finished sums, so this has to follow the last record added.
    work_out_team_figures(totals);
    EXPECT_EQ(totals[1].chances, 39960);
    EXPECT_EQ(totals[1].putouts, 39960);
    EXPECT_EQ(totals[1].fielding, 1.0f);
    EXPECT_EQ(totals[0].at_bats, 7);  // gathered, shown nowhere
    // STRAY's 5 at-bats would turn up here if a number out of range were forced into the last
    // slot.
    for (int t = 2; t <= max_teams; ++t) EXPECT_EQ(totals[t].at_bats, 0) << t;
}

// Three teams: CUBS with ordinary figures, REDS with a hit in every at-bat
// (both averages overflow), TIGERS with walks but no at-bats; one player
// without a team and one of team 13 count for nobody.
struct SummaryLeague {
    Harness h;
    // The team numbers are written with a leading blank, a leading zero and a trailing blank, and
    // all three forms must find their team. ELLIS and FROST carry large figures so that counting
    // either of them by mistake would change a line visibly.
    SummaryLeague() {
        load_league(h.league, "METRO LEAGUE  ", {"CUBS", "REDS", "TIGERS"},
                    {player("ABLE", "A", " 1", {10, 4, 1, 2, 1, 0, 2, 3, 5, 4, 1}, 1),
                     player("BOND", "B", "03", {0, 0, 0, 0, 0, 0, 3, 0, 3, 2, 1}, 2),
                     player("CROW", "C", "2 ", {4, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0}, 3),
                     player("DUNN", "D", " 1", {6, 2, 0, 2, 0, 0, 1, 1, 10, 8, 0}, 4),
                     player("ELLIS", "E", "  ", {50, 50, 9, 41, 0, 0, 9, 9, 99, 99, 0}, 5),
                     player("FROST", "F", "13", {50, 50, 9, 41, 0, 0, 9, 9, 99, 99, 0}, 6)});
    }
};

// CUBS add up ABLE and DUNN: 6 hits in 16 at-bats give .375, and (6 + 3 walks) / (16 + 3) gives
// .474. TIGERS have 3 walks, yet their on-base average is .000, because without at-bats both
// averages stay zero. Each %1.000 is two characters longer than .000, so the REDS line is four
// longer than the others. The screen and the printout share these texts.
const std::string batting_lines[] = {
    " 1 CUBS                   16    6  .375   1   4   1  0   3 .474   4",
    " 2 REDS                    4    4  %1.000   0   4   0  0   0 %1.000   0",
    " 3 TIGERS                  0    0  .000   0   0   0  0   3 .000   0",
};

TEST(TeamSummaries, BattingScreen) {
    // No key is typed, so the run stops at the first question and gives false; true would mean
    // that the summaries had returned to their caller.
    SummaryLeague l;
    Harness& h = l.h;
    EXPECT_FALSE(h.run(run_team_summaries));
    // REDS: both averages overflow and push the line right.
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "batting_summary"));
    // The batting summary leaves the failure handling alone; it is the fielding summary that
    // switches it to general. The printer failure cases below depend on this difference.
    EXPECT_EQ(h.ctx.handling, Handling::none);
}

const std::string rule75 = "    " + std::string(75, '=');

// The title keeps the two blanks that end the league's name, as they count when it is centred. An
// empty line of the printout is a single blank before its line end.
std::string summary_head(const std::string& title, const std::string& captions) {
    return crlf(" ") + crlf(" ") + crlf(" ") + crlf(centred(title)) + crlf(std::string(34, ' ') + "12-23-2026") +
           crlf(" ") + crlf(rule75) + crlf("    " + captions) + crlf(rule75) + crlf(" ");
}

TEST(TeamSummaries, BattingPrintout) {
    SummaryLeague l;
    Harness& h = l.h;
    h.keys("Y");
    EXPECT_FALSE(h.run(run_team_summaries));
    EXPECT_EQ(h.at(23, 18, 44), "Prepare printer and strike any key to print.");
    // Answering Y sends nothing yet; the first line goes out only after the key that confirms the
    // printer is ready.
    EXPECT_EQ(h.tp.printer.out, "");

    // This run starts again from the batting screen, so the Y is typed once more, followed by the
    // key that starts the printing.
    h.keys("Y ");
    EXPECT_FALSE(h.run(run_team_summaries));  // on to the fielding screen
    std::string expected = summary_head("TEAM BATTING SUMMARY: METRO LEAGUE  ",
                                        "  TEAM                    AB HITS   AVG  HR  1B  2B 3B  BB  OBP  SO");
    for (const std::string& line : batting_lines) expected += crlf("    " + line) + crlf(" ");
    EXPECT_EQ(h.tp.printer.out, expected + form_feed);
    EXPECT_EQ(h.at(2, 24, 32), " FIELDING SUMMARY: METRO LEAGUE ");
}

// Fielding is (chances - errors) / chances: 14 of 15 gives CUBS 0.933 and 2 of 3 gives TIGERS
// 0.667. REDS have no chances and show 0.000 instead of dividing by zero.
TEST(TeamSummaries, FieldingScreenAndPrintout) {
    SummaryLeague l;
    Harness& h = l.h;
    h.keys("N");
    EXPECT_FALSE(h.run(run_team_summaries));
    EXPECT_EQ(h.ctx.handling, Handling::general);
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "fielding_summary"));

    // N passes over the batting printout, Y asks for the fielding one and the blank starts it, so
    // the printer must hold the fielding report alone.
    h.keys("NY ");
    EXPECT_FALSE(h.run(run_team_summaries));
    EXPECT_EQ(h.tp.printer.out,
              summary_head("TEAM FIELDING SUMMARY: METRO LEAGUE  ",
                           "  TEAM                       CHANCES   PUTOUTS  ERRORS    FPCT.") +
                  crlf("     1 CUBS                           15        12       1    0.933") + crlf(" ") +
                  crlf("     2 REDS                            0         0       0    0.000") + crlf(" ") +
                  crlf("     3 TIGERS                          3         2       1    0.667") + crlf(" ") + form_feed);
    EXPECT_EQ(h.at(23, 21, 37), "Strike any key to return to Main Menu");
}

TEST(TeamSummaries, OverflowingTotalsPushTheirLinesRight) {
    Harness h;
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= 40; ++i)
        players.push_back(player("IRON", "M", " 1", {0, 0, 0, 0, 0, 0, 0, 0, 999, 999, 0}, i));
    load_league(h.league, "BIG", {"GIANTS"}, players);
    h.keys("NY ");
    EXPECT_FALSE(h.run(run_team_summaries));
    // %39960 takes six columns where the mask has four. The putouts still begin at column 42, the
    // same column as for a league of zeros.
    EXPECT_EQ(h.at(6, 32, 6), "%39960");
    EXPECT_EQ(h.at(6, 42, 6), "%39960");
    EXPECT_NE(h.tp.printer.out.find(crlf("     1 GIANTS                       %39960    %39960     0    1.000")),
              std::string::npos);
}

TEST(TeamSummaries, NoToBothReturnsStraightAfterTheFieldingScreen) {
    SummaryLeague l;
    Harness& h = l.h;
    h.keys("NN");
    // Both questions are answered, so this run returns, and the last screen is left standing with
    // its question.
    EXPECT_TRUE(h.run(run_team_summaries));
    EXPECT_EQ(h.tp.printer.out, "");
    EXPECT_EQ(h.at(23, 28, 24), "Print this report? (Y/N)");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 2);
    EXPECT_EQ(h.at(6, 58, 5), "0.933");

    // Run again: the totals start from zero, the figures are the same.
    EXPECT_FALSE(h.run(run_team_summaries));
    // Team t stands on row t + 5. Totals kept from the first run would double the counts, CUBS
    // showing 32 at-bats instead of 16.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(h.at(t + 5, 3, batting_lines[t - 1].size()), batting_lines[t - 1]) << t;
}

TEST(TeamSummaries, AnEmptyLeagueShowsZeros) {
    Harness h;
    load_league(h.league, "EMPTY", {"CUBS"}, {});
    EXPECT_FALSE(h.run(run_team_summaries));
    EXPECT_EQ(h.at(6, 3, 67), " 1 CUBS                    0    0  .000   0   0   0  0   0 .000   0");
    h.keys("N");
    EXPECT_FALSE(h.run(run_team_summaries));
    EXPECT_EQ(h.at(6, 3, 24), " 1 CUBS                 ");
    EXPECT_EQ(h.at(6, 32, 31), "   0         0       0    0.000");
}

// A printer failure runs into the handling in force; the main loop takes it up.

struct FailureCase {
    const char* name;
    std::string keys;  // from the main menu on
    std::vector<std::string> notice;
    // The handling expected when the program has ended. It also decides the form of the notice:
    // one line for none, two lines for general.
    Handling handling;
};

class PrinterFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PrinterFailure, EndsTheProgramAsTheHandlingInForceSays) {
    const FailureCase& c = GetParam();
    SummaryLeague l;
    Harness& h = l.h;
    // The printer refuses what is sent to it, so the step in the notice is that of the report's
    // first send.
    h.tp.printer.fail(code::device_fault);
    h.keys(c.keys);
    EXPECT_FALSE(h.run_main_loop());
    ASSERT_TRUE(h.ended.has_value());
    EXPECT_EQ(h.ended->notice, c.notice);
    EXPECT_EQ(h.ctx.handling, c.handling);
    if (c.handling == Handling::general) {
        // Under the general handling the cursor stays on the second line of the notice, so the
        // first is found one row above it.
        const int row = h.tp.console.cursor_row();
        EXPECT_EQ(h.at(row - 1, 1, c.notice[0].size()), c.notice[0]);
        EXPECT_EQ(h.at(row, 1, c.notice[1].size()), c.notice[1]);
    } else {
        EXPECT_NE(h.tp.screen().find("Device fault"), std::string::npos);
    }
}

// The cases with 64NN first go through both summaries and back to the main menu. The general
// handling set there stays in force, so the same player list fails with a different notice than
// before any summary.
INSTANTIATE_TEST_SUITE_P(
    Reports, PrinterFailure,
    ::testing::Values(
        FailureCase{"PlayerListBeforeAnySummary",
                    "61PP",
                    {"Dugout has stopped: Device fault (Failure 25 at step 602)"},
                    Handling::none},
        FailureCase{"BattingPrintoutOfTheFirstRun",
                    "64Y ",
                    {"Dugout has stopped: Device fault (Failure 25 at step 630)"},
                    Handling::none},
        FailureCase{"FieldingPrintout", "64NY ", {"ERROR NUMBER  25", "In Line  640"}, Handling::general},
        FailureCase{"PlayerListAfterASummary", "64NN61PP", {"ERROR NUMBER  25", "In Line  602"}, Handling::general},
        FailureCase{"RosterAfterASummary",
                    "64NN62"
                    "1\rY ",
                    {"ERROR NUMBER  25", "In Line  602"},
                    Handling::general}),
    [](const auto& p) { return p.param.name; });

// A print queue or PDF files that fail: the reason on the bottom row with the
// low tone, a key, and the menu the report was chosen from again; the
// program goes on, whatever the failure handling in force.
struct GoingOnCase {
    const char* name;
    std::string keys;  // from the main menu to the failed printout's message
    // The step given when the printout is ended, which is where this kind of failure appears, not
    // at a send.
    int end_step;
    Handling handling;
    bool back_to_report_menu;  // else the main menu
};

void PrintTo(const GoingOnCase& c, std::ostream* os) { *os << c.name; }

class PrintoutFailure : public ::testing::TestWithParam<GoingOnCase> {};

const std::string refusal = "lp: The printer or class does not exist.";

TEST_P(PrintoutFailure, IsShownAndTheProgramGoesOn) {
    const GoingOnCase& c = GetParam();
    SummaryLeague l;
    Harness& h = l.h;
    h.tp.printer.fail_printouts(code::device_unavailable, refusal);
    h.keys(c.keys);
    EXPECT_FALSE(h.run_main_loop());
    EXPECT_FALSE(h.ended.has_value()) << h.ended->notice[0];
    // One entry alone: the printout is ended once and not tried again after the refusal.
    EXPECT_EQ(h.tp.printer.end_steps, std::vector<int>{c.end_step});
    EXPECT_EQ(h.tp.row_trimmed(25), centred("Device unavailable: " + refusal));
    ASSERT_FALSE(h.tp.speaker.sounds.empty());
    EXPECT_EQ(h.tp.speaker.sounds.back(), (Sound{500, 1, false}));
    EXPECT_EQ(h.tp.screen().find("Printout Complete"), std::string::npos);
    // Even under the general handling, which ends the program when a send fails, this failure
    // leaves the program running and the handling as it was.
    EXPECT_EQ(h.ctx.handling, c.handling);

    // A key, and the menu again.
    SummaryLeague again;
    // A fresh league and harness repeat the whole path with one key more, the one that dismisses
    // the message.
    again.h.tp.printer.fail_printouts(code::device_unavailable, refusal);
    again.h.keys(c.keys + " ");
    EXPECT_FALSE(again.h.run_main_loop());
    EXPECT_FALSE(again.h.ended.has_value());
    if (c.back_to_report_menu) {
        EXPECT_EQ(again.h.tp.row_trimmed(6), centred("REPORT MENU"));
        EXPECT_EQ(again.h.tp.row_trimmed(15), centred("Your choice (Type 1-5)"));
    } else {
        // All 6 players are counted here, including the two whom the team totals leave out.
        EXPECT_EQ(again.h.tp.row_trimmed(17), centred("File: TEST.ply Players: 6 Teams: 3"));
    }
}

TEST(PrintoutFailure, AReasonLongerThanTheRowShowsWhatFits) {
    SummaryLeague l;
    const std::string folder(60, 'F');
    l.h.tp.printer.fail_printouts(code::path_not_found, folder + "/player-list.pdf: Not a directory");
    l.h.keys("61PP");
    EXPECT_FALSE(l.h.run_main_loop());
    // The words before the folder take 16 characters and the folder 60, so the cut at 76 falls
    // just before the slash and the file name is lost. One blank before and three after fill the
    // row of 80.
    const std::string shown = ("Path not found: " + folder + "/player-list.pdf").substr(0, 76);
    EXPECT_EQ(l.h.tp.row(25), " " + shown + "   ");
}

// The last case prints from a player's games, reached from the main menu by G, so its key leads
// back there and not to the report menu.
INSTANTIATE_TEST_SUITE_P(
    Reports, PrintoutFailure,
    ::testing::Values(GoingOnCase{"PlayerList", "61PP", 613, Handling::none, true},
                      GoingOnCase{"TeamRoster", "621\rY ", 622, Handling::none, true},
                      GoingOnCase{"AllRosters", "63Y ", 623, Handling::none, true},
                      GoingOnCase{"BattingSummary", "64Y ", 639, Handling::none, true},
                      GoingOnCase{"FieldingSummaryUnderTheGeneralHandling", "64NY ", 649, Handling::general, true},
                      GoingOnCase{"PlayerListAfterASummary", "64NN61PP", 613, Handling::general, true},
                      GoingOnCase{"PlayersGames", "GABLE\rA\x1bYP", 661, Handling::none, false}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dugout::testing
