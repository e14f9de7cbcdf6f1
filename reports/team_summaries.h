#pragma once
// The team batting and fielding summaries, each on the screen with an offer
// to print it.
#include <string>

#include "common/context.h"
#include "league/team_totals.h"

namespace dugout {

// Menu choice "4": totals, batting summary, fielding summary. From the start
// of the fielding summary on, the general handling is in force.
void run_team_summaries(Ctx& ctx);

// The fielding lines of all teams on rows 6 onward.
void show_fielding_lines(Ctx& ctx, const TeamTotalsTable& totals);

// The two printouts, each a printout of its own.
void print_batting_summary(Ctx& ctx, const TeamTotalsTable& totals);
void print_fielding_summary(Ctx& ctx, const TeamTotalsTable& totals);

// A team's batting figures, the same on the screen (from column 3) and on
// paper (from column 5).
std::string batting_line(Ctx& ctx, const TeamTotalsTable& totals, int team);

}  // namespace dugout
