#include "sort/sort_menu.h"

namespace dugout {

// Not built yet: returns to the main menu.
void run_sort_menu(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
