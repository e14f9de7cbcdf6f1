#include "players/update_player.h"

#include "forms/form_engine.h"
#include "players/find_player.h"
#include "players/player_record.h"
#include "players/questions.h"

namespace dugout {
namespace {

constexpr int game_form = 3;

// The game form until the user confirms the figures; false when the user does
// not want to fix wrong ones.
bool enter_game(Ctx& ctx) {
    bool clear_first = true;
    for (;;) {
        ctx.st.form.loaded_screen = no_screen;
        run_form(ctx, game_form, clear_first);
        if (ask_yes_no(ctx, "Is this information correct? (Y/N)")) return true;
        if (!ask_yes_no(ctx, "Go back and fix it? (Y/N)")) return false;
        clear_first = false;
    }
}

void show_updated_line(Ctx& ctx, const PlayerRecord& record) {
    Console& con = ctx.io.console;
    con.set_colour(0, 7);
    con.locate(3, 2);
    con.write(record.substr(0, 77));
    con.set_colour(7, 0);
}

// A season total that would not fit its column is refused: storing it would
// corrupt the record.
void refuse_overflow(Ctx& ctx, const ColumnOverflow& overflow) {
    attention_tone(ctx);
    show_message(ctx, 25, "Not stored: the " + overflow.column +
                              " season total would not fit its column. Strike any key.");
    wait_for_key(ctx);
}

void add_game(Ctx& ctx) {
    AppState& st = ctx.st;
    show_message(ctx, 25, "Storing updated player record.");
    PlayerRecord& record = st.players[st.chosen_player];
    PlayerTotals totals = apply_game(read_player_totals(st.entry.record_copy), st.entry.game_figures);
    try {
        write_player_totals(record, totals);
    } catch (const ColumnOverflow& overflow) {
        refuse_overflow(ctx, overflow);
        return;
    }
    show_updated_line(ctx, record);
    store_player_record(ctx, record);
}

}  // namespace

void update_players(Ctx& ctx) {
    for (;;) {
        if (!find_player(ctx)) return;
        ctx.io.console.clear();
        if (!enter_game(ctx)) return;
        add_game(ctx);
        if (!ask_yes_no(ctx, "Update another player? (Y/N)")) return;
    }
}

}  // namespace dugout
