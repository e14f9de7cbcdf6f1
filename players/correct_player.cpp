#include "players/correct_player.h"

#include "app/numbers.h"
#include "forms/form_engine.h"
#include "players/find_player.h"
#include "players/player_record.h"
#include "players/questions.h"

namespace dugout {
namespace {

constexpr int player_form = 2;

bool wants_correction(Ctx& ctx) {
    clear_screen(ctx);
    attention_tone(ctx);
    show_message(ctx, 10, "Do you want to Correct a Player's Name or Team? (Y/N)");
    return ask_choice(ctx, "YyNn") == 'Y';
}

void copy_in_current_values(AppState& st) {
    const PlayerRecord& record = st.players[st.chosen_player];
    st.entry.entry_last_name = record.substr(0, 14);
    st.entry.entry_initial = record.substr(15, 1);
    st.entry.entry_team_no = record.substr(17, 2);
}

// The form with the current values until its team number names a team; false
// when the user does not want to fix a wrong one.
bool edit_player(Ctx& ctx) {
    for (;;) {
        ctx.st.form.loaded_screen = no_screen;
        clear_screen(ctx);
        run_form(ctx, player_form, false);
        if (team_exists(ctx.st, text_number(ctx.st.entry.entry_team_no))) return true;
        if (!ask_yes_no(ctx, "This team doesn't exist. Want to fix it? (Y/N)")) return false;
    }
}

void store_correction(Ctx& ctx) {
    AppState& st = ctx.st;
    PlayerRecord& record = st.players[st.chosen_player];
    record.replace(0, 16, blank_filled(st.entry.entry_last_name, 15) + blank_filled(st.entry.entry_initial, 1));
    record.replace(17, 2, blank_filled(st.entry.entry_team_no, 2));
    store_player_record(ctx, record);
}

}  // namespace

void correct_players(Ctx& ctx) {
    AppState& st = ctx.st;
    for (;;) {
        if (!wants_correction(ctx)) return;
        clear_screen(ctx);
        if (!find_player(ctx)) return;
        copy_in_current_values(st);
        if (!edit_player(ctx)) return;
        if (!ask_yes_no(ctx, "STORE CORRECTED PLAYER DATA? (Y/N)")) return;
        store_correction(ctx);
        if (!ask_yes_no_quietly(ctx, st.entry.entry_initial + " " + trim_right(st.entry.entry_last_name) +
                                         " HAS BEEN STORED. CORRECT ANOTHER? (Y/N)"))
            return;
    }
}

}  // namespace dugout
