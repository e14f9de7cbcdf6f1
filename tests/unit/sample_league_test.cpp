// The sample league a newcomer starts with loads like any league, holds
// figures the program itself could have written, and a season of box scores
// behind them: every team's games, both teams' lines, results that add up.
#include "tools/sample_league.h"

#include <gtest/gtest.h>

#include <map>

#include "app/main_loop.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/player_record.h"
#include "stats/log_sums.h"
#include "tests/support/harness.h"

namespace dugout::testing {
namespace {

// The fixture copies these four files and the tests below compare them byte for byte, so a name
// missing here would reach neither the loading program nor the comparisons.
constexpr const char* sample_files[] = {"SAMPLE.ply", "SAMPLE.tms", "SAMPLE.gms", "SAMPLE.res"};

// The sample written, then loaded by the program from a folder of its own.
struct LoadedSample {
    // The writer makes the sample and h loads it, each with a folder and a league of its own, so
    // what h.league holds has come through the files and not from the writer's memory.
    Harness writer, h;
    std::map<std::string, std::string> written;
    LoadedSample() {
        write_sample_league(writer.ctx);
        for (const char* name : sample_files) {
            // Kept as made, before the program runs, so that a test can tell whether loading
            // changed a file.
            written[name] = *writer.tp.folder.read(name);
            h.tp.folder.write(name, written[name]);
        }
        h.keys("4SAMPLE\r");
        h.run_program();
    }
};

TEST(SampleLeague, LoadsWithEightTeamsAndConsistentFigures) {
    LoadedSample s;
    Harness& h = s.h;
    EXPECT_EQ(h.league.team_count, 8);
    EXPECT_EQ(h.league.player_count, 40);
    EXPECT_EQ(h.league.league_name, "SAMPLE LEAGUE");
    for (int i = 1; i <= h.league.player_count; ++i) {
        // Players are numbered from 1, and slot i has to hold record number i.
        const PlayerRecord& r = h.league.players[i];
        PlayerTotals t = read_player_totals(r);
        EXPECT_EQ(record_number_of(r), i);
        EXPECT_GE(t.team, 1);
        EXPECT_LE(t.team, 8);
        EXPECT_LE(t.hits, t.at_bats) << r;
        EXPECT_EQ(t.home_runs + t.singles + t.doubles + t.triples, t.hits) << r;
        EXPECT_LE(t.errors, t.chances) << r;
        PlayerRecord rewritten = r;  // the figures are the ones the totals give
        // A game without figures leaves the totals as they are, so this only formats them again; a
        // record whose text disagreed with its own totals would come back changed.
        write_player_totals(rewritten, apply_game(t, {}));
        EXPECT_EQ(rewritten, r);
    }
}

TEST(SampleLeague, ItsLogAddsUpSoLoadingAppendsNothing) {
    LoadedSample s;
    // read gives an optional, so a missing file fails the comparison just as a changed one does.
    for (const char* name : sample_files) EXPECT_EQ(s.h.tp.folder.read(name), s.written[name]) << name;
    const GameLog& log = s.h.league.game_log;
    ASSERT_EQ(log.rows.size(), s.writer.league.game_log.rows.size());
    // Records 1 to 40 index this directly and slot 0 stays unused. The two range asserts in the
    // loop must come before the indexing, or a bad record number would reach outside the vector.
    std::vector<FigureSums> sums(41);
    for (const GameLogRow& row : log.rows) {
        EXPECT_EQ(row.kind, game_kind) << row.entry << ": no carried row, no undo";
        ASSERT_GE(row.record, 1);
        ASSERT_LE(row.record, 40);
        add_sums(sums[static_cast<std::size_t>(row.record)], sums_of(row.figures));
    }
    for (int i = 1; i <= 40; ++i) {
        const PlayerTotals t = read_player_totals(s.h.league.players[i]);
        GameFigures totals{};
        // game_totals[k] points to the member of PlayerTotals that belongs to figure k, which puts
        // the record's totals in the order of the log's figures.
        for (std::size_t k = 0; k < totals.size(); ++k) totals[k] = t.*game_totals[k];
        EXPECT_EQ(sums[static_cast<std::size_t>(i)], sums_of(totals)) << i;
    }
}

TEST(SampleLeague, TheFilesAreTheBytesTheProgramsWritersMake) {
    LoadedSample s;
    std::string log = std::string(game_log_header) + "\r\n", results = std::string(results_header) + "\r\n";
    // The rows parsed by the load are written out again, so a field lost or reformatted on the way
    // shows up as a difference.
    for (const GameLogRow& row : s.h.league.game_log.rows) log += game_log_line(row);
    for (const GameResult& row : s.h.league.results.rows) results += result_line(row);
    EXPECT_EQ(s.written["SAMPLE.gms"], log);
    EXPECT_EQ(s.written["SAMPLE.res"], results);
    LoadedSample again;  // nothing from the clock or a seed outside
    EXPECT_EQ(again.written, s.written);
}

TEST(SampleLeague, ASeasonOfBoxScoresEveryTeamSeveralGamesRunsAddingUp) {
    LoadedSample s;
    const League& league = s.h.league;
    // These pointers lead into the loaded results, so s has to outlive their use.
    const std::vector<const GameResult*> games = games_that_stand(league.results);
    ASSERT_EQ(games.size(), static_cast<std::size_t>(sample_games));
    ASSERT_EQ(league.results.rows.size(), games.size()) << "nothing undone yet";
    const auto lines = lines_by_game(league.game_log);
    std::map<int, int> played;  // by team
    int ties = 0, left_out = 0;
    std::array<float, 8> details{};  // the season's sums of each box figure
    for (const GameResult* g : games) {
        // A line score that fits the runs, the home team's last half left
        // out only when it was ahead.
        EXPECT_FALSE(g->visitors_innings.empty()) << g->game;
        EXPECT_EQ(line_score_refusal(g->visitors_innings, g->home_innings, g->visitors_runs, g->home_runs),
                  std::nullopt)
            << g->game;
        // The last home entry is empty when that half was not played. With the home team ahead 5-3
        // it must be empty; at 3-3 or 3-5 it must hold a figure. The check for an empty vector
        // comes first because back() needs an element.
        const bool no_last_half = !g->home_innings.empty() && !g->home_innings.back();
        EXPECT_EQ(no_last_half, g->home_runs > g->visitors_runs) << g->game;
        left_out += no_last_half;
        ++played[g->visitors];
        ++played[g->home];
        ties += g->visitors_runs == g->home_runs;
        // Dates written year first compare as text in calendar order.
        EXPECT_LE(g->date, "2026-06-30") << g->game;
        EXPECT_GE(g->date, "2026-05-01") << g->game;
        std::map<int, std::array<float, 3>> side;  // by team: runs, runs batted in, lines
        ASSERT_TRUE(lines.count(g->game)) << g->game;
        for (std::size_t i : lines.at(g->game)) {
            const GameLogRow& row = league.game_log.rows[i];
            EXPECT_EQ(row.date, g->date);
            EXPECT_FALSE(broken_rule(row.figures)) << row.entry;
            // Asserted rather than expected, because the lines below dereference these figures and
            // the game would otherwise go on with an empty one.
            for (const auto& figure : row.box) ASSERT_TRUE(figure) << row.entry << ": every box figure typed";
            ASSERT_TRUE(row.order) << row.entry;
            EXPECT_FALSE(row.position.empty()) << row.entry;
            EXPECT_EQ(*row.box[box_figure::assists], assists_of(row)) << row.entry;
            const GameFigures& f = row.figures;
            const float runs = *row.box[box_figure::runs];
            EXPECT_LE(runs, f[figure::hits] + f[figure::walks]) << row.entry << ": a run needs a time on base";
            // A home run scores its batter and bats him in, so neither count can be lower than the
            // home runs.
            EXPECT_GE(runs, f[figure::home_runs]) << row.entry;
            EXPECT_GE(*row.box[box_figure::runs_batted_in], f[figure::home_runs]) << row.entry;
            for (std::size_t k = 0; k < details.size(); ++k) details[k] += *row.box[k];
            auto& sum = side[team_of_row(row)];
            sum[0] += runs;
            sum[1] += *row.box[box_figure::runs_batted_in];
            ++sum[2];
        }
        // Checked before the lookups below, since side[team] would quietly add a zero entry for a
        // team without lines.
        ASSERT_EQ(side.size(), 2u) << g->game << ": the lines of the two teams";
        EXPECT_EQ(side[g->visitors][0], static_cast<float>(g->visitors_runs)) << g->game;
        EXPECT_EQ(side[g->home][0], static_cast<float>(g->home_runs)) << g->game;
        for (int team : {g->visitors, g->home}) {
            EXPECT_LE(side[team][1], side[team][0]) << g->game << ": no more RBI than runs";
            // The third slot counts lines: 40 players over 8 teams make 5 for each side.
            EXPECT_EQ(side[team][2], 5.0f) << g->game << ": every player of the team played";
        }
    }
    ASSERT_EQ(played.size(), 8u);
    for (const auto& [team, count] : played) {
        EXPECT_GE(count, 6) << team;
        EXPECT_LE(count, 10) << team;
    }
    EXPECT_LT(ties, 3);
    EXPECT_GT(left_out, 0);
    // A few of each: HBP, SF, SH, CS.
    for (std::size_t k : {box_figure::hit_by_pitch, box_figure::sacrifice_flies, box_figure::sacrifice_hits,
                          box_figure::caught_stealing}) {
        EXPECT_GT(details[k], 0.0f) << k;
        // The bounds are for the whole season, since details adds up the lines of both teams over
        // the games that stand.
        EXPECT_LT(details[k], 40.0f) << k;
    }
    // A standings table to look at: not every team level.
    const std::vector<Standing> table = league_standings(league);
    EXPECT_GT(table.front().wins, table.back().wins);
}

}  // namespace
}  // namespace dugout::testing
