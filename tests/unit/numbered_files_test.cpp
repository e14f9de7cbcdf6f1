// What the three numbered files (the game log, the results, the pitching
// lines) share in their reading: line ends, the unfinished last line, the
// number and date rules, the damaged rows, and what the storage refuses
// before the first byte of an append.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "cli/league_reader.h"
#include "common/date.h"
#include "game_log_fixture.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/numbered_file.h"
#include "league/pitching_file.h"
#include "league/steps.h"
#include "pitching_fixture.h"
#include "platform/failure.h"
#include "storage/posix_files.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

// Handed as the step to the storage calls made directly in these tests. No test compares it; where
// a step is checked, it is the reader's own.
constexpr int step_no = 299;

// The text with every CR LF line end written as `end`.
std::string with_line_ends(const std::string& text, const std::string& end) {
    // Copies character by character, replacing the pairs. A CR or an LF that stands alone is
    // copied as it is, so the text given must have CR LF ends to be changed at all.
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // At the last character compare sees one character, which cannot equal the pair, so the
        // end of the text needs no check of its own.
        if (text.compare(at, 2, "\r\n") == 0) {
            out += end;
            // Passes the CR here; the loop's own step then passes the LF.
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

// Runs the attempt and hands back a copy of its Failure, or nothing when it went through. An
// exception of another type is not caught, so it fails the test instead of reading as "no
// failure".
std::optional<Failure> failure_of(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const Failure& f) {
        return f;
    }
    return std::nullopt;
}

// Rows 1 and 2 in each of the three files: {1, 2} then means that the whole text was read, and {1}
// that the last row was left out.
const std::string two_log_rows = log_header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game") +
                                 log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game");
const std::string two_results = results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n" + "2,2026-06-02,2,1,4,4,game,,,\r\n";
const std::string two_pitching_rows = pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "18,7,4,4,2,6,1", "W,1,game,") +
                                      pit_row(2, 1, "4,DAVIS,D,2", "24,9,5,3,3,8,2", "L,1,game,");

// The rows each reader finds in a text: their numbers.
std::vector<int> log_entries(const std::string& text) {
    // Gives the entry numbers in the order of the rows. Rows the parser left out are simply not in
    // the list, which is how the tests below see a damaged or unfinished line.
    std::vector<int> n;
    for (const GameLogRow& r : parse_game_log(text)) n.push_back(r.entry);
    return n;
}
std::vector<int> result_games(const std::string& text) {
    // parse_results needs a place for this second answer; the list of numbers alone is compared
    // here.
    int highest = 0;
    std::vector<int> n;
    for (const GameResult& r : parse_results(text, highest)) n.push_back(r.game);
    return n;
}
std::vector<int> pitching_entries(const std::string& text) {
    int highest = 0;
    std::vector<int> n;
    for (const PitchingRow& r : parse_pitching(text, highest)) n.push_back(r.entry);
    return n;
}

// Runs the same checks over the three files through one table: the text with each kind of line
// end, whole and cut short, and then the text with mixed ends.
TEST(NumberedFiles, ALineEndsInCrLfLfOrCrAloneInEveryFile) {
    struct Reader {
        const char* name;
        std::string text;
        std::function<std::vector<int>(const std::string&)> numbers;
    };
    const std::vector<Reader> readers = {{"log", two_log_rows, log_entries},
                                         {"results", two_results, result_games},
                                         {"pitching", two_pitching_rows, pitching_entries}};
    for (const Reader& r : readers) {
        for (const std::string end : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(std::string(r.name) + (end == "\r" ? " CR" : end == "\n" ? " LF" : " CR LF"));
            const std::string text = with_line_ends(r.text, end);
            EXPECT_EQ(r.numbers(text), (std::vector<int>{1, 2}));
            // The last line without its end is a write that never finished.
            EXPECT_EQ(r.numbers(text.substr(0, text.size() - end.size() - 1)), (std::vector<int>{1}));
        }
        // Mixed ends, as a file saved on a Mac and appended to since holds them.
        const std::string mixed = with_line_ends(r.text.substr(0, r.text.rfind("\r\n", r.text.size() - 3) + 2), "\r") +
                                  r.text.substr(r.text.rfind("\r\n", r.text.size() - 3) + 2);
        // The search back starts three characters before the end, so it passes over the final CR
        // LF and finds the one that ends row 1. Everything up to there gets CR, and the last row
        // keeps CR LF.
        EXPECT_EQ(r.numbers(mixed), (std::vector<int>{1, 2})) << r.name;
    }
}

