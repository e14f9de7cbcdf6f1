/*
 * Takes a form from its painted screen to values that passed their checks. open_form copies the
 * definitions into the run, show_form_values brings the values into field shape and draws them,
 * and edit_form alternates between editing and checking. That order matters: the editor indexes
 * values by cursor position and relies on each having its field's length. The checks steer the
 * loop through current_field, which names the field to edit next, and leave_form, which ends a
 * round of editing.
 */
#include "forms/form_run.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/field_editor.h"
#include "forms/field_validation.h"

namespace dugout {

namespace {

// Integer positions and decimals of an "N" field: the picture's "." splits them.
struct NumberLayout {
    int integer_positions;
    int decimals;
};

// For "####.##" with length 7 the point is at index 4, so p is 5, which leaves 4 integer positions
// and 7 - 5 = 2 decimals. The result is right only if length matches the picture.
NumberLayout number_layout(const FieldDef& field) {
    std::size_t point = field.picture.find('.');
    if (point == std::string_view::npos) return {field.length, 0};
    int p = static_cast<int>(point) + 1;
    return {p - 1, field.length - p};
}

std::string fitted(std::string_view text, int length) { return blank_filled(text, static_cast<std::size_t>(length)); }

std::string prepare_number(const FieldDef& field, std::string value) {
    const NumberLayout layout = number_layout(field);
    const std::string zeros(static_cast<std::size_t>(layout.decimals), '0');
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);  // the sign place of number_text
    // Zero gets a fixed form, "   0.00" for "####.##". Without decimals the point lands one past
    // the field and is cut off by fitted.
    if (text_number(value) == 0.0f)
        return fitted(
            std::string(static_cast<std::size_t>(std::max(layout.integer_positions - 1, 0)), ' ') + "0." + zeros,
            field.length);
    std::size_t point = value.find('.');
    std::string integer = value.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : value.substr(point + 1);
    const auto width = static_cast<std::size_t>(layout.integer_positions);
    // An integer part that is too wide keeps its last digits: 12345 in four positions becomes
    // 2345. A shorter one is padded on the left, which puts the units digit where the editor
    // expects it.
    if (integer.size() > width)
        integer = integer.substr(integer.size() - width);
    else
        integer.insert(0, width - integer.size(), ' ');
    // Adding all the zeros and then cutting fills up short fractions and shortens long ones
    // without rounding: 12.5 becomes "  12.50" and 12.999 becomes "  12.99".
    return fitted(integer + "." + fraction + zeros, field.length);
}

std::string prepare_text(const FieldDef& field, std::string value) {
    value = fitted(std::move(value), field.length);
    if ((field.type == 'C' || field.type == 'D') && field.literal_count != 0) {
        int written = 0;
        // Literals overwrite whatever the value has in their places, and the loop stops once
        // literal_count of them are written. An empty date with picture "99/99/99" and "/" as its
        // literals becomes "  /  /  ", the form date_problem accepts as blank.
        for (int i = 0; i < field.length && written < field.literal_count; ++i) {
            char pic = field.picture[static_cast<std::size_t>(i)];
            if (!is_editable(pic)) {
                value[static_cast<std::size_t>(i)] = pic;
                ++written;
            }
        }
    }
    return value;
}

void blank_message_row(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.set_colour(colours::resting);
    con.locate(message_row, 1);
    con.write(std::string(78, ' '));
}

// Tone, message on the message row, any key; editing goes on where the rule says.
void refuse(FormRun& run, const Refusal& refusal) {
    attention_tone(run.ctx);
    run.ctx.io.console.set_colour(colours::resting);
    show_message(run.ctx, message_row, refusal.message);
    wait_for_key(run.ctx);
    // Replaces the field the user was moving to. The editor uses it as an index, so a rule must
    // name a field from 1 to field_count.
    run.current_field = refusal.resume_field;
}

// Every field through its check, then the screen's cross-field rules, so
// that no exit key hands back values that break them. False when editing has
// to go on; current_field then names the field to edit.
bool checking_pass(FormRun& run, CheckStep check) {
    blank_message_row(run.ctx);
    run.ctx.io.console.locate(message_row, 15);
    run.ctx.io.console.write(checking_line);
    for (int k = 1; k <= run.field_count; ++k) {
        // validate_field works on the current field, so the pass moves through the form by setting
        // it. On a failure it is left on the faulty field, where editing resumes.
        run.current_field = k;
        if (!validate_field(run)) return false;
    }
    if (check == nullptr) return true;
    // The 0 stands where the editing loop passes the number of the field just left, since here no
    // single field is meant.
    if (const auto refusal = check(run.field_values, 0)) {
        refuse(run, *refusal);
        return false;
    }
    return true;
}

// The inner loop edits field after field and runs the cross-field check after each visit. An exit
// key ends it, but the form is done only when the checking pass finds nothing.
void edit_until_clean(FormRun& run, CheckStep check) {
    run.leave_form = false;
    for (;;) {
        while (!run.leave_form) {
            edit_field(run);
            if (check == nullptr) continue;
            if (const auto refusal = check(run.field_values, run.last_field)) refuse(run, *refusal);
        }
        if (checking_pass(run, check)) return;
        // Without this reset the inner loop would be skipped and the same failing pass repeated,
        // with no chance to correct the value.
        run.leave_form = false;
    }
}

}  // namespace

std::string prepare_value(const FieldDef& field, std::string value) {
    return field.type == 'N' ? prepare_number(field, std::move(value)) : prepare_text(field, std::move(value));
}

void show_field(FormRun& run, int k) {
    const FieldDef& f = run.fields[k];
    Console& con = run.ctx.io.console;
    con.set_colour(f.fg, f.bg);
    // Left hidden on return. While editing, the cursor comes back when advance places it or the
    // next field is taken up.
    con.show_cursor(false);
    con.locate(f.row, f.column);
    con.write(run.field_values[k]);
}

void write_at(Ctx& ctx, int row, int col, ColourPair colours, std::string_view text) {
    Console& con = ctx.io.console;
    con.set_colour(colours);
    con.locate(row, col);
    con.write(text);
}

FormRun open_form(Ctx& ctx, Screen screen, std::string_view exit_keys, std::span<const FieldDef> fields) {
    // The run keeps only a view of exit_keys, so the caller's text must outlive it.
    FormRun run{.ctx = ctx, .exit_keys = exit_keys, .field_count = static_cast<int>(fields.size())};
    // Moves the definitions from index 0 to entries counted from 1. The array has room for
    // max_fields of them, so a screen must not define more.
    for (int k = 1; k <= run.field_count; ++k) run.fields[k] = fields[static_cast<std::size_t>(k - 1)];
    ctx.io.console.video_off();
    show_screen(ctx.io.console, screen);
    return run;
}

void show_form_values(FormRun& run) {
    run.ctx.io.console.video_on();
    for (int k = 1; k <= run.field_count; ++k) {
        // The prepared text replaces the command's text, so the editor and the checks work on
        // exactly what is on the screen.
        run.field_values[k] = prepare_value(run.fields[k], run.field_values[k]);
        show_field(run, k);
    }
}

bool edit_form(FormRun& run, CheckStep check) {
    run.ctx.io.console.video_on();
    run.current_field = 1;
    blank_message_row(run.ctx);
    // Returning false makes fill_and_edit skip copy_out, so the command's variables are not
    // overwritten.
    if (run.field_count == 0) return false;
    run.ctx.io.console.block_cursor();
    edit_until_clean(run, check);
    // The checking pass left current_field on the form's last field; this puts back the one the
    // user was in.
    run.current_field = run.last_field;
    return true;
}

}  // namespace dugout
