#pragma once
// The state of the running program: the loaded league and the shell's own
// menu choice.
#include "league/league.h"

namespace dugout {

struct AppState {
    League league;
    int menu_choice = 1;
};

}  // namespace dugout
