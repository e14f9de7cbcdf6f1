#include "reports/report_menu.h"

namespace dugout {

// Not built yet: returns to the main menu.
void run_report_menu(Ctx& ctx) { (void)ctx; }

}  // namespace dugout
