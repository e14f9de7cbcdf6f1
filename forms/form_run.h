#pragma once
// The form run: paints a catalogue screen, fills its fields from the commands'
// variables, lets the user edit until an exit key and a clean checking pass,
// and hands the values back.
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "forms/field_def.h"

namespace dugout {

inline constexpr int message_row = 25;
inline constexpr std::string_view checking_line = "... Please WAIT A Moment While Checking Fields ...";
inline constexpr std::string_view hits_above_at_bats_message =
    "Hits can't be greater than AT BATS. Strike a key to continue.";
inline constexpr std::string_view hits_total_message = "Your hits don't total properly. Hit a key to continue";

// Runs screen 1..5. With clear_first the screen's clear step empties the
// commands' variables first. A screen is painted and its definitions read only
// when loaded_screen differs from it; commands set loaded_screen to no_screen
// before their first form. Returns once every field passed its check, with the
// values copied back into the commands' variables.
void run_form(Ctx& ctx, int screen, bool clear_first);

// The value cut or padded to the field, numbers aligned on their units
// position, literals of "C" and "D" fields written in.
std::string prepare_value(const FieldDef& field, std::string value);

// Writes field k's value in its colours, the cursor hidden.
void show_field(Ctx& ctx, int k);

}  // namespace dugout
