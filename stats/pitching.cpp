/*
 * Sums pitching counts, writes them as text, compares them and checks one team's lines of a game.
 * Each function works on the values passed in and nothing is remembered between calls. Rates stay
 * in whole numbers: the texts go through decimal_text, which rounds once at the end, and the
 * comparisons through lower_rate, which does not divide at all. For the checks, pitching_refusal
 * asks breaks_rule about the team first, then about each line in turn, and stops at the first rule
 * broken.
 */
#include "stats/pitching.h"

namespace dugout {
namespace {

// Six digits keep the result well within an int: at most 3 x 999999 + 2 = 2999999 outs.
constexpr std::size_t most_inning_digits = 6;

std::string_view trimmed_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// numerator / denominator (above 0) with the decimals given, rounded half
// away from zero, in whole numbers so that no value lands beside its half.
std::string decimal_text(long long numerator, long long denominator, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const bool negative = numerator < 0;
    const long long magnitude = negative ? -numerator : numerator;
    // Adding the denominator to the doubled numerator adds one half before the division cuts off:
    // 1/8 at two decimals is (200 + 8) / 16 = 13, written "0.13".
    const long long units = (2 * magnitude * scale + denominator) / (2 * denominator);
    std::string fraction = std::to_string(units % scale);
    // Pads on the left, so that 105 units at two decimals give "1.05" and not "1.5". `decimals`
    // must be at least 1, or the unsigned subtraction wraps round.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    // A negative value that rounds to 0 loses its sign, so "-0.00" is never written.
    return (negative && units > 0 ? "-" : "") + std::to_string(units / scale) + "." + fraction;
}

// a / a_outs < b / b_outs for outs above 0, crossed.
bool lower_rate(long long a, long long a_outs, long long b, long long b_outs) { return a * b_outs < b * a_outs; }

// With earlier_only the search ends before `line`, so of two clashing lines the later one breaks
// the rule and the first stays valid.
bool any_other_line(const TeamPitching& team, std::size_t line, bool earlier_only, auto matches) {
    const std::size_t end = earlier_only ? line : team.lines.size();
    for (std::size_t i = 0; i < end; ++i)
        if (i != line && matches(team.lines[i])) return true;
    return false;
}

// The order decides which rule is reported when a line breaks several. no_pitcher is left out
// because it concerns the team; a new line rule must be added here as well as in breaks_rule, or
// pitching_refusal does not check it.
constexpr PitchingRule line_rules[] = {
    PitchingRule::earned_above_runs, PitchingRule::pitcher_twice,    PitchingRule::win_for_loser,
    PitchingRule::loss_for_winner,   PitchingRule::decision_in_tie,  PitchingRule::second_win,
    PitchingRule::second_loss,       PitchingRule::save_without_win, PitchingRule::save_for_the_winner,
};

}  // namespace

std::string_view decision_text(Decision decision) {
    switch (decision) {
        case Decision::win: return "W";
        case Decision::loss: return "L";
        case Decision::save: return "S";
        case Decision::none: return "";
    }
    return "";
}

std::optional<Decision> decision_of(std::string_view text) {
    // Searching through decision_text keeps reading and writing in step. The match is exact: "w"
    // or " W" gives nothing.
    for (Decision d : {Decision::none, Decision::win, Decision::loss, Decision::save})
        if (decision_text(d) == text) return d;
    return std::nullopt;
}

// To undo a line, pass it with the same starter flag, decision and counts it was added with.
// Batters faced and pitches are not summed here.
void add_line(PitchingSeason& s, const PitchingLine& line, int sign) {
    const PitchingFigures& f = line.figures;
    s.games += sign;
    s.starts += line.starter ? sign : 0;
    s.wins += line.decision == Decision::win ? sign : 0;
    s.losses += line.decision == Decision::loss ? sign : 0;
    s.saves += line.decision == Decision::save ? sign : 0;
    s.figures.outs += sign * f.outs;
    s.figures.hits += sign * f.hits;
    s.figures.runs += sign * f.runs;
    s.figures.earned_runs += sign * f.earned_runs;
    s.figures.walks += sign * f.walks;
    s.figures.strikeouts += sign * f.strikeouts;
    s.figures.home_runs += sign * f.home_runs;
}

std::string innings_text(long long outs) {
    // The sign is split off first because / and % on a negative count would both carry it: -17
    // becomes 17, then 5 and 2, then "-5.2".
    const long long magnitude = outs < 0 ? -outs : outs;
    return (outs < 0 ? "-" : "") + std::to_string(magnitude / 3) + "." + std::to_string(magnitude % 3);
}

std::optional<int> outs_of_innings(std::string_view text) {
    text = trimmed_blanks(text);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view outs = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // The length is checked before any digit is read, which keeps the loop below from overflowing.
    // A lone "." leaves both parts empty and is refused.
    if (whole.size() > most_inning_digits || outs.size() > 1 || (whole.empty() && outs.empty())) return std::nullopt;
    int innings = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        innings = innings * 10 + (c - '0');
    }
    if (!outs.empty() && (outs[0] < '0' || outs[0] > '2')) return std::nullopt;
    return 3 * innings + (outs.empty() ? 0 : outs[0] - '0');
}

