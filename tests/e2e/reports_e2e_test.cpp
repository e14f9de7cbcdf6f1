// The reports of a league of 40 players, the one the sample generator writes:
// the player list paged on screen, and a newcomer's first look at the sample.
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e_fixture.h"
#include "tests/support/process.h"

namespace dugout::e2e {
namespace {

constexpr int sample_players = 40;
// The menu line that proves the league is loaded: 40 players and 8 teams, hence the five players a
// team counted in the roster test.
const std::string sample_menu_line = file_line("SAMPLE.ply", sample_players, 8);

// Runs the project's generator in the folder.
void write_sample(const std::string& folder) {
    // The folder and the generator are passed as $1 and $2, after "sh" as $0, so spaces in a path
    // need no quoting. A failed cd gives a nonzero status, and exec makes the generator's status
    // the shell's own.
    const Outcome made = run_program({"sh", "-c", "cd \"$1\" && exec \"$2\"", "sh", folder, SAMPLE_GENERATOR});
    if (made.status != 0) throw std::runtime_error("make_sample_league failed: " + made.err);
}

// The records of the sample, read from the file the generator wrote.
std::vector<std::string> sample_records(const std::string& folder) {
    const std::string bytes = read_file(folder + "/SAMPLE.ply");
    std::vector<std::string> records;
    // Records are 78 bytes with nothing between them, so 40 of them take 3120 bytes. A shorter
    // piece at the end is left out, which the count check in the paging test would show only as a
    // missing record.
    for (std::size_t at = 0; at + 78 <= bytes.size(); at += 78) records.push_back(bytes.substr(at, 78));
    return records;
}

std::string padded_row(std::string text) {
    // Pads or cuts to 80 bytes, which are 80 columns only while the text is ASCII.
    text.resize(80, ' ');
    return text;
}

PaneSetup sample_setup(const Variant& v) {
    PaneSetup s = setup_for(v);
    s.prepare = write_sample;
    return s;
}

// Rows 5 to 20 show records first to last (1 to 40), the rest blank.
bool shows_page(const Screen& s, const std::vector<std::string>& records, int first, int last) {
    for (int row = 5; row <= 20; ++row) {
        // Row 5 shows record first and row 20 record first + 15, a page of sixteen.
        const int i = first + row - 5;
        // On the last page, 33 to 40, row 12 holds record 40 and row 13 gives i = 41, which is
        // past last and must be blank. The records are indexed only when i is within last, so last
        // must not exceed their number.
        const std::string expected =
            i <= last ? line_of(records[static_cast<std::size_t>(i - 1)]) : std::string(77, ' ');
        // A mismatch is an answer and not a test failure, since the caller asks again until the
        // page has been painted whole.
        if (text_at(s, row, 2, 77) != expected) return false;
    }
    return true;
}

class PlayerList : public ::testing::TestWithParam<Variant> {};

TEST_P(PlayerList, PagesSixteenAtATimeWithNextPreviousAndMenu) {
    START_PANE(pane, sample_setup(GetParam()));
    const std::vector<std::string> records = sample_records(pane->folder());
    // The page checks index up to record 40 without a bounds check, so a short file has to stop
    // the test here.
    ASSERT_EQ(records.size(), static_cast<std::size_t>(sample_players));
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "SAMPLE"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("6");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    pane->keys({"Down"});  // any key but 2 to 5 is the full list
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("S");

    auto page = [&](int first, int last) {
        return pane->wait_for([&](const Screen& s) { return shows_page(s, records, first, last); });
    };
    ASSERT_SCREEN(page(1, 16));
    EXPECT_EQ(text_at(pane->screen(), 23, 2, 77), centred("(N)ext page   (P)revious page   (M)enu"));
    pane->type("n");
    ASSERT_SCREEN(page(17, 32));
    pane->type("N");
    ASSERT_SCREEN(page(33, 40));
    pane->keys({"Down", "Escape"});  // not page keys: ignored
    pane->type("n");                 // no page after the last: it stays
    // Shows that the n before it stayed on 33 to 40: one page back from there is 17 to 32. Had the
    // n wrapped round to the first page, this p would have left the screen at 1 to 16.
    pane->type("p");
    ASSERT_SCREEN(page(17, 32));
    pane->type("P");
    ASSERT_SCREEN(page(1, 16));
    pane->type("p");  // before the first: the first again
    // The p before it changes nothing that could be waited for, so this n makes its effect
    // visible: from the first page it must reach 17 to 32.
    pane->type("n");
    ASSERT_SCREEN(page(17, 32));
    pane->type("m");
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
}

INSTANTIATE_TEST_SUITE_P(Terminals, PlayerList, ::testing::ValuesIn(variants), variant_name);

// What a newcomer does first: choose 4, type SAMPLE, look at a team.
TEST(Newcomer, OpensTheSampleLeagueAndSeesItsTeamsAndPlayers) {
    START_PANE(pane, sample_setup(variants[0]));
    const std::vector<std::string> records = sample_records(pane->folder());
    ASSERT_SCREEN(wait_for_menu(*pane));
    pane->type("4");
    ASSERT_SCREEN(pane->wait_for_text(file_prompt_row, 5, file_prompt));
    const Screen files = pane->screen();
    EXPECT_EQ(text_at(files, 1, 1, 80), padded_row("These are your league files:"));
    EXPECT_EQ(text_at(files, 3, 1, 80), padded_row("SAMPLE.ply"));
    // The blank row after SAMPLE.ply shows that the list ends there.
    EXPECT_EQ(text_at(files, 4, 1, 80), padded_row(""));
    pane->type("SAMPLE");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    EXPECT_EQ(text_at(pane->screen(), 5, 2, 77), centred("SAMPLE LEAGUE"));

    // Players by team: the eight teams, then team 1's players.
    pane->type("6");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    pane->type("2");
    ASSERT_SCREEN(pane->wait_for_text(7, 40, "Show Team Number: "));
    const char* teams[] = {"RIVERSIDE RAMS",  "NORTH END OWLS",  "HARBOR HAWKS",  "MILL CREEK MULES",
                           "OAK PARK ACORNS", "EASTSIDE EAGLES", "VALLEY VIPERS", "LAKESHORE LOONS"};
    const Screen list = pane->screen();
    EXPECT_EQ(text_at(list, 2, 2, 77), centred("Show Players by Team"));
    // Team t stands on row 4 + t, so team 1 is on row 5. Two blanks, one digit, a blank and a name
    // of 21 make the 25 columns compared, which holds only for team numbers below 10.
    for (int t = 1; t <= 8; ++t) {
        std::string name = teams[t - 1];
        name.resize(21, ' ');
        EXPECT_EQ(text_at(list, 4 + t, 1, 25), "  " + std::to_string(t) + " " + name) << "team " << t;
    }
    pane->type("1");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_message(*pane, 2, "Team No. 1 : RIVERSIDE RAMS"));
    ASSERT_SCREEN(wait_for_message(*pane, 23, "Do you want to print this report? (Y/N)"));
    const Screen roster = pane->screen();
    int row = 5;
    for (const std::string& r : records) {
        // The team number is two digits at offset 17 of the record. Matching records are expected
        // on the screen in file order, without gaps.
        if (r.substr(17, 2) != "01") continue;
        EXPECT_EQ(text_at(roster, row, 2, 77), line_of(r)) << "row " << row;
        ++row;
    }
    // Five matches move row from 5 to 10, as 40 players over 8 teams gives five each. The blank
    // row checked next rules out a sixth.
    EXPECT_EQ(row, 10) << "team 1 has every eighth player";
    EXPECT_EQ(text_at(roster, row, 2, 77), std::string(77, ' '));
    pane->type("n");
    ASSERT_SCREEN(wait_for_message(*pane, 23, "Do you want to look at another team? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
}

// The full list printed from the real program to the destination the option
// or the environment names.
struct Destination {
    // Used as the suffix of the test's name and also to choose the checks: "PdfFolder" looks for a
    // PDF, every other name for other.txt.
    const char* name;
    std::vector<std::string> args;
    // Placed in front of the program's command in the shell, so it needs its own closing
    // semicolon.
    std::string before;  // shell commands before dugout starts
};

class PrinterDestination : public ::testing::TestWithParam<Destination> {};

// A fatal assertion in here leaves only this function, so the caller must look at HasFatalFailure
// before it goes on.
void print_full_list(TmuxPane* pane) {
    pane->type("4");
    ASSERT_SCREEN(pane->wait_for_text(file_prompt_row, 5, file_prompt));
    pane->type("SAMPLE");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    // Both keys are sent at once: 6 opens the report menu and 1, not being one of 2 to 5, picks
    // the full list.
    pane->type("61");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("p");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Strike \"P\"to Print or \"M\" for Menu"));
    pane->type("p");
    // Waiting for this message keeps the caller from looking at the output files before the
    // program reports the job done.
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Printout Complete. Hit any key for Menu."));
}

TEST_P(PrinterDestination, ThePrintoutGoesWhereItIsSent) {
    const Destination& d = GetParam();
    PaneSetup setup = sample_setup(variants[0]);
    setup.args = d.args;
    setup.before = d.before;
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    print_full_list(pane.get());
    if (HasFatalFailure()) return;
    const std::string folder = pane->folder();
    EXPECT_FALSE(std::filesystem::exists(folder + "/printout.txt")) << "nothing went to the default file";
    if (std::string(d.name) == "PdfFolder") {
        std::vector<std::filesystem::path> pdfs;
        for (const auto& e : std::filesystem::directory_iterator(folder + "/sheets")) pdfs.push_back(e.path());
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_TRUE(pdfs[0].filename().string().starts_with("player-list-")) << pdfs[0];
        EXPECT_EQ(pdfs[0].extension(), ".pdf");
        std::ifstream in(pdfs[0], std::ios::binary);
        // Starts as five zero bytes, so a file that is short or cannot be opened fails the
        // comparison.
        std::string head(5, '\0');
        in.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-");
    } else {
        std::ifstream in(folder + "/other.txt", std::ios::binary);
        const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(printed.find("Full Player List: SAMPLE LEAGUE\r\n"), std::string::npos);
        EXPECT_EQ(printed.back(), '\n');
    }
}

// An lp that takes the job, closes its output and hangs: SIGTERM ends Dugout
// while it waits, the terminal restored, the stand-in killed with it.
TEST(HangingLp, AnEndingSignalWhileItHangsEndsDugoutAtOnce) {
    PaneSetup setup = sample_setup(variants[0]);
    setup.prepare = [](const std::string& folder) {
        write_sample(folder);
        std::filesystem::create_directory(folder + "/bin");
        // The pid is written before the outputs are closed, and exec keeps the same pid for sleep,
        // so lp.pid names the process that hangs. Closed outputs mean that end of output alone
        // does not tell the program the job is over.
        std::ofstream(folder + "/bin/lp") << "#!/bin/sh\necho $$ >lp.pid\nexec >&- 2>&-\nexec sleep 600\n";
        std::filesystem::permissions(folder + "/bin/lp", std::filesystem::perms::owner_all);
    };
    setup.before = "PATH=\"$PWD/bin:$PATH\";";
    setup.args = {"--printer=lp:DUGOUT"};
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "SAMPLE"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("61");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("p");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Strike \"P\"to Print or \"M\" for Menu"));
    pane->type("p");
    const std::string pid_file = pane->folder() + "/lp.pid";
    pid_t lp = 0;
    // The file can exist before the pid is in it. The read then fails and the wait goes on, and
    // only a positive number ends it.
    ASSERT_TRUE(pane->wait_for([&](const Screen&) {
        std::ifstream in(pid_file);
        return static_cast<bool>(in >> lp) && lp > 0;
    })) << "the stand-in lp never ran";
    const pid_t pid = pane->program_pid();
    // A pid of 0 would make kill signal the test's own process group.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // 143 is 128 + 15, the shell's status for a program ended by SIGTERM.
    ASSERT_TRUE(pane->wait_for_anywhere("dugout exit status 143")) << pane->all_text();
    EXPECT_NE(pane->all_text().find("Dugout ended by signal 15"), std::string::npos) << pane->all_text();
    expect_terminal_restored(*pane);
    // Signal 0 delivers nothing and only asks whether the process exists. ESRCH is the one answer
    // accepted, as another error would not prove it gone.
    EXPECT_TRUE(::kill(lp, 0) != 0 && errno == ESRCH) << "the stand-in lp still runs";
}

