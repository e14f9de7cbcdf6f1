/*
 * Shows the report menu, runs the report chosen by one key and returns when it is done. The loop
 * goes round again only after PrintoutAbandoned, which the printing code raises once it has shown
 * the failure. The full player list asks for screen or printer first.
 */
#include "reports/report_menu.h"

#include "common/prompts.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/team_roster.h"
#include "reports/team_summaries.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

void show_report_menu(Ctx& ctx) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::bbmenu);
    show_message(ctx, 6, "REPORT MENU");
    // The trailing blanks make the five entries equally long, so that centring starts them in the
    // same column.
    show_message(ctx, 8, "1. All Players             ");
    show_message(ctx, 9, "2. Players by team         ");
    show_message(ctx, 10, "3. All teams (printer only)");
    show_message(ctx, 11, "4. Team summaries          ");
    show_message(ctx, 12, "5. Return to Main Menu     ");
    show_message(ctx, 15, "Your choice (Type 1-5)");
}

void run_full_player_list(Ctx& ctx) {
    if (ask_screen_or_printer(ctx) == 'S')
        show_player_list(ctx);
    else
        print_player_list(ctx);
}

}  // namespace

char ask_screen_or_printer(Ctx& ctx) {
    clear_screen(ctx);
    return ask_question(ctx, 12, "Report to (S)creen or (P)rinter? (S/P)", "SsPp");
}

void run_report_menu(Ctx& ctx) {
    for (;;) {
        show_report_menu(ctx);
        // The first key decides; any key but 2 to 5 means the full list.
        const Key choice = ctx.io.keyboard.wait();
        // Only PrintoutAbandoned is caught, so other exceptions leave the menu and go to the
        // caller.
        try {
            if (choice == "2")
                show_team_roster(ctx);
            else if (choice == "3")
                print_all_rosters(ctx);
            else if (choice == "4")
                run_team_summaries(ctx);
            else if (choice != "5")
                run_full_player_list(ctx);
            // Choice 5 matches no branch and comes straight here; a finished report comes here
            // too.
            return;
        } catch (const PrintoutAbandoned&) {
            // Shown already: the menu again.
        }
    }
}

}  // namespace dugout
