#pragma once
// The season tables' figures: a batter's and a pitcher's counts and every
// figure of their lines, each a fraction of whole numbers, so that a figure
// is written rounded half up on its exact value and two figures compare
// exactly. The record's own figures (stats/batting.h) are another rule and
// stay as they are.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "stats/pitching.h"

namespace dugout {

// How a figure is written.
enum class FigureForm {
    count,         // a whole number: "12"
    innings,       // outs as innings and outs: "45.1"
    average,       // three decimals, the point first below 1: ".417", "1.000", "2.000"
    two_decimals,  // "2.57"
    one_decimal,   // "7.5"
    not_kept,      // a column the files do not keep yet: blank
};

// numerator / denominator; a denominator of 0 is a figure without one ("-").
struct Figure {
    long long numerator = 0, denominator = 1;
    FigureForm form = FigureForm::count;
};

// The figure as a table writes it: "-" without a denominator.
std::string figure_text(const Figure& f);
// Whether a figure has a value (a denominator, and is kept).
bool has_value(const Figure& f);
// a < b compared exactly; either without a value is below none.
bool figure_below(const Figure& a, const Figure& b);

// A batter's counts of the season. HBP, CS, SF and SH are not in the game
// log's rows yet; they count 0 until they are.
struct BattingCounts {
    long long games = 0, at_bats = 0, runs = 0, hits = 0, singles = 0, doubles = 0, triples = 0, home_runs = 0;
    long long runs_batted_in = 0, walks = 0, hit_by_pitch = 0, strikeouts = 0, stolen_bases = 0;
    long long caught_stealing = 0, sacrifice_flies = 0, sacrifice_hits = 0;
};

// The batting line's figures, in this order.
enum class Bat : std::size_t { G, PA, AB, R, H, D, T, HR, RBI, BB, HBP, SO, SB, CS, SF, SH, TB, AVG, OBP, SLG, OPS };
inline constexpr std::size_t batting_figure_count = 21;
using BattingLine = std::array<Figure, batting_figure_count>;

// PA = AB + BB + HBP + SF + SH; TB = 1B + 2 x 2B + 3 x 3B + 4 x HR;
// AVG = H / AB; OBP = (H + BB + HBP) / (AB + BB + HBP + SF); SLG = TB / AB;
// OPS = OBP + SLG, without a value when either has none.
BattingLine batting_line(const BattingCounts& c);

// A pitcher's season with the counts only the season tables show.
struct PitchingCounts {
    PitchingSeason season;
    long long complete_games = 0, shutouts = 0;
    // Batters faced and pitches, none where no line of his kept them.
    std::optional<long long> batters_faced, pitches;
};

// The pitching line's figures, in this order. BF and PC are blank (not
// kept) for a pitcher none of whose lines kept them.
enum class Pit : std::size_t { G, GS, CG, SHO, W, L, SV, IP, H, R, ER, BB, SO, HR, BF, PC, ERA, WHIP, SO9, BB9, H9 };
inline constexpr std::size_t pitching_figure_count = 21;
using PitchingTableLine = std::array<Figure, pitching_figure_count>;

// ERA = era_innings x ER / IP; WHIP = (BB + H) / IP; SO/9, BB/9, H/9 = 9 x
// the count / IP; none without an out.
PitchingTableLine pitching_table_line(const PitchingCounts& c, int era_innings);

// A team's pitching of one game, its lines in the order they pitched: the
// only pitcher pitched a complete game, a shutout when he allowed no run.
struct GameCredit {
    bool complete = false, shutout = false;
};
GameCredit game_credit(std::span<const PitchingFigures> team_lines);

// Whether a batter with these plate appearances, or a pitcher with these
// outs, reaches the qualifier (hundredths of plate appearances, of innings,
// per game of his team); nobody qualifies without one.
bool batting_qualifies(long long plate_appearances, int team_games, int qualifier_hundredths);
bool pitching_qualifies(long long outs, int team_games, int qualifier_hundredths);

}  // namespace dugout
