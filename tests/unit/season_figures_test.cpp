// The season tables' figures: their rules, their rounding and their texts,
// and the rows of a league's batters and pitchers worked out from its files.
#include "stats/season_figures.h"

#include <gtest/gtest.h>

#include "league/season_tables.h"
#include "stats/standings.h"
#include "tests/unit/game_log_fixture.h"
#include "tests/unit/pitching_fixture.h"

namespace dugout::testing {
namespace {

// The enumerator's number is the figure's index in the line. Going through figure_text means the
// tests compare the text a reader sees, with its rounding and its "-", and not the raw quotient.
std::string bat(const BattingLine& line, Bat figure) { return figure_text(line[static_cast<std::size_t>(figure)]); }
std::string pit(const PitchingTableLine& line, Pit figure) {
    return figure_text(line[static_cast<std::size_t>(figure)]);
}

TEST(SeasonFigures, TheRatesOfTheFewestPlateAppearances) {
    struct Case {
        const char* what;
        BattingCounts counts;
        const char *avg, *obp, *slg, *ops;
    };
    BattingCounts one_hit;
    one_hit.at_bats = 1, one_hit.hits = 1, one_hit.singles = 1;
    // A walk is no at-bat: the on-base average is 1/1 while average and slugging have nothing to
    // divide by. OPS needs both its parts, so it has no value either.
    BattingCounts one_walk;
    one_walk.walks = 1;
    BattingCounts nothing;
    BattingCounts homer;
    homer.at_bats = 4, homer.hits = 1, homer.home_runs = 1, homer.walks = 1;
    const Case cases[] = {
        {"1 AB 1 H", one_hit, "1.000", "1.000", "1.000", "2.000"},
        {"0 AB 1 BB", one_walk, "-", "1.000", "-", "-"},
        {"no plate appearance", nothing, "-", "-", "-", "-"},
        // OBP 2/5 = .400, SLG 4/4: OPS 1.400, not .400 + 1.000 rounded apart.
        {"4 AB 1 HR 1 BB", homer, ".250", ".400", "1.000", "1.400"},
    };
    for (const Case& c : cases) {
        const BattingLine line = batting_line(c.counts);
        EXPECT_EQ(bat(line, Bat::AVG), c.avg) << c.what;
        EXPECT_EQ(bat(line, Bat::OBP), c.obp) << c.what;
        EXPECT_EQ(bat(line, Bat::SLG), c.slg) << c.what;
        EXPECT_EQ(bat(line, Bat::OPS), c.ops) << c.what;
    }
}

TEST(SeasonFigures, PlateAppearancesTotalBasesAndTheOfficialOnBaseRule) {
    BattingCounts c;
    c.at_bats = 10, c.hits = 4, c.singles = 1, c.doubles = 1, c.triples = 1, c.home_runs = 1, c.walks = 2;
    // The two sacrifice hits tell the formulas apart: counted among the on-base chances they would
    // give 7/16 = .438 instead of 7/14 = .500.
    c.hit_by_pitch = 1, c.sacrifice_flies = 1, c.sacrifice_hits = 2;
    const BattingLine line = batting_line(c);
    EXPECT_EQ(bat(line, Bat::PA), "16");     // 10 + 2 + 1 + 1 + 2
    EXPECT_EQ(bat(line, Bat::TB), "10");     // 1 + 2 + 3 + 4
    EXPECT_EQ(bat(line, Bat::OBP), ".500");  // (4 + 2 + 1) / (10 + 2 + 1 + 1); sacrifice hits apart
    EXPECT_EQ(bat(line, Bat::SLG), "1.000");
    // Half up on the exact value: 1/8 = .125, 1/3 = .333, 2/3 = .667, 5/16 = .3125.
    for (auto [h, ab, text] : {std::tuple{1, 8, ".125"},
                               {1, 3, ".333"},
                               {2, 3, ".667"},
                               {5, 16, ".313"},
                               {1, 2000, ".001"},
                               {1, 2001, ".000"}}) {
        // 5/16 and 1/2000 lie exactly on a half, .3125 and .0005, and have to go up. 1/2001 lies
        // just under it and has to go down, so the rounding must work on the whole quotient and
        // not on one already shortened.
        BattingCounts r;
        r.at_bats = ab, r.hits = h, r.singles = h;
        EXPECT_EQ(bat(batting_line(r), Bat::AVG), text) << h << "/" << ab;
    }
}

TEST(SeasonFigures, EraOnTheLeaguesInningsAndTheRatesPerNine) {
    PitchingCounts c;
    c.season.figures.outs = 21, c.season.figures.earned_runs = 2;
    // The second argument is the number of innings the ERA is reckoned on. 21 outs are 7.0
    // innings, so 2 earned runs give 2 x 7 / 7 = 2.00 here and 2 x 9 / 7 = 2.571 on nine.
    EXPECT_EQ(pit(pitching_table_line(c, 7), Pit::ERA), "2.00");
    EXPECT_EQ(pit(pitching_table_line(c, 9), Pit::ERA), "2.57");
    c.season.figures.hits = 5, c.season.figures.walks = 2, c.season.figures.strikeouts = 7;
    const PitchingTableLine line = pitching_table_line(c, 9);
    EXPECT_EQ(pit(line, Pit::IP), "7.0");
    // (5 hits + 2 walks) / 7.0 innings.
    EXPECT_EQ(pit(line, Pit::WHIP), "1.00");
    EXPECT_EQ(pit(line, Pit::SO9), "9.0");
    EXPECT_EQ(pit(line, Pit::BB9), "2.6");  // 18 / 7 = 2.571
    EXPECT_EQ(pit(line, Pit::H9), "6.4");   // 45 / 7 = 6.43
    EXPECT_EQ(pit(line, Pit::BF), "");      // not kept
    PitchingCounts none;
    // A game without an out: every rate below divides by the innings, and zero innings must give
    // "-", not 0.00.
    none.season.games = 1;
    for (Pit p : {Pit::ERA, Pit::WHIP, Pit::SO9, Pit::BB9, Pit::H9})
        EXPECT_EQ(pit(pitching_table_line(none, 9), p), "-");
}

TEST(SeasonFigures, ExactComparisonAndFiguresWithoutAValue) {
    const Figure third{1, 3, FigureForm::average}, also_third{333, 999, FigureForm::average};
    const Figure rounded_alike{333, 1000, FigureForm::average}, none{0, 0, FigureForm::average};
    // 333 x 3 = 999 against 1 x 1000: the comparison sees a difference that the three printed
    // decimals hide. 333/999 is the same value as 1/3, so neither of those two is below the other.
    EXPECT_TRUE(figure_below(rounded_alike, third));  // both ".333", yet not equal
    EXPECT_FALSE(figure_below(third, also_third));
    EXPECT_FALSE(figure_below(also_third, third));
    // A figure without a value is below nothing and nothing is below it. Sorting by figure_below
    // alone would therefore treat it as equal to unequal figures, which is no valid order, so a
    // sort has to ask has_value first.
    EXPECT_FALSE(figure_below(none, third));
    EXPECT_FALSE(figure_below(third, none));
    EXPECT_FALSE(has_value(none));
}

TEST(SeasonFigures, CompleteGamesShutoutsAndTheQualifiers) {
    // The two lines differ in their third figure alone, so the shutout hangs on that one run.
    const PitchingFigures scoreless{27, 3, 0, 0, 1, 9, 0}, one_run{27, 3, 1, 0, 1, 9, 0};
    const std::vector<PitchingFigures> alone{scoreless}, alone_scored{one_run}, two{scoreless, one_run};
    EXPECT_TRUE(game_credit(alone).complete && game_credit(alone).shutout);
    EXPECT_TRUE(game_credit(alone_scored).complete && !game_credit(alone_scored).shutout);
    // With two pitchers in the list neither the complete game nor the shutout is credited,
    // although the first of them allowed nothing.
    EXPECT_FALSE(game_credit(two).complete || game_credit(two).shutout);
    // The rule is in hundredths per team game: 31 x 100 = 3100 just meets 10 x 310 = 3100, and 30
    // x 100 = 3000 does not. Meeting the limit is enough.
    EXPECT_TRUE(batting_qualifies(31, 10, 310));
    EXPECT_FALSE(batting_qualifies(30, 10, 310));
    // 0 against 0 x 310 would meet the limit, hence the separate rule.
    EXPECT_FALSE(batting_qualifies(0, 0, 310));  // nobody without a plate appearance
    // The first argument counts outs, the limit innings: 10 games at 1.00 ask for 10 innings,
    // which is 30 outs. At 0.50 they ask for 5 innings, 15 outs.
    EXPECT_TRUE(pitching_qualifies(30, 10, 100));
    EXPECT_FALSE(pitching_qualifies(29, 10, 100));
    EXPECT_TRUE(pitching_qualifies(15, 10, 50));
}

TEST(SeasonFigures, PercentageByEitherTiesRule) {
    Standing s;
    s.wins = 64, s.losses = 90, s.ties = 2, s.games = 156;
    // Half a win for each tie: (64 + 1) / 156 = .4167. Ignoring ties leaves 64 / 154 = .4156.
    EXPECT_EQ(percentage_text(s, TiesRule::half), ".417");
    EXPECT_EQ(percentage_text(s, TiesRule::ignore), ".416");
    Standing ties_only;
    ties_only.ties = 2, ties_only.games = 2;
    EXPECT_EQ(percentage_text(ties_only, TiesRule::half), ".500");
    // No decided game is left to divide by, and a team's percentage is then .000, where a player's
    // rate would read "-".
    EXPECT_EQ(percentage_text(ties_only, TiesRule::ignore), ".000");
    Standing unbeaten;
    unbeaten.wins = 3, unbeaten.ties = 1, unbeaten.games = 4;
    // 3.5 / 4 by halves, 3 / 3 without the tie.
    EXPECT_EQ(percentage_text(unbeaten, TiesRule::half), ".875");
    EXPECT_EQ(percentage_text(unbeaten, TiesRule::ignore), "1.000");
    // The order follows the rule: 3-1-0 (.750) against 2-0-2 (.750 half, 1.000 ignore).
    const std::vector<GameScore> games = {{1, 3, 1, 0}, {1, 3, 1, 0}, {1, 3, 1, 0}, {1, 3, 0, 1},
                                          {2, 3, 1, 0}, {2, 3, 1, 0}, {2, 3, 0, 0}, {2, 3, 0, 0}};
    EXPECT_EQ(standings(games, 3, TiesRule::half).front().team, 1);  // equal, more wins
    EXPECT_EQ(standings(games, 3, TiesRule::ignore).front().team, 2);
}

// Null when the record has no row. The pointer goes into the vector passed in, so with a temporary
// vector it may be used only within the same full expression, as the calls below do.
const SeasonRow* row_of(const std::vector<SeasonRow>& rows, int record) {
    for (const SeasonRow& r : rows)
        if (r.record == record) return &r;
    return nullptr;
}

TEST(SeasonTables, BattingFromTheRowsThatStandAndTheCarriedTotals) {
    EastPitchingLeague east;
    League& league = east.h.league;
    // ADAMS: a game of game 1, a game undone, carried totals; BAKER only a game.
    const std::string f1 = "4,2,1,1,0,0,1,1,0,0,0", f2 = "3,3,0,2,1,0,0,0,0,0,0", carried = "2,1,0,0,1,0,0,0,0,0,0";
    // The figures start with at-bats, hits, home runs, singles, doubles, triples, walks and
    // strikeouts. The undo row names row 2 and holds its figures negated.
    league.game_log.rows =
        parse_game_log(log_header + box_log_row(1, "1,ADAMS,A,1", f1, "game", "", "2026-06-01", 1, "1,2,1") +
                       box_log_row(2, "1,ADAMS,A,1", f2, "game", "", "2026-06-02", 2, "2,0,0") +
                       log_row(3, "1,ADAMS,A,1", "-3,-3,0,-2,-1,0,0,0,0,0,0", "undo", "2") +
                       log_row(4, "1,ADAMS,A,1", carried, "carried") +
                       box_log_row(5, "2,BAKER,B,1", "1,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "0,0,0"));
    const std::vector<SeasonRow> rows = season_batting_rows(league);
    ASSERT_EQ(rows.size(), 2u);
    const SeasonRow& adams = *row_of(rows, 1);
    auto text = [&](Bat b) { return figure_text(adams.figures[static_cast<std::size_t>(b)]); };
    EXPECT_EQ(text(Bat::G), "1");   // the carried totals are no game, the undone one none
    EXPECT_EQ(text(Bat::AB), "6");  // 4 + 2
    EXPECT_EQ(text(Bat::H), "3");
    EXPECT_EQ(text(Bat::D), "1");
    EXPECT_EQ(text(Bat::HR), "1");
    EXPECT_EQ(text(Bat::PA), "7");
    // The undo row has no runs of its own to subtract: adding up the rows would give 1 + 2 = 3.
    // Row 2 has to drop out whole.
    EXPECT_EQ(text(Bat::R), "1");
    EXPECT_EQ(text(Bat::RBI), "2");
    EXPECT_EQ(text(Bat::TB), "7");  // 1B 1, 2B 1, HR 1: 1 + 2 + 4
    EXPECT_EQ(text(Bat::AVG), ".500");
    EXPECT_EQ(adams.team, 1);
    // The log names only games 1 and 2, so the team's games are not counted from it.
    EXPECT_EQ(adams.team_games, 3);
    EXPECT_FALSE(adams.qualified);  // 7 < 3.1 x 3
    league.settings.batting_qualifier_hundredths = 200;
    // The rows are worked out again because those fetched above keep the mark they got under the
    // old limit.
    EXPECT_TRUE(row_of(season_batting_rows(league), 1)->qualified);  // 7 >= 2 x 3
}

TEST(SeasonTables, PitchingCompleteGamesShutoutsAndTheLeaguesInnings) {
    EastPitchingLeague east;
    League& league = east.h.league;
    const std::vector<SeasonRow> rows = season_pitching_rows(league);
    // A pitcher without a row reads "none", which keeps a missing line apart from a figure without
    // a value, "-".
    const auto text = [&](int record, Pit p) {
        const SeasonRow* r = row_of(rows, record);
        return r ? figure_text(r->figures[static_cast<std::size_t>(p)]) : "none";
    };
    // Game 3: LEE and KING each their team's only pitcher; KING allowed a run.
    EXPECT_EQ(text(12, Pit::CG), "1");
    EXPECT_EQ(text(11, Pit::CG), "1");
    EXPECT_EQ(text(11, Pit::SHO), "0");
    EXPECT_EQ(text(1, Pit::CG), "0");      // BAKER came in after him
    EXPECT_EQ(text(8, Pit::G), "none");    // HILL's one game taken back: no line
    EXPECT_EQ(text(4, Pit::ERA), "3.38");  // DAVIS: 3 ER in 8.0
    league.settings.innings_per_game = 7;
    // With no ERA innings set, the ERA follows the length of a game: 3 x 7 / 8 = 2.625, up to
    // 2.63.
    EXPECT_EQ(figure_text(row_of(season_pitching_rows(league), 4)->figures[static_cast<std::size_t>(Pit::ERA)]),
              "2.63");
    league.settings.era_innings = 9;
    // A value set for the ERA goes before the game's 7 innings: 3 x 9 / 8 = 3.375, up to 3.38.
    EXPECT_EQ(figure_text(row_of(season_pitching_rows(league), 4)->figures[static_cast<std::size_t>(Pit::ERA)]),
              "3.38");
    // A shutout: the taken-back game stands again.
    league.pitching.rows.pop_back();
    // The row removed was the one taking HILL's game back. Without that step record 8 has no row,
    // and row_of would give null here.
    EXPECT_EQ(figure_text(row_of(season_pitching_rows(league), 8)->figures[static_cast<std::size_t>(Pit::SHO)]), "1");
}

}  // namespace
}  // namespace dugout::testing
