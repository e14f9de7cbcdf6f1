// The game log under damage and change: a stray quote costs one line, entry
// numbers stay readable, a log too large to read is refused, and "Not
// stored" is said only when nothing was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "cli/league_reader.h"
#include "game_log_fixture.h"
#include "league/game_log.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

const std::string team_file = "EAST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n";
const std::string game_a = "3,1,0,1,0,0,0,0,0,0,0", game_b = "4,2,0,2,0,0,1,0,0,0,0";
const std::string p1 = "1,P001,A,1", p2 = "2,P002,A,1", p3 = "3,P003,A,1";
const Counts counts_a = {3, 1, 0, 1}, counts_b = {4, 2, 0, 2, 0, 0, 1};

// P001 with game A, P002 and P003 with game B each: the log below adds up.
std::string east_players() {
    return player("P001", "A", " 1", counts_a, 1) + player("P002", "A", " 1", counts_b, 2) +
           player("P003", "A", " 1", counts_b, 3);
}
const std::string east_log =
    log_header + log_row(1, p1, game_a, "game") + log_row(2, p2, game_b, "game") + log_row(3, p3, game_b, "game");

// EAST written and loaded; the keys after the load run with the failure
// handling of the program, so a failure ends it with its notice.
struct LoadedEast {
    Harness h;
    explicit LoadedEast(const std::string& log, const std::string& players = east_players()) {
        h.tp.folder.write("EAST.ply", players);
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.gms", log);
        h.keys("4EAST\r");
        h.run_program();
    }
    void go_on(const std::string& keys) {
        // The X key's NAME.pdf goes into the folder Dugout works in: the league's.
        const std::filesystem::path was = std::filesystem::current_path();
        std::filesystem::current_path(h.tp.folder.path());
        h.keys(keys);
        h.run([this](Ctx& ctx) {
            try {
                run_main_loop(ctx, h.state);
            } catch (const Failure& f) {
                end_on_failure(ctx, f);
            }
        });
        std::filesystem::current_path(was);
    }
    std::optional<std::string> file(const std::string& name) const { return h.tp.folder.read(name); }
};

// UPDATE A PLAYER: game A for P003, confirmed.
const std::string game_for_p003 =
    "2P003\rA\x1by"
    "3\r1\r0"
    "1\r\x1by";
// G for P003, its newest game undone.
const std::string undo_for_p003 = "GP003\rA\x1byUy";

struct Change {
    const char* name;
    std::function<void(const TempFolder&)> change;
    std::string keys;
    std::vector<std::string> notice;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

void rename_over(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    folder.write("COPY", bytes);
    std::filesystem::rename(folder.file("COPY"), folder.file(name));
}

const Change changes[] = {
    {"AGameAfterTheLogWasReplaced",
     [](const TempFolder& f) { rename_over(f, "EAST.gms", east_log); },
     game_for_p003,
     {"Dugout has stopped: Path/File access error (Failure 75 at step 402)",
      "Not stored: EAST.gms was replaced by another program since it was loaded."}},
    {"AGameAfterTheLogWasRemoved",
     [](const TempFolder& f) { std::filesystem::remove(f.file("EAST.gms")); },
     game_for_p003,
     {"Dugout has stopped: Path/File access error (Failure 75 at step 402)",
      "Not stored: EAST.gms was removed by another program since it was loaded."}},
    {"AnUndoAfterTheLeagueFileWasReplaced",
     [](const TempFolder& f) { rename_over(f, "EAST.ply", east_players()); },
     undo_for_p003,
     {"Dugout has stopped: Path/File access error (Failure 75 at step 401)",
      "Not stored: EAST.ply was replaced by another program since it was loaded."}},
    {"AnExportDoesNotAdoptAReplacedLog",
     [](const TempFolder& f) { rename_over(f, "EAST.gms", east_log); },
     "X " + game_for_p003,
     {"Dugout has stopped: Path/File access error (Failure 75 at step 402)",
      "Not stored: EAST.gms was replaced by another program since it was loaded."}},
};

class ChangedSinceTheLoad : public ::testing::TestWithParam<Change> {};

TEST_P(ChangedSinceTheLoad, NotStoredIsSaidOnlyWhenNothingWasWritten) {
    const Change& c = GetParam();
    LoadedEast east(east_log);
    ASSERT_FALSE(east.h.ended.has_value());
    c.change(east.h.tp.folder);
    const std::optional<std::string> ply = east.file("EAST.ply"), gms = east.file("EAST.gms");
    east.go_on(c.keys);
    ASSERT_TRUE(east.h.ended.has_value()) << east.h.tp.screen();
    EXPECT_EQ(east.h.ended->notice, c.notice);
    EXPECT_EQ(east.file("EAST.ply"), ply);
    EXPECT_EQ(east.file("EAST.gms"), gms);
}

INSTANTIATE_TEST_SUITE_P(GameLog, ChangedSinceTheLoad, ::testing::ValuesIn(changes),
                         [](const auto& p) { return std::string(p.param.name); });

// A stray quote before P002's name: that line alone is lost, its game kept
// as a carried row once, and the rows after it read as before.
TEST(GameLogDamage, AStrayQuoteCostsOneLineAndOneCarriedRow) {
    const std::string damaged = log_header + log_row(1, p1, game_a, "game") +
                                log_row(2, "2,\"P002,A,1", game_b, "game") + log_row(3, p3, game_b, "game");
    std::vector<int> entries;
    for (const GameLogRow& row : parse_game_log(damaged)) entries.push_back(row.entry);
    EXPECT_EQ(entries, (std::vector<int>{1, 3}));

    LoadedEast first(damaged);
    const std::string carried = log_row(4, p2, game_b, "carried");
    EXPECT_EQ(first.file("EAST.gms"), damaged + carried);
    // Loaded again, nothing more is appended; a new game takes the next entry.
    LoadedEast again(damaged + carried);
    EXPECT_EQ(again.file("EAST.gms"), damaged + carried);
    again.go_on(game_for_p003 + "n");
    EXPECT_EQ(again.file("EAST.gms"), damaged + carried + log_row(5, p3, game_a, "game"));
}

// A quoted field may still hold a line end when the lines make a row.
TEST(GameLogDamage, AQuotedLineEndInAWellFormedRowIsKept) {
    const std::string log =
        log_header + log_row(1, "1,\"P0\r\n01\",A,1", game_a, "game") + log_row(2, p2, game_b, "game");
    const std::vector<GameLogRow> rows = parse_game_log(log);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].last_name, "P0\r\n01");
}

