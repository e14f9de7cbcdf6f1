// Every CSV file for people that `dugout export` and the main menu's X write,
// read back cell by cell: no cell a spreadsheet would run as a formula.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/export_command.h"
#include "common/csv.h"
#include "export_fixture.h"
#include "pitching_fixture.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// A league made elsewhere whose team and player names begin as formulas do,
// with a game log, results and pitching lines, so that every CSV file is written.
const std::string hostile_teams =
    "EAST\r\n 2 \r\n" + team_name("=HYPERLINK(\"x\")") + "\r\n" + team_name("+LIONS") + "\r\n";

std::vector<PlayerRecord> hostile_players() {
    return {player("=SUM(1)", "-", " 1", {4, 1}, 1), player("+CMD|' /C X'", "@", " 2", {3, 2}, 2),
            player("-MINUS", "=", " 1", {2, 0}, 3),  player("@AT", "+", " 2", {}, 4),
            player("\tTAB", "A", " 1", {}, 5),       player("\rCR", "B", " 2", {}, 6)};
}

const std::string hostile_log =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB,order,position,"
    "HBP,SF,SH,CS,A\r\n"
    "1,2026-06-01,1,=SUM(1),-,01,4,1,0,1,0,0,0,0,0,0,0,game,,1,0,0,0,,,,,,,\r\n"
    "2,2026-06-01,2,+CMD|' /C X',@,02,3,2,0,2,0,0,0,0,0,0,0,game,,1,0,0,0,,,,,,,\r\n"
    "3,2026-06-01,3,-MINUS,=,01,2,0,0,0,0,0,0,0,0,0,0,game,,1,0,0,0,,,,,,,\r\n"
    "=CMD|x\r\n";

const std::string hostile_results = results_head + "1,2026-06-01,1,2,3,2,game,,,\r\n";

const std::string hostile_pitching = pitching_head +
                                     pit_row(1, 1, "1,=SUM(1),-,1", "27,2,2,2,1,5,0", "W,1,game,", "2026-06-01") +
                                     pit_row(2, 1, "2,+CMD|' /C X',@,2", "24,3,3,3,2,4,1", "L,1,game,", "2026-06-01") +
                                     pit_row(3, 1, "4,@AT,+,2", "3,0,0,0,0,1,0", ",0,game,", "2026-06-01");

void write_hostile_league(const TempFolder& folder) {
    std::string ply;
    for (const PlayerRecord& p : hostile_players()) ply += p;
    folder.write("EAST.ply", ply);
    folder.write("EAST.tms", hostile_teams);
    folder.write("EAST.gms", hostile_log);
    folder.write("EAST.res", hostile_results);
    folder.write("EAST.pit", hostile_pitching);
}

bool plain_number(const std::string& cell) {
    std::istringstream in(cell);
    double value = 0;
    return (in >> value) && in.peek() == std::char_traits<char>::eof();
}

// A cell a spreadsheet would take for a formula: it begins like one and is
// neither a number ("-3") nor a sign alone (the standings' "-").
bool runs_as_formula(const std::string& cell) {
    return begins_like_formula(cell) && !plain_number(cell) && cell != "-" && cell != "+";
}

const std::vector<std::string> csv_names = {"EAST-players.csv",   "EAST-teams.csv",   "EAST-games.csv",
                                            "EAST-standings.csv", "EAST-results.csv", "EAST-pitching.csv"};

// The folder Dugout works in (where the X key's PDF goes) that of the test.
struct InFolder {
    std::filesystem::path was = std::filesystem::current_path();
    explicit InFolder(const TempFolder& folder) { std::filesystem::current_path(folder.path()); }
    ~InFolder() { std::filesystem::current_path(was); }
};

void check_every_cell(const TempFolder& folder, const std::string& writer) {
    for (const std::string& name : csv_names) {
        const std::optional<std::string> text = folder.read(name);
        ASSERT_TRUE(text) << writer << ": " << name << " not written";
        int guarded = 0;
        for_each_csv_row(*text, [&](const CsvRow& row) {
            EXPECT_TRUE(row.problem.empty()) << writer << ": " << name << " line " << row.line << ": " << row.problem;
            for (std::size_t i = 0; i < row.count; ++i) {
                const std::string cell(row.fields[i]);
                EXPECT_FALSE(runs_as_formula(cell))
                    << writer << ": " << name << " line " << row.line << " field " << i + 1 << ": " << cell;
                if (cell.size() > 1 && cell[0] == '\'' && begins_like_formula(cell.substr(1))) ++guarded;
            }
        });
        EXPECT_GT(guarded, 0) << writer << ": " << name << " holds none of the league's names as text";
    }
}

TEST(ExportFormulas, NoCellOfTheExportCommandsCsvFilesRunsAsAFormula) {
    TempFolder folder;
    write_hostile_league(folder);
    const ToolRun run = run_tool(run_export_command, folder, {"EAST", "--format=csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    check_every_cell(folder, "dugout export");
    EXPECT_EQ(folder.read("EAST.gms"), hostile_log) << "the log keeps its own bytes";
}

TEST(ExportFormulas, NoCellOfTheXKeysCsvFilesRunsAsAFormula) {
    Harness h;
    const InFolder here(h.tp.folder);
    write_hostile_league(h.tp.folder);
    h.keys("4EAST\rX");
    h.run_program();
    check_every_cell(h.tp.folder, "the X key");
    // The load may add carried rows after them; the rows it had keep their bytes.
    EXPECT_EQ(h.tp.folder.read("EAST.gms").value_or("").find(hostile_log), 0U);
}

}  // namespace
}  // namespace dugout::testing