// A print queue that refuses the job, a PDF folder that is not there: the
// reason on the bottom row, a key, the report menu again, and the program
// goes on.
struct Refusal {
    const char* name;
    std::string printer;
    // Looked for as a part of row 25, so it may stop in the middle of a file name, as
    // "missing/player-list-" does.
    std::string reason;
};

class RefusedPrintout : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedPrintout, IsShownAndTheProgramGoesOn) {
    const Refusal& r = GetParam();
    PaneSetup setup = sample_setup(variants[0]);
    setup.prepare = [](const std::string& folder) {
        write_sample(folder);
        std::filesystem::create_directory(folder + "/bin");
        // The message goes to stderr and the status is 1. The PrintQueue case expects that text on
        // the screen after "Device unavailable: ".
        std::ofstream(folder + "/bin/lp") << "#!/bin/sh\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n";
        std::filesystem::permissions(folder + "/bin/lp", std::filesystem::perms::owner_all);
    };
    setup.before = "PATH=\"$PWD/bin:$PATH\";";
    setup.args = {"--printer=" + r.printer};
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "SAMPLE"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("61");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("p");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Strike \"P\"to Print or \"M\" for Menu"));
    pane->type("p");
    ASSERT_SCREEN(
        pane->wait_for([&](const Screen& s) { return text_at(s, 25, 2, 77).find(r.reason) != std::string::npos; }));
    pane->type(" ");
    ASSERT_SCREEN(wait_for_message(*pane, 6, "REPORT MENU"));
    // From the report menu 5 leads back to the main menu, and quitting there with status 0 shows
    // that the refusal did no lasting harm.
    pane->type("5");
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("8");
    ASSERT_SCREEN(pane->wait_for_text(10, 27, "Do you want to quit? (Y/N)"));
    pane->type("y");
    ASSERT_TRUE(pane->wait_for_anywhere("dugout exit status 0")) << pane->all_text();
}

