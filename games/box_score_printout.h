#pragma once
// The printout of one stored game's box score, which its view offers.
#include "common/context.h"
#include "league/game_results.h"

namespace dugout {

// The game as a newspaper prints it (reports/box_score_text.h) under a
// heading of the teams, their runs and the day: 45 lines to a page, each
// further page under the heading again; the last page ended by a form feed.
void print_box_score(Ctx& ctx, const GameResult& game);

}  // namespace dugout
