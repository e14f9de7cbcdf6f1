#pragma once
// The batting and fielding figures, each worked out here and nowhere else,
// the season totals a game adds to, and the rules one game's figures keep.
#include <optional>

#include "stats/player_totals.h"

namespace dugout {

// Hits per at-bat; 0 without an at-bat.
float batting_average(float hits, float at_bats);

// (H + BB) / (AB + BB). The two on-base figures differ in their guard: a
// player's counts from the first plate appearance (a lone hit or walk gives
// 1.000), while a team's is tested on at-bats alone (walks without an at-bat
// give 0), as the team summaries have always printed it.
float player_on_base(float hits, float walks, float at_bats);
float team_on_base(float hits, float walks, float at_bats);

// (CH - ER) / CH; 0 without a chance.
float fielding_percentage(float chances, float errors);

// TB = 1B + 2 x 2B + 3 x 3B + 4 x HR.
float total_bases(float singles, float doubles, float triples, float home_runs);
// SLG = TB / AB; 0 without an at-bat.
float slugging(float total_bases, float at_bats);
// OPS = OBP + SLG, also without an at-bat (a walk alone gives 1.000). Single
// precision like the record's figures, so the reports' masks round all of
// them the same way.
float on_base_plus_slugging(float on_base, float slugging);

// The three figures of the totals worked out again from its counts.
void work_out_player_figures(PlayerTotals& totals);

// The game's eleven figures added, the three figures worked out again.
PlayerTotals apply_game(const PlayerTotals& old, const GameFigures& game);

// The rules one game's figures keep, in the order they are checked.
enum class GameRule {
    hits_above_at_bats,     // HIT is not more than AB
    hit_types_add_up,       // HR + 1B + 2B + 3B = HIT
    fielding_above_chances  // PO + ER is not more than CH
};

bool breaks_rule(const GameFigures& game, GameRule rule);
// The first rule the game breaks, if any.
std::optional<GameRule> broken_rule(const GameFigures& game);

}  // namespace dugout
