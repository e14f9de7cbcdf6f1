#pragma once
// The line score's window: the screen has room for screen_innings innings of
// each team, the line score holds most_innings, so the inning fields show a
// window of them (innings 1-12, 13-24, 25-30) that moves as typing goes past
// its last inning or back before its first. A field past the line score's
// last inning is closed: it stays blank and the cursor passes it by.
#include "forms/form_run_state.h"
#include "games/box_score.h"

namespace dugout {

inline constexpr int last_inning = static_cast<int>(most_innings);
inline constexpr int inning_windows = (last_inning + screen_innings - 1) / screen_innings;

constexpr bool is_inning_field(int field) {
    return field >= first_inning_field && field < first_inning_field + 2 * screen_innings;
}
// The team an inning field is of: 0 the visitors, 1 the home team.
constexpr int inning_side(int field) { return (field - first_inning_field) / screen_innings; }
// The inning (from 1) an inning field holds in the window (from 0); 0 when it is closed there.
constexpr int field_inning(int field, int window) {
    const int inning = window * screen_innings + (field - first_inning_field) % screen_innings + 1;
    return inning <= last_inning ? inning : 0;
}
// The window an inning shows in, and its team's field there.
constexpr int inning_window(int inning) { return (inning - 1) / screen_innings; }
constexpr int inning_field(int side, int inning) {
    return first_inning_field + side * screen_innings + (inning - 1) % screen_innings;
}
static_assert(field_inning(inning_field(1, last_inning), inning_window(last_inning)) == last_inning);
static_assert(first_inning_field - 1 + 2 * screen_innings == game_field_count, "the innings are the last fields");

// Where the cursor goes that leaves a game field for the next one or the one
// before (as the field editor chose): past the home team's last inning of
// the window the next window's first inning of the visitors, back from the
// visitors' first inning the window before's last of the home team, past a
// closed field the next open one that way.
struct InningPlace {
    int window;
    int field;
};
InningPlace inning_move(int window, int from, int to);

// The window's innings into the game's fields and out of them: a closed
// field, and an inning not typed, blanks.
void window_values(const BoxScore& box, int window, FieldValues& values);
void copy_out_window(const FieldValues& values, int window, BoxScore& box);

// The inning fields of the window and their captions, the innings' numbers.
void show_window(Ctx& ctx, const BoxScore& box, int window);

}  // namespace dugout