INSTANTIATE_TEST_SUITE_P(Printing, RefusedPrintout,
                         ::testing::Values(Refusal{"PrintQueue", "lp:NOSUCH",
                                                   "Device unavailable: lp: The printer or class does not exist."},
                                           Refusal{"PdfFolder", "pdf:missing", "Path not found: missing/player-list-"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The PDF folder is made beforehand, as a missing one is refused. EnvironmentFile passes no
// option, so the variable decides. OptionWins sets both to different places, and finding the text
// in other.txt proves which one counted.
INSTANTIATE_TEST_SUITE_P(
    Printing, PrinterDestination,
    ::testing::Values(Destination{"PdfFolder", {"--printer=pdf:sheets"}, "mkdir sheets;"},
                      Destination{"EnvironmentFile", {}, "export DUGOUT_PRINTER=file:other.txt;"},
                      Destination{"OptionWins", {"--printer=file:other.txt"}, "export DUGOUT_PRINTER=pdf;"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dugout::e2e

namespace dugout::e2e {
namespace {

// The season tables of the sample on the real terminal, and the settings
// written by the real program beside the league.
TEST(SeasonKeys, TheSamplesBattingAndPitchingAndItsSettings) {
    START_PANE(pane, sample_setup(variants[0]));
    ASSERT_SCREEN(wait_for_menu(*pane));
    pane->type("4");
    ASSERT_SCREEN(pane->wait_for_text(file_prompt_row, 5, file_prompt));
    pane->type("SAMPLE");
    pane->keys({"Enter"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("s");
    ASSERT_SCREEN(pane->wait_for_text(2, 2, " BATTING   All teams   by AVG, highest first"));
    EXPECT_EQ(text_at(pane->screen(), 4, 2, 33), "LAST NAME    FI TM    G   PA   AB");
    pane->keys({"Tab"});
    ASSERT_SCREEN(pane->wait_for_text(2, 2, " PITCHING   All teams   by ERA, lowest first"));
    pane->keys({"Escape"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    pane->type("o");
    ASSERT_SCREEN(pane->wait_for_text(2, 19, "The league's own rules, kept in SAMPLE.set"));
    // No key moves to another setting first, so both Lefts act on the one selected when the screen
    // opens, and Enter keeps the result.
    pane->keys({"Left", "Left", "Enter"});
    ASSERT_SCREEN(wait_for_menu_with(*pane, sample_menu_line));
    // Read only after the menu is back, when the settings screen has been left. The value must end
    // in CR LF, so 7 cannot match the start of a longer number.
    const std::string set = read_file(pane->folder() + "/SAMPLE.set");
    EXPECT_NE(set.find("innings_per_game = 7\r\n"), std::string::npos) << set;
}

}  // namespace
}  // namespace dugout::e2e
