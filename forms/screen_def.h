#pragma once
// A form screen: where its fields lie, what may be typed into them, which
// keys end it, and the steps through which a command's own variables (of
// type Data) travel to the fields and back, with the command's cross-field
// check. The commands define their screens beside their own code.
#include <optional>
#include <span>
#include <string_view>

#include "forms/field_def.h"
#include "forms/form_run_state.h"
#include "screens/screen_library.h"

namespace dugout {

inline constexpr std::string_view esc_only = "\x1b";

// A cross-field rule that the figures break: the message shown on the
// message row and the field where editing resumes.
struct Refusal {
    std::string_view message;
    int resume_field;
};

// Called each time the user leaves a field (left_field names it) and once in
// the checking pass after every field passed its own check (left_field 0,
// when every rule applies). Nothing for figures that keep the rules.
using CheckStep = std::optional<Refusal> (*)(const FieldValues& values, int left_field);

template <class Data>
struct ScreenDef {
    int number;                  // 1..5, as the catalogue counts them
    Screen screen;               // the painted screen
    std::string_view file_name;  // the screen's name + ".SCR"
    std::string_view exit_keys;  // characters that end editing
    std::span<const FieldDef> fields;
    void (*clear)(Data&);                         // empties the variables (only when the caller asks)
    void (*copy_in)(const Data&, FieldValues&);   // variables -> field values
    void (*after_paint)(Ctx&, const Data&);       // extra writes once the values are on screen
    void (*copy_out)(const FieldValues&, Data&);  // field values -> variables, after a clean checking pass
    CheckStep check;                              // nullptr: no cross-field rules
};

// A definition whose fields lie on the 80x25 screen, match their pictures and
// whose file name is its screen's name with ".SCR".
template <class Data>
constexpr bool screen_is_sound(const ScreenDef<Data>& s) {
    if (s.fields.size() > static_cast<std::size_t>(max_fields) || s.number < 1 || s.number > 5) return false;
    if (s.file_name.size() < 4 || s.file_name.substr(s.file_name.size() - 4) != ".SCR") return false;
    for (const FieldDef& f : s.fields)
        if (!fits_screen(f)) return false;
    return true;
}

}  // namespace dugout
