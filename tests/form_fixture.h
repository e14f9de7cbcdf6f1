#pragma once
// Small helpers for driving the form engine through the test harness.
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "harness.h"

namespace dugout::testing {

inline void type_keys(Harness& h, const std::vector<Key>& keys) {
    for (const Key& k : keys) h.key(k);
}

// A form of one field of the given definition and value, ready for edit_field.
inline void load_single_field(Harness& h, const FieldDef& f, const std::string& value) {
    FormState& form = h.st.form;
    form.loaded_screen = no_screen;
    form.field_count = 1;
    form.exit_keys = "\x1b";
    form.fields[1] = f;
    form.field_values[1] = value;
    form.current_field = 1;
    form.cursor_pos = 1;
}

// The statistics form with these figures (AB, HIT, HR, 1B, ...), not cleared.
inline bool run_game_form(Harness& h, const std::vector<float>& figures) {
    h.st.entry.game_figures.fill(0);
    for (std::size_t i = 0; i < figures.size(); ++i) h.st.entry.game_figures[i] = figures[i];
    return h.run([](Ctx& c) { run_form(c, game_screen, false); });
}

// Runs the form until it first waits for a key, so that its screen is
// painted and loaded; a test can then mark the display and run it again.
inline void paint_first(Harness& h, int screen) {
    h.run([screen](Ctx& c) { run_form(c, screen, false); });
}

inline void fill_row(Harness& h, int row, char c) {
    h.tp.console.locate(row, 1);
    h.tp.console.write(std::string(80, c));
}

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace dugout::testing
