#pragma once
// The form run: paints a form screen, fills its fields from a command's
// variables, lets the user edit until an exit key and a clean checking pass,
// and hands the values back.
#include <span>
#include <string>
#include <string_view>

#include "forms/field_def.h"
#include "forms/form_run_state.h"
#include "forms/screen_def.h"

namespace dugout {

inline constexpr std::string_view checking_line = "... Please WAIT A Moment While Checking Fields ...";

// With video off, paints the screen and reads its definitions into a new run.
FormRun open_form(Ctx& ctx, Screen screen, std::string_view exit_keys, std::span<const FieldDef> fields);
// Video on; every field's value prepared and shown.
void show_form_values(FormRun& run);
// Edits until an exit key and a clean checking pass (the fields' own checks,
// then the screen's cross-field check). False, at once, for a screen without
// fields: there is nothing to hand back.
bool edit_form(FormRun& run, CheckStep check);

// Runs the screen with the command's variables. With clear_first the screen's
// clear step empties them first. Returns once every field passed its check,
// with the values copied back into the variables.
template <class Data>
void run_form(Ctx& ctx, const ScreenDef<Data>& def, Data& data, bool clear_first);

// The run once its screen is painted: fill, edit, hand back.
template <class Data>
void fill_and_edit(FormRun& run, const ScreenDef<Data>& def, Data& data, bool clear_first) {
    if (clear_first) def.clear(data);
    def.copy_in(data, run.field_values);
    show_form_values(run);
    def.after_paint(run.ctx, data);
    if (edit_form(run, def.check)) def.copy_out(run.field_values, data);
}

template <class Data>
void run_form(Ctx& ctx, const ScreenDef<Data>& def, Data& data, bool clear_first) {
    FormRun run = open_form(ctx, def.screen, def.exit_keys, def.fields);
    fill_and_edit(run, def, data, clear_first);
}

// The value cut or padded to the field, numbers aligned on their units
// position, literals of "C" and "D" fields written in.
std::string prepare_value(const FieldDef& field, std::string value);

// Writes field k's value in its colours, the cursor hidden.
void show_field(FormRun& run, int k);

// For steps that write beside the fields: the text at a place in colours.
void write_at(Ctx& ctx, int row, int col, ColourPair colours, std::string_view text);

}  // namespace dugout
