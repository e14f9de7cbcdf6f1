#pragma once
// The checks on what is typed: every printable key before it is stored, and
// every field when the user tries to leave it and in the form's checking pass.
#include <optional>
#include <string>
#include <string_view>

#include "forms/form_run_state.h"

namespace dugout {

inline constexpr std::string_view numeric_only_message = " Only numeric values can be entered here. Please re-enter. ";
inline constexpr std::string_view numeric_or_blank_message =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
inline constexpr std::string_view male_female_message = " Only 'M' or 'F' can be entered here. Please re-enter. ";
inline constexpr std::string_view yes_no_message = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
inline constexpr std::string_view plain_characters_message =
    " Only plain letters, digits and signs can be entered here. Please re-enter. ";
inline constexpr std::string_view maximum_message = " The maximum value allowed in this field is ";
inline constexpr std::string_view minimum_message = " The minimum value allowed in this field is ";
inline constexpr std::string_view month_message = "Invalid MONTH in date entered. Please re-enter.";
inline constexpr std::string_view day_message = "Invalid DAY in date entered.  Please re-enter.";
inline constexpr std::string_view date_range_message = "The date should be between ";
inline constexpr std::string_view empty_date = "  /  /  ";

// The key as it is to be stored in the current field at cursor_pos (letter
// case, Y/N and M/F made uniform), or nothing when the field refuses it; the
// refusal has then been shown. A field holds printable ASCII only: a typed
// code page 437 byte above it (n tilde, e acute) or unheld_character is
// refused by every field, by the rule of its type where that takes only some
// characters, otherwise with plain_characters_message. Ends the program on a
// picture character the catalogue should never hold.
std::optional<char> check_key(FormRun& run, char key);

// What the editor checks for a typed character that has no code page 437
// glyph at all, and so no byte of its own: one no field holds either.
inline constexpr char unheld_character = '\x7f';

// True when the current field's value may stand: numeric limits, date rules.
// A refusal has been shown when it returns false.
bool validate_field(FormRun& run);
// The refusal validate_field would show for a field's value, shown nowhere.
std::optional<std::string> field_problem(const FieldDef& field, const std::string& value);

// Sets error_shown, sounds the low tone, writes the message black on light
// grey centred on the message row, puts the cursor back at the field and
// waits for any key. The message stays until the editor's next key.
void show_field_error(FormRun& run, std::string_view message);
// The same without the wait, for a caller that waits in its own way.
void show_field_message(FormRun& run, std::string_view message);

// Where the message row writes a message of this length.
int field_error_column(int length);

}  // namespace dugout
