// The sample season's pitching lines, made from its box scores: each team's
// pitchers face the other team's lines, one W and one L a game that is no
// tie, every team's lines within the box score's rules, and NAME.pit written
// so that a load takes it as it is.
#include "tools/sample_pitching.h"

#include <gtest/gtest.h>

#include <map>

#include "common/numbers.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "stats/pitching.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// The TIGERS (1) of A1, A2 and A3, the LIONS (2) of B1 and B2, the BEARS (3)
// of C1 alone.
const char* const names[][2] = {{"A1", " 1"}, {"A2", " 1"}, {"A3", " 1"}, {"B1", " 2"}, {"B2", " 2"}, {"C1", " 3"}};

struct Line {
    int record;
    GameFigures figures;  // AB HIT HR 1B 2B 3B BB SO CH PO ER
};

struct Game {
    GameResult result;
    std::vector<Line> lines;
};

// Game 1: TIGERS 5 at LIONS 3; 2: LIONS 4 at TIGERS 4; 3: BEARS 2 at TIGERS
// 6; 4: TIGERS at BEARS, taken back by 5; 6: LIONS 1 at BEARS 0, no putout
// typed.
const std::vector<Game> season = {
    {{1, "2026-05-02", 1, 2, 5, 3, "game", 0},
     {{1, {4, 2, 1, 1, 0, 0, 1, 1, 10, 9, 1}},
      {2, {4, 1, 0, 1, 0, 0, 0, 2, 9, 9, 0}},
      {3, {3, 0, 0, 0, 0, 0, 1, 0, 9, 9, 0}},
      {4, {4, 2, 0, 2, 0, 0, 0, 3, 12, 12, 0}},
      {5, {4, 1, 0, 1, 0, 0, 2, 1, 12, 12, 0}}}},
    {{2, "2026-05-09", 2, 1, 4, 4, "game", 0},
     {{4, {4, 3, 1, 2, 0, 0, 1, 0, 14, 14, 0}},
      {5, {4, 1, 0, 1, 0, 0, 0, 1, 13, 13, 0}},
      {1, {4, 1, 0, 1, 0, 0, 0, 2, 9, 9, 0}},
      {2, {4, 2, 0, 2, 0, 0, 1, 1, 9, 9, 2}},
      {3, {3, 1, 1, 0, 0, 0, 0, 1, 9, 9, 0}}}},
    {{3, "2026-05-16", 3, 1, 2, 6, "game", 0},
     {{6, {4, 2, 0, 2, 0, 0, 1, 1, 24, 24, 1}},
      {1, {4, 3, 1, 2, 0, 0, 1, 0, 9, 9, 0}},
      {2, {4, 2, 0, 2, 0, 0, 0, 1, 9, 9, 0}},
      {3, {4, 1, 0, 1, 0, 0, 0, 2, 9, 9, 0}}}},
    {{4, "2026-05-23", 1, 3, 1, 0, "game", 0},
     {{1, {4, 1, 0, 1, 0, 0, 0, 0, 27, 27, 0}}, {6, {3, 0, 0, 0, 0, 0, 0, 3, 24, 24, 0}}}},
    {{5, "2026-05-24", 1, 3, 1, 0, "undo", 4}, {}},
    {{6, "2026-05-30", 2, 3, 1, 0, "game", 0},
     {{4, {4, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0}}, {6, {3, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}}}},
};

League season_league() {
    League league;
    league.base_name = "EAST";
    league.team_count = 3;
    for (int t = 1; t <= 3; ++t) league.teams[static_cast<std::size_t>(t)] = team_name("TEAM" + std::to_string(t));
    for (int i = 0; i < 6; ++i)
        league.players[static_cast<std::size_t>(i + 1)] = player(names[i][0], "A", names[i][1], {}, i + 1);
    league.player_count = 6;
    for (const Game& g : season) {
        league.results.rows.push_back(g.result);
        for (const Line& l : g.lines) {
            GameLogRow row = game_log_row(league.players[static_cast<std::size_t>(l.record)], game_kind, l.figures);
            row.entry = static_cast<int>(league.game_log.rows.size()) + 1;
            row.date = g.result.date;
            row.game = g.result.game;
            league.game_log.rows.push_back(row);
        }
    }
    return league;
}

struct TeamGame {
    std::vector<PitchingLine> lines;
    PitchingFigures sums;
};

