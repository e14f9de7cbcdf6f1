#pragma once
// The field editor: the keys of a running form inside its current field.
#include <array>

#include "forms/form_run_state.h"
#include "platform/keyboard.h"

namespace dugout {

enum class EditAction {
    nothing,
    advance,         // one editable position on; past the end, the next field
    move_left,       // one editable position back; from the first, the previous field
    previous_field,  // Up in field 1 goes to the last field
    next_field,      // in the last field goes to field 1
    first_position,
    last_position,
    insert,  // opens one position at the cursor: a blank, in a number a 0
    remove,  // closes up the character at the cursor
};

struct EditorKey {
    int code;  // the key's last character: the scan code of an extended key
    EditAction text_field;
    EditAction number_field;
};

// The control keys and what they do in text fields and in "N" fields. In "N"
// fields Left, Right, Backspace and Insert also switch to overtyping. F1 to
// F10 and control keys not listed do nothing; the exit keys end the form.
inline constexpr std::array<EditorKey, 10> editor_keys = {{
    {key::scan_right, EditAction::advance, EditAction::advance},
    {key::scan_left, EditAction::move_left, EditAction::move_left},
    {key::backspace_code, EditAction::move_left, EditAction::move_left},
    {key::scan_up, EditAction::previous_field, EditAction::previous_field},
    {key::scan_down, EditAction::next_field, EditAction::next_field},
    {key::enter_code, EditAction::next_field, EditAction::next_field},
    {key::scan_home, EditAction::first_position, EditAction::nothing},
    {key::scan_end, EditAction::last_position, EditAction::nothing},
    {key::scan_insert, EditAction::insert, EditAction::insert},
    {key::scan_delete, EditAction::remove, EditAction::remove},
}};

// Edits current_field until the user leaves it (current_field then names the
// field to edit next) or presses an exit key (leave_form is then set).
void edit_field(FormRun& run);

// The two halves of edit_field, for an editor of its own around the fields
// (the grid of forms/grid_run.h): taking up the current field (the cursor on
// its first position, the units digit of a number, for a fresh entry), and
// one key in it. leave_field is set once the key left the field.
void take_up_field(FormRun& run);
void edit_key(FormRun& run, const Key& k);
// Blanks the message row when a refusal stands on it, as the next key does.
void clear_field_error(FormRun& run);

}  // namespace dugout
