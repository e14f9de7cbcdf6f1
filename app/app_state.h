#pragma once
// The state of the running program: the loaded league and the shell's own
// menu choice; and what main found at start-up for the commands to use.
#include <string>

#include "league/league.h"

namespace dugout {

struct AppState {
    League league;
    int menu_choice = 1;
    std::string pdf_helper;  // the PDF maker the X key writes NAME.pdf with (printing/pdf_helper.h)
};

}  // namespace dugout
