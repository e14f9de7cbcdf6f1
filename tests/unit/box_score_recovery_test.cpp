// A change of the box scores stopped at any moment: after every file
// operation of a store, a whole-game undo and an edit, and in the middle of
// each append, the next load leaves the whole change or none of it: the
// league file as before or as after, the results with or without the
// change's rows to match, and a log whose rows add up to every record.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game_log_fixture.h"
#include "league/game_results.h"
#include "league/pitching_file.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

using FolderState = std::map<std::string, std::string>;

FolderState folder_state(const TempFolder& folder) {
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory()) state[name] = folder.read(name).value_or("");
    }
    return state;
}

const std::string& header = log_header;
const std::string results_head = "game,date,visitors,home,visitors_runs,home_runs,kind,of\r\n";
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
const std::string jones_row = "4,JONES,K,02";

// Two games stored, their log adding up to the records.
FolderState season() {
    const std::string log = header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
                            log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-12-01") +
                            box_log_row(3, adams_row, "4,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-10", 1, "1,1,0") +
                            box_log_row(4, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-10", 1, "2,2,") +
                            box_log_row(5, jones_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-12", 2, "1,0,0");
    return {{"EAST.ply", player("ADAMS", "A", "01", {7, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1) +
                             player("SMITH", "J", "02", {7, 3, 0, 3}, 2) + player("BAKER", "B", "01", {}, 3) +
                             player("JONES", "K", "02", {2, 1, 0, 1}, 4)},
            {"EAST.tms", team_file},
            {"EAST.gms", log},
            {"EAST.res", results_head + "1,2026-12-10,1,2,7,5,game,\r\n" + "2,2026-12-12,2,1,3,3,game,\r\n"},
            {"EAST.pit",
             "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of\r\n"
             "1,2026-12-10,1,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,\r\n"
             "2,2026-12-10,1,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,\r\n"
             "3,2026-12-12,2,4,JONES,K,2,27,3,3,3,0,2,0,,1,game,\r\n"}};
}

// Each character of the texts a key, an extended key as it is.
std::vector<Key> keys_of(const std::vector<Key>& parts) {
    std::vector<Key> keys;
    for (const Key& part : parts) {
        if (is_extended(part)) {
            keys.push_back(part);
            continue;
        }
        for (char c : part) keys.push_back(Key(1, c));
    }
    return keys;
}

const std::vector<Key> load_keys = keys_of({"4EAST\r"});

// A run of the program over the files, the folder noted after each file operation.
struct Session {
    Harness h;
    std::vector<FolderState> after;
    Session(const FolderState& files, const std::vector<Key>& keys) {
        for (const auto& [name, bytes] : files) h.tp.folder.write(name, bytes);
        h.tp.files.after_each = [this](const FileCall&) { after.push_back(folder_state(h.tp.folder)); };
        for (const Key& k : keys) h.key(k);
        h.run_program();
    }
};

std::vector<std::string> result_lines(const std::string& text) {
    int highest = 0;
    std::vector<std::string> lines;
    for (const GameResult& r : parse_results(text, highest)) lines.push_back(result_line(r));
    return lines;
}

std::vector<std::string> pitching_lines(const std::string& text) {
    int highest = 0;
    std::vector<std::string> lines;
    for (const PitchingRow& r : parse_pitching(text, highest)) lines.push_back(pitching_line(r));
    return lines;
}

// The folder loaded by the program: "" when it holds the whole change or none.
std::string problems_of(const FolderState& stopped, const FolderState& before, const FolderState& after) {
    Session load(stopped, load_keys);
    if (load.h.ended) return "the load ended the program: " + load.h.ended->notice.at(0);
    const FolderState loaded = folder_state(load.h.tp.folder);
    const std::string ply = loaded.count("EAST.ply") ? loaded.at("EAST.ply") : "";
    const auto results = result_lines(loaded.count("EAST.res") ? loaded.at("EAST.res") : "");
    const auto pitching = pitching_lines(loaded.count("EAST.pit") ? loaded.at("EAST.pit") : "");
    const bool none = ply == before.at("EAST.ply") && results == result_lines(before.at("EAST.res")) &&
                      pitching == pitching_lines(before.at("EAST.pit"));
    const bool whole = ply == after.at("EAST.ply") && results == result_lines(after.at("EAST.res")) &&
                       pitching == pitching_lines(after.at("EAST.pit"));
    std::string problems;
    if (!none && !whole) problems += "the league file, the results and the pitching hold part of the change; ";
    if (const std::string wrong = log_mismatches(ply, loaded.at("EAST.gms")); !wrong.empty())
        problems += "the log does not add up: " + wrong;
    Session again(loaded, load_keys);
    if (folder_state(again.h.tp.folder) != loaded) problems += "a second load changed the files; ";
    return problems;
}

// The file as it was before the operation with half the bytes it appended.
FolderState torn(const FolderState& before, const FolderState& after) {
    FolderState state = after;
    for (const auto& [name, bytes] : after) {
        const std::string old = before.count(name) ? before.at(name) : "";
        if (bytes.size() > old.size() + 1 && bytes.starts_with(old))
            state[name] = bytes.substr(0, old.size() + (bytes.size() - old.size()) / 2);
    }
    return state;
}

struct Change {
    const char* name;
    std::vector<Key> keys;  // from the start, the change's confirmation last
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

const Change changes[] = {
    // A new game: the LIONS 2 at the TIGERS 4, a line each.
    // JONES lost it for the LIONS, ADAMS won it.
    {"AStoredGame", keys_of({"4EAST\rB\r2\r2\r1\r4\x1b"
                             "3\r\r1\r\r\r1\r\x1b"
                             "2\r8\r6\r4\r3\r1\r5\r0\rL\x1b"
                             "2\r\r1\r\r1\r\x1b"
                             "1\r9\r2\r2\r2\r1\r7\r0\rW\x1b"
                             "y"})},
    // Game 1 undone whole; edited.
    {"AWholeGameUndone", keys_of({"4EAST\rR", key::up, "uy"})},
    {"AnEditedGame", keys_of({"4EAST\rR", key::up,
                              "e\x1b"
                              "5\x1by\x1b\x1by\x1by"})},
};

class Recovery : public ::testing::TestWithParam<Change> {};

TEST_P(Recovery, AfterEveryOperationAndInTheMiddleOfEachAppendTheLoadLeavesAllOrNothing) {
    const Change& c = GetParam();
    const FolderState before = season();
    Session reference(before, c.keys);
    ASSERT_FALSE(reference.h.ended.has_value()) << reference.h.ended->notice[0];
    const FolderState after = folder_state(reference.h.tp.folder);
    ASSERT_NE(after.at("EAST.res"), before.at("EAST.res")) << "the keys made no change";
    ASSERT_EQ(problems_of(after, before, after), "");
    const std::vector<FileCall>& calls = reference.h.tp.files.calls;
    for (std::size_t n = 0; n < reference.after.size(); ++n) {
        SCOPED_TRACE("after operation " + std::to_string(n + 1) + " (step " + std::to_string(calls[n].step) + ")");
        EXPECT_EQ(problems_of(reference.after[n], before, after), "");
        if (calls[n].op == FileOp::append_lines) {
            const FolderState previous = n == 0 ? before : reference.after[n - 1];
            EXPECT_EQ(problems_of(torn(previous, reference.after[n]), before, after), "") << "torn";
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BoxScores, Recovery, ::testing::ValuesIn(changes), [](const auto& p) { return p.param.name; });

// The two ways a load settles a change, byte for byte.
TEST(Recovery, AChangeWithoutItsResultIsCutOffTheLog) {
    FolderState stopped = season();
    const std::string rows = box_log_row(6, adams_row, "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, "0,,") +
                             box_log_row(7, smith_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, ",,");
    stopped["EAST.gms"] += rows + "8,2026-12-20,3,BAK";
    Session load(stopped, load_keys);
    EXPECT_EQ(load.h.tp.folder.read("EAST.gms"), season().at("EAST.gms"));
    EXPECT_EQ(load.h.tp.folder.read("EAST.ply"), season().at("EAST.ply"));
    EXPECT_FALSE(load.h.tp.folder.exists("EAST.gms.tmp"));
    // The next game takes the number the cut one had.
    EXPECT_EQ(load.h.league.game_log.next_entry, 8);
}

// A box score's line undone or edited on the games screen, cut after its
// rows were appended and before the record was stored: the load reverses the
// change with the rows a change of the games screen writes for that line (its
// game, its team as the game had it, its R, RBI and SB), so the line keeps
// its game, and a later undo of the whole game takes every figure back out.
TEST(Recovery, ALineChangedOnTheGamesScreenAndCutKeepsItsGame) {
    const std::string jones_games = "4EAST\rGJONES\rK\x1by";
    struct Case {
        const char* name;
        std::string keys;
        std::string repair;  // the rows the load appends
    };
    const std::vector<Case> cases = {
        {"an undo, reversed as an edit of the line to its own figures", jones_games + "uy",
         box_log_row(7, jones_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "5", "2026-12-23", 2, "1,0,0")},
        {"an edit, edited back", jones_games + "e3\x1by",
         box_log_row(8, jones_row, "-3,-1,0,-1,0,0,0,0,0,0,0", "undo", "7", "2026-12-23", 2, "-1,0,0") +
             box_log_row(9, jones_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "7", "2026-12-23", 2, "1,0,0")},
    };
    for (const Case& c : cases) {
        Session uncut(season(), keys_of({c.keys}));
        ASSERT_FALSE(uncut.h.ended.has_value()) << c.name;
        // The cut: the log's rows appended, the record not stored.
        const auto cut = std::find_if(uncut.after.begin(), uncut.after.end(), [](const FolderState& f) {
            return f.at("EAST.gms") != season().at("EAST.gms") && f.at("EAST.ply") == season().at("EAST.ply");
        });
        ASSERT_NE(cut, uncut.after.end()) << c.name;
        Session load(*cut, load_keys);
        EXPECT_EQ(load.h.tp.folder.read("EAST.gms"), cut->at("EAST.gms") + c.repair) << c.name;
        EXPECT_EQ(load.h.tp.folder.read("EAST.ply"), season().at("EAST.ply")) << c.name;
        float runs = 0;
        for (const GameLogRow& row : load.h.league.game_log.rows)
            if (row.game == 2 && row.box[0]) runs += *row.box[0];
        EXPECT_EQ(runs, 1) << c.name;  // JONES's run stays in game 2

        Session undone(folder_state(load.h.tp.folder), keys_of({"4EAST\rR", "uy"}));
        EXPECT_EQ(undone.h.tp.folder.read("EAST.ply").value_or("").substr(3 * 78), player("JONES", "K", "02", {}, 4))
            << c.name;
    }
}

TEST(Recovery, RowsWhoseRecordsHoldThemStayWhenTheResultsAreLost) {
    // The results file lost (copied without it): the records hold every
    // game, so nothing of the log is cut, and nothing needs carrying.
    FolderState lost = season();
    lost.erase("EAST.res");
    Session load(lost, load_keys);
    EXPECT_EQ(load.h.tp.folder.read("EAST.gms"), season().at("EAST.gms"));
    EXPECT_EQ(load.h.tp.folder.read("EAST.ply"), season().at("EAST.ply"));
}

TEST(Recovery, AChangeWithItsResultGetsTheRecordsItLacks) {
    FolderState stopped = season();
    stopped["EAST.gms"] += box_log_row(6, adams_row, "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, "0,,") +
                           box_log_row(7, smith_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, ",,");
    stopped["EAST.res"] += "3,2026-12-20,1,2,0,1,game,\r\n";
    // ADAMS's record was written, SMITH's not.
    stopped["EAST.ply"].replace(0, 78, player("ADAMS", "A", "01", {8, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1));
    Session load(stopped, load_keys);
    EXPECT_EQ(load.h.tp.folder.read("EAST.ply"), player("ADAMS", "A", "01", {8, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1) +
                                                     player("SMITH", "J", "02", {9, 4, 0, 4}, 2) +
                                                     player("BAKER", "B", "01", {}, 3) +
                                                     player("JONES", "K", "02", {2, 1, 0, 1}, 4));
    EXPECT_EQ(load.h.tp.folder.read("EAST.gms"), stopped["EAST.gms"]);
    EXPECT_EQ(load.h.league.players[2], player("SMITH", "J", "02", {9, 4, 0, 4}, 2));
}

}  // namespace
}  // namespace dugout::testing
