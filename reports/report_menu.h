#pragma once
#include "app/app_state.h"

namespace dugout {

// Menu choice 6, "PLAYER REPORTS".
void run_report_menu(Ctx& ctx);

}  // namespace dugout