TEST(GameLogDamage, EntryNumbersStayReadable) {
    // A number longer than any entry is a damaged line; the next entry
    // follows the largest readable one.
    LoadedEast longer(log_header + log_row(1, p1, game_a, "game") + "1000000000,2026-12-23," + p2 + "," + game_b +
                      ",game,\r\n" + log_row(3, p2, game_b, "game") + log_row(4, p3, game_b, "game"));
    EXPECT_EQ(longer.h.league.game_log.next_entry, 5);

    // The last number taken: a game is refused before anything is written.
    const std::string last = log_header + log_row(1, p1, game_a, "game") + log_row(2, p2, game_b, "game") +
                             log_row(999999999, p3, game_b, "game");
    LoadedEast full(last);
    EXPECT_EQ(full.file("EAST.gms"), last);  // it adds up: the load appends nothing
    full.go_on(game_for_p003);
    ASSERT_TRUE(full.h.ended.has_value());
    EXPECT_EQ(
        full.h.ended->notice,
        (std::vector<std::string>{"Dugout has stopped: Subscript out of range (Failure 9 at step 402)",
                                  "Not stored: EAST.gms holds entry 999999999, the last number a row can take."}));
    EXPECT_EQ(full.file("EAST.ply"), east_players());
    EXPECT_EQ(full.file("EAST.gms"), last);
}

// A log longer than Dugout reads is refused by name, at the load and by the
// command-line tools, and never read into memory.
TEST(GameLogDamage, ALogLargerThanDugoutReadsIsRefused) {
    const std::string blank_lines(static_cast<std::size_t>(max_game_log_bytes) + 2, '\n');
    const std::string detail = "EAST.gms is larger than 8388608 bytes, more than Dugout reads.";
    LoadedEast east(blank_lines);
    ASSERT_TRUE(east.h.ended.has_value());
    ASSERT_EQ(east.h.ended->notice.size(), 2u);
    EXPECT_EQ(east.h.ended->notice[1], detail);
    EXPECT_EQ(east.file("EAST.gms")->size(), blank_lines.size());
    try {
        tools_read(east.h.tp.files, "EAST");
        ADD_FAILURE() << "read";
    } catch (const ToolError& e) {
        EXPECT_EQ(std::string(e.what()), "EAST.gms: Subscript out of range (" + detail + ")");
    }
    // Up to the bound, blank lines are no rows and cost no memory per line.
    EXPECT_TRUE(parse_game_log(std::string(static_cast<std::size_t>(max_game_log_bytes), '\n')).empty());
}

}  // namespace
}  // namespace dugout::testing