// Row 1 opens a quote and never closes it. If the quoted field could run on past a CR, row 2 would
// be swallowed with it; {2} shows that the reading starts afresh at the next line end.
TEST(NumberedFiles, AStrayQuoteInACrOnlyFileCostsItsOneLine) {
    const std::string damaged = log_header + "1,2026-12-23,1,\"ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n" +
                                log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game");
    EXPECT_EQ(log_entries(with_line_ends(damaged, "\r")), (std::vector<int>{2}));
}

// The members are built in the order they stand, and files takes its path from tmp, so tmp must
// stay first.
struct Folder {
    TempFolder tmp;
    PosixFiles files{tmp.path()};
};

// An append goes in after the last line end, whichever kind that is, and the bytes behind that end
// are dropped as an unfinished line. In "H\ra\rb,2" the cut falls after the second CR, so "b,2"
// goes and "a" stays.
TEST(NumberedFiles, AnAppendCutsNoMoreThanOneUnfinishedLine) {
    // The files below have their header already, and no expected content gains a second one. The
    // added text keeps its CR LF ends even in a file that has used CR alone.
    const std::string head = "H\r\n", text = "c\r\nd\r\n";
    struct Case {
        const char* name;
        std::string before, after;
    };
    const std::vector<Case> cases = {
        {"lines ended by CR alone are whole", "H\ra\r", "H\ra\r" + text},
        {"a torn line after CR-only lines is cut", "H\ra\rb,2", "H\ra\r" + text},
        {"a CR LF whose LF was never written ends a whole line", "H\r\na\r", "H\r\na\r" + text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no case appends to what the one before it left.
        Folder f;
        f.tmp.write("L.gms", c.before);
        f.files.append_lines("L.gms", head, text, step_no);
        EXPECT_EQ(f.tmp.read("L.gms"), c.after);
    }
    // More after the last line end than any line Dugout writes: no write
    // that never finished, so nothing is cut, and the refusal names the file.
    Folder f;
    // One byte over the limit. The length follows the constant, while the message expected below
    // spells the limit out as 65536, so the two have to agree.
    const std::string long_tail = "H\r\n" + std::string(longest_unfinished_line + 1, 'x');
    f.tmp.write("L.res", long_tail);
    // The check and the append itself must refuse in the same words, and the file is read again
    // after each, so a refusal that came after a cut would show.
    for (const auto& attempt :
         std::vector<std::function<void()>>{[&] { f.files.check_append("L.res", step_no); },
                                            [&] { f.files.append_lines("L.res", head, text, step_no); }}) {
        const auto failure = failure_of(attempt);
        // Stops here when nothing was refused, since the next line reads the failure's detail.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->detail,
                  "Not stored: L.res ends in more than 65536 bytes without a line end, more than "
                  "one unfinished line; it is left as it is.");
        EXPECT_EQ(f.tmp.read("L.res"), long_tail);
    }
}

