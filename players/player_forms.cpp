/*
 * Supplies the functions that the header's screen definitions refer to, moving data between a
 * form's variables and its numbered field values. Each form has one function that clears the
 * variables, one that copies them in, one that can draw extra text, and one that copies the values
 * back. Field values are numbered from 1 in the order of the form's field table, so reordering
 * that table means changing the numbers here. The game form adds a rule check that works on the
 * field values, not on the GameEntry.
 */
#include "players/player_forms.h"

#include "common/numbers.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "stats/batting.h"

namespace dugout {

// The entry form: last name, initial, team number, over the league's teams.

void clear_new_player(PlayerEntry& entry) {
    // Leaves correcting as it is, so clearing the variables does not turn a correction into a new
    // entry.
    entry.entry_last_name.clear();
    entry.entry_initial.clear();
    entry.entry_team_no = "00";
}

void copy_in_new_player(const PlayerEntry& entry, FieldValues& values) {
    values[1] = entry.entry_last_name;
    values[2] = entry.entry_initial;
    values[3] = entry.entry_team_no;
}

void after_paint_new_player(Ctx& ctx, const PlayerEntry& entry) {
    if (entry.correcting) {
        write_at(ctx, 2, 26, colours::blinking, "CORRECT PLAYER NAME AND TEAM");
        ctx.io.console.set_colour(colours::bright);
    }
    // The team table is indexed from 1, so team 1 is written on row 5.
    for (int t = 1; t <= max_teams; ++t)
        write_at(ctx, 4 + t, 19, colours::bright, blank_filled(ctx.league.teams[static_cast<std::size_t>(t)], 21));
}

void copy_out_new_player(const FieldValues& values, PlayerEntry& entry) {
    entry.entry_last_name = values[1];
    entry.entry_initial = values[2];
    entry.entry_team_no = values[3];
}

// The game form: field k holds game_figures item k.

void clear_game(GameEntry& entry) { entry.game_figures.fill(0.0f); }

void copy_in_game(const GameEntry& entry, FieldValues& values) {
    for (std::size_t k = 1; k <= game_fields.size(); ++k) values[k] = number_text(entry.game_figures[k - 1]);
}

void after_paint_game(Ctx& ctx, const GameEntry& entry) {
    write_at(ctx, 3, 2, colours::bright, blank_filled(entry.record_copy, 77));
}

void copy_out_game(const FieldValues& values, GameEntry& entry) {
    for (std::size_t k = 1; k <= game_fields.size(); ++k) entry.game_figures[k - 1] = text_number(values[k]);
}

namespace {

// Field numbers count from 1, as in game_fields, so each is one more than the figure's index.
constexpr int hits_field = 2, triples_field = 6, chances_field = 9, errors_field = 11;

// Shifts the numbering by one: HIT is read from values[2] and becomes index 1.
GameFigures figures_of(const FieldValues& values) {
    GameFigures g{};
    for (std::size_t k = 0; k < g.size(); ++k) g[k] = text_number(values[k + 1]);
    return g;
}

}  // namespace

// With left_field 0 all three rules are tested, otherwise only those tied to the field just left.
// The first broken rule is returned. Leaving AB tests nothing, so an AB lowered below the hits is
// caught on leaving HIT or by a call with 0.
std::optional<Refusal> check_game(const FieldValues& v, int left_field) {
    const bool every_rule = left_field == 0;
    const GameFigures g = figures_of(v);
    if ((every_rule || left_field == hits_field) && breaks_rule(g, GameRule::hits_above_at_bats))
        return Refusal{hits_above_at_bats_message, hits_field};
    // 3B is the last hit type on the form, so the sum is not judged while the others are still
    // being typed.
    if ((every_rule || left_field == triples_field) && breaks_rule(g, GameRule::hit_types_add_up))
        return Refusal{hits_total_message, hits_field};
    if ((every_rule || left_field == errors_field) && breaks_rule(g, GameRule::fielding_above_chances))
        return Refusal{fielding_total_message, chances_field};
    return std::nullopt;
}

// The search form: last name and initial.

void clear_search(PlayerEntry& entry) {
    entry.entry_last_name.clear();
    entry.entry_initial.clear();
}

void copy_in_search(const PlayerEntry& entry, FieldValues& values) {
    values[1] = entry.entry_last_name;
    values[2] = entry.entry_initial;
}

void no_after_paint(Ctx&, const PlayerEntry&) {}

void copy_out_search(const FieldValues& values, PlayerEntry& entry) {
    entry.entry_last_name = values[1];
    entry.entry_initial = values[2];
}

}  // namespace dugout
