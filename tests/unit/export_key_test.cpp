// The main menu's key X: the loaded league's exports written into the
// league's folder and named on the screen.
#include "app/export_key.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "export_fixture.h"
#include "exports/box_files.h"
#include "exports/csv_export.h"
#include "exports/html_page.h"
#include "exports/pdf_export.h"
#include "tests/support/harness.h"
#include "tools/sample_league.h"

namespace dugout::testing {
namespace {

// The text's length and its padding share an 80-column row: "SAMPLE.pdf" has 10 characters, so (80
// - 10) / 2 - 1 gives 34 blanks before it. The arithmetic is unsigned, so the text may hold at
// most 78 characters; at 79 the count would wrap below zero.
std::string centred(const std::string& text) { return std::string((80 - text.size()) / 2 - 1, ' ') + text; }

std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The folder Dugout works in (where the PDF goes) that of the test.
struct WithPdf {
    // Read before the constructor's body runs, so it holds the folder the process was in before
    // the change. The destructor goes back there, which keeps one test's folder from becoming the
    // next test's working folder.
    std::string was = std::filesystem::current_path();
    explicit WithPdf(const TempFolder& folder) { std::filesystem::current_path(folder.path()); }
    ~WithPdf() { std::filesystem::current_path(was); }
};

// A harness with the sample league in its folder and the keys that open it waiting. The keys are
// only queued here; a test adds its own after them and then runs the program.
struct LoadedSample {
    Harness h;
    LoadedSample() {
        Harness writer;
        write_sample_league(writer.ctx);
        // The league is written through a second harness, so the one under test meets it only as
        // files and has to load them. Each read is dereferenced, so all four files must exist by
        // now.
        for (const char* name : {"SAMPLE.ply", "SAMPLE.tms", "SAMPLE.gms", "SAMPLE.res"})
            h.tp.folder.write(name, *writer.tp.folder.read(name));
        h.keys("4SAMPLE\r");
    }
};

TEST(ExportKey, TheMenuShowsTheKeyOnItsFreeRow) {
    Harness h;
    h.run_program();
    EXPECT_EQ(h.tp.row_trimmed(20), centred("B  Box score     G  A player's games     R  Results     X  Exports"));
}

TEST(ExportKey, WritesEveryExportAndNamesTheFiles) {
    // Both cases of the letter must work, and each gets a newly loaded league and folder, so files
    // from the first pass cannot satisfy the second.
    for (const char* key : {"X", "x"}) {
        LoadedSample s;
        const WithPdf pdf(s.h.tp.folder);
        s.h.keys("52\rd ");  // sorted by hits: the files keep the league file's order
        s.h.keys(key);
        s.h.run_program();
        EXPECT_EQ(s.h.tp.row_trimmed(6), centred("Writing the exports of SAMPLE.ply")) << key;
        EXPECT_EQ(s.h.tp.row_trimmed(8), centred("SAMPLE-players.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(9), centred("SAMPLE-teams.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(10), centred("SAMPLE-games.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(11), centred("SAMPLE-standings.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(12), centred("SAMPLE-results.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(13), centred("SAMPLE-box-lines.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(14), centred("SAMPLE-box-pitching.csv"));
        EXPECT_EQ(s.h.tp.row_trimmed(15), centred("SAMPLE.html"));
        EXPECT_EQ(s.h.tp.row_trimmed(16), centred("SAMPLE.pdf"));
        EXPECT_EQ(s.h.tp.row_trimmed(18), centred("Written to the folder of the league files."));
        EXPECT_EQ(s.h.tp.row_trimmed(23), centred("Strike any key to return to Main Menu"));
        // This league was never sorted, so its rows are in the file's order. Comparing with the
        // league in s instead would let an export that follows the sorted table go unnoticed.
        Harness fresh;
        write_sample_league(fresh.ctx);
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-players.csv"), crlf_lines(spreadsheet_lines(players_csv(fresh.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-teams.csv"), crlf_lines(spreadsheet_lines(teams_csv(fresh.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-standings.csv"),
                  crlf_lines(spreadsheet_lines(standings_csv(fresh.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-results.csv"), crlf_lines(spreadsheet_lines(results_csv(fresh.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-box-lines.csv"),
                  crlf_lines(spreadsheet_lines(box_lines_csv(fresh.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-box-pitching.csv"),
                  crlf_lines(spreadsheet_lines(box_pitching_csv(s.h.league))));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE.html"), crlf_lines(league_page(s.h.league, "12-23-2026")));
        // The copy is written field by field, so equal bytes also show that nothing in the
        // sample's log needs its quoting or its text changed.
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE-games.csv"), s.h.tp.folder.read("SAMPLE.gms"));
        EXPECT_EQ(s.h.tp.folder.read("SAMPLE.pdf")->substr(0, 5), "%PDF-");
    }
}

// The log is the program's own file and keeps the name as the record holds
// it; its copy for people shows it as text.
TEST(ExportKey, ANameThatBeginsLikeAFormulaIsTextInTheLogsCopyOnly) {
    Harness h;
    const WithPdf pdf(h.tp.folder);
    write_league(h.tp.folder, "EAST", "EASTSIDE", {"TIGERS"}, {player("=SUM(1)", "A", "01", {4, 1}, 1)});
    h.keys("4EAST\rX");
    h.run_program();
    const std::string log = h.tp.folder.read("EAST.gms").value_or("");
    const std::string copy = h.tp.folder.read("EAST-games.csv").value_or("");
    EXPECT_NE(log.find(",1,=SUM(1),A,01,4,1,"), std::string::npos) << log;
    EXPECT_NE(copy.find(",1,\"'=SUM(1)\",A,01,4,1,"), std::string::npos) << copy;
    // This check would also pass on a missing file, which value_or turns into empty text; the
    // check before it is what proves the copy was written.
    EXPECT_EQ(copy.find(",=SUM(1),"), std::string::npos) << copy;
    EXPECT_NE(h.tp.folder.read("EAST-players.csv").value_or("").find("\r\n\"'=SUM(1)\",A,1,TIGERS,4,1,"),
              std::string::npos);
}

TEST(ExportKey, WithoutALeagueTheNoFileMessage) {
    Harness h;
    h.keys("X");
    h.run_program();
    EXPECT_EQ(h.tp.row_trimmed(10), "               You haven't opened a file yet. Use Menu choice 4");
    // With no league open there is no base name to put in front, so a file written anyway would be
    // called by the ending alone.
    EXPECT_FALSE(h.tp.folder.exists("-players.csv"));
}

TEST(ExportKey, AFileThatCannotBeWrittenIsNamedAndTheProgramGoesOn) {
    LoadedSample s;
    // The 1 lets one write through before the failure: the players file is written and the teams
    // file, second in order, meets the full disk.
    s.h.tp.files.fail(FileOp::replace_text_file, code::disk_full, 1);
    s.h.keys("X");
    s.h.run_program();
    EXPECT_EQ(s.h.tp.row_trimmed(8), centred("SAMPLE-players.csv"));
    EXPECT_EQ(s.h.tp.row_trimmed(10), centred("Could not write SAMPLE-teams.csv: Disk full"));
    EXPECT_EQ(s.h.tp.tone_count(1200, 2), 1);
    EXPECT_FALSE(s.h.ended);
    EXPECT_FALSE(s.h.tp.folder.exists("SAMPLE-teams.csv"));
    // The message waits for a key. Running the main loop on after it shows that the failed export
    // left the program usable.
    s.h.keys(" ");
    s.h.run_main_loop();
    EXPECT_EQ(s.h.at(17, 21, 16), "File: SAMPLE.ply");  // back at the menu, the league still loaded
}

}  // namespace
}  // namespace dugout::testing
