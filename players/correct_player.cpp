/*
 * Corrects the name, initial or team of players already in the league, one per pass. The chosen
 * record is copied into a form entry, edited there until its team exists, and touched only once
 * the user agrees to store it. Giving up the search or answering no to a question ends the whole
 * run.
 */
#include "players/correct_player.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "league/player_record.h"
#include "players/find_player.h"
#include "players/player_forms.h"

namespace dugout {
namespace {

bool wants_correction(Ctx& ctx) {
    clear_screen(ctx);
    return ask_yes_no(ctx, 10, "Do you want to Correct a Player's Name or Team? (Y/N)");
}

// Copies of the three columns, so edits on the form leave the record alone until store_correction.
PlayerEntry current_values(const PlayerRecord& record) {
    return PlayerEntry{.entry_last_name = std::string(typed_last_name(record)),
                       .entry_initial = std::string(column_text(record, Col::initial)),
                       .entry_team_no = std::string(column_text(record, Col::team)),
                       .correcting = true};
}

// The form with the current values until its team number names a team; false
// when the user does not want to fix a wrong one.
bool edit_player(Ctx& ctx, PlayerEntry& entry) {
    // Uncleared on every run: the first shows the stored values, a later one what the user last
    // typed.
    for (;;) {
        clear_screen(ctx);
        run_form(ctx, new_player_screen, entry, false);
        if (names_a_team(ctx.league, text_number(entry.entry_team_no))) return true;
        if (!ask_yes_no(ctx, message_row, "This team doesn't exist. Want to fix it? (Y/N)")) return false;
    }
}

// Sets these three columns only, then stores the whole record, so the player's other columns go
// back as they were.
void store_correction(Ctx& ctx, PlayerRecord& record, const PlayerEntry& entry) {
    set_column_text(record, Col::last_name, entry.entry_last_name);
    set_column_text(record, Col::initial, entry.entry_initial);
    set_column_text(record, Col::team, entry.entry_team_no);
    store_player_record(ctx, record);
}

}  // namespace

void correct_players(Ctx& ctx) {
    for (;;) {
        if (!wants_correction(ctx)) return;
        clear_screen(ctx);
        const std::optional<int> chosen_player = find_player(ctx);
        if (!chosen_player) return;
        // A reference into the league's table, not a copy: store_correction thereby updates the
        // player in memory as well as in storage.
        PlayerRecord& record = ctx.league.players[static_cast<std::size_t>(*chosen_player)];
        PlayerEntry entry = current_values(record);
        if (!edit_player(ctx, entry)) return;
        if (!ask_yes_no(ctx, message_row, "STORE CORRECTED PLAYER DATA? (Y/N)")) return;
        store_correction(ctx, record, entry);
        if (!ask_yes_no_quietly(ctx, message_row,
                                entry.entry_initial + " " + trim_right(entry.entry_last_name) +
                                    " HAS BEEN STORED. CORRECT ANOTHER? (Y/N)"))
            return;
    }
}

}  // namespace dugout
