#pragma once
// The SETTINGS screen of the main menu's "O" (options): the league's own
// rules, one a row. Up and Down choose one, Left and Right step its value
// through what it may be; Enter writes them to NAME.set (whole and
// atomically) and goes back, Esc goes back leaving the file as it was.
#include <string>

#include "common/context.h"
#include "league/league_settings.h"

namespace dugout {

inline constexpr int settings_first_row = 5;  // the first setting's row; one every second row
inline constexpr int settings_value_column = 58;

// The number of settings the screen shows.
int settings_rows();
// The value of setting `row` (0 up) as the screen writes it.
std::string settings_value_text(const LeagueSettings& settings, int row);
// Setting `row` one step up (+1) or down (-1), kept within what it may be.
void step_setting(LeagueSettings& settings, int row, int direction);

void run_settings(Ctx& ctx);

}  // namespace dugout
