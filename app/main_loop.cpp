#include "app/main_loop.h"

#include <array>

#include "app/menu_bar.h"
#include "app/numbers.h"
#include "app/prompts.h"
#include "league/select_league.h"
#include "league/team_setup.h"
#include "platform/screen_library.h"
#include "players/add_player.h"
#include "players/correct_player.h"
#include "players/update_player.h"
#include "reports/report_menu.h"
#include "sort/sort_menu.h"

namespace dugout {
namespace {

using Command = void (*)(Ctx&);

// Menu choices 1 to 7; choice 8 is the quit question.
constexpr std::array<Command, 7> dispatch_table = {
    add_players, update_players, run_team_setup, select_league_file,
    run_sort_menu, run_report_menu, correct_players};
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

void run_command(Ctx& ctx, Command command) {
    try {
        command(ctx);
    } catch (const Failure& failure) {
        end_on_failure(ctx, failure);
    }
}

}  // namespace

void paint_main_menu(Ctx& ctx) {
    AppState& st = ctx.st;
    clear_screen(ctx);
    send_screen_command(ctx.io.console, "~x:s=bbmenu/");
    show_message(ctx, 5, st.league_name);
    show_message(ctx, 17, "File: " + st.file_name + " Players:" + number_text(st.player_count) + " Teams:" +
                              number_text(st.team_count));
    if (st.sort_status > 0)
        show_message(ctx, 18, "Sorted " + st.sort_description);
    else
        show_message(ctx, 18, "No Sorting in Effect");
}

void confirm_quit(Ctx& ctx) {
    ctx.io.console.clear();
    attention_tone(ctx);
    show_message(ctx, 10, "Do you want to quit? (Y/N)");
    if (ask_choice(ctx, "YyNn") != 'Y') return;
    ctx.io.console.clear();
    show_message(ctx, 10, "Hope Springs Eternal");
    throw ProgramEnd{0, {"Hope Springs Eternal"}};
}

void run_main_loop(Ctx& ctx) {
    for (;;) {
        paint_main_menu(ctx);
        run_menu_bar(ctx);
        const int choice = ctx.st.menu_choice;
        if (choice == quit_choice) {
            confirm_quit(ctx);
            continue;
        }
        if (ctx.st.file_name.empty() && choice != select_file_choice) {
            show_no_file_message(ctx);
            continue;
        }
        run_command(ctx, dispatch_table[choice - 1]);
    }
}

void run_program(Ctx& ctx) {
    Console& con = ctx.io.console;
    ctx.st = AppState{};
    send_screen_command(con, "~X:L=KELVARD/");
    ctx.st.file_name.clear();
    ctx.st.league_name = " No League Chosen";
    con.set_colour(7, 0);
    con.clear();
    con.locate(1, 1);
    con.show_cursor(false);
    send_screen_command(con, "~x:s=kvtitle2/");
    con.present();
    ctx.io.clock.pause_ms(opening_pause_ms);
    run_main_loop(ctx);
}

}  // namespace dugout
