#include "players/add_player.h"

#include "app/numbers.h"
#include "forms/form_engine.h"
#include "players/player_record.h"
#include "players/questions.h"

namespace dugout {
namespace {

constexpr int player_form = 2;

void show_league_full(Ctx& ctx) {
    ctx.io.console.set_colour(7, 0);
    clear_screen(ctx);
    attention_tone(ctx);
    show_message(ctx, 10, "You have reached the maximum of 220 players");
    show_message(ctx, 12, "Strike any key to return to Main Menu");
    wait_for_key(ctx);
}

// The entry form until its team number names a team; false when the user
// does not want to fix a wrong one.
bool enter_player(Ctx& ctx) {
    AppState& st = ctx.st;
    bool clear_first = true;
    for (;;) {
        st.form.loaded_screen = no_screen;
        clear_screen(ctx);
        run_form(ctx, player_form, clear_first);
        if (team_exists(st, text_number(st.entry.entry_team_no))) return true;
        if (!ask_yes_no(ctx, "This team doesn't exist. Want to fix it? (Y/N)")) return false;
        clear_first = false;
    }
}

}  // namespace

void add_players(Ctx& ctx) {
    AppState& st = ctx.st;
    for (;;) {
        if (st.player_count > max_players - 1) {
            show_league_full(ctx);
            return;
        }
        if (!enter_player(ctx)) return;
        const Exchange& e = st.entry;
        std::string team = team_name_of(st, text_number(e.entry_team_no));
        if (!ask_yes_no(ctx, "ADD THIS PLAYER TO THE " + team + " ROSTER? (Y/N)")) return;
        const int number = st.player_count + 1;
        PlayerRecord record = new_player_record(e.entry_last_name, e.entry_initial, e.entry_team_no, number);
        store_new_player_record(ctx, record);
        st.player_count = number;
        st.players[number] = record;
        if (!ask_yes_no_quietly(ctx, e.entry_initial + " " + trim_right(e.entry_last_name) +
                                         " HAS BEEN ADDED. ADD ANOTHER? (Y/N)"))
            return;
    }
}

}  // namespace dugout
