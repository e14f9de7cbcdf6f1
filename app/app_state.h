#pragma once
// The one record of the loaded league and the run, and the context that every
// procedure takes: the state and the platform.
#include <string>

#include "app/failure_handling.h"
#include "forms/form_state.h"
#include "league/tables.h"
#include "platform/platform.h"

namespace dugout {

inline const std::string blank_line(78, ' ');
inline constexpr int field_error_beep_ticks = 1;

struct AppState {
    std::string file_name;  // base_name + ".ply"; empty while no league is loaded
    std::string base_name;
    std::string league_name = " No League Chosen";
    int team_count = 0;
    int player_count = 0;
    TeamTable teams{};
    PlayerTable players{};
    int sort_status = 0;  // 1 once the table was sorted since the league was loaded
    std::string sort_description;
    int menu_choice = 1;
    int chosen_player = 0;
    Handling handling = Handling::none;
    FormState form;
    Exchange entry;
};

struct Ctx {
    AppState& st;
    Platform& io;
};

}  // namespace dugout
