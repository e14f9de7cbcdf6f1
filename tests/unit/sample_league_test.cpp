// The sample league a newcomer starts with loads like any league and holds
// figures the program itself could have written.
#include "tools/sample_league.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "players/player_record.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

TEST(SampleLeague, LoadsWithEightTeamsAndConsistentFigures) {
    Harness writer;
    write_sample_league(writer.ctx);

    Harness h;
    h.tp.folder.write("SAMPLE.ply", *writer.tp.folder.read("SAMPLE.ply"));
    h.tp.folder.write("SAMPLE.tms", *writer.tp.folder.read("SAMPLE.tms"));
    h.keys("4SAMPLE\r");
    h.run_program();
    EXPECT_EQ(h.league.team_count, 8);
    EXPECT_EQ(h.league.player_count, 40);
    EXPECT_EQ(h.league.league_name, "SAMPLE LEAGUE");
    for (int i = 1; i <= h.league.player_count; ++i) {
        const PlayerRecord& r = h.league.players[i];
        PlayerTotals t = read_player_totals(r);
        EXPECT_EQ(record_number_of(r), i);
        EXPECT_GE(t.team, 1);
        EXPECT_LE(t.team, 8);
        EXPECT_LE(t.hits, t.at_bats) << r;
        EXPECT_EQ(t.home_runs + t.singles + t.doubles + t.triples, t.hits) << r;
        EXPECT_LE(t.errors, t.chances) << r;
        PlayerRecord rewritten = r;  // the figures are the ones the totals give
        write_player_totals(rewritten, apply_game(t, {}));
        EXPECT_EQ(rewritten, r);
    }
}

}  // namespace
}  // namespace dugout::testing
