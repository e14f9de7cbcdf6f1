#pragma once
// The state the form engine keeps from one form to the next, and the exchange
// variables through which the commands hand values to the forms and get them back.
#include <array>
#include <string>

#include "forms/field_def.h"

namespace dugout {

inline constexpr int no_screen = 8;  // loaded_screen when no screen is painted
inline constexpr int max_fields = 15;

struct FormState {
    int loaded_screen = no_screen;
    // The loaded screen's definitions, read from the catalogue when it is painted.
    int field_count = 0;
    std::string screen_file_name;
    std::string exit_keys;
    std::array<FieldDef, max_fields + 1> fields{};  // 1..field_count
    std::array<std::string, max_fields + 1> field_values{};  // 1..15
    int current_field = 1;
    int last_field = 1;
    bool leave_form = false;
    bool error_shown = false;
    // Field editor state.
    int cursor_pos = 1;
    bool fresh_entry = false;
    bool overtype = false;
    bool leave_field = false;
};

struct Exchange {
    std::string entry_last_name;
    std::string entry_initial;
    std::string entry_team_no = "00";
    // AB, HIT, HR, 1B, 2B, 3B, BB, SO, CH, PO, ER: item k of the form is index k - 1.
    std::array<float, 11> game_figures{};
    std::string record_copy;
};

}  // namespace dugout
