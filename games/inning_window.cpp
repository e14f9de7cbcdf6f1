/*
 * Moves the line score between a BoxScore and the game form's last fields, one window of innings
 * at a time. A field and a window together name an inning through field_inning, so moving,
 * filling, copying out and painting agree on which fields are closed. The same fields serve each
 * window, so what was typed has to go through copy_out_window before window_values fills them for
 * another.
 */
#include "games/inning_window.h"

#include <algorithm>

#include "common/numbers.h"
#include "forms/form_run.h"

namespace dugout {
namespace {

constexpr ColourPair painted_text{colour::yellow, colour::black};
constexpr int captions_row = box_game_fields[date_field - 1].row;  // the innings' numbers beside the date

int next_of(int field, bool forward) {
    if (forward) return field == game_field_count ? 1 : field + 1;
    return field == 1 ? game_field_count : field - 1;
}

// In the last window the minimum is the line score's end: with 30 innings, 12 to a window, window
// 2 ends at 30, not 36.
bool last_of_window(int field, int window) {
    const int last = std::min((window + 1) * screen_innings, last_inning);
    return is_inning_field(field) && inning_side(field) == 1 && field_inning(field, window) == last;
}

}  // namespace

// A step is forward only when to is the field right after from, wrapping at the end; otherwise it
// counts as back. Going on from the home team's 30th of 30 innings passes six closed fields and
// wraps to field 1 in the same window.
InningPlace inning_move(int window, int from, int to) {
    const bool forward = to == next_of(from, true);
    if (forward && window + 1 < inning_windows && last_of_window(from, window)) return {window + 1, first_inning_field};
    if (!forward && from == first_inning_field && window > 0) return {window - 1, game_field_count};
    while (is_inning_field(to) && field_inning(to, window) == 0) to = next_of(to, forward);
    return {window, to};
}

void window_values(const BoxScore& box, int window, FieldValues& values) {
    for (int field = first_inning_field; field <= game_field_count; ++field) {
        const int inning = field_inning(field, window);
        const std::string* typed =
            inning ? &box.innings[static_cast<std::size_t>(inning_side(field))][static_cast<std::size_t>(inning - 1)]
                   : nullptr;
        values[static_cast<std::size_t>(field)] = typed && !typed->empty() ? *typed : "  ";
    }
}

// Blanks go back as an empty string, which window_values reads as not typed; closed fields have no
// inning and are passed over.
void copy_out_window(const FieldValues& values, int window, BoxScore& box) {
    for (int field = first_inning_field; field <= game_field_count; ++field)
        if (const int inning = field_inning(field, window)) {
            const std::string& cell = values[static_cast<std::size_t>(field)];
            box.innings[static_cast<std::size_t>(inning_side(field))][static_cast<std::size_t>(inning - 1)] =
                trim_right(cell).empty() ? "" : cell;
        }
}

void show_window(Ctx& ctx, const BoxScore& box, int window) {
    FieldValues values{};
    window_values(box, window, values);
    for (int field = first_inning_field; field <= game_field_count; ++field) {
        const FieldDef& f = box_game_fields[static_cast<std::size_t>(field - 1)];
        write_at(ctx, f.row, f.column, ColourPair{f.fg, f.bg}, values[static_cast<std::size_t>(field)]);
    }
    for (int place = 1; place <= screen_innings; ++place) {
        const int inning = field_inning(first_inning_field + place - 1, window);
        write_at(ctx, captions_row, inning_column(place), painted_text,
                 right_aligned(inning ? std::to_string(inning) : "", 2));
    }
    ctx.io.console.set_colour(colours::resting);
}

}  // namespace dugout
