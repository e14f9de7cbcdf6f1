#pragma once
// The draft of a box score being typed, a new game or an edit of a stored
// one: NAME.box beside the league, written whole and atomically whenever a
// line is ended (and at every part of the box score left), removed once the
// box score is stored or discarded. After a crash, Ctrl-C, a closed terminal
// or a power cut the next B or E finds it and offers to go on where typing
// stood (games/box_score_draft_offer.h). A league has one draft at most.
#include <optional>
#include <string>

#include "common/context.h"
#include "games/box_score.h"

namespace dugout {

// The draft's file name, NAME.box.
std::string box_draft_name(const std::string& base_name);

// The box score written as the draft, replacing the one there.
void keep_draft(Ctx& ctx, BoxScore& box);
// The box score's draft removed, when it has one on disk.
void remove_draft(Ctx& ctx, BoxScore& box);

// The draft of the loaded league, or nothing when there is none. A draft that
// does not read (damaged, cut short, from a league whose players changed) is
// set aside as NAME.bad, and `damaged` names it for the notice. A draft whose
// store reached the results is removed, never read back.
std::optional<BoxScore> read_draft(Ctx& ctx, std::string& damaged);

// The box score as the draft holds it, and back; nothing for a text that is
// no draft of this league.
std::string draft_text(const BoxScore& box);
std::optional<BoxScore> draft_of(const League& league, const std::string& text);

}  // namespace dugout