// The results file decides which games stand: it has a row for game 1 and none for game 2. The
// load therefore has to find the rows of game 2 in two files whose lines end in CR alone.
TEST(NumberedFiles, TheLoadCutsAChangeOffACrOnlyLogAndPitchingFileByItsLines) {
    // A box score's change of game 2 whose result row was never written: its
    // rows are cut off both files, and every line before them stays.
    Harness h;
    h.league.base_name = "EAST";
    const std::string log = log_header +
                            box_log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "1,0,0") +
                            box_log_row(2, adams_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "1,0,0");
    // The four totals are the first four figures of game 1's log row. Game 2's 4,2,0,2 is not in
    // them, so the league file agrees with the log once that row is cut.
    h.tp.folder.write("EAST.ply", player("ADAMS", "A", "01", {3, 1, 0, 1}, 1));
    h.tp.folder.write("EAST.tms", "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n");
    h.tp.folder.write("EAST.gms", with_line_ends(log, "\r"));
    h.tp.folder.write("EAST.res", with_line_ends(results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n", "\r"));
    h.tp.folder.write(
        "EAST.pit",
        with_line_ends(pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "27,7,4,4,2,6,1", "W,1,game,", "2026-06-01") +
                           pit_row(2, 2, "1,ADAMS,A,1", "27,9,5,3,3,8,2", "L,1,game,"),
                       "\r"));
    h.keys("4EAST\r");
    h.run_program();
    // The rows kept come back with CR LF ends although the file was stored with CR alone, so the
    // comparison is with the text before with_line_ends.
    EXPECT_EQ(h.tp.folder.read("EAST.gms"),
              log_header + box_log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "1,0,0"));
    EXPECT_EQ(h.tp.folder.read("EAST.pit"),
              pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "27,7,4,4,2,6,1", "W,1,game,", "2026-06-01"));
    // Nothing is cut from the results file, and it keeps its CR ends byte for byte.
    EXPECT_EQ(h.tp.folder.read("EAST.res"), with_line_ends(results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n", "\r"));
}

TEST(NumberedFiles, OneNumberRule) {
    struct Case {
        std::string text;
        NumberForm form;
        std::optional<long long> value;
    };
    // Takes a minus but no plus and no decimals: "-12" is read, "+12" and "1.5" are not.
    constexpr NumberForm count{.digits = 4, .minus = true, .least = -9999, .most = 9999};
    // With hundredths the value and both limits count hundredths, so "+1.2" is 120 and a most of
    // 999999 stands for 9999.99. The four digits are those before the point.
    constexpr NumberForm figure{
        .digits = 4, .minus = true, .plus = true, .hundredths = true, .least = -999999, .most = 999999};
    // Decimals past the second are rounded, halves away from zero: "-2.345" is 234.5 hundredths
    // and gives -235. The range is applied to the rounded value, so "9999.995" becomes 1000000 and
    // is refused. An empty field is 0 as a figure but no number under any_number.
    const std::vector<Case> cases = {
        {" 12 ", any_number, 12},
        {"0", any_number, 0},
        {"0", number_from_one, std::nullopt},
        {"", any_number, std::nullopt},
        {"+1", any_number, std::nullopt},
        {"1000000000", any_number, std::nullopt},
        {"999999999", any_number, 999999999},
        {"-12", count, -12},
        {"+12", count, std::nullopt},
        {"-", count, std::nullopt},
        {"10000", count, std::nullopt},
        {"1.5", count, std::nullopt},
        {"", figure, 0},
        {"-2.345", figure, -235},
        {"+1.2", figure, 120},
        {"9999.99", figure, 999999},
        {"9999.995", figure, std::nullopt},
        {"1.2.3", figure, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(field_number(c.text, c.form), c.value) << "\"" << c.text << "\"";
}

// The same calendar stands behind two spellings, year first in the files and month first on the
// clock. The checks take one spelling each, and the two conversions go between them.
TEST(NumberedFiles, OneDateRule) {
    EXPECT_TRUE(is_iso_date("2024-02-29"));
    EXPECT_FALSE(is_iso_date("2023-02-29"));  // no leap year
    // A century is a leap year only when 400 divides it: 1900 is none, 2000 below is one.
    EXPECT_FALSE(is_iso_date("1900-02-29"));
    EXPECT_TRUE(is_iso_date("2000-02-29"));
    EXPECT_FALSE(is_iso_date("2026-04-31"));
    EXPECT_FALSE(is_iso_date("2026-13-01"));
    EXPECT_FALSE(is_iso_date("0000-01-01"));
    EXPECT_FALSE(is_iso_date("06-14-2026"));
    EXPECT_TRUE(is_clock_date("02-29-2024"));
    EXPECT_FALSE(is_clock_date("02-30-2024"));
    EXPECT_EQ(iso_date("06-14-2026"), "2026-06-14");
    // A day that is not in the calendar converts to an empty text, so a caller can tell it from a
    // date.
    EXPECT_EQ(iso_date("06-31-2026"), "");
    EXPECT_EQ(clock_date("2026-06-14"), "06-14-2026");
    // In this direction a text that is no date comes back unchanged, not empty.
    EXPECT_EQ(clock_date("today"), "today");
    // Each file's rows take the rule: a day that is no day of the calendar
    // makes a damaged line.
    const std::string feb30 = "2026-02-30";
    EXPECT_EQ(log_entries(log_header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", feb30)),
              std::vector<int>{});
    EXPECT_EQ(result_games(results_head + "1," + feb30 + ",1,2,5,3,game,\r\n"), std::vector<int>{});
    EXPECT_EQ(pitching_entries(pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "18,7,4,4,2,6,1", "W,1,game,", feb30)),
              std::vector<int>{});
}

TEST(NumberedFiles, AGameNumberTakenTwiceInTheResultsIsADamagedLine) {
    const std::string text = results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n" + "2,2026-06-02,2,1,4,4,game,,,\r\n" +
                             "1,2026-06-03,1,2,2,6,game,,,\r\n";
    EXPECT_EQ(result_games(text), (std::vector<int>{1, 2}));
    GameResults results;
    parse_results_into(text, results);
    ASSERT_EQ(results.rows.size(), 2u);
    EXPECT_EQ(results.rows[1].game, 2);
    EXPECT_EQ(results.damaged, (std::vector<std::string>{"line 4: game 1 numbered twice"}));
    // One more than the highest number in the file, 2, and not one more than the last line's 1.
    EXPECT_EQ(results.next_game, 3);
}

// A result is checked against the log rows that carry its game number. Game 1 is played by teams 1
// and 2 and stays; game 2 is set aside with the number of its line in the file, header included.
TEST(NumberedFiles, AResultWhoseLinesAreOfAnotherTeamIsADamagedLine) {
    GameResults results;
    parse_results_into(results_head + "1,2026-06-01,1,2,5,3,game,,,\r\n" + "2,2026-06-02,2,3,4,4,game,,,\r\n", results);
    GameLog log;
    log.rows = parse_game_log(log_header +
                              box_log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "1,0,0") +
                              box_log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "1,0,0") +
                              // Game 2 is the LIONS (2) against team 3, but its line is the TIGERS'.
                              box_log_row(3, adams_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "1,0,0"));
    // Both files have to be parsed before this call, which takes the result out of rows and adds
    // its reason to damaged.
    drop_results_of_other_teams(results, log);
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].game, 1);
    EXPECT_EQ(results.damaged, (std::vector<std::string>{"line 3: game 2 has lines of another team"}));
}

