#pragma once
// Small helpers for driving the form engine through the test harness.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/form_engine.h"
#include "players/player_forms.h"
#include "setup/team_form.h"
#include "tests/support/harness.h"

namespace dugout::testing {

// The harness, with the variables of the forms and the working state of the
// last form run kept for the test to look at after the keys ran out.
struct FormHarness : Harness {
    PlayerEntry entry;
    GameEntry game;
    std::optional<FormRun> form;

    template <class Data>
    Data& data_for() {
        if constexpr (std::is_same_v<Data, League>)
            return league;
        else if constexpr (std::is_same_v<Data, PlayerEntry>)
            return entry;
        else
            return game;
    }

    // Runs fn on the kept form run (load_single_field or a screen run made it).
    bool run_in_form(const std::function<void(FormRun&)>& fn) {
        return run([this, &fn](Ctx&) { fn(*form); });
    }

    // Runs the screen as run_form does, with its variables in this harness;
    // `over_painting` may write over the painted screen before the fields come.
    template <class Data>
    bool run_screen(const ScreenDef<Data>& def, bool clear_first, const std::function<void()>& over_painting = {}) {
        return run([this, &def, clear_first, &over_painting](Ctx& c) {
            form.emplace(open_form(c, def.screen, def.exit_keys, def.fields));
            if (over_painting) over_painting();
            fill_and_edit(*form, def, data_for<Data>(), clear_first);
        });
    }
};

inline void type_keys(Harness& h, const std::vector<Key>& keys) {
    for (const Key& k : keys) h.key(k);
}

// A form of one field of the given definition and value, ready for edit_field.
inline FormRun& load_single_field(FormHarness& h, const FieldDef& f, const std::string& value) {
    h.form.emplace(FormRun{.ctx = h.ctx, .exit_keys = esc_only, .field_count = 1});
    FormRun& form = *h.form;
    form.fields[1] = f;
    form.field_values[1] = value;
    form.current_field = 1;
    form.cursor_pos = 1;
    return form;
}

// The statistics form with these figures (AB, HIT, HR, 1B, ...), not cleared.
inline bool run_game_form(FormHarness& h, const std::vector<float>& figures) {
    h.game.game_figures.fill(0);
    for (std::size_t i = 0; i < figures.size(); ++i) h.game.game_figures[i] = figures[i];
    return h.run_screen(game_screen, false);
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
