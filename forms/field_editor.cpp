#include "forms/field_editor.h"

#include <algorithm>

#include "common/prompts.h"
#include "forms/field_validation.h"
#include "forms/form_run.h"

namespace dugout {

namespace {

const FieldDef& field(FormRun& run) { return run.fields[run.current_field]; }
std::string& value(FormRun& run) { return run.field_values[run.current_field]; }
bool is_number(FormRun& run) { return field(run).type == 'N'; }
// Cursor positions count from 1 and the picture from 0, so pos must be at least 1.
char picture_at(FormRun& run, int pos) { return field(run).picture[static_cast<std::size_t>(pos - 1)]; }
bool editable_at(FormRun& run, int pos) { return is_editable(picture_at(run, pos)); }

// The position just before the picture's ".", or the last one without it.
int units_position(const FieldDef& f) {
    // The zero-based index of the "." equals the one-based position before it: in "####.##" find
    // gives 4, and position 4 is the units digit. A picture that opens with "." would give 0,
    // hence the floor of 1.
    const std::size_t point = f.picture.find('.');
    return point == std::string_view::npos ? f.length : std::max(static_cast<int>(point), 1);
}

bool in_integer_part(FormRun& run) { return run.cursor_pos <= units_position(field(run)); }

void place_cursor(FormRun& run) {
    Console& con = run.ctx.io.console;
    con.locate(field(run).row, field(run).column + run.cursor_pos - 1);
    con.show_cursor(true);
}

}  // namespace

// Resets the editor for a new visit, and again after a refused leave. fresh_entry and overtype are
// set for numbers alone because store and advance ignore them in text fields.
void take_up_field(FormRun& run) {
    FormRun& form = run;
    if (is_number(run)) {
        form.fresh_entry = true;
        form.overtype = false;
        form.cursor_pos = units_position(field(run));
    } else {
        form.cursor_pos = 1;
    }
    while (form.cursor_pos < field(run).length && !editable_at(run, form.cursor_pos)) ++form.cursor_pos;
    place_cursor(run);
    // Leaving changes current_field, so the field being edited is remembered here. The form run
    // hands it to the cross-field check and returns to it at the end.
    form.last_field = form.current_field;
    form.leave_field = false;
}

void clear_field_error(FormRun& run) {
    if (!run.error_shown) return;
    Console& con = run.ctx.io.console;
    // Cleared before the key is handled, so that error_shown being set afterwards means this very
    // key was refused.
    run.error_shown = false;
    con.set_colour(colours::resting);
    con.locate(message_row, 1);
    con.write(std::string(79, ' '));
    place_cursor(run);
}

namespace {

// Moves only when the value passes its check. On a refusal leave_field stays false and
// current_field is unchanged, which keeps edit_field in its loop; handle_control then sees
// error_shown and restarts the field.
void previous_field(FormRun& run) {
    FormRun& form = run;
    if (!validate_field(run)) return;
    form.leave_field = true;
    form.current_field = form.current_field == 1 ? form.field_count : form.current_field - 1;
}

void next_field(FormRun& run) {
    FormRun& form = run;
    if (!validate_field(run)) return;
    form.leave_field = true;
    const bool last = form.current_field == form.field_count;
    // A \x7f among the exit keys makes going forward out of the last field end the form, whether
    // by a key such as Enter or by typing past the end. Without it the editor wraps to field 1.
    if (last && form.exit_keys.find('\x7f') != std::string::npos) form.leave_form = true;
    form.current_field = last ? 1 : form.current_field + 1;
}

void advance(FormRun& run) {
    FormRun& form = run;
    if (is_number(run) && !form.overtype) {
        // Digits still shift in from the right while the first position is free.
        if (value(run)[0] == ' ') {
            form.cursor_pos = units_position(field(run));
            place_cursor(run);
            return;
        }
        // The first position is taken, so no further digit can shift in. With picture "####.##"
        // the fourth digit typed gives "1234.00"; from then on the cursor walks right and
        // characters replace what is under it.
        form.overtype = true;
    }
    for (;;) {
        if (form.cursor_pos >= field(run).length) {
            next_field(run);
            return;
        }
        ++form.cursor_pos;
        if (editable_at(run, form.cursor_pos)) {
            place_cursor(run);
            return;
        }
    }
}

void move_left(FormRun& run) {
    FormRun& form = run;
    for (;;) {
        if (form.cursor_pos <= 1) {
            previous_field(run);
            return;
        }
        const char under = value(run)[static_cast<std::size_t>(form.cursor_pos - 1)];
        // In a number the cursor may step onto the first blank or sign left of the digits but not
        // past it. In "  52.00" it goes from the 2 to the 5 to position 2 and stays there. The
        // previous field is reached from position 1 only.
        if (is_number(run) && (under == ' ' || under == '+' || under == '-')) return;
        --form.cursor_pos;
        if (editable_at(run, form.cursor_pos)) {
            place_cursor(run);
            return;
        }
    }
}

void first_position(FormRun& run) {
    FormRun& form = run;
    form.cursor_pos = 1;
    while (form.cursor_pos < field(run).length && !editable_at(run, form.cursor_pos)) ++form.cursor_pos;
    place_cursor(run);
}

void last_position(FormRun& run) {
    FormRun& form = run;
    form.cursor_pos = field(run).length;
    while (form.cursor_pos > 1 && !editable_at(run, form.cursor_pos)) --form.cursor_pos;
    place_cursor(run);
}

// Index just past the run of editable positions that starts at the cursor: the
// next literal of a text field with literals, otherwise the field's end.
std::size_t run_end(FormRun& run, std::size_t cursor) {
    const FieldDef& f = field(run);
    if (f.literal_count == 0) return static_cast<std::size_t>(f.length);
    // Starts one past the cursor, so the cursor's own position belongs to the run even if the next
    // one is a literal. Shifts that stop at this end leave the literals where they are.
    std::size_t end = cursor + 1;
    while (end < static_cast<std::size_t>(f.length) && is_editable(f.picture[end])) ++end;
    return end;
}

// The length of the value never changes. Left of the point a blank comes in at the front: deleting
// the 2 of "  52.00" gives "   5.00". Behind the point a 0 comes in at the end, so "  52.25"
// without its first decimal is "  52.50". In text the gap is filled from the right up to the next
// literal: with "/" as a literal, deleting the 1 of "12/34/56" gives "2 /34/56".
void close_up_at_cursor(FormRun& run) {
    std::string& v = value(run);
    const auto i = static_cast<std::size_t>(run.cursor_pos - 1);
    if (is_number(run) && in_integer_part(run)) {
        v = " " + v.substr(0, i) + v.substr(i + 1);
    } else if (is_number(run)) {
        v = v.substr(0, i) + v.substr(i + 1) + "0";
    } else {
        const std::size_t end = run_end(run, i);
        for (std::size_t j = i; j + 1 < end; ++j) v[j] = v[j + 1];
        v[end - 1] = ' ';
    }
}

// The counterpart of close_up_at_cursor, again at constant length. Left of the point the front
// character drops out: with the cursor on the 5, "  52.00" becomes " 502.00". Behind the point the
// last decimal drops out, so "  52.25" opened at its first decimal becomes "  52.02".
void open_at_cursor(FormRun& run) {
    std::string& v = value(run);
    const auto i = static_cast<std::size_t>(run.cursor_pos - 1);
    if (is_number(run) && in_integer_part(run)) {
        v = v.substr(1, i) + "0" + v.substr(i + 1);
    } else if (is_number(run)) {
        v = v.substr(0, i) + "0" + v.substr(i, v.size() - i - 1);
    } else {
        const std::size_t end = run_end(run, i);
        // Runs from the end backwards, since copying forwards would spread one character over the
        // whole run.
        for (std::size_t j = end - 1; j > i; --j) v[j] = v[j - 1];
        v[i] = ' ';
    }
}

// Insert and Delete change the value in place; the advance from one position
// back puts the cursor where it was (or on the units digit of a number still
// filling from the right).
void reshape_at_cursor(FormRun& run, void (*change)(FormRun&)) {
    change(run);
    // May be 0 for a moment. That does no harm because advance raises the position, or sets it to
    // the units digit, before it looks at the picture.
    --run.cursor_pos;
    show_field(run, run.current_field);
    advance(run);
}

void act(FormRun& run, EditAction action) {
    switch (action) {
        case EditAction::nothing: return;
        case EditAction::advance: return advance(run);
        case EditAction::move_left: return move_left(run);
        case EditAction::previous_field: return previous_field(run);
        case EditAction::next_field: return next_field(run);
        case EditAction::first_position: return first_position(run);
        case EditAction::last_position: return last_position(run);
        case EditAction::insert: return reshape_at_cursor(run, open_at_cursor);
        case EditAction::remove: return reshape_at_cursor(run, close_up_at_cursor);
    }
}

bool is_control(const Key& k) {
    if (is_extended(k)) return true;
    return k.size() == 1 && (k[0] == key::backspace_code || k[0] == key::enter_code || k[0] == key::esc_code);
}

bool is_function_key(int code) { return code >= key::scan_f1 && code < key::scan_f1 + 10; }

void handle_control(FormRun& run, int code) {
    FormRun& form = run;
    // Stands before the exit key test, so a function key does not end the form even if its code is
    // among the exit keys.
    if (is_function_key(code)) return;
    // In a number, moving or opening a position ends the calculator entry.
    if (is_number(run) && (code == key::scan_insert || code == key::scan_left || code == key::scan_right ||
                           code == key::backspace_code)) {
        form.overtype = true;
        form.fresh_entry = false;
    }
    // An exit key wins over its entry in editor_keys and leaves without validate_field. The value
    // is checked afterwards, in the form's checking pass.
    if (form.exit_keys.find(static_cast<char>(code)) != std::string::npos) {
        form.leave_field = true;
        form.leave_form = true;
        return;
    }
    const auto* entry =
        std::find_if(editor_keys.begin(), editor_keys.end(), [code](const EditorKey& k) { return k.code == code; });
    if (entry != editor_keys.end()) act(run, is_number(run) ? entry->number_field : entry->text_field);
    if (form.error_shown) take_up_field(run);  // a field check refused the leave
}

// Whether a number's value still holds a figure: a digit of its whole part,
// or a decimal other than 0 (the ".0" a blank leaves is no figure).
bool holds_figure(const FieldDef& f, const std::string& v) {
    const std::size_t point = f.picture.find('.');
    for (std::size_t i = 0; i < v.size(); ++i) {
        const bool decimal = point != std::string_view::npos && i > point;
        if (v[i] >= (decimal ? '1' : '0') && v[i] <= '9') return true;
    }
    return false;
}

void store(FormRun& run, char c) {
    FormRun& form = run;
    std::string& v = value(run);
    const auto i = static_cast<std::size_t>(form.cursor_pos - 1);
    if (is_number(run) && form.fresh_entry) {
        // The first character of a visit replaces the whole figure.
        std::string fresh = std::string(i, ' ') + c + "." + std::string(v.size(), '0');
        v = fresh.substr(0, v.size());
        form.fresh_entry = false;
    } else if (!is_number(run) || form.overtype) {
        v[i] = c;
    } else if (v[0] == ' ') {
        v.erase(0, 1);
        v.insert(i, 1, c);
    } else {
        form.overtype = true;
        v[i] = c;
    }
    // A blank that leaves no figure empties the number: a field can always
    // be made blank again.
    if (is_number(run) && c == ' ' && !holds_figure(field(run), v)) v.assign(v.size(), ' ');
}

// A separator typed just past a literal the cursor skipped by itself ("05"
// then "-" in MM-DD-YYYY): the literal stands already, and the key is taken
// as it. A dash and a slash are one separator.
bool typed_over_literal(FormRun& run, char c) {
    if (is_number(run) || field(run).literal_count == 0 || run.cursor_pos < 2) return false;
    const char before = picture_at(run, run.cursor_pos - 1);
    if (is_editable(before)) return false;
    const bool separator = before == '-' || before == '/';
    return c == before || (separator && (c == '-' || c == '/'));
}

void handle_printable(FormRun& run, char c) {
    FormRun& form = run;
    if (typed_over_literal(run, c)) return;
    if (is_number(run) && c == '.') {
        // Past the point already (a full whole part moved the cursor on):
        // the point typed is that one, and the cursor stays.
        if (!in_integer_part(run) && field(run).picture.find('.') != std::string_view::npos) return;
        form.fresh_entry = false;
        form.overtype = true;
        advance(run);
    } else {
        const std::optional<char> accepted = check_key(run, c);
        if (!accepted) return;  // refused: value and cursor stay, the message shows
        store(run, *accepted);
        show_field(run, form.current_field);
        advance(run);
    }
    if (form.error_shown) take_up_field(run);  // the advance tried to leave and was refused
}

}  // namespace

// Handles one key from start to end. The order of the tests matters: a key without a glyph is
// passed on as unheld_character so that check_key refuses it visibly, and control keys are taken
// out before the rest counts as text. Other single codes below 32 are ignored. The comparison is
// unsigned because bytes above 127 may be negative as char and would otherwise be dropped without
// a message.
void edit_key(FormRun& run, const Key& k) {
    clear_field_error(run);
    if (k == key::no_glyph) {
        handle_printable(run, unheld_character);
    } else if (is_control(k)) {
        handle_control(run, last_code(k));
    } else if (k.size() == 1 && static_cast<unsigned char>(k[0]) >= 32) {
        // Above ASCII a code page 437 letter (n tilde, e acute): no field holds one, and it is refused aloud.
        handle_printable(run, k[0]);
    }
}

void edit_field(FormRun& run) {
    // Has to come before the loop: leave_field is still set from the field left before, and the
    // loop would end without reading a key.
    take_up_field(run);
    while (!run.leave_field) edit_key(run, run.ctx.io.keyboard.wait());
}

}  // namespace dugout
