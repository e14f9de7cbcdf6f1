#pragma once
// The league's pitchers: every player with a pitching line that stands, his
// season, his team's games and whether he qualifies for the ERA and WHIP
// leaders, in the order of the pitching list. The list, its printout and the
// exports all come from here, so they never disagree on who or in what order.
#include <array>
#include <vector>

#include "league/game_results.h"
#include "league/pitching_file.h"
#include "league/tables.h"
#include "stats/pitching.h"

namespace dugout {

struct League;

struct Pitcher {
    int slot = 0;        // the player's entry in the league's table
    int record = 0;      // his record number, as NAME.pit names him
    int team = 0;        // the team the record names now; 0 for none
    int team_games = 0;  // of that team; none without a team, so that any out qualifies him
    PitchingSeason season;
    bool qualified = false;  // at least one inning (3 outs) per game of his team
};

// The games that stand of each team, 1 to 12 (entry 0 unused).
std::array<int, max_teams + 1> team_games(const GameResults& results);

// Every record of the league with a pitching row that stands, in the
// league file's order (by record number, whatever sort is in effect). Rows
// of a record number the league file does not reach name nobody.
std::vector<Pitcher> league_pitchers(const League& league);
// The same from the lines and the team games given (the season tables' own).
std::vector<Pitcher> league_pitchers(const League& league, const std::vector<PitchingRow>& rows,
                                     const std::array<int, max_teams + 1>& games);

// The pitching list's order: the qualified pitchers first, then the others.
// Within each, the lowest ERA first (compared exactly, not as written), a
// pitcher without an out (no ERA) after every one with an ERA; equal ERAs by
// more outs first, then the league file's order.
bool listed_before(const Pitcher& a, const Pitcher& b);
std::vector<Pitcher> pitching_list_order(std::vector<Pitcher> pitchers);

}  // namespace dugout
