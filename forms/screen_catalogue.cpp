/*
 * Moves values between the commands' variables in ctx.st and the form's field values, one group of
 * steps a screen. The catalogue holds these steps as function pointers, and screen_def hands out a
 * screen's entry by number. Copy-in and copy-out must use the same field numbers, or a value comes
 * back in another variable.
 */
#include "forms/screen_catalogue.h"

#include <stdexcept>

#include "app/numbers.h"

namespace dugout {

namespace {

void write_at(Ctx& ctx, int row, int col, int fg, int bg, const std::string& text) {
    Console& con = ctx.io.console;
    con.set_colour(fg, bg);
    con.locate(row, col);
    con.write(text);
}

// Fields count from 1, as the extra element allows; the steps here leave item 0 alone.
std::array<std::string, max_fields + 1>& values(Ctx& ctx) { return ctx.st.form.field_values; }

}  // namespace

// Screen 4 is item 3 of the catalogue; 0 or 6 throws before the index is formed.
const ScreenDef& screen_def(int n) {
    if (n < 1 || n > static_cast<int>(screen_catalogue.size())) throw std::out_of_range("no such form screen");
    return screen_catalogue[static_cast<std::size_t>(n - 1)];
}

// Fills a catalogue slot that has nothing to do, so the pointer there is never null.
void no_step(Ctx&) {}

// Screen 1: the league name in field 1, team t in field 1 + t.

void clear_team_list(Ctx& ctx) {
    ctx.st.league_name.clear();
    for (int t = 1; t <= max_teams; ++t) ctx.st.teams[t].clear();
}

void copy_in_team_list(Ctx& ctx) {
    values(ctx)[1] = ctx.st.league_name;
    for (int t = 1; t <= max_teams; ++t) values(ctx)[1 + t] = ctx.st.teams[t];
}

void after_paint_team_list(Ctx& ctx) {
    // A slot on the screen that nothing ever fills.
    write_at(ctx, 2, 46, 15, 0, std::string(8, ' '));
}

void copy_out_team_list(Ctx& ctx) {
    ctx.st.league_name = values(ctx)[1];
    for (int t = 1; t <= max_teams; ++t) ctx.st.teams[t] = values(ctx)[1 + t];
}

// Screen 2: last name, initial, team number.

void clear_new_player(Ctx& ctx) {
    ctx.st.entry.entry_last_name.clear();
    ctx.st.entry.entry_initial.clear();
    // Two characters, the full length of the team number's field.
    ctx.st.entry.entry_team_no = "00";
}

void copy_in_new_player(Ctx& ctx) {
    values(ctx)[1] = ctx.st.entry.entry_last_name;
    values(ctx)[2] = ctx.st.entry.entry_initial;
    values(ctx)[3] = ctx.st.entry.entry_team_no;
}

void after_paint_new_player(Ctx& ctx) {
    constexpr int correct_player_choice = 7;
    if (ctx.st.menu_choice == correct_player_choice) {
        write_at(ctx, 2, 26, 7 + 16, 0, "CORRECT PLAYER NAME AND TEAM");
        ctx.io.console.set_colour(15, 0);
    }
    // Team 1 goes on row 5, team 2 on row 6.
    for (int t = 1; t <= max_teams; ++t) write_at(ctx, 4 + t, 19, 15, 0, blank_filled(ctx.st.teams[t], 21));
}

void copy_out_new_player(Ctx& ctx) {
    ctx.st.entry.entry_last_name = values(ctx)[1];
    ctx.st.entry.entry_initial = values(ctx)[2];
    ctx.st.entry.entry_team_no = values(ctx)[3];
}

// Screen 3: field k holds game_figures item k.

void clear_game(Ctx& ctx) { ctx.st.entry.game_figures.fill(0.0f); }

void copy_in_game(Ctx& ctx) {
    for (std::size_t k = 1; k <= game_fields.size(); ++k)
        values(ctx)[k] = number_text(ctx.st.entry.game_figures[k - 1]);
}

void after_paint_game(Ctx& ctx) {
    // at() throws when chosen_player lies outside the table, before anything is written.
    const std::string& record = ctx.st.players.at(static_cast<std::size_t>(ctx.st.chosen_player));
    // A record shorter than 77 characters is copied whole.
    ctx.st.entry.record_copy = record.substr(0, 77);
    write_at(ctx, 3, 2, 15, 0, blank_filled(ctx.st.entry.record_copy, 77));
}

void copy_out_game(Ctx& ctx) {
    // Figures count from 0 and fields from 1, so field 1 fills item 0.
    for (std::size_t k = 1; k <= game_fields.size(); ++k)
        ctx.st.entry.game_figures[k - 1] = text_number(values(ctx)[k]);
}

// Screen 4: last name and initial.

void clear_search(Ctx& ctx) {
    // The new player screen uses these same two variables, so clearing here empties its name too;
    // the team number stays.
    ctx.st.entry.entry_last_name.clear();
    ctx.st.entry.entry_initial.clear();
}

void copy_in_search(Ctx& ctx) {
    values(ctx)[1] = ctx.st.entry.entry_last_name;
    values(ctx)[2] = ctx.st.entry.entry_initial;
}

void copy_out_search(Ctx& ctx) {
    ctx.st.entry.entry_last_name = values(ctx)[1];
    ctx.st.entry.entry_initial = values(ctx)[2];
}

}  // namespace dugout
