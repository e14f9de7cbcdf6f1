#pragma once
// The box score screen "BOX SCORE": a game entered as its two teams' lines,
// checked and stored as one change; also a stored game edited.
#include "common/context.h"
#include "games/box_score.h"
#include "league/game_results.h"

namespace dugout {

// Menu key "B": box scores one after another, each stored as one change;
// with a schedule, each begun from the scheduled games offered
// (games/schedule_offer.h). A draft the league holds is offered first, a new
// game's or an edit's, and goes on as what it was.
void enter_box_scores(Ctx& ctx);

// The box score typed until every check passes and the user answers the
// question "Store this game? (Y/N/D)": true for Y, false once the user
// discarded it.
bool type_box_score(Ctx& ctx, BoxScore& box);

// A stored game edited on the box score screen, filled with its game, and
// stored as its undo and the corrected game in one change: the corrected
// game's number, or 0 when the user discarded the edit or it was refused.
// A draft the league holds is offered first (Y goes on with it instead, N
// leaves both, D discards it and the edit begins); the edit is kept in the
// draft as it is typed.
int edit_stored_game(Ctx& ctx, const GameResult& game);

// The messages of the game's fields.
inline constexpr std::string_view unreal_date_message = "The DATE must be a real date, as MM-DD-YYYY. Please re-enter.";
inline constexpr std::string_view same_teams_message = "VISITORS and HOME must be two teams. Please re-enter.";

}  // namespace dugout
