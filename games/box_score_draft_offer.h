#pragma once
// The draft a league holds, offered before B begins a box score and before E
// edits a stored game, so that nothing typed is overwritten: "A box score of
// 05-16-1956, YANKEES at INDIANS, is not stored yet." (an edit's: "An edit of
// game 12 of ...") and "Go on with it? (Y/N/D)". Y goes on with it where
// typing stood, N or Esc leaves it for later, D discards it.
#include "common/context.h"
#include "games/box_score.h"

namespace dugout {

enum class DraftChoice { none, go_on, later, discarded };

struct DraftOffer {
    DraftChoice choice = DraftChoice::none;  // none: the league holds no draft
    BoxScore box;                            // the draft, to go on with
};

// The draft offered and the answer. An edit's draft whose game no longer
// stands (undone since) says so on its own line and goes on as a new game.
DraftOffer offer_draft(Ctx& ctx);

}  // namespace dugout
