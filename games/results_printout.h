#pragma once
// The printout of the standings and the results, which the results screen
// offers.
#include "common/context.h"

namespace dugout {

// One printout: under a header (title, date, the standings' captions between
// rules) every team's standing; then the games that stand under their
// captions, 45 lines to a page, each further page under the header and the
// games' captions; the last page ended by a form feed.
void print_results(Ctx& ctx);

}  // namespace dugout
