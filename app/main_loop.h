#pragma once
#include "app/app_state.h"
#include "common/context.h"

namespace dugout {

// Start-up, then the main loop. Ends only by raising ProgramEnd.
[[noreturn]] void run_program(Ctx& ctx, AppState& state);

// Repaints the menu screen with its three status lines, runs the menu bar and
// the chosen command; forever.
[[noreturn]] void run_main_loop(Ctx& ctx, AppState& state);

// Menu choice 8: returns to the loop, or ends the program.
void confirm_quit(Ctx& ctx);

// The menu screen with the league line, the file line and the sort line.
void paint_main_menu(Ctx& ctx);

}  // namespace dugout
