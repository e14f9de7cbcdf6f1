// The one load: the league the program loads and the league the command-line
// tools read (the same load over an overlay of the folder) are one league,
// whatever state a crash or a hand left the folder in, and the tools leave
// the folder as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/export_command.h"
#include "export_fixture.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/pitching_file.h"
#include "season_fixture.h"
#include "storage/posix_files.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

// Everything a load puts into the league, a line each, for a readable diff.
std::vector<std::string> shown(const League& league) {
    std::vector<std::string> lines = {"league " + league.league_name, "teams " + std::to_string(league.team_count)};
    for (int i = 1; i <= league.team_count; ++i) lines.push_back("team " + league.teams[i]);
    for (int i = 1; i <= league.player_count; ++i) lines.push_back("player " + league.players[i]);
    lines.push_back("log, next entry " + std::to_string(league.game_log.next_entry));
    for (const GameLogRow& row : league.game_log.rows) lines.push_back(game_log_line(row));
    lines.push_back("results, next game " + std::to_string(league.results.next_game));
    for (const GameResult& row : league.results.rows) lines.push_back(result_line(row));
    lines.push_back("pitching, next entry " + std::to_string(league.pitching.next_entry));
    for (const PitchingRow& row : league.pitching.rows) lines.push_back(pitching_line(row));
    return lines;
}

// The league as SELECT DISK FILE loads the folder, and the folder after it.
struct ProgramLoad {
    Harness h;
    explicit ProgramLoad(const FolderState& files) {
        write_folder(h.tp.folder, files);
        h.keys("4EAST\r");
        h.run_program();
    }
};

FolderState with_game_three_stored(const std::string& ply) {
    FolderState state = cut_before_the_result_row();
    state["EAST.gms"].erase(state["EAST.gms"].rfind("8,2026-12-20"));
    state["EAST.res"] += "3,2026-12-20,1,2,0,1,game,,,\r\n";
    state["EAST.ply"] = ply;
    return state;
}

const std::string east_records = season().at("EAST.ply");
const std::string adams_after_game_three = player("ADAMS", "A", "01", {8, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1);

FolderState with(FolderState state, const std::string& name, const std::string& bytes) {
    state[name] = bytes;
    return state;
}

FolderState without(FolderState state, const std::string& name) {
    state.erase(name);
    return state;
}

// A line no reader takes as a row, inserted after the header.
FolderState damaged(FolderState state) {
    for (const char* name : {"EAST.gms", "EAST.res", "EAST.pit"}) {
        std::string& text = state[name];
        text.insert(text.find('\n') + 1, "1,\"a stray quote,2026\r\nnot,a,row\r\n");
        text += "99,2026-12-2";  // and a last line a write never finished
    }
    return state;
}

struct FolderCase {
    const char* name;
    FolderState files;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

const FolderCase folder_cases[] = {
    {"Clean", season()},
    {"CutBeforeTheResultRow", cut_before_the_result_row()},
    {"CutBeforeTheRecords", with_game_three_stored(east_records)},
    {"CutAmongTheRecords", with_game_three_stored(adams_after_game_three + east_records.substr(78))},
    // A new league's files beside another league's log, results and pitching lines.
    {"LeftoverFiles", with(season(), "EAST.ply",
                           player("ADAMS", "A", "01", {}, 1) + player("SMITH", "J", "02", {}, 2) +
                               player("BAKER", "B", "01", {}, 3) + player("JONES", "K", "02", {}, 4))},
    {"DamagedLines", damaged(season())},
    {"NoLogYet", without(without(without(season(), "EAST.gms"), "EAST.res"), "EAST.pit")},
    {"EarlierFormLog", with(without(season(), "EAST.pit"), "EAST.gms",
                            earlier_log_header + earlier_log_row(1, adams_row, "7,3,0,3,0,0,1,0,3,2,1", "game") +
                                earlier_log_row(2, smith_row, "7,3,0,3,0,0,0,0,0,0,0", "game"))},
};

class OneLoad : public ::testing::TestWithParam<FolderCase> {};

// The league's log rows against its records, checked as the two formats say.
std::string log_problems(const League& league) {
    std::string records, log = log_header;
    for (int i = 1; i <= league.player_count; ++i) records += league.players[i];
    for (const GameLogRow& row : league.game_log.rows) log += game_log_line(row);
    return log_mismatches(records, log);
}

TEST_P(OneLoad, TheToolsReadTheLeagueTheProgramLoadsAndChangeNothing) {
    const FolderCase& c = GetParam();
    ProgramLoad program(c.files);
    ASSERT_FALSE(program.h.ended.has_value()) << program.h.ended->notice.at(0);
    EXPECT_EQ(log_problems(program.h.league), "");

    TempFolder folder;
    write_folder(folder, c.files);
    PosixFiles files(folder.path());
    const StoredLeague tools = tools_read(files, "EAST");
    EXPECT_EQ(shown(tools.league), shown(program.h.league));
    EXPECT_EQ(log_problems(tools.league), "");
    EXPECT_EQ(tools.records.size() * 78, c.files.at("EAST.ply").size());
    EXPECT_EQ(folder_state(folder), c.files) << "the tools changed the folder";
    PosixFiles dugout(folder.path());
    EXPECT_TRUE(dugout.lock_league("EAST.ply", 299)) << "the tools hold a lock";
}

INSTANTIATE_TEST_SUITE_P(FolderStates, OneLoad, ::testing::ValuesIn(folder_cases),
                         [](const auto& p) { return p.param.name; });

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The figure of a column of the players' export (no field of it holds a
// comma) in a player's row.
std::string players_figure(const std::string& players_csv, const std::string& last_name, const std::string& caption) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t start = 0, end; (end = players_csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(fields_of(players_csv.substr(start, end - start)));
    const std::vector<std::string>& head = rows.at(0);
    const auto column = static_cast<std::size_t>(std::find(head.begin(), head.end(), caption) - head.begin());
    for (const std::vector<std::string>& row : rows)
        if (row.at(0) == last_name && column < row.size()) return row[column];
    return "no such row or column";
}

// A box score killed before its result row: the export counts neither its
// games nor its runs, as the load that cuts its rows off does.
TEST(OneLoad, TheExportOfAFolderCutBeforeTheResultRowGivesTheLoadsFigures) {
    TempFolder cut;
    write_folder(cut, cut_before_the_result_row());
    const ToolRun run = run_tool(run_export_command, cut, {"EAST", "--format=csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder_state(cut).at("EAST.gms"), cut_before_the_result_row().at("EAST.gms"));

    ProgramLoad program(cut_before_the_result_row());
    const ToolRun settled = run_tool(run_export_command, program.h.tp.folder, {"EAST", "--format=csv"});
    ASSERT_EQ(settled.status, 0) << settled.err;
    EXPECT_EQ(run.out, settled.out);
    for (const char* name :
         {"EAST-players.csv", "EAST-teams.csv", "EAST-games.csv", "EAST-standings.csv", "EAST-results.csv"})
        EXPECT_EQ(cut.read(name), program.h.tp.folder.read(name)) << name;

    const std::string players = *cut.read("EAST-players.csv");
    EXPECT_EQ(players_figure(players, "ADAMS", "G"), "2");
    EXPECT_EQ(players_figure(players, "ADAMS", "R"), "1");
}

}  // namespace
}  // namespace dugout::testing
