#pragma once
// The working state of one form run: the screen's field definitions, the
// field values being edited and where the editor stands. It lives as long as
// the run and is handed to the editor and the field checks.
#include <array>
#include <string>
#include <string_view>

#include "common/context.h"
#include "forms/field_def.h"

namespace dugout {

inline constexpr int max_fields = 32;  // a box score's game fields, its line score included

// Field values 1..field_count (entry 0 unused), as the user sees them.
using FieldValues = std::array<std::string, max_fields + 1>;

struct FormRun {
    Ctx& ctx;
    std::string_view exit_keys;
    int field_count = 0;
    std::array<FieldDef, max_fields + 1> fields{};  // 1..field_count
    FieldValues field_values{};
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

}  // namespace dugout
