/*
 * Adds one game's figures to a chosen player's season totals, player after player until the user
 * stops. A GameEntry carries the typed figures and a copy of the record's shown columns from the
 * form to the arithmetic. The record in memory is rewritten before it is shown and stored.
 */
#include "players/update_player.h"

#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/game_changes.h"
#include "league/league.h"
#include "league/player_record.h"
#include "players/find_player.h"
#include "players/player_forms.h"

namespace dugout {

bool enter_game(Ctx& ctx, GameEntry& game, bool clear_first) {
    for (;;) {
        run_form(ctx, game_screen, game, clear_first);
        if (ask_yes_no(ctx, message_row, "Is this information correct? (Y/N)")) return true;
        if (!ask_yes_no(ctx, message_row, "Go back and fix it? (Y/N)")) return false;
        // Keeps the typed figures, so the user corrects them instead of starting again.
        clear_first = false;
    }
}

void refuse_overflow(Ctx& ctx, const ColumnOverflow& overflow) {
    notify(ctx, message_row,
           "Not stored: the " + overflow.column + " season total would not fit its column. Strike any key.");
}

namespace {

void show_updated_line(Ctx& ctx, const PlayerRecord& record) {
    Console& con = ctx.io.console;
    con.set_colour(colours::reverse);
    con.locate(3, 2);
    con.write(shown_part(record));
    con.set_colour(colours::resting);
}

void add_game(Ctx& ctx, PlayerRecord& record, const GameEntry& game) {
    show_message(ctx, message_row, "Storing updated player record.");
    const PlayerTotals totals = apply_game(read_player_totals(game.record_copy), game.game_figures);
    try {
        // Throws before changing the record: 998 at-bats plus 4 gives "1002", too wide for three
        // columns, so nothing is stored.
        write_player_totals(record, totals);
    } catch (const ColumnOverflow& overflow) {
        refuse_overflow(ctx, overflow);
        return;
    }
    show_updated_line(ctx, record);
    store_game(ctx, record, game.game_figures);
}

}  // namespace

void update_players(Ctx& ctx) {
    for (;;) {
        const std::optional<int> chosen_player = find_player(ctx);
        if (!chosen_player) return;
        // A reference, so add_game changes the loaded league itself.
        PlayerRecord& record = ctx.league.players[static_cast<std::size_t>(*chosen_player)];
        ctx.io.console.clear();
        GameEntry game{.record_copy = std::string(shown_part(record))};
        // Declining to fix the figures ends the whole command, not just this player.
        if (!enter_game(ctx, game, true)) return;
        add_game(ctx, record, game);
        if (!ask_yes_no(ctx, message_row, "Update another player? (Y/N)")) return;
    }
}

}  // namespace dugout