std::string era_text(const PitchingFigures& f, int innings) {
    return f.outs > 0 ? decimal_text(3LL * innings * f.earned_runs, f.outs, 2) : "-";
}

std::string whip_text(const PitchingFigures& f) {
    return f.outs > 0 ? decimal_text(3LL * (static_cast<long long>(f.walks) + f.hits), f.outs, 2) : "-";
}

std::string strikeouts_per_nine_text(const PitchingFigures& f) {
    return f.outs > 0 ? decimal_text(27LL * f.strikeouts, f.outs, 1) : "-";
}

bool lower_era(const PitchingFigures& a, const PitchingFigures& b) {
    // Both ERAs carry the same factor, so earned runs per out are enough: 2 in 18 outs against 3
    // in 26 is 2 x 26 = 52 < 3 x 18 = 54, so the first is lower.
    return a.outs > 0 && b.outs > 0 && lower_rate(a.earned_runs, a.outs, b.earned_runs, b.outs);
}

bool lower_whip(const PitchingFigures& a, const PitchingFigures& b) {
    return a.outs > 0 && b.outs > 0 &&
           lower_rate(static_cast<long long>(a.walks) + a.hits, a.outs, static_cast<long long>(b.walks) + b.hits,
                      b.outs);
}

bool qualifies(const PitchingFigures& f, int team_games) {
    return f.outs > 0 && static_cast<long long>(f.outs) >= 3LL * team_games;
}

Outcome outcome_of(int runs, int opponent_runs) {
    return runs > opponent_runs ? Outcome::won : runs < opponent_runs ? Outcome::lost : Outcome::tied;
}

bool breaks_rule(const TeamPitching& team, std::size_t line, PitchingRule rule) {
    if (rule == PitchingRule::no_pitcher) return team.batting_played && team.lines.empty();
    if (line >= team.lines.size()) return false;
    const PitchingLine& l = team.lines[line];
    const bool win = l.decision == Decision::win, loss = l.decision == Decision::loss;
    auto has = [](Decision d) { return [d](const PitchingLine& other) { return other.decision == d; }; };
    switch (rule) {
        case PitchingRule::no_pitcher: return false;
        case PitchingRule::earned_above_runs: return l.figures.earned_runs > l.figures.runs;
        case PitchingRule::pitcher_twice:
            return any_other_line(team, line, true, [&](const PitchingLine& o) { return o.pitcher == l.pitcher; });
        case PitchingRule::win_for_loser: return win && team.outcome == Outcome::lost;
        case PitchingRule::loss_for_winner: return loss && team.outcome == Outcome::won;
        case PitchingRule::decision_in_tie: return (win || loss) && team.outcome == Outcome::tied;
        case PitchingRule::second_win: return win && any_other_line(team, line, true, has(Decision::win));
        case PitchingRule::second_loss: return loss && any_other_line(team, line, true, has(Decision::loss));
        case PitchingRule::save_without_win: return l.decision == Decision::save && team.outcome != Outcome::won;
        // Looks at lines on both sides, since the same pitcher's win may stand after his save.
        case PitchingRule::save_for_the_winner:
            return l.decision == Decision::save && any_other_line(team, line, false, [&](const PitchingLine& o) {
                       return o.pitcher == l.pitcher && o.decision == Decision::win;
                   });
    }
    return false;
}

std::optional<PitchingRefusal> pitching_refusal(const TeamPitching& team) {
    if (breaks_rule(team, 0, PitchingRule::no_pitcher)) return PitchingRefusal{std::nullopt, PitchingRule::no_pitcher};
    for (std::size_t line = 0; line < team.lines.size(); ++line)
        for (PitchingRule rule : line_rules)
            if (breaks_rule(team, line, rule)) return PitchingRefusal{line, rule};
    return std::nullopt;
}

}  // namespace dugout
