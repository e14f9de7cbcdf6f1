#pragma once
// The printout of the schedule, which the schedule screen's P prints and
// NAME.pdf holds: the season's standings with GR and the clinched mark, then
// every game of the schedule by date, 45 lines to a page.
#include "common/context.h"

namespace dugout {

void print_schedule(Ctx& ctx);

}  // namespace dugout
