#pragma once
// The pitching lines of a season of box scores, made from the games
// themselves, for the sample league: each team's pitchers in a game face the
// other team's lines, so their counts are that team's batting of the game.
#include <vector>

#include "common/context.h"
#include "league/pitching_file.h"

namespace dugout {

struct League;

// For every game that stands, in the order played, each team's pitchers
// (visitors first): a starter and, when the team had two players or more in
// the game, a reliever, taking turns through the team's lines game by game.
// Between them they get the outs the team made in the field (its putouts,
// or 27, 24 for the visitors who lost without the home team's last turn), the
// opponents' hits, walks, strikeouts and home runs, and the opponents' runs,
// earned but for the team's errors; the starter two thirds of each. The
// winning team's starter has the win when he pitched five innings, its
// reliever otherwise, and the reliever the save of a win by three runs or
// fewer that the starter has; the losing team's starter the loss; a tie no
// decision. Entries count from 1, each row dated with its game.
std::vector<PitchingRow> season_pitching(const League& league);

// NAME.pit of the loaded league from season_pitching, written whole (none
// when the season has no game), and the league's pitching in memory.
void write_sample_pitching(Ctx& ctx);

}  // namespace dugout
