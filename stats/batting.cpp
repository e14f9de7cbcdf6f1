/*
 * Works out batting and fielding figures from counts and checks one game's figures against each
 * other. A game enters the season through apply_game, which adds its counts to a copy of the
 * totals and then derives the averages afresh, since averages cannot be added. It does not check
 * the game's rules itself; broken_rule is a separate call.
 */
#include "stats/batting.h"

namespace dugout {

float batting_average(float hits, float at_bats) { return at_bats > 0 ? hits / at_bats : 0.0f; }

float player_on_base(float hits, float walks, float at_bats) {
    return at_bats + walks > 0 ? (hits + walks) / (at_bats + walks) : 0.0f;
}

float team_on_base(float hits, float walks, float at_bats) {
    return at_bats > 0 ? (hits + walks) / (at_bats + walks) : 0.0f;
}

float fielding_percentage(float chances, float errors) { return chances > 0 ? (chances - errors) / chances : 0.0f; }

float total_bases(float singles, float doubles, float triples, float home_runs) {
    return singles + 2 * doubles + 3 * triples + 4 * home_runs;
}

float slugging(float total_bases, float at_bats) { return at_bats > 0 ? total_bases / at_bats : 0.0f; }

float on_base_plus_slugging(float on_base, float slugging) { return on_base + slugging; }

void work_out_player_figures(PlayerTotals& t) {
    t.average = batting_average(t.hits, t.at_bats);
    t.on_base = player_on_base(t.hits, t.walks, t.at_bats);
    t.fielding = fielding_percentage(t.chances, t.errors);
}

PlayerTotals apply_game(const PlayerTotals& old, const GameFigures& game) {
    PlayerTotals t = old;
    // Entry i of game_totals names the member that figure i is added to, so both must keep the
    // same order.
    for (std::size_t i = 0; i < game.size(); ++i) t.*game_totals[i] += game[i];
    work_out_player_figures(t);
    return t;
}

bool breaks_rule(const GameFigures& g, GameRule rule) {
    using namespace figure;
    switch (rule) {
        case GameRule::hits_above_at_bats: return g[hits] > g[at_bats];
        case GameRule::hit_types_add_up: return g[home_runs] + g[singles] + g[doubles] + g[triples] != g[hits];
        // Chances are putouts, assists and errors: a game's putouts and errors never exceed them.
        case GameRule::fielding_above_chances: return g[putouts] + g[errors] > g[chances];
    }
    return false;
}

// The list's order decides which rule is reported: 3 hits in 2 at-bats, with types adding up to 2,
// break the first two rules and return the first. A new rule must be added here as well as to the
// switch.
std::optional<GameRule> broken_rule(const GameFigures& game) {
    for (GameRule rule : {GameRule::hits_above_at_bats, GameRule::hit_types_add_up, GameRule::fielding_above_chances})
        if (breaks_rule(game, rule)) return rule;
    return std::nullopt;
}

}  // namespace dugout
