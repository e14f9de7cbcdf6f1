/*
 * Turns a batter's or pitcher's season counts into rows of fractions, each tagged with the form it
 * is written in. batting_line and pitching_table_line build the rows without dividing; figure_text
 * later rounds a figure once for display, and figure_below compares two of them unrounded. A zero
 * denominator travels through as the mark of a figure without a value, so the builders can pass
 * most rates on unchecked. The last functions decide game credits and qualification, also in whole
 * numbers.
 */
#include "stats/season_figures.h"

namespace dugout {
namespace {

// numerator / denominator (above 0) in units of 1 / scale, rounded half up
// on the exact value; negative only from a damaged file, with its sign.
std::string decimals_text(long long numerator, long long denominator, int decimals, bool point_first) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const bool negative = (numerator < 0) != (denominator < 0);
    const long long n = numerator < 0 ? -numerator : numerator, d = denominator < 0 ? -denominator : denominator;
    // Rounds by adding half a unit before the division cuts off: 5/12 at three decimals is (10000
    // + 12) / 24 = 417. The denominator must not be 0; figure_text turns that case away first.
    const long long units = (2 * n * scale + d) / (2 * d);
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    const long long whole = units / scale;
    const std::string sign = negative && units > 0 ? "-" : "";
    // Tests the whole part after rounding, so 1999/2000 at three decimals becomes 1000 units and
    // is written "1.000", not ".000".
    if (point_first && whole == 0) return sign + "." + fraction;
    return sign + std::to_string(whole) + "." + fraction;
}

Figure count(long long value) { return {value, 1, FigureForm::count}; }
Figure rate(long long numerator, long long denominator, FigureForm form) { return {numerator, denominator, form}; }

}  // namespace

bool has_value(const Figure& f) { return f.denominator != 0 && f.form != FigureForm::not_kept; }

std::string figure_text(const Figure& f) {
    if (f.form == FigureForm::not_kept) return "";
    if (f.denominator == 0) return "-";
    switch (f.form) {
        case FigureForm::count: return std::to_string(f.numerator / f.denominator);
        case FigureForm::innings: return innings_text(f.numerator / f.denominator);
        case FigureForm::average: return decimals_text(f.numerator, f.denominator, 3, true);
        case FigureForm::two_decimals: return decimals_text(f.numerator, f.denominator, 2, false);
        case FigureForm::one_decimal: return decimals_text(f.numerator, f.denominator, 1, false);
        case FigureForm::not_kept: return "";
    }
    return "";
}

// The products are taken in 128 bits because an OPS already has products as its numerator and
// denominator, and crossing two of them could exceed a long long. The forms are not compared, so
// both figures should come from the same column.
bool figure_below(const Figure& a, const Figure& b) {
    if (!has_value(a) || !has_value(b)) return false;
    // Denominators are never negative here: counts, outs and their sums.
    return static_cast<__int128>(a.numerator) * b.denominator < static_cast<__int128>(b.numerator) * a.denominator;
}

BattingLine batting_line(const BattingCounts& c) {
    const long long pa = c.at_bats + c.walks + c.hit_by_pitch + c.sacrifice_flies + c.sacrifice_hits;
    const long long tb = c.singles + 2 * c.doubles + 3 * c.triples + 4 * c.home_runs;
    const long long on_base = c.hits + c.walks + c.hit_by_pitch;
    // Sacrifice hits count as plate appearances above but not as on-base chances, so they leave
    // OBP unchanged.
    const long long on_base_chances = c.at_bats + c.walks + c.hit_by_pitch + c.sacrifice_flies;
    // OBP and SLG are added over a common denominator and rounded once. One single in 6 at-bats
    // gives (1 x 6 + 1 x 6) / 36, written ".333"; adding the rounded ".167" twice would give .334.
    const Figure ops = c.at_bats > 0 && on_base_chances > 0 ? rate(on_base * c.at_bats + tb * on_base_chances,
                                                                   on_base_chances * c.at_bats, FigureForm::average)
                                                            : rate(0, 0, FigureForm::average);
    // The order must match Bat. Every entry has the same type, so a swapped pair would compile and
    // fill the wrong columns, and a missing last entry would silently become a count of 0.
    return {count(c.games),
            count(pa),
            count(c.at_bats),
            count(c.runs),
            count(c.hits),
            count(c.doubles),
            count(c.triples),
            count(c.home_runs),
            count(c.runs_batted_in),
            count(c.walks),
            count(c.hit_by_pitch),
            count(c.strikeouts),
            count(c.stolen_bases),
            count(c.caught_stealing),
            count(c.sacrifice_flies),
            count(c.sacrifice_hits),
            count(tb),
            rate(c.hits, c.at_bats, FigureForm::average),
            rate(on_base, on_base_chances, FigureForm::average),
            rate(tb, c.at_bats, FigureForm::average),
            ops};
}

namespace {

// A count a scoresheet may not have kept: blank without it.
Figure kept_count(const std::optional<long long>& n) { return n ? count(*n) : Figure{0, 1, FigureForm::not_kept}; }

}  // namespace

PitchingTableLine pitching_table_line(const PitchingCounts& c, int era_innings) {
    const PitchingSeason& s = c.season;
    const PitchingFigures& f = s.figures;
    const long long outs = f.outs;
    // Per inning is per three outs: x / (outs / 3) = 3x / outs.
    auto per_innings = [outs](long long innings, long long n, FigureForm form) {
        // With 4 earned runs in 42 outs and 9 innings this is 108 / 42, written "2.57". Without an
        // out the denominator is 0 and the figure reads "-".
        return rate(3 * innings * n, outs, form);
    };
    // The order must match Pit. Innings stay a plain number of outs here, so they compare
    // correctly and become innings and outs only in figure_text.
    return {count(s.games),
            count(s.starts),
            count(c.complete_games),
            count(c.shutouts),
            count(s.wins),
            count(s.losses),
            count(s.saves),
            {outs, 1, FigureForm::innings},
            count(f.hits),
            count(f.runs),
            count(f.earned_runs),
            count(f.walks),
            count(f.strikeouts),
            count(f.home_runs),
            kept_count(c.batters_faced),
            kept_count(c.pitches),
            per_innings(era_innings, f.earned_runs, FigureForm::two_decimals),
            per_innings(1, static_cast<long long>(f.walks) + f.hits, FigureForm::two_decimals),
            per_innings(9, f.strikeouts, FigureForm::one_decimal),
            per_innings(9, f.walks, FigureForm::one_decimal),
            per_innings(9, f.hits, FigureForm::one_decimal)};
}

GameCredit game_credit(std::span<const PitchingFigures> team_lines) {
    // An empty list earns nothing, just like several pitchers.
    if (team_lines.size() != 1) return {};
    // Looks at runs, not earned runs, so an unearned run also costs the shutout.
    return {true, team_lines[0].runs == 0};
}

bool batting_qualifies(long long plate_appearances, int team_games, int qualifier_hundredths) {
    // Both sides are scaled by 100 to avoid fractions: at 310 hundredths and 20 games, 62 plate
    // appearances give 6200 >= 6200 and qualify, while 61 do not.
    return plate_appearances > 0 &&
           100 * plate_appearances >= static_cast<long long>(qualifier_hundredths) * team_games;
}

bool pitching_qualifies(long long outs, int team_games, int qualifier_hundredths) {
    // The 3 turns innings into outs: at 100 hundredths and 20 games the bar is 6000, reached with
    // 60 outs.
    return outs > 0 && 100 * outs >= 3LL * qualifier_hundredths * team_games;
}

}  // namespace dugout