TEST(SamplePitching, EachTeamsPitchersFaceTheOtherTeamsLines) {
    const League league = season_league();
    const std::vector<PitchingRow> rows = season_pitching(league);
    std::map<std::pair<int, int>, TeamGame> by_team;  // (game, team)
    for (const PitchingRow& r : rows) {
        TeamGame& t = by_team[{r.game, static_cast<int>(text_number(r.team))}];
        t.lines.push_back(line_of(r));
        PitchingSeason s;
        s.figures = t.sums;
        add_line(s, line_of(r));
        t.sums = s.figures;
    }
    // Game 4 was taken back: no line of it.
    for (const auto& [key, t] : by_team) EXPECT_NE(key.first, 4);
    EXPECT_EQ(by_team.size(), 8u);
    for (const Game& g : season) {
        if (g.result.kind != "game" || g.result.game == 4) continue;
        int wins = 0, losses = 0;
        for (int side = 0; side < 2; ++side) {
            const int team = side == 0 ? g.result.visitors : g.result.home;
            const int runs = side == 0 ? g.result.visitors_runs : g.result.home_runs;
            const int against = side == 0 ? g.result.home_runs : g.result.visitors_runs;
            const TeamGame& t = by_team.at({g.result.game, team});
            // The opponents' batting, and the team's own fielding.
            PitchingFigures faced{};
            int putouts = 0, errors = 0;
            for (const Line& l : g.lines) {
                const bool own = text_number(names[l.record - 1][1]) == static_cast<float>(team);
                if (own) {
                    putouts += static_cast<int>(l.figures[figure::putouts]);
                    errors += static_cast<int>(l.figures[figure::errors]);
                    continue;
                }
                faced.hits += static_cast<int>(l.figures[figure::hits]);
                faced.walks += static_cast<int>(l.figures[figure::walks]);
                faced.strikeouts += static_cast<int>(l.figures[figure::strikeouts]);
                faced.home_runs += static_cast<int>(l.figures[figure::home_runs]);
            }
            faced.outs = putouts > 0 ? putouts : side == 0 && g.result.home_runs > g.result.visitors_runs ? 24 : 27;
            faced.runs = against;
            faced.earned_runs = std::max(0, against - errors);
            EXPECT_EQ(t.sums, faced) << "game " << g.result.game << " team " << team;
            const TeamPitching pitching{t.lines, true, outcome_of(runs, against)};
            EXPECT_EQ(pitching_refusal(pitching), std::nullopt) << "game " << g.result.game << " team " << team;
            EXPECT_TRUE(t.lines.front().starter);
            for (const PitchingLine& l : t.lines) {
                wins += l.decision == Decision::win;
                losses += l.decision == Decision::loss;
            }
        }
        const bool tie = g.result.visitors_runs == g.result.home_runs;
        EXPECT_EQ(wins, tie ? 0 : 1) << "game " << g.result.game;
        EXPECT_EQ(losses, tie ? 0 : 1) << "game " << g.result.game;
    }
    // The TIGERS' first game: A1 starts, six innings, and wins; A2 saves the
    // two-run win. Their second: A2 starts, A3 relieves. The BEARS' C1 alone.
    const TeamGame& first = by_team.at({1, 1});
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[0], (PitchingLine{1, {18, 2, 2, 1, 1, 2, 0}, Decision::win, true}));
    EXPECT_EQ(first.lines[1], (PitchingLine{2, {9, 1, 1, 1, 1, 2, 0}, Decision::save, false}));
    EXPECT_EQ(by_team.at({2, 1}).lines[0].pitcher, 2);
    EXPECT_EQ(by_team.at({2, 1}).lines[1].pitcher, 3);
    const TeamGame& bears = by_team.at({3, 3});
    ASSERT_EQ(bears.lines.size(), 1u);
    EXPECT_EQ(bears.lines[0].decision, Decision::loss);
    EXPECT_EQ(bears.lines[0].figures.outs, 24);
}

TEST(SamplePitching, WrittenAsTheFileALoadTakesAsItIs) {
    Harness h;
    h.league = season_league();
    write_sample_pitching(h.ctx);
    const std::optional<std::string> text = h.tp.folder.read("EAST.pit");
    ASSERT_TRUE(text.has_value());
    int highest = 0;
    const std::vector<PitchingRow> read = parse_pitching(*text, highest);
    ASSERT_EQ(read.size(), h.league.pitching.rows.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].entry, static_cast<int>(i) + 1);
        EXPECT_EQ(pitching_line(read[i]), pitching_line(h.league.pitching.rows[i]));
    }
    EXPECT_EQ(h.league.pitching.next_entry, highest + 1);
    EXPECT_EQ(h.league.pitching.bytes, static_cast<long long>(text->size()));
    // Loaded beside its results, nothing is cut off.
    h.league.pitching = {};
    read_league_pitching(h.ctx);
    EXPECT_EQ(h.league.pitching.rows.size(), read.size());
    EXPECT_EQ(h.tp.folder.read("EAST.pit"), text);

    // A league without a game writes no file.
    Harness none;
    none.league.base_name = "NONE";
    write_sample_pitching(none.ctx);
    EXPECT_FALSE(none.tp.folder.exists("NONE.pit"));
}

}  // namespace
}  // namespace dugout::testing
