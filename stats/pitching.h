#pragma once
// Pitching as arithmetic: one pitcher's line of a game, a pitcher's season
// figures from his lines, the innings written as innings and outs, ERA, WHIP
// and SO/9, and the rules one team's pitching lines of a game keep.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dugout {

// The counts of a line or a season. Innings are kept as outs (3 x innings +
// outs), so that 5.2 innings are the whole number 17.
struct PitchingFigures {
    int outs = 0;
    int hits = 0, runs = 0, earned_runs = 0, walks = 0, strikeouts = 0, home_runs = 0;
    bool operator==(const PitchingFigures&) const = default;
};

enum class Decision { none, win, loss, save };

// "W", "L", "S", or empty for none.
std::string_view decision_text(Decision decision);
// The decision of "W", "L", "S" or an empty text; nothing for any other text.
std::optional<Decision> decision_of(std::string_view text);

// One pitcher's line of a game. `pitcher` tells pitchers apart (the record
// number, or the batting line he was chosen by); the first line of a team is
// its starter.
struct PitchingLine {
    int pitcher = 0;
    PitchingFigures figures{};
    Decision decision = Decision::none;
    bool starter = false;
    // Batters faced and pitches thrown, absent where the scoresheet kept none.
    std::optional<int> batters_faced{}, pitches{};
    bool operator==(const PitchingLine&) const = default;
};

// A pitcher's season: G (games pitched), GS (started), W, L, SV and the sums
// of his lines' counts.
struct PitchingSeason {
    int games = 0, starts = 0, wins = 0, losses = 0, saves = 0;
    PitchingFigures figures{};
    bool operator==(const PitchingSeason&) const = default;
};

// Adds a line to the season (sign 1) or takes it away again (sign -1).
void add_line(PitchingSeason& season, const PitchingLine& line, int sign = 1);

// Outs as innings and outs: 17 -> "5.2", 136 -> "45.1", 0 -> "0.0"; a
// negative count, which only a damaged file gives, with its sign: "-5.2".
std::string innings_text(long long outs);
// "5.2" -> 17: whole innings (up to 6 digits, none for "0"), then
// optionally a point and the outs 0, 1 or 2 (".2" is 2 outs, "5" and "5."
// are 15); blanks around it are allowed. Nothing for any other text.
std::optional<int> outs_of_innings(std::string_view text);

// ERA = 9 x ER / innings (27 x ER / outs), two decimals: "3.86".
// WHIP = (BB + H) / innings, two decimals: "1.25".
// SO/9 = 9 x SO / innings, one decimal: "7.5".
// Each is rounded half up on its exact value (worked out in whole numbers).
// Without an out there are no innings to divide by, and each is "-": a
// pitcher who faced batters and got nobody out has no such figure, and a
// 0 or an infinity would both tell the reader something false.
std::string era_text(const PitchingFigures& f);
std::string whip_text(const PitchingFigures& f);
std::string strikeouts_per_nine_text(const PitchingFigures& f);

// Whether a's ERA is lower than b's, compared exactly (ER x outs crossed);
// a pitcher without an out has no ERA and is lower than nobody, nor is
// anybody lower than him.
bool lower_era(const PitchingFigures& a, const PitchingFigures& b);
// The same for WHIP.
bool lower_whip(const PitchingFigures& a, const PitchingFigures& b);

// Whether the figures reach at least one inning (3 outs) per game of the
// pitcher's team; a pitcher without an out never does, even when the team
// has played no game.
bool qualifies(const PitchingFigures& f, int team_games);

// A team's result in the game.
enum class Outcome { won, lost, tied };
Outcome outcome_of(int runs, int opponent_runs);

// The rules a team's pitching lines keep, checked when the team is ended.
enum class PitchingRule {
    no_pitcher,           // the team has a played batting line, so at least one pitcher
    earned_above_runs,    // ER is not more than R
    pitcher_twice,        // a pitcher stands on one line only (an earlier line has him)
    win_for_loser,        // W only for the winning team: not for the team that lost
    loss_for_winner,      // L only for the losing team: not for the team that won
    decision_in_tie,      // neither W nor L in a tie
    second_win,           // W for at most one pitcher (an earlier line has the W)
    second_loss,          // L for at most one pitcher (an earlier line has the L)
    save_without_win,     // S only for the winning team (not in a loss or a tie)
    save_for_the_winner,  // S not for the pitcher with the W
};

struct TeamPitching {
    std::span<const PitchingLine> lines;  // in the order they pitched
    bool batting_played = false;          // the team has a played batting line
    Outcome outcome = Outcome::tied;
};

// Whether line `line` breaks the rule; for no_pitcher, whether the team
// does (the line is not looked at).
bool breaks_rule(const TeamPitching& team, std::size_t line, PitchingRule rule);

// The first rule broken: the team's no_pitcher first (no line), then line by
// line, each line's rules in the order of PitchingRule.
struct PitchingRefusal {
    std::optional<std::size_t> line;  // none for no_pitcher
    PitchingRule rule;
    bool operator==(const PitchingRefusal&) const = default;
};
std::optional<PitchingRefusal> pitching_refusal(const TeamPitching& team);

}  // namespace dugout
