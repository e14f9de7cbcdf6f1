// Every confirmed change on the disk, seen through a power cut under the
// real files layer (tests/support/power_cut_disk.h): a command is cut after
// its Nth write, flush, rename or removal, for N = 1, 2, ... until it
// completes, and the folder is what had been flushed by then. The next load
// settles what the cut left half done: the whole change or none of it, and
// a completed command's change whole. A flush left out of storage/ (of a
// file, or of the folder after a rename or a new file) fails here.
#include "recovery_fixture.h"

namespace dugout::testing {
namespace {

struct Scenario {
    const char* name;
    FolderState (*files)();
    std::vector<Key> keys;  // from the start, the change's confirmation last
    const char* confirmed;  // on the screen once the program has said the change is made
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// A change whose log rows were appended when the power went: no result, no
// records. The load cuts them off, the log rewritten and renamed into place.
FolderState season_with_a_change_cut_short() {
    FolderState files = season();
    files["EAST.gms"] += box_log_row(6, adams_row, "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, "0,,") +
                         box_log_row(7, smith_row, "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-20", 3, ",,");
    return files;
}

// A new league: its players and teams, no game yet, so no log, results or
// pitching lines; the first box score makes all three.
FolderState new_league() {
    return {{"EAST.ply", player("ADAMS", "A", "01", {}, 1) + player("SMITH", "J", "02", {}, 2) +
                             player("BAKER", "B", "01", {}, 3) + player("JONES", "K", "02", {}, 4)},
            {"EAST.tms", season().at("EAST.tms")}};
}

FolderState no_files() { return {}; }

const std::vector<Key>& stored_game = box_score_changes[0].keys;

const char* const game_stored = " stored. Enter another box score? (Y/N)";

const Scenario scenarios[] = {
    {"AStoredGame", season, stored_game, game_stored},
    // Game 1 gone from the results, or back as game 3 with its new score.
    {"AWholeGameUndone", season, box_score_changes[1].keys, "TIGERS                   1   0   0   1"},
    {"AnEditedGame", season, box_score_changes[2].keys, "     3 12-10-2026  TIGERS                 7"},
    // SMITH's game entered through UPDATE A PLAYER, undone and edited on the games screen.
    {"AGameUndoneOnTheGamesScreen", season, keys_of({"4EAST\rGSMITH\rJ\x1by", key::up, "uy"}), "undoes 2"},
    {"AGameEditedOnTheGamesScreen", season,
     keys_of({"4EAST\rGSMITH\rJ\x1by", key::up,
              "e"
              "5\r3\r0"
              "3\r\x1b"
              "y"}),
     "fixes 2"},
    {"APlayerUpdated", season,
     keys_of({"4EAST\r2BAKER\rB\x1b"
              "y"
              "4\r2\r0"
              "2\r\r\r1\r\x1b"
              "y"}),
     "Update another player? (Y/N)"},
    {"AGameStoredAfterTheLoadCutAChangeOff", season_with_a_change_cut_short, stored_game, game_stored},
    {"TheFirstGameOfANewLeague", new_league, stored_game, game_stored},
    // A league made from nothing: its file, its teams, its first player.
    {"ALeagueMadeWithItsTeamsAndAPlayer", no_files,
     keys_of({"4EAST\ryx"
              "EASTSIDE\rTIGERS\rLIONS\x1b"
              "yx"
              "1SMITH\rJ01\x1b"
              "y"}),
     "J SMITH HAS BEEN ADDED. ADD ANOTHER? (Y/N)"},
};

std::string names_of(const FolderState& state) {
    std::string names;
    for (const auto& [name, bytes] : state) names += name + " ";
    return names;
}

class PowerCut : public ::testing::TestWithParam<Scenario> {};

TEST_P(PowerCut, AfterEveryWriteAndFlushTheLoadLeavesAllOrNothingAndACompletedChangeWhole) {
    const Scenario& s = GetParam();
    const FolderState before = s.files();
    CutRun whole(before, s.keys, 0);
    ASSERT_FALSE(whole.h.ended.has_value()) << whole.h.ended->notice[0];
    const FolderState after = whole.h.tp.disk.written();
    ASSERT_NE(after, before) << "the keys made no change";
    // The command completed and said so: everything it wrote is on the disk,
    // names and bytes, and loads as it is.
    const FolderState flushed = whole.h.tp.disk.flushed();
    EXPECT_EQ(names_of(flushed), names_of(after));
    for (const auto& [name, bytes] : after) EXPECT_EQ(file_in(flushed, name), bytes) << name << " not flushed";
    EXPECT_EQ(problems_of(flushed, before, after), "");
    ASSERT_NE(whole.h.tp.screen().find(s.confirmed), std::string::npos) << whole.h.tp.screen();
    const int calls = whole.h.tp.disk.calls();
    ASSERT_GT(calls, 0);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("power cut after disk call " + std::to_string(n) + " of " + std::to_string(calls));
        CutRun run(before, s.keys, n);
        ASSERT_TRUE(run.cut);
        // Once the program has said so, none of the change is missing any more.
        const bool said = run.h.tp.screen().find(s.confirmed) != std::string::npos;
        EXPECT_EQ(problems_of(run.h.tp.disk.flushed(), said ? after : before, after), "") << "what was flushed";
        EXPECT_EQ(problems_of(run.h.tp.disk.written(), before, after), "") << "all that was written";
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, PowerCut, ::testing::ValuesIn(scenarios), [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dugout::testing
