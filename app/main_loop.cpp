/*
 * Starts the interactive program and keeps it going: title screen, then main menu, choice and
 * command in turn. run_menu_bar gives back a number, which leads to the quit question, to a row of
 * dispatch_table or to a row of letter_commands. Commands share the league through Ctx, and the
 * menu is painted afresh on every round, so it shows what the last command changed. The loop has
 * no normal exit: it is left by an exception, ProgramEnd being the planned one.
 */
#include "app/main_loop.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/export_key.h"
#include "app/failure_handling.h"
#include "app/menu_bar.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "games/box_score_entry.h"
#include "games/games_printout.h"
#include "games/player_games.h"
#include "games/results_printout.h"
#include "games/results_screen.h"
#include "league/league.h"
#include "players/add_player.h"
#include "players/correct_player.h"
#include "players/update_player.h"
#include "reports/pitching_list.h"
#include "reports/print_lines.h"
#include "reports/report_menu.h"
#include "screens/screen_library.h"
#include "season/season_screen.h"
#include "setup/select_league.h"
#include "setup/settings_screen.h"
#include "setup/team_setup.h"
#include "sort/sort_menu.h"

namespace dugout {
namespace {

using Command = void (*)(Ctx&);

// Menu choices 1 to 7; choice 8 is the quit question.
constexpr std::array<Command, 7> dispatch_table = {add_players,   update_players,  run_team_setup, select_league_file,
                                                   run_sort_menu, run_report_menu, correct_players};
// The main menu's letter keys, shown on the menu screen's free row; each needs
// a loaded league like the numbered commands, and may use what main found at
// start-up.
struct LetterCommand {
    // Has to be upper case because the menu bar raises the typed key to upper case before looking
    // it up.
    char letter;  // upper case
    void (*command)(Ctx&, const AppState&);
    std::string_view hint;
};
// A row's position is its choice: X is at index 4, so it arrives as first_letter_choice + 4. The
// menu bar's letters and the hints are built from this array as well, so rows can be added or
// moved here alone.
constexpr std::array<LetterCommand, 6> letter_commands = {{
    {'B', [](Ctx& ctx, const AppState&) { enter_box_scores(ctx); }, "B Box score"},
    // The games and results screens print through the reports' printouts; the
    // results screen shows the reports' pitching list.
    {'G', [](Ctx& ctx, const AppState&) { run_player_games(ctx, print_player_games); }, "G Player's games"},
    {'R', [](Ctx& ctx, const AppState&) { run_results(ctx, print_results, run_pitching_list); }, "R Results"},
    {'S', [](Ctx& ctx, const AppState&) { run_season(ctx); }, "S Season"},
    {'X', [](Ctx& ctx, const AppState& state) { export_loaded_league(ctx, state.pdf_helper); }, "X Exports"},
    {'O', [](Ctx& ctx, const AppState&) { run_settings(ctx); }, "O Options"},
}};
constexpr int hint_row = 20;

// Tied to select_league_file being fourth in dispatch_table; this choice has to work without a
// loaded league.
constexpr int select_file_choice = 4;
constexpr int quit_choice = 8;
constexpr int opening_pause_ms = 1000;

void show_no_file_message(Ctx& ctx) {
    ctx.io.console.clear();
    play_tone(ctx, 1200, 3);
    show_message(ctx, 10, "You haven't opened a file yet. Use Menu choice 4");
    show_message(ctx, 12, "Strike any key to return to menu");
    wait_for_key(ctx);
}

// Expects a choice of 1 to 7 or one from the letters. 8 would index past the end of
// dispatch_table, so the loop deals with quitting first.
void run_command(Ctx& ctx, const AppState& state, int choice) {
    try {
        if (choice >= first_letter_choice)
            letter_commands[static_cast<std::size_t>(choice - first_letter_choice)].command(ctx, state);
        else
            dispatch_table[static_cast<std::size_t>(choice - 1)](ctx);
    } catch (const Failure& failure) {
        // Does not return: it raises ProgramEnd, which passes out of the loop to the caller of
        // run_program.
        end_on_failure(ctx, failure);
    } catch (const PrintoutAbandoned&) {
        // A printout started outside the report menu (a player's games): shown, back to this menu.
    }
}

std::string letters() {
    std::string text;
    for (const LetterCommand& c : letter_commands) text.push_back(c.letter);
    return text;
}

void show_letter_hints(Ctx& ctx) {
    std::string line;
    // Two blanks part the hints. The six now take 72 columns, so on an 80-column screen there is
    // room for one more of at most 6 characters.
    for (const LetterCommand& c : letter_commands) line += (line.empty() ? "" : "  ") + std::string(c.hint);
    if (!line.empty()) show_message(ctx, hint_row, line);
}

}  // namespace

// The stored screen goes up first and the league's own lines are written over it. The menu bar
// later uses rows 6 and 8 to 15, so these lines keep to rows 5, 17, 18 and 20.
void paint_main_menu(Ctx& ctx) {
    const League& league = ctx.league;
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::bbmenu);
    show_message(ctx, 5, league.league_name);
    show_message(ctx, 17,
                 "File: " + league.file_name + " Players:" + number_text(static_cast<float>(league.player_count)) +
                     " Teams:" + number_text(static_cast<float>(league.team_count)));
    if (league.sort_status > 0)
        show_message(ctx, 18, "Sorted " + league.sort_description);
    else
        show_message(ctx, 18, "No Sorting in Effect");
    show_letter_hints(ctx);
}

void confirm_quit(Ctx& ctx) {
    ctx.io.console.clear();
    if (!ask_yes_no(ctx, 10, "Do you want to quit? (Y/N)")) return;
    ctx.io.console.clear();
    show_message(ctx, 10, "Hope Springs Eternal");
    // Status 0 marks an ordinary end. The farewell travels along as the notice, since the caller
    // hands that to the terminal when it finishes.
    throw ProgramEnd{0, {"Hope Springs Eternal"}};
}

void run_main_loop(Ctx& ctx, AppState& state) {
    for (;;) {
        paint_main_menu(ctx);
        state.menu_choice = run_menu_bar(ctx, letters());
        const int choice = state.menu_choice;
        // Tested before the check for a loaded league, so that one can quit without opening a
        // file.
        if (choice == quit_choice) {
            confirm_quit(ctx);
            continue;
        }
        if (ctx.league.file_name.empty() && choice != select_file_choice) {
            show_no_file_message(ctx);
            continue;
        }
        run_command(ctx, state, choice);
    }
}

void run_program(Ctx& ctx, AppState& state) {
    Console& con = ctx.io.console;
    // A fresh start; what main found at start-up stays.
    AppState fresh;
    // A new AppState has an empty path; without this copy the X key would lose the PDF maker that
    // main found.
    fresh.pdf_helper = state.pdf_helper;
    state = std::move(fresh);
    // With this setting a failure ends in the "Dugout has stopped" notice, not in the "ERROR
    // NUMBER" lines of the general handling.
    ctx.handling = Handling::none;
    select_screen_library(con);
    con.set_colour(colours::resting);
    con.clear();
    con.locate(1, 1);
    con.show_cursor(false);
    show_screen(con, Screen::kvtitle2);
    // No key is awaited here, so the title is presented explicitly before the pause.
    con.present();
    ctx.io.clock.pause_ms(opening_pause_ms);
    run_main_loop(ctx, state);
}

}  // namespace dugout
