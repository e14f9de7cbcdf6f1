#pragma once
// The printout of the league's standings and results: the standings table,
// then every game that stands in the order played, under a head like the
// player list's, 45 lines to a page.
#include <string>

#include "common/context.h"

namespace dugout {

inline constexpr const char* results_printout_title = "standings-results";

// One printout through the printer: the head (title, date, the captions
// between rules) on every page, the standings, then the results under their
// own captions; a page ended by a form feed, the last one too.
void print_standings_and_results(Ctx& ctx);

// "Standings and Results: SAMPLE LEAGUE".
std::string standings_and_results_title(const Ctx& ctx);

}  // namespace dugout
