// A change of the box scores stopped at any moment: after every file
// operation of a store, a whole-game undo and an edit, and in the middle of
// each append, the next load leaves the whole change or none of it: the
// league file as before or as after, the results with or without the
// change's rows to match, and a log whose rows add up to every record.
#include "recovery_fixture.h"

namespace dugout::testing {
namespace {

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

INSTANTIATE_TEST_SUITE_P(BoxScores, Recovery, ::testing::ValuesIn(box_score_changes),
                         [](const auto& p) { return p.param.name; });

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

// A rewrite that a crash cut short left its EAST.gms.tmp: the load, holding
// the league's lock, removes it and settles the change as above.
TEST(Recovery, TheTemporaryFileOfARewriteCutShortGoesAtTheNextLoad) {
    FolderState stopped = season();
    stopped["EAST.gms"] +=
        box_log_row(6, adams_row, "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, "0,,") + "7,2026-12-20,3,";
    stopped["EAST.gms.tmp"] = season().at("EAST.gms").substr(0, 40);
    Session load(stopped, load_keys);
    ASSERT_FALSE(load.h.ended.has_value()) << load.h.ended->notice.at(0);
    EXPECT_EQ(load.h.tp.folder.read("EAST.gms"), season().at("EAST.gms"));
    EXPECT_FALSE(load.h.tp.folder.exists("EAST.gms.tmp"));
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
    stopped["EAST.res"] += "3,2026-12-20,1,2,0,1,game,,,\r\n";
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
