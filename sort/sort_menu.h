#pragma once
#include "app/app_state.h"

namespace dugout {

// Menu choice 5, "SORT STATS".
void run_sort_menu(Ctx& ctx);

}  // namespace dugout
