/*
 * Folds game scores into one record per team, sorts the records into table order and turns
 * percentages, games behind and streaks into text. Sorting and percentage text start from the same
 * whole-number fraction, so rounding never decides the order.
 */
#include "stats/standings.h"

#include <algorithm>

namespace dugout {
namespace {

void count_result(Standing& s, int scored, int allowed) {
    const char kind = scored > allowed ? 'W' : scored < allowed ? 'L' : 'T';
    ++s.games;
    s.wins += kind == 'W';
    s.losses += kind == 'L';
    s.ties += kind == 'T';
    s.runs_scored += scored;
    s.runs_allowed += allowed;
    // Compares with the previous game's kind, so it must run before streak_kind is overwritten: W,
    // W, L gives 1, 2, 1. The initial kind 0 matches no letter, so a first game starts at 1.
    s.streak = s.streak_kind == kind ? s.streak + 1 : 1;
    s.streak_kind = kind;
}

// The percentage as a fraction in whole numbers: (2W + T) / 2G, or 2W / 2(W
// + L); the denominator 0 without a game (a decision).
struct Fraction {
    long long points = 0, halves = 0;
};

Fraction percentage_fraction(const Standing& s, TiesRule ties) {
    if (ties == TiesRule::ignore) return {2LL * s.wins, 2LL * (s.wins + s.losses)};
    return {2LL * s.wins + s.ties, 2LL * s.games};
}

// Percentages compared exactly, as cross products; a team without a game
// stands at 0.
bool higher_percentage(const Standing& a, const Standing& b, TiesRule ties) {
    const Fraction fa = percentage_fraction(a, ties), fb = percentage_fraction(b, ties);
    // Without the raise to 1, a 0/0 team would make both products 0 and tie with everyone,
    // breaking the sort's ordering. 2-1 against 1-1 is 4/6 against 2/4: 16 > 12.
    return fa.points * std::max(fb.halves, 1LL) > fb.points * std::max(fa.halves, 1LL);
}

bool listed_before(const Standing& a, const Standing& b, TiesRule ties) {
    if (higher_percentage(a, b, ties)) return true;
    if (higher_percentage(b, a, ties)) return false;
    if (a.wins != b.wins) return a.wins > b.wins;
    return a.team < b.team;
}

}  // namespace

std::vector<Standing> standings(std::span<const GameScore> games, int team_count, TiesRule ties) {
    std::vector<Standing> table(static_cast<std::size_t>(std::max(team_count, 0)));
    for (std::size_t i = 0; i < table.size(); ++i) table[i].team = static_cast<int>(i) + 1;
    auto team = [&](int number) -> Standing* {
        return number >= 1 && number <= team_count ? &table[static_cast<std::size_t>(number) - 1] : nullptr;
    };
    for (const GameScore& g : games) {
        if (Standing* v = team(g.visitors)) count_result(*v, g.visitors_runs, g.home_runs);
        if (Standing* h = team(g.home)) count_result(*h, g.home_runs, g.visitors_runs);
    }
    std::stable_sort(table.begin(), table.end(),
                     [ties](const Standing& a, const Standing& b) { return listed_before(a, b, ties); });
    return table;
}

std::string percentage_text(const Standing& s, TiesRule ties) {
    const Fraction f = percentage_fraction(s, ties);
    if (f.halves > 0 && f.points == f.halves) return "1.000";
    long long thousandths = 0;
    // In thousandths, half up, in whole numbers.
    if (f.halves > 0) thousandths = std::min((f.points * 2000 + f.halves) / (2 * f.halves), 999LL);
    std::string digits = std::to_string(thousandths);
    return "." + std::string(3 - digits.size(), '0') + digits;
}

int games_behind_halves(const Standing& leader, const Standing& team) {
    // Leader 10-5 and team 8-6 give 2 + 1 = 3 halves.
    return (leader.wins - team.wins) + (team.losses - leader.losses);
}

std::string games_behind_text(const Standing& leader, const Standing& team) {
    if (team.team == leader.team) return "-";
    const int halves = games_behind_halves(leader, team);
    // The sign is set apart first because -1 / 2 is 0 and would lose it; -1 half reads "-0.5".
    const int magnitude = halves < 0 ? -halves : halves;
    return (halves < 0 ? "-" : "") + std::to_string(magnitude / 2) + (magnitude % 2 ? ".5" : "");
}

std::string streak_text(const Standing& s) {
    if (s.streak_kind == 0) return "-";
    return std::string(1, s.streak_kind) + std::to_string(s.streak);
}

}  // namespace dugout
