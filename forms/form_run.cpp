#include "forms/form_run.h"

#include <algorithm>

#include "app/numbers.h"
#include "app/prompts.h"
#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/screen_catalogue.h"
#include "platform/screen_library.h"

namespace dugout {

namespace {

// Integer positions and decimals of an "N" field: the picture's "." splits them.
struct NumberLayout {
    int integer_positions;
    int decimals;
};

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
    if (text_number(value) == 0.0f)
        return fitted(std::string(static_cast<std::size_t>(std::max(layout.integer_positions - 1, 0)), ' ') + "0." +
                          zeros,
                      field.length);
    std::size_t point = value.find('.');
    std::string integer = value.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : value.substr(point + 1);
    const auto width = static_cast<std::size_t>(layout.integer_positions);
    if (integer.size() > width)
        integer = integer.substr(integer.size() - width);
    else
        integer.insert(0, width - integer.size(), ' ');
    return fitted(integer + "." + fraction + zeros, field.length);
}

std::string prepare_text(const FieldDef& field, std::string value) {
    value = fitted(std::move(value), field.length);
    if ((field.type == 'C' || field.type == 'D') && field.literal_count != 0) {
        int written = 0;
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

void load_screen(Ctx& ctx, const ScreenDef& screen) {
    FormState& form = ctx.st.form;
    form.field_count = static_cast<int>(screen.fields.size());
    form.screen_file_name = screen.file_name;
    form.exit_keys = screen.exit_keys;
    for (int k = 1; k <= form.field_count; ++k) form.fields[k] = screen.fields[static_cast<std::size_t>(k - 1)];
}

void paint_screen(Ctx& ctx) {
    const std::string& file = ctx.st.form.screen_file_name;
    const std::string name = file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
    ctx.io.console.video_off();
    send_screen_command(ctx.io.console, "~X:S=" + name + "/");
}

void blank_message_row(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.set_colour(7, 0);
    con.locate(message_row, 1);
    con.write(blank_line);
}

void show_all_fields(Ctx& ctx) {
    FormState& form = ctx.st.form;
    for (int k = 1; k <= form.field_count; ++k) {
        form.field_values[k] = prepare_value(form.fields[k], form.field_values[k]);
        show_field(ctx, k);
    }
}

// Tone, message on the message row, any key; editing goes on in HIT.
void refuse_game_figures(Ctx& ctx, std::string_view message) {
    attention_tone(ctx);
    ctx.io.console.set_colour(7, 0);
    show_message(ctx, message_row, message);
    wait_for_key(ctx);
    ctx.st.form.current_field = 2;
}

float figure(const AppState& st, int k) { return text_number(st.form.field_values[k]); }

bool hits_above_at_bats(const AppState& st) { return figure(st, 2) > figure(st, 1); }

bool hit_types_add_up(const AppState& st) {
    return figure(st, 3) + figure(st, 4) + figure(st, 5) + figure(st, 6) == figure(st, 2);
}

// While editing, the game rules run only when HIT or 3B was the field just left.
void check_game_after_edit(Ctx& ctx) {
    const int left = ctx.st.form.last_field;
    if (left == 2 && hits_above_at_bats(ctx.st))
        refuse_game_figures(ctx, hits_above_at_bats_message);
    else if (left == 6 && !hit_types_add_up(ctx.st))
        refuse_game_figures(ctx, hits_total_message);
}

// The first game rule the figures break, or an empty view.
std::string_view game_rule_failure(const AppState& st) {
    if (hits_above_at_bats(st)) return hits_above_at_bats_message;
    if (!hit_types_add_up(st)) return hits_total_message;
    return {};
}

// Every field through its check, then (statistics screen) the game rules, so
// that no exit key hands back figures that break them. False when editing has
// to go on; current_field then names the field to edit.
bool checking_pass(Ctx& ctx, int screen) {
    FormState& form = ctx.st.form;
    blank_message_row(ctx);
    ctx.io.console.locate(message_row, 15);
    ctx.io.console.write(checking_line);
    for (int k = 1; k <= form.field_count; ++k) {
        form.current_field = k;
        if (!validate_field(ctx)) return false;
    }
    if (screen == game_screen) {
        const std::string_view failure = game_rule_failure(ctx.st);
        if (!failure.empty()) {
            refuse_game_figures(ctx, failure);
            return false;
        }
    }
    return true;
}

void edit_until_clean(Ctx& ctx, int screen) {
    FormState& form = ctx.st.form;
    form.leave_form = false;
    for (;;) {
        while (!form.leave_form) {
            edit_field(ctx);
            if (screen == game_screen) check_game_after_edit(ctx);
        }
        if (checking_pass(ctx, screen)) return;
        form.leave_form = false;
    }
}

}  // namespace

std::string prepare_value(const FieldDef& field, std::string value) {
    return field.type == 'N' ? prepare_number(field, std::move(value)) : prepare_text(field, std::move(value));
}

void show_field(Ctx& ctx, int k) {
    const FieldDef& f = ctx.st.form.fields[k];
    Console& con = ctx.io.console;
    con.set_colour(f.fg, f.bg);
    con.show_cursor(false);
    con.locate(f.row, f.column);
    con.write(ctx.st.form.field_values[k]);
}

void run_form(Ctx& ctx, int screen, bool clear_first) {
    const ScreenDef& def = screen_def(screen);
    FormState& form = ctx.st.form;
    if (form.loaded_screen != screen) {
        load_screen(ctx, def);
        paint_screen(ctx);
    }
    if (clear_first) def.clear(ctx);
    def.copy_in(ctx);
    ctx.io.console.video_on();
    show_all_fields(ctx);
    def.after_paint(ctx);
    ctx.io.console.video_on();
    form.current_field = 1;
    form.loaded_screen = screen;
    blank_message_row(ctx);
    if (form.field_count == 0) return;
    ctx.io.console.block_cursor();
    edit_until_clean(ctx, screen);
    form.current_field = form.last_field;
    def.copy_out(ctx);
}

}  // namespace dugout
