/*
 * Takes new players one after another until the league is full or the user answers no. Each pass
 * fills the shared entry through the form, confirms the team by name, builds a record under the
 * next free number, and writes it out before the league in memory counts it.
 */
#include "players/add_player.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "league/player_record.h"
#include "players/player_forms.h"

namespace dugout {
namespace {

void show_league_full(Ctx& ctx) {
    ctx.io.console.set_colour(colours::resting);
    clear_screen(ctx);
    attention_tone(ctx);
    show_message(ctx, 10, "You have reached the maximum of 220 players");
    show_message(ctx, 12, "Strike any key to return to Main Menu");
    wait_for_key(ctx);
}

// The entry form until its team number names a team; false when the user
// does not want to fix a wrong one.
bool enter_player(Ctx& ctx, PlayerEntry& entry) {
    // The form starts cleared for a new player; after a wrong team number it runs uncleared, so
    // the user mends what was typed.
    bool clear_first = true;
    for (;;) {
        clear_screen(ctx);
        run_form(ctx, new_player_screen, entry, clear_first);
        if (names_a_team(ctx.league, text_number(entry.entry_team_no))) return true;
        if (!ask_yes_no(ctx, message_row, "This team doesn't exist. Want to fix it? (Y/N)")) return false;
        clear_first = false;
    }
}

}  // namespace

void add_players(Ctx& ctx) {
    League& league = ctx.league;
    PlayerEntry entry;
    for (;;) {
        // A count of max_players - 1 still leaves room for one, whose number becomes max_players.
        if (league.player_count > max_players - 1) {
            show_league_full(ctx);
            return;
        }
        if (!enter_player(ctx, entry)) return;
        const std::string team = team_name(league, team_slot(text_number(entry.entry_team_no)).value_or(0));
        if (!ask_yes_no(ctx, message_row, "ADD THIS PLAYER TO THE " + team + " ROSTER? (Y/N)")) return;
        // Numbers start at 1 and double as the index into league.players.
        const int number = league.player_count + 1;
        PlayerRecord record =
            new_player_record(entry.entry_last_name, entry.entry_initial, entry.entry_team_no, number);
        // Stored first: if this raises a failure, the count and table below stay unchanged.
        store_new_player_record(ctx, record);
        league.player_count = number;
        league.players[static_cast<std::size_t>(number)] = record;
        if (!ask_yes_no_quietly(
                ctx, message_row,
                entry.entry_initial + " " + trim_right(entry.entry_last_name) + " HAS BEEN ADDED. ADD ANOTHER? (Y/N)"))
            return;
    }
}

}  // namespace dugout
