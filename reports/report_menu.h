#pragma once
#include "common/context.h"

namespace dugout {

// Menu choice 6, "PLAYER REPORTS": the report menu. Every report returns to the
// main loop; only a printout that failed and was abandoned returns to this
// menu.
void run_report_menu(Ctx& ctx);

// "S" or "P".
char ask_screen_or_printer(Ctx& ctx);

}  // namespace dugout
