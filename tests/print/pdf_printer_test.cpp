// PDF files of the printouts, read back with poppler's pdftotext.
#include "printing/pdf_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "cli/pdf_file.h"
#include "common/date.h"
#include "common/text.h"
#include "exports/pdf_export.h"
#include "games/box_score_printout.h"
#include "league/game_results.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "printed_reports.h"
#include "printing/pdf_helper.h"
#include "printing/printout_pages.h"
#include "reports/player_list.h"
#include "season/season_leaders.h"
#include "season/season_screen.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/process.h"

namespace dugout::testing {
namespace {

// The width of a column: DejaVu Sans Mono advances 1233/2048 of the type size.
const std::string pitch = std::to_string(1233.0 / 2048.0 * pdf_page::font_size);
// Given to the printer as its clock, so that file names can be foretold: in UTC they contain
// 20261224-101502.
constexpr std::time_t christmas_eve = 1798107302;  // 12-24-2026 10:15:02 UTC

// Sorted, because a directory is listed in no particular order and the tests compare whole lists
// or take the first name.
std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// Gives one piece more than there are separators, empty ones included: "A\fB\f" split at the form
// feed is "A", "B" and "". Callers allow for that last empty piece.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out{""};
    for (char c : text) {
        if (c == at)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Lines without their trailing blanks, the blank lines before the first and
// after the last line of text dropped (pdftotext cannot see those).
std::vector<std::string> trimmed(std::vector<std::string> lines) {
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // is erased.
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Blank lines between lines of text stay, so vertical gaps inside a page are still compared. A
    // page with no text becomes an empty list.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    lines.erase(lines.begin(), first);
    return lines;
}

// Each page of a PDF as pdftotext lays it out at the pitch of the type, the
// left margin taken off, so that columns can be compared one for one.
std::vector<std::vector<std::string>> pdf_pages(const std::string& path) {
    const e2e::Outcome text = e2e::run_program({"pdftotext", "-layout", "-fixed", pitch, path, "-"});
    // EXPECT rather than ASSERT, as a function that returns a value cannot use ASSERT. When
    // pdftotext prints nothing, the single empty piece is popped below and no pages are returned.
    EXPECT_EQ(text.status, 0) << "pdftotext: " << text.err;
    std::vector<std::string> pages = split(text.out, '\f');
    pages.pop_back();  // after the form feed that ends the last page
    std::vector<std::vector<std::string>> out;
    // Only a full margin is removed. A line without it, such as an empty one, is left as it is, so
    // text that begins too far left shows up as a difference.
    const std::string margin(pdf_page::left_columns, ' ');
    for (const std::string& page : pages) {
        std::vector<std::string> lines = split(page, '\n');
        for (std::string& line : lines)
            if (line.starts_with(margin)) line.erase(0, margin.size());
        out.push_back(trimmed(lines));
    }
    return out;
}

// The printed pages of a stream as the text a reader sees.
std::vector<std::vector<std::string>> printed_pages(const std::string& stream) {
    std::vector<std::vector<std::string>> out;
    // Cut at the sheet length of the PDF page, then converted to UTF-8 and trimmed like the text
    // from pdf_pages, so both sides can be compared with ==.
    for (const PrintedPage& page : printout_pages(stream, pdf_page::lines)) {
        std::vector<std::string> lines;
        for (const std::string& line : page) lines.push_back(cp437_to_utf8(line));
        out.push_back(trimmed(lines));
    }
    return out;
}

class PdfOfReport : public ::testing::TestWithParam<PrintedReport> {};

// The report is printed once into a PDF while print_report also hands back the stream it sent.
// That stream gives the expected pages, and the file read back through pdftotext gives the actual
// ones.
TEST_P(PdfOfReport, IsOneFileWhosePagesReadAsThePrintedPages) {
    const PrintedReport& report = GetParam();
    TempFolder folder;
    PdfPrinter pdf(folder.path(), test_pdf_helper);
    const ReportPrint run = print_report(report, pdf);
    ASSERT_EQ(run.titles, std::vector<std::string>{report.title});
    EXPECT_EQ(run.end_steps, std::vector<int>{report.end_step});
    const std::vector<std::string> files = files_in(folder.path());
    // ASSERT, because files[0] is used from here on.
    ASSERT_EQ(files.size(), 1u);
    // The middle of the name is the time of printing, as this printer has no fixed clock, so only
    // the start and the end are checked.
    EXPECT_TRUE(files[0].starts_with(std::string(report.title) + "-") && files[0].ends_with(".pdf")) << files[0];

    const auto expected = printed_pages(run.stream);
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(report.pages));
    EXPECT_EQ(pdf_pages(folder.file(files[0])), expected);

    const e2e::Outcome fonts = e2e::run_program({"pdffonts", folder.file(files[0])});
    const std::vector<std::string> rows = split(fonts.out, '\n');
    // pdffonts prints two heading lines, and the split adds an empty piece after the last newline.
    // More than 3 pieces thus means at least one font.
    ASSERT_GT(rows.size(), 3u) << fonts.out;
    // Starts behind the two heading lines and stops before the empty last piece. Every font must
    // pass, so a glyph taken from some other font is noticed.
    for (std::size_t i = 2; i + 1 < rows.size(); ++i) {
        EXPECT_NE(rows[i].find("DejaVuSansMono"), std::string::npos) << rows[i];
        EXPECT_NE(rows[i].find(" yes yes yes "), std::string::npos) << "embedded, subset, mapped: " << rows[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, PdfOfReport, ::testing::ValuesIn(printed_reports),
                         report_test_name<::testing::TestParamInfo<PrintedReport>>);

TEST(PdfText, CodePageLettersAndBoxDrawingReadAsTheirGlyphs) {
    TempFolder folder;
    PdfPrinter pdf(folder.path(), test_pdf_helper);
    print_report(printed_reports[1], pdf);  // team 1: CAFÉ ╔═╗, with MÜLLER
    // at(0) throws when no file was written, where [0] would be undefined.
    const auto pages = pdf_pages(folder.file(files_in(folder.path()).at(0)));
    ASSERT_EQ(pages.size(), 1u);
    // The second line of text on the page; blank lines above the first one are already gone.
    EXPECT_EQ(pages[0][1], std::string(23, ' ') + "TEAM NO. 1: CAFÉ ╔═╗ 12-23-2026");
    const auto mueller = [](const std::string& l) { return l.starts_with(" MÜLLER         É  1"); };
    EXPECT_TRUE(std::any_of(pages[0].begin(), pages[0].end(), mueller));
}

// A PDF printer of a fixed time, in a folder of its own.
struct FixedPdf {
    // Declared before the printer, whose initialiser asks the folder for its path.
    TempFolder folder;
    PdfPrinter printer{folder.path(), test_pdf_helper, [] { return christmas_eve; }};
    // A whole printout in one send. The two numbers are the steps passed with the send and with
    // the end.
    void print(const std::string& title, const std::string& bytes, int step = 639) {
        printer.begin_printout(title);
        printer.send(bytes, 636);
        printer.end_printout(step);
    }
};

// File names carry local time, so a test that expects an exact name needs one of these before it
// prints. tzset makes the C library take up the changed TZ.
struct UtcZone {
    UtcZone() {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    ~UtcZone() {
        ::unsetenv("TZ");
        ::tzset();
    }
};

TEST(PdfFileName, TitleLocalTimeAndNumber) {
    UtcZone utc;
    struct Case {
        std::string title;
        int nth;
        std::string name;
    };
    // The first file of a second gets no number; later ones get "-2", "-13" and so on. In "../team
    // roster" the two dots, the slash and the blank each become a dash, so a title cannot lead out
    // of the folder, while an underscore stays. An empty title becomes "printout".
    const Case cases[] = {{"player-list", 1, "player-list-20261224-101502.pdf"},
                          {"player-list", 2, "player-list-20261224-101502-2.pdf"},
                          {"all_rosters", 13, "all_rosters-20261224-101502-13.pdf"},
                          {"../team roster", 1, "---team-roster-20261224-101502.pdf"},
                          {"", 1, "printout-20261224-101502.pdf"}};
    for (const Case& c : cases) EXPECT_EQ(pdf_file_name(c.title, christmas_eve, c.nth), c.name) << c.title;
}

TEST(PdfPrinter, NeverWritesOverAFile) {
    UtcZone utc;
    FixedPdf pdf;
    // Takes the plain name before anything is printed, so the first printout has to move on to -2
    // and the second to -3.
    pdf.folder.write("team-roster-20261224-101502.pdf", "someone else's");
    pdf.print("team-roster", "FIRST\r\n\f\r\n");
    pdf.print("team-roster", "SECOND\r\n\f\r\n");
    // The numbered names come first because '-' sorts before '.'.
    EXPECT_EQ(files_in(pdf.folder.path()),
              (std::vector<std::string>{"team-roster-20261224-101502-2.pdf", "team-roster-20261224-101502-3.pdf",
                                        "team-roster-20261224-101502.pdf"}));
    EXPECT_EQ(pdf.folder.read("team-roster-20261224-101502.pdf"), "someone else's");
    EXPECT_EQ(pdf_pages(pdf.folder.file("team-roster-20261224-101502-2.pdf")),
              (std::vector<std::vector<std::string>>{{"FIRST"}}));
    EXPECT_EQ(pdf_pages(pdf.folder.file("team-roster-20261224-101502-3.pdf")),
              (std::vector<std::vector<std::string>>{{"SECOND"}}));
}

// Lines end in CR LF as in a report's stream, and there is no form feed, so the caller decides
// where a page ends.
std::string numbered_lines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += "LINE " + std::to_string(i) + "\r\n";
    return out;
}

TEST(PdfPrinter, FormFeedsAndFullSheetsMakeThePages) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::vector<std::string>> pages;
    };
    std::vector<std::string> first_sheet, second_sheet;
    for (int i = 1; i <= 60; ++i) first_sheet.push_back("LINE " + std::to_string(i));
    for (int i = 61; i <= 70; ++i) second_sheet.push_back("LINE " + std::to_string(i));
    // A page break is a line of its own holding a form feed. One at the end closes the last page
    // and adds no empty one, but two in a row do make a blank sheet, which reads back as an empty
    // list. In the fourth case the line of one blank and the empty line both come back as "".
    const Case cases[] = {
        {"a form feed at the end", "A\r\n\f\r\n", {{"A"}}},
        {"no form feed at the end", "A\r\n\f\r\nB\r\n", {{"A"}, {"B"}}},
        {"a blank sheet between two form feeds", "A\r\n\f\r\n\f\r\nB\r\n\f\r\n", {{"A"}, {}, {"B"}}},
        {"a blank line kept", "A\r\n \r\n\r\nB\r\n\f\r\n", {{"A", "", "", "B"}}},
        {"more lines than a sheet holds", numbered_lines(70) + "\f\r\n", {first_sheet, second_sheet}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so files[0] can only be the file of this case.
        FixedPdf pdf;
        pdf.print("player-list", c.bytes);
        const std::vector<std::string> files = files_in(pdf.folder.path());
        ASSERT_EQ(files.size(), 1u) << c.name;
        EXPECT_EQ(pdf_pages(pdf.folder.file(files[0])), c.pages) << c.name;
    }
}

// A printout without a single byte must leave the folder empty, not a PDF of one blank page.
TEST(PdfPrinter, NothingPrintedWritesNoFile) {
    FixedPdf pdf;
    pdf.print("player-list", "");
    EXPECT_TRUE(files_in(pdf.folder.path()).empty());
}

TEST(PdfPrinter, BytesSentOutsideAPrintoutJoinTheNext) {
    FixedPdf pdf;
    // No printout has begun yet. The bytes must be neither lost nor put in a file of their own:
    // the one file holds EARLY above LATER on the same page.
    pdf.printer.send("EARLY\r\n", 610);
    pdf.print("player-list", "LATER\r\n");
    const std::vector<std::string> files = files_in(pdf.folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_pages(pdf.folder.file(files[0])), (std::vector<std::vector<std::string>>{{"EARLY", "LATER"}}));
}

TEST(PdfPrinter, AFailureCarriesTheCodeOfItsErrorAndLeavesNoFile) {
    UtcZone utc;
    const std::string name = "player-list-20261224-101502.pdf";
    struct Case {
        const char* name;
        std::string folder;      // under the test's folder
        std::size_t size_limit;  // 0: none
        int code;
        std::string detail;
    };
    const Case cases[] = {
        // A missing folder is the path that is not found, as the other files say it.
        {"no such folder", "missing", 0, code::path_not_found, "missing/" + name + ": No such file or directory"},
        {"a file, not a folder", "plain", 0, code::path_not_found, "plain/" + name + ": Not a directory"},
        {"the disk full", "full", 2000, code::disk_full, "full/" + name + ": File too large"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("plain", "a file");
        std::filesystem::create_directory(folder.file("full"));
        PdfPrinter printer(folder.file(c.folder), test_pdf_helper, [] { return christmas_eve; });
        printer.begin_printout("player-list");
        printer.send(numbered_lines(200), 610);
        try {
            std::optional<FileSizeLimit> limit;
            if (c.size_limit > 0) limit.emplace(c.size_limit);
            printer.end_printout(613);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.name;
            EXPECT_EQ(f.step, 613) << c.name;
            EXPECT_EQ(f.detail, folder.file(c.detail)) << c.name;
        }
        EXPECT_TRUE(files_in(folder.file("full")).empty()) << c.name;
    }
}

// A stand-in for the PDF maker: a shell script of that name in the folder.
std::string stand_in(const TempFolder& bin, const std::string& name, const std::string& script) {
    // The first line lets the system run the script through sh, and the mode 0755 set below makes
    // it executable by its path.
    bin.write(name, "#!/bin/sh\n" + script + "\n");
    ::chmod(bin.file(name).c_str(), 0755);
    return bin.file(name);
}

// A PDF maker that is missing, fails, hangs or says nothing: a printer
// failure at the step of the end, and no file left behind.
TEST(PdfPrinter, APdfMakerThatIsMissingOrFailsIsAPrinterFailureAndLeavesNoFile) {
    // Holds the scripts, apart from the folder printed into, so that the latter can be expected to
    // be empty.
    TempFolder bin;
    struct Case {
        const char* name;
        std::string helper;
        int code;
        std::string detail;
    };
    // Words on standard error are joined into one line: "no font", a newline and "at all" come out
    // as "no font at all". Without words the exit status or the signal is named, and success
    // without output is a fault as well. The last script closes its output yet runs on, so the end
    // of output must not be taken for the end of the process.
    const Case cases[] = {
        {"missing", bin.file("none/dugout-pdf"), code::device_unavailable,
         bin.file("none/dugout-pdf") + ": No such file or directory"},
        {"fails with its words", stand_in(bin, "words", "cat >/dev/null; echo 'no font\nat all' >&2; exit 1"),
         code::device_fault, "dugout-pdf: no font at all"},
        {"fails silently", stand_in(bin, "silent", "exit 4"), code::device_fault, "dugout-pdf exit status 4"},
        {"killed", stand_in(bin, "killed", "kill -KILL $$"), code::device_fault, "dugout-pdf ended by signal 9"},
        {"says nothing", stand_in(bin, "nothing", "cat >/dev/null"), code::device_fault, "dugout-pdf gave no PDF"},
        {"hangs, its output closed", stand_in(bin, "hangs", "exec >&- 2>&-; exec sleep 30"), code::device_timeout,
         "dugout-pdf did not finish in time"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // The last argument is the time limit. The hanging script sleeps for 30 seconds, well
        // beyond it, and must be given up as a timeout.
        PdfPrinter printer(
            folder.path(), c.helper, [] { return christmas_eve; }, 1000);
        printer.begin_printout("player-list");
        printer.send("A\r\n", 610);
        try {
            printer.end_printout(613);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.name;
            EXPECT_EQ(f.step, 613) << c.name;
            EXPECT_EQ(f.detail, c.detail) << c.name;
        }
        EXPECT_TRUE(files_in(folder.path()).empty()) << c.name;
    }
}

// The PDF maker of an installed tree and of a build folder, found from where
// the program is.
TEST(PdfHelper, BesideTheProgramThenInItsLibexecFolderThenWhereItWasInstalled) {
    TempFolder root;
    const std::string program = root.file("bin/dugout");
    std::filesystem::create_directories(root.file("bin"));
    std::filesystem::create_directories(root.file("libexec/dugout"));
    // An empty program path gives the configured place, which is also the answer whenever nothing
    // usable is found near the program.
    const std::string installed = pdf_helper_beside("");
    EXPECT_TRUE(installed.ends_with("/libexec/dugout/dugout-pdf")) << installed;
    EXPECT_EQ(pdf_helper_beside(program), installed) << "none there: the configured one, to be named";
    root.write("libexec/dugout/dugout-pdf", "#!/bin/sh\n");
    // Existing is not enough: the file in libexec is passed over until it gets its execute bits.
    EXPECT_EQ(pdf_helper_beside(program), installed) << "not executable";
    ::chmod(root.file("libexec/dugout/dugout-pdf").c_str(), 0755);
    EXPECT_EQ(pdf_helper_beside(program), root.file("libexec/dugout/dugout-pdf"));
    root.write("bin/dugout-pdf", "#!/bin/sh\n");
    ::chmod(root.file("bin/dugout-pdf").c_str(), 0755);
    // Both places now hold an executable one, and the one beside the program wins.
    EXPECT_EQ(pdf_helper_beside(program), root.file("bin/dugout-pdf"));
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

// Each game's box score, in the order played, on one page of the pages as
// its heading (teams and runs, the day), a blank and its lines, in order.
void expect_box_scores_whole(const League& league, const std::vector<std::vector<std::string>>& pages) {
    std::size_t page = 0, from = 0;  // where the game before ended
    auto text = [](std::string_view line) { return std::string(dugout::trimmed(line)); };
    for (const GameResult* game : games_that_stand(league.results)) {
        std::vector<std::string> block = {text(cp437_to_utf8(box_score_heading(league, *game))), clock_date(game->date),
                                          ""};
        for (const std::string& line : box_score_lines(stored_box_score_text(league, *game)))
            block.push_back(text(line));
        ASSERT_LT(block.size(), static_cast<std::size_t>(printed_page_lines)) << "game " << game->game;
        bool found = false;
        while (!found && page < pages.size()) {
            const std::vector<std::string>& lines = pages[page];
            for (std::size_t i = from; !found && i + block.size() <= lines.size(); ++i) {
                found = std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                                   [&](const std::string& want, const std::string& got) { return want == text(got); });
                if (found) from = i + block.size();
            }
            if (!found) {
                ++page;
                from = 0;
            }
        }
        ASSERT_TRUE(found) << "game " << game->game << " is not whole on one page";
    }
}

// The export's PDF: the player list, all rosters, both summaries and the
// standings and results, the pitching list, the season tables and their
// leaders, each as the printer gets it, in one file whose pages read as the
// printed pages.
TEST(PdfExport, OneFileOfThePrintoutsWhosePagesReadAsThePrintedPages) {
    std::string stream;
    for (const char* title :
         {"player-list", "all-rosters", "batting-summary", "fielding-summary", "results", "pitching-list"}) {
        const auto report = std::find_if(std::begin(printed_reports), std::end(printed_reports),
                                         [&](const PrintedReport& r) { return std::string(r.title) == title; });
        CapturePrinter capture;
        stream += print_report(*report, capture).stream;
        if (std::string(title) != "results") continue;
        // Each game's box score follows the standings and results.
        Harness games;
        load_print_league(games.league);
        print_box_scores(games.ctx, games_that_stand(games.league.results));
        stream += games.tp.printer.out;
    }
    {
        Harness season;
        load_print_league(season.league);
        print_season_tables(season.ctx);
        print_season_leaders(season.ctx);
        stream += season.tp.printer.out;
    }
    Harness h;
    load_print_league(h.league);
    h.league.base_name = "CITY";
    std::swap(h.league.players[1], h.league.players[2]);  // as a sort leaves it: the export keeps the file's order
    TempFolder folder;
    write_pdf_export(h.league, h.tp.clock, folder.path(), test_pdf_helper);
    ASSERT_EQ(files_in(folder.path()), std::vector<std::string>{"CITY.pdf"});
    const auto expected = printed_pages(stream);
    // 2 sheets of players, 3 rosters, 2 summaries, 2 of standings and results, the 50 games' box scores
    // packed 3 to a sheet (17), 2 of pitchers; the season's pitching in two parts of 2 sheets (the league has
    // no game log: no batting), 2 of leaders (every pitcher has 2 strikeouts: all tie with the fifth).
    EXPECT_EQ(expected.size(), 34u);
    const auto pages = pdf_pages(folder.file("CITY.pdf"));
    EXPECT_EQ(pages, expected);
    // No game's box score, each shorter than a page, is split between two.
    expect_box_scores_whole(h.league, pages);

    // Written again over the first: replaced whole, no scratch folder left.
    write_pdf_export(h.league, h.tp.clock, folder.path(), test_pdf_helper);
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"CITY.pdf"});
    EXPECT_EQ(pdf_pages(folder.file("CITY.pdf")), expected);
}

TEST(PdfExport, AFolderThatCannotBeWrittenIsAFailureAndLeavesNothing) {
    Harness h;
    load_print_league(h.league);
    h.league.base_name = "CITY";
    TempFolder folder;
    try {
        write_pdf_export(h.league, h.tp.clock, folder.file("missing"), test_pdf_helper);
        ADD_FAILURE() << "written";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, code::path_not_found);
    }
    EXPECT_TRUE(files_in(folder.path()).empty());
}

}  // namespace
}  // namespace dugout::testing