// A league of one player whose results file is given by `make`.
struct EastFiles {
    Harness h;
    // make runs last, after the league and team files are written and before anything is read, so
    // it can put EAST.res there in whatever form a test needs, or leave it out.
    explicit EastFiles(const std::function<void(TempFolder&)>& make) {
        h.league.base_name = "EAST";
        h.tp.folder.write("EAST.ply", player("ADAMS", "A", "01", {}, 1));
        h.tp.folder.write("EAST.tms", "EAST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
        make(h.tp.folder);
    }
};

TEST(NumberedFiles, AResultsLinkToNoFileIsAFailureThatNamesIt) {
    // The link is there but its target is not. Opening it fails just as for a missing file, so the
    // reader has to tell the two apart: a missing results file is an empty list, a broken link a
    // failure.
    EastFiles east([](TempFolder& folder) { ASSERT_EQ(::symlink("GONE.res", folder.file("EAST.res").c_str()), 0); });
    const auto failure = failure_of([&] { read_league_results(east.h.ctx); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, code::file_not_found);
    EXPECT_EQ(failure->step, step::read_results);
    EXPECT_EQ(failure->detail, "EAST.res is a link to a file that is not there.");
    // The command-line tools refuse it by name too.
    try {
        tools_read(east.h.tp.files, "EAST");
        // Reached only when the read went through without an error.
        ADD_FAILURE() << "read";
    } catch (const ToolError& e) {
        EXPECT_EQ(std::string(e.what()), "EAST.res: File not found (EAST.res is a link to a file that is not there.)");
    }
    // No results file at all is none yet.
    EastFiles none([](TempFolder&) {});
    read_league_results(none.h.ctx);
    EXPECT_TRUE(none.h.league.results.rows.empty());
}

// As another user than the files' owner, who may read them but not write
// them: the check before an append refuses what the append could not write.
TEST(NumberedFiles, AnAppendToAFileThatCannotBeWrittenIsRefusedByTheCheck) {
    // Only root may change to another user, and root itself is not held by the permission bits, so
    // the check has to run under another number.
    if (::geteuid() != 0) GTEST_SKIP() << "needs to become another user";
    TempFolder folder;
    folder.write("EAST.res", two_results);
    // The other user must be able to enter the folder and read the file; with 0644 writing is left
    // to the owner.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.file("EAST.res").c_str(), 0644), 0);
    // The change of user cannot be taken back, so it is made in a child and the test itself goes
    // on as root.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit on these paths, which runs no destructors and no exit handlers.
    // The folder is still the parent's, and the result travels back as the exit status.
    if (child == 0) {
        // The group goes first: once the user is no longer root, the group can no longer be
        // changed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        PosixFiles files(folder.path());
        // Shows that this user can read the file, so the refusal that follows is about writing
        // alone.
        files.load_text("EAST.res", max_results_bytes, step_no);
        try {
            files.check_append("EAST.res", step_no);
        } catch (const Failure& f) {
            ::_exit(f.code == code::permission_denied ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only for a child that ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: another failure, 3: could not change user";
    EXPECT_EQ(folder.read("EAST.res"), two_results);
}

}  // namespace
}  // namespace dugout::testing
