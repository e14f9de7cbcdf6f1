#include "forms/field_editor.h"

#include <algorithm>

#include "forms/field_validation.h"
#include "forms/form_run.h"

namespace dugout {

namespace {

FormState& form_of(Ctx& ctx) { return ctx.st.form; }
const FieldDef& field(Ctx& ctx) { return ctx.st.form.fields[ctx.st.form.current_field]; }
std::string& value(Ctx& ctx) { return ctx.st.form.field_values[ctx.st.form.current_field]; }
bool is_number(Ctx& ctx) { return field(ctx).type == 'N'; }
char picture_at(Ctx& ctx, int pos) { return field(ctx).picture[static_cast<std::size_t>(pos - 1)]; }
bool editable_at(Ctx& ctx, int pos) { return is_editable(picture_at(ctx, pos)); }

// The position just before the picture's ".", or the last one without it.
int units_position(const FieldDef& f) {
    const std::size_t point = f.picture.find('.');
    return point == std::string_view::npos ? f.length : std::max(static_cast<int>(point), 1);
}

bool in_integer_part(Ctx& ctx) { return form_of(ctx).cursor_pos <= units_position(field(ctx)); }

void place_cursor(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.locate(field(ctx).row, field(ctx).column + form_of(ctx).cursor_pos - 1);
    con.show_cursor(true);
}

void take_up_field(Ctx& ctx) {
    FormState& form = form_of(ctx);
    if (is_number(ctx)) {
        form.fresh_entry = true;
        form.overtype = false;
        form.cursor_pos = units_position(field(ctx));
    } else {
        form.cursor_pos = 1;
    }
    while (form.cursor_pos < field(ctx).length && !editable_at(ctx, form.cursor_pos)) ++form.cursor_pos;
    place_cursor(ctx);
    form.last_field = form.current_field;
    form.leave_field = false;
}

void clear_error_message(Ctx& ctx) {
    Console& con = ctx.io.console;
    form_of(ctx).error_shown = false;
    con.set_colour(7, 0);
    con.locate(message_row, 1);
    con.write(std::string(79, ' '));
    place_cursor(ctx);
}

void previous_field(Ctx& ctx) {
    FormState& form = form_of(ctx);
    if (!validate_field(ctx)) return;
    form.leave_field = true;
    form.current_field = form.current_field == 1 ? form.field_count : form.current_field - 1;
}

void next_field(Ctx& ctx) {
    FormState& form = form_of(ctx);
    if (!validate_field(ctx)) return;
    form.leave_field = true;
    const bool last = form.current_field == form.field_count;
    if (last && form.exit_keys.find('\x7f') != std::string::npos) form.leave_form = true;
    form.current_field = last ? 1 : form.current_field + 1;
}

void advance(Ctx& ctx) {
    FormState& form = form_of(ctx);
    if (is_number(ctx) && !form.overtype) {
        // Digits still shift in from the right while the first position is free.
        if (value(ctx)[0] == ' ') {
            form.cursor_pos = units_position(field(ctx));
            place_cursor(ctx);
            return;
        }
        form.overtype = true;
    }
    for (;;) {
        if (form.cursor_pos >= field(ctx).length) {
            next_field(ctx);
            return;
        }
        ++form.cursor_pos;
        if (editable_at(ctx, form.cursor_pos)) {
            place_cursor(ctx);
            return;
        }
    }
}

void move_left(Ctx& ctx) {
    FormState& form = form_of(ctx);
    for (;;) {
        if (form.cursor_pos <= 1) {
            previous_field(ctx);
            return;
        }
        const char under = value(ctx)[static_cast<std::size_t>(form.cursor_pos - 1)];
        if (is_number(ctx) && (under == ' ' || under == '+' || under == '-')) return;
        --form.cursor_pos;
        if (editable_at(ctx, form.cursor_pos)) {
            place_cursor(ctx);
            return;
        }
    }
}

void first_position(Ctx& ctx) {
    FormState& form = form_of(ctx);
    form.cursor_pos = 1;
    while (form.cursor_pos < field(ctx).length && !editable_at(ctx, form.cursor_pos)) ++form.cursor_pos;
    place_cursor(ctx);
}

void last_position(Ctx& ctx) {
    FormState& form = form_of(ctx);
    form.cursor_pos = field(ctx).length;
    while (form.cursor_pos > 1 && !editable_at(ctx, form.cursor_pos)) --form.cursor_pos;
    place_cursor(ctx);
}

// Index just past the run of editable positions that starts at the cursor: the
// next literal of a text field with literals, otherwise the field's end.
std::size_t run_end(Ctx& ctx, std::size_t cursor) {
    const FieldDef& f = field(ctx);
    if (f.literal_count == 0) return static_cast<std::size_t>(f.length);
    std::size_t end = cursor + 1;
    while (end < static_cast<std::size_t>(f.length) && is_editable(f.picture[end])) ++end;
    return end;
}

void close_up_at_cursor(Ctx& ctx) {
    std::string& v = value(ctx);
    const auto i = static_cast<std::size_t>(form_of(ctx).cursor_pos - 1);
    if (is_number(ctx) && in_integer_part(ctx)) {
        v = " " + v.substr(0, i) + v.substr(i + 1);
    } else if (is_number(ctx)) {
        v = v.substr(0, i) + v.substr(i + 1) + "0";
    } else {
        const std::size_t end = run_end(ctx, i);
        for (std::size_t j = i; j + 1 < end; ++j) v[j] = v[j + 1];
        v[end - 1] = ' ';
    }
}

void open_at_cursor(Ctx& ctx) {
    std::string& v = value(ctx);
    const auto i = static_cast<std::size_t>(form_of(ctx).cursor_pos - 1);
    if (is_number(ctx) && in_integer_part(ctx)) {
        v = v.substr(1, i) + "0" + v.substr(i + 1);
    } else if (is_number(ctx)) {
        v = v.substr(0, i) + "0" + v.substr(i, v.size() - i - 1);
    } else {
        const std::size_t end = run_end(ctx, i);
        for (std::size_t j = end - 1; j > i; --j) v[j] = v[j - 1];
        v[i] = ' ';
    }
}

// Insert and Delete change the value in place; the advance from one position
// back puts the cursor where it was (or on the units digit of a number still
// filling from the right).
void reshape_at_cursor(Ctx& ctx, void (*change)(Ctx&)) {
    change(ctx);
    --form_of(ctx).cursor_pos;
    show_field(ctx, form_of(ctx).current_field);
    advance(ctx);
}

void act(Ctx& ctx, EditAction action) {
    switch (action) {
        case EditAction::nothing:
            return;
        case EditAction::advance:
            return advance(ctx);
        case EditAction::move_left:
            return move_left(ctx);
        case EditAction::previous_field:
            return previous_field(ctx);
        case EditAction::next_field:
            return next_field(ctx);
        case EditAction::first_position:
            return first_position(ctx);
        case EditAction::last_position:
            return last_position(ctx);
        case EditAction::insert:
            return reshape_at_cursor(ctx, open_at_cursor);
        case EditAction::remove:
            return reshape_at_cursor(ctx, close_up_at_cursor);
    }
}

bool is_control(const Key& k) {
    if (is_extended(k)) return true;
    return k.size() == 1 && (k[0] == backspace_code || k[0] == enter_code || k[0] == esc_code);
}

bool is_function_key(int code) { return code >= key::scan_f1 && code < key::scan_f1 + 10; }

void handle_control(Ctx& ctx, int code) {
    FormState& form = form_of(ctx);
    if (is_function_key(code)) return;
    // In a number, moving or opening a position ends the calculator entry.
    if (is_number(ctx) &&
        (code == key::scan_insert || code == key::scan_left || code == key::scan_right || code == backspace_code)) {
        form.overtype = true;
        form.fresh_entry = false;
    }
    if (form.exit_keys.find(static_cast<char>(code)) != std::string::npos) {
        form.leave_field = true;
        form.leave_form = true;
        return;
    }
    const auto* entry = std::find_if(editor_keys.begin(), editor_keys.end(),
                                     [code](const EditorKey& k) { return k.code == code; });
    if (entry != editor_keys.end()) act(ctx, is_number(ctx) ? entry->number_field : entry->text_field);
    if (form.error_shown) take_up_field(ctx);  // a field check refused the leave
}

void store(Ctx& ctx, char c) {
    FormState& form = form_of(ctx);
    std::string& v = value(ctx);
    const auto i = static_cast<std::size_t>(form.cursor_pos - 1);
    if (is_number(ctx) && form.fresh_entry) {
        // The first character of a visit replaces the whole figure.
        std::string fresh = std::string(i, ' ') + c + "." + std::string(v.size(), '0');
        v = fresh.substr(0, v.size());
        form.fresh_entry = false;
    } else if (!is_number(ctx) || form.overtype) {
        v[i] = c;
    } else if (v[0] == ' ') {
        v.erase(0, 1);
        v.insert(i, 1, c);
    } else {
        form.overtype = true;
        v[i] = c;
    }
}

void handle_printable(Ctx& ctx, char c) {
    FormState& form = form_of(ctx);
    if (is_number(ctx) && c == '.') {
        form.fresh_entry = false;
        form.overtype = true;
        advance(ctx);
    } else {
        const std::optional<char> accepted = check_key(ctx, c);
        if (!accepted) return;  // refused: value and cursor stay, the message shows
        store(ctx, *accepted);
        show_field(ctx, form.current_field);
        advance(ctx);
    }
    if (form.error_shown) take_up_field(ctx);  // the advance tried to leave and was refused
}

}  // namespace

void edit_field(Ctx& ctx) {
    FormState& form = form_of(ctx);
    take_up_field(ctx);
    while (!form.leave_field) {
        const Key k = ctx.io.keyboard.wait();
        if (form.error_shown) clear_error_message(ctx);
        if (is_control(k)) {
            handle_control(ctx, last_code(k));
        } else if (k.size() == 1 && k[0] >= 32 && k[0] <= 126) {
            handle_printable(ctx, k[0]);
        }
    }
}

}  // namespace dugout
