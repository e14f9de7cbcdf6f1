#pragma once
// The games screen: one player's rows of the game log, oldest first, the
// newest game highlighted; Up and Down move the highlight, PgUp, PgDn and N
// turn pages, "U" undoes the highlighted game, "E" edits it on the game form,
// "P" prints the player's games, Esc or "M" go back to the main menu.
#include "common/context.h"
#include "games/games_view.h"
#include "league/tables.h"

namespace dugout {

// Prints the player's games: the reports know the printer's layout.
using PrintGames = void (*)(Ctx& ctx, const PlayerRecord& record, const GamesView& view);

// Finds the player as UPDATE A PLAYER does, then runs the screen until Esc
// or "M"; returns at once when the user gives up finding one.
void run_player_games(Ctx& ctx, PrintGames print);

}  // namespace dugout
