#pragma once
#include "common/context.h"
#include "league/player_record.h"
#include "players/player_forms.h"

namespace dugout {

// The game form until the user confirms the figures ("Is this information
// correct? (Y/N)"), clearing them first when asked; false when the user does
// not want to fix wrong ones.
bool enter_game(Ctx& ctx, GameEntry& game, bool clear_first);

// A season total that would not fit its column is refused, as storing it
// would corrupt the record: the tone, the message, a key.
void refuse_overflow(Ctx& ctx, const ColumnOverflow& overflow);

// Menu choice 2, "UPDATE A PLAYER": adds one game to a player's totals.
void update_players(Ctx& ctx);

}  // namespace dugout
