// Pitching's arithmetic: innings as innings and outs both ways, a season
// from its lines, ERA, WHIP and SO/9 with their rounding and without an out,
// the order of ERA, what qualifies, and the rules a team's lines keep.
#include "stats/pitching.h"

#include <gtest/gtest.h>

#include <vector>

namespace dugout::testing {
namespace {

// Whole innings count three outs and the digit after the point counts the outs left over: 17 outs
// are 5 innings and 2 outs, written "5.2", and 5 x 3 + 2 gives the 17 back.
TEST(Pitching, InningsAsInningsAndOuts) {
    const std::vector<std::pair<long long, std::string>> written = {
        {0, "0.0"}, {1, "0.1"}, {2, "0.2"}, {3, "1.0"}, {17, "5.2"}, {27, "9.0"}, {136, "45.1"}, {-17, "-5.2"}};
    for (const auto& [outs, text] : written) {
        EXPECT_EQ(innings_text(outs), text) << outs;
        // A negative count is checked in one direction: innings_text writes its sign, but
        // outs_of_innings refuses a sign, as "-1" and "+1" show further down.
        if (outs >= 0) {
            EXPECT_EQ(outs_of_innings(text), outs) << text;
        }
    }
    // Forms that are read although innings_text writes them otherwise: no digit after the point,
    // no whole innings before it, blanks around the text. The largest has six digits of innings:
    // 999999 x 3 + 2 = 2999999.
    const std::vector<std::pair<std::string, int>> read = {{"5", 15},     {"5.", 15}, {".2", 2},
                                                           {" 7.1 ", 22}, {"0", 0},   {"999999.2", 2999999}};
    for (const auto& [text, outs] : read) EXPECT_EQ(outs_of_innings(text), outs) << text;
    // A third out would be a full inning, so "5.3" is refused, as are a second digit after the
    // point, a seventh digit of innings and a blank inside. Empty text gives no value instead of
    // 0, so it stays distinct from "0".
    for (const char* text : {"", " ", ".", "5.3", "5.12", "-1", "+1", "5.2.1", "a", "5,2", "1234567", "5 .2"})
        EXPECT_EQ(outs_of_innings(text), std::nullopt) << text;
}

TEST(Pitching, DecisionsAsTheirLetters) {
    // The round trip names no letters, so it holds for Decision::none whatever text stands for it.
    // The single blank refused below is therefore not that text.
    for (Decision d : {Decision::none, Decision::win, Decision::loss, Decision::save})
        EXPECT_EQ(decision_of(decision_text(d)), d);
    EXPECT_EQ(decision_text(Decision::save), "S");
    for (const char* text : {"w", "X", "WL", " "}) EXPECT_EQ(decision_of(text), std::nullopt) << text;
}

TEST(Pitching, ASeasonIsTheSumOfItsLinesAndAnUndoTakesOneAway) {
    const PitchingLine start{7, {17, 6, 3, 2, 1, 5, 1}, Decision::win, true};
    const PitchingLine relief{7, {4, 1, 1, 1, 0, 2, 0}, Decision::save, false};
    const PitchingLine loss{7, {9, 8, 6, 6, 3, 1, 2}, Decision::loss, true};
    PitchingSeason s;
    for (const PitchingLine& l : {start, relief, loss}) add_line(s, l);
    // The first four numbers count lines, starts and one win and one loss, the fifth the save; the
    // inner figures are plain sums, such as 17 + 4 + 9 = 30 outs.
    EXPECT_EQ(s, (PitchingSeason{3, 2, 1, 1, 1, {30, 15, 10, 9, 4, 8, 3}}));
    // The sign -1 takes back the relief line's game and save as well as its figures: 30 - 4 = 26
    // outs. The two starts stay, because that line is not marked as one.
    add_line(s, relief, -1);
    EXPECT_EQ(s, (PitchingSeason{2, 2, 1, 1, 0, {26, 14, 9, 8, 4, 6, 3}}));
}

// The expected values are texts, so the number of decimals, the sign and the dash are checked
// along with the amount.
struct Figures {
    PitchingFigures f;
    const char *era, *whip, *per_nine;
};

// The formulas divide by outs instead of innings: ERA is 27 x ER / outs, WHIP 3 x (walks + hits) /
// outs and SO/9 27 x strikeouts / outs. One out with 4 ER thus gives 27 x 4 / 1 = 108.00.
TEST(Pitching, EraWhipAndStrikeoutsPerNine) {
    const std::vector<Figures> cases = {
        // 5.2 innings, 2 ER: 27 x 2 / 17 = 3.176...; (1 + 6) x 3 / 17 = 1.235...; 27 x 5 / 17 = 7.94...
        {{17, 6, 3, 2, 1, 5, 1}, "3.18", "1.24", "7.9"},
        {{27, 9, 0, 0, 0, 9, 0}, "0.00", "1.00", "9.0"},
        // One out: every figure is large, not infinite.
        {{1, 3, 4, 4, 2, 1, 0}, "108.00", "15.00", "27.0"},
        // Exactly half a hundredth: 27 x 1 / 200 = 0.135 goes up; 3 x 1 / 8 = 0.375 goes up, 27 x 1 / 12 = 2.25 too.
        {{200, 0, 1, 1, 0, 0, 0}, "0.14", "0.00", "0.0"},
        {{8, 1, 0, 0, 0, 0, 0}, "0.00", "0.38", "0.0"},
        {{12, 0, 0, 0, 0, 1, 0}, "0.00", "0.00", "2.3"},
        // 45.1 innings and 16 ER: 432 / 136 = 3.1764...
        {{136, 40, 20, 16, 12, 30, 4}, "3.18", "1.15", "6.0"},
        // No out: nothing to divide by.
        {{0, 3, 2, 2, 1, 0, 0}, "-", "-", "-"},
        // A damaged file's negative sums keep their sign; a negative zero is no figure.
        {{3, 0, 0, -1, 0, 0, 0}, "-9.00", "0.00", "0.0"},
        {{300, 0, 0, -1, 0, 0, 0}, "-0.09", "0.00", "0.0"},
        {{30000, 0, 0, -1, 0, 0, 0}, "0.00", "0.00", "0.0"},
    };
    for (const Figures& c : cases) {
        EXPECT_EQ(era_text(c.f), c.era) << c.f.outs << " " << c.f.earned_runs;
        EXPECT_EQ(whip_text(c.f), c.whip) << c.f.outs;
        EXPECT_EQ(strikeouts_per_nine_text(c.f), c.per_nine) << c.f.outs;
    }
}

// The comparison must not go through the rounded texts. Equal rates over different innings have to
// come out equal: 3 ER in 27 outs and 6 in 54 give 3 x 54 = 6 x 27.
TEST(Pitching, EraAndWhipComparedExactly) {
    const PitchingFigures a{27, 9, 3, 3, 0, 0, 0};   // ERA 3.00, WHIP 1.00
    const PitchingFigures b{54, 18, 6, 6, 0, 0, 0};  // the same, twice the innings
    const PitchingFigures c{28, 9, 3, 3, 0, 0, 0};   // 2.89: lower
    const PitchingFigures none{0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(lower_era(a, b));
    EXPECT_FALSE(lower_era(b, a));
    EXPECT_TRUE(lower_era(c, a));
    EXPECT_FALSE(lower_era(a, c));
    // Without an out there is no figure to compare, so the answer is false in both directions, the
    // same as for two equal pitchers.
    EXPECT_FALSE(lower_era(none, a));
    EXPECT_FALSE(lower_era(a, none));
    // Both have 9 baserunners, but c has one out more: 27 / 28 is below 27 / 27.
    EXPECT_TRUE(lower_whip(c, a));
    EXPECT_FALSE(lower_whip(a, b));
    EXPECT_FALSE(lower_whip(none, c));
}

// The bar is three outs for each team game, so 10 games need 30 outs and 29 fall short. With no
// team games the bar is 0, yet a pitcher without an out still does not qualify.
TEST(Pitching, AnInningPerTeamGameQualifies) {
    const struct {
        int outs, team_games;
        bool qualifies;
    } cases[] = {{30, 10, true}, {29, 10, false}, {31, 10, true}, {1, 0, true}, {0, 0, false}, {0, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(qualifies(PitchingFigures{c.outs}, c.team_games), c.qualifies) << c.outs << "/" << c.team_games;
}

TEST(Pitching, Outcomes) {
    // The team's own runs come first, the opponent's second.
    EXPECT_EQ(outcome_of(7, 5), Outcome::won);
    EXPECT_EQ(outcome_of(5, 7), Outcome::lost);
    EXPECT_EQ(outcome_of(3, 3), Outcome::tied);
}

// One inning with no hits, walks or strikeouts, so that a case differs from the next just in what
// the rules look at: pitcher, decision, runs and earned runs.
PitchingLine line(int pitcher, Decision d = Decision::none, int runs = 0, int earned = 0) {
    return {pitcher, {3, 0, runs, earned, 0, 0, 0}, d, false};
}

struct RuleCase {
    const char* name;
    std::vector<PitchingLine> lines;
    // Decides whether an empty list of lines is acceptable: without batting lines it is, with them
    // it breaks no_pitcher.
    bool batting_played;
    Outcome outcome;
    // No value means that the lines are accepted.
    std::optional<PitchingRefusal> refusal;
};

constexpr Decision W = Decision::win, L = Decision::loss, S = Decision::save;

TEST(Pitching, TheRulesOfATeamsLinesAndTheFirstOneBroken) {
    using R = PitchingRule;
    // Lines count from 0. The rule no_pitcher belongs to no line, so its case builds the refusal
    // without this helper.
    auto at = [](std::size_t line, R rule) { return PitchingRefusal{line, rule}; };
    const std::vector<RuleCase> cases = {
        {"a win and a save", {line(1, W), line(2), line(3, S)}, true, Outcome::won, std::nullopt},
        {"a loss", {line(1), line(2, L)}, true, Outcome::lost, std::nullopt},
        {"a tie without decisions", {line(1), line(2)}, true, Outcome::tied, std::nullopt},
        {"a win is not needed", {line(1)}, true, Outcome::won, std::nullopt},
        {"no played line, no pitcher needed", {}, false, Outcome::lost, std::nullopt},
        {"ER equal to R", {line(1, Decision::none, 4, 4)}, true, Outcome::lost, std::nullopt},
        {"played lines and no pitcher", {}, true, Outcome::won, PitchingRefusal{std::nullopt, R::no_pitcher}},
        {"ER above R", {line(1), line(2, Decision::none, 2, 3)}, true, Outcome::won, at(1, R::earned_above_runs)},
        {"a pitcher twice", {line(1), line(2), line(1)}, true, Outcome::won, at(2, R::pitcher_twice)},
        {"W for the team that lost", {line(1, W)}, true, Outcome::lost, at(0, R::win_for_loser)},
        {"L for the team that won", {line(1), line(2, L)}, true, Outcome::won, at(1, R::loss_for_winner)},
        {"W in a tie", {line(1, W)}, true, Outcome::tied, at(0, R::decision_in_tie)},
        {"L in a tie", {line(1), line(2, L)}, true, Outcome::tied, at(1, R::decision_in_tie)},
        {"two wins", {line(1, W), line(2, W)}, true, Outcome::won, at(1, R::second_win)},
        {"two losses", {line(1, L), line(2), line(3, L)}, true, Outcome::lost, at(2, R::second_loss)},
        {"S in a loss", {line(1), line(2, S)}, true, Outcome::lost, at(1, R::save_without_win)},
        {"S in a tie", {line(1, S)}, true, Outcome::tied, at(0, R::save_without_win)},
        {"S for the pitcher with the W", {line(4, S), line(4, W)}, true, Outcome::won, at(0, R::save_for_the_winner)},
        // Line by line: the earlier line's rule is named even when a later one breaks an earlier rule.
        {"the first line first",
         {line(1, W), line(2, Decision::none, 1, 2)},
         true,
         Outcome::lost,
         at(0, R::win_for_loser)},
        // Within a line, in the order of the rules: twice before its decision.
        {"a line's rules in order", {line(1), line(1, W)}, true, Outcome::lost, at(1, R::pitcher_twice)},
    };
    for (const RuleCase& c : cases) {
        const TeamPitching team{c.lines, c.batting_played, c.outcome};
        EXPECT_EQ(pitching_refusal(team), c.refusal) << c.name;
    }
}

// breaks_rule answers for one rule on one line and reports a breach even where pitching_refusal
// would stop at an earlier rule.
TEST(Pitching, EachRuleOnItsOwn) {
    // The pitcher with the W saved too: that line breaks both rules.
    const std::vector<PitchingLine> lines = {line(4, W), line(4, S)};
    const TeamPitching team{lines, true, Outcome::won};
    EXPECT_TRUE(breaks_rule(team, 1, PitchingRule::pitcher_twice));
    EXPECT_TRUE(breaks_rule(team, 1, PitchingRule::save_for_the_winner));
    EXPECT_FALSE(breaks_rule(team, 0, PitchingRule::save_for_the_winner));
    EXPECT_FALSE(breaks_rule(team, 0, PitchingRule::second_win));
    EXPECT_FALSE(breaks_rule(team, 2, PitchingRule::earned_above_runs));  // no such line
    EXPECT_EQ(pitching_refusal(team), (PitchingRefusal{1, PitchingRule::pitcher_twice}));
}

}  // namespace
}  // namespace dugout::testing
