#pragma once
// The printout of one player's games, which the games screen offers.
#include "common/context.h"
#include "games/games_view.h"
#include "league/tables.h"

namespace dugout {

// One printout: under a header like the player list's (title, date, the
// column header between rules) the player's season line, then the captions
// and the rows of the log, 45 rows to a page, each page under its header,
// the last one ended by a form feed.
void print_player_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view);

// "Games of J SMITH on the TIGERS".
std::string games_title(const Ctx& ctx, const PlayerRecord& record);

}  // namespace dugout
