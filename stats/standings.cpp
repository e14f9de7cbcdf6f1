/*
 * Builds a league table from game scores and writes its figures as text. standings makes one row
 * per team, feeds each game to count_result once from either side, and sorts with listed_before
 * only when all games are counted. Percentages are ordered by cross products and printed by
 * whole-number rounding, so two teams can show the same text and still rank apart.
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
    // The old kind must be compared before it is overwritten below. W, W, L gives streaks of 1, 2,
    // 1; the initial kind 0 matches no result, so a first game starts at 1.
    s.streak = s.streak_kind == kind ? s.streak + 1 : 1;
    s.streak_kind = kind;
}

// Percentages compared exactly: (2W + T) / 2G as cross products; a team
// without a game stands at 0.
bool higher_percentage(const Standing& a, const Standing& b) {
    const long long a_points = 2LL * a.wins + a.ties, b_points = 2LL * b.wins + b.ties;
    // Counting no games as 1 keeps the ordering consistent: with 0 both products would be 0, and a
    // team without a game would tie with every other.
    const long long a_games = std::max(a.games, 1), b_games = std::max(b.games, 1);
    return a_points * b_games > b_points * a_games;
}

bool listed_before(const Standing& a, const Standing& b) {
    if (higher_percentage(a, b)) return true;
    if (higher_percentage(b, a)) return false;
    if (a.wins != b.wins) return a.wins > b.wins;
    return a.team < b.team;
}

}  // namespace

std::vector<Standing> standings(std::span<const GameScore> games, int team_count) {
    std::vector<Standing> table(static_cast<std::size_t>(std::max(team_count, 0)));
    // Row number - 1 belongs to the team until the sort, and the lookup below relies on it.
    for (std::size_t i = 0; i < table.size(); ++i) table[i].team = static_cast<int>(i) + 1;
    auto team = [&](int number) -> Standing* {
        return number >= 1 && number <= team_count ? &table[static_cast<std::size_t>(number) - 1] : nullptr;
    };
    for (const GameScore& g : games) {
        if (Standing* v = team(g.visitors)) count_result(*v, g.visitors_runs, g.home_runs);
        if (Standing* h = team(g.home)) count_result(*h, g.home_runs, g.visitors_runs);
    }
    std::stable_sort(table.begin(), table.end(), listed_before);
    return table;
}

double winning_percentage(const Standing& s) { return s.games > 0 ? (s.wins + s.ties / 2.0) / s.games : 0.0; }

std::string percentage_text(const Standing& s) {
    if (s.games > 0 && 2LL * s.wins + s.ties == 2LL * s.games) return "1.000";
    long long thousandths = 0;
    if (s.games > 0) {
        // (2W + T) / 2G in thousandths, half up, in whole numbers.
        const long long points = 2LL * s.wins + s.ties, halves = 2LL * s.games;
        // 2 wins in 3 games give (8000 + 6) / 12 = 667. The cap holds 1999 wins in 2000 games,
        // which round to 1000, at 999 and so at three digits.
        thousandths = std::min((points * 2000 + halves) / (2 * halves), 999LL);
    }
    std::string digits = std::to_string(thousandths);
    return "." + std::string(3 - digits.size(), '0') + digits;
}

int games_behind_halves(const Standing& leader, const Standing& team) {
    // A leader at 10-5 and a team at 8-6 give 2 + 1 = 3 halves, or "1.5".
    return (leader.wins - team.wins) + (team.losses - leader.losses);
}

std::string games_behind_text(const Standing& leader, const Standing& team) {
    if (team.team == leader.team) return "-";
    const int halves = games_behind_halves(leader, team);
    const int magnitude = halves < 0 ? -halves : halves;
    // The sign is written separately because -1 half divides to 0 and would lose it; it reads
    // "-0.5".
    return (halves < 0 ? "-" : "") + std::to_string(magnitude / 2) + (magnitude % 2 ? ".5" : "");
}

std::string streak_text(const Standing& s) {
    if (s.streak_kind == 0) return "-";
    return std::string(1, s.streak_kind) + std::to_string(s.streak);
}

}  // namespace dugout
