#pragma once
// A team's pitching lines on the box score screen, after its batting lines:
// the six lines in the grid with the batting lines' keys, each pitcher's
// name shown once his NO is typed, the team's batting lines by their NO
// below, the totals under them; the checks when the team is ended; and the
// same lines shown read only in a stored game's box score.
#include <functional>
#include <optional>
#include <string_view>

#include "common/context.h"
#include "forms/grid_run.h"
#include "games/box_score.h"

namespace dugout {

// Edits the team's pitching lines from `at` on, as edit_grid does; their
// captions stand on row 6 until the batting lines are shown again.
// A field refused at Esc waits through refused_at_end (forms/grid_run.h).
GridEnd edit_team_pitching(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at,
                           const std::function<bool()>& refused_at_end);

// The team's pitching checked when it is ended: a refusal shown (the tone,
// the message naming the pitcher and the rule; the caller waits for its key)
// and the place where editing resumes; nothing when the lines may stand.
std::optional<GridPlace> pitching_refused(Ctx& ctx, const BoxScore& box, int team);

// The batting lines' captions on row 6 as the screen paints them.
void show_batting_captions(Ctx& ctx);

}  // namespace dugout
