/*
 * Shows the player records in pages of 16 or prints them, in the order the league holds them.
 * Records are numbered from 1 to player_count in both loops. On the screen the window of record
 * numbers is moved first and brought back into range by the next draw, so the paging loop depends
 * on draw_page correcting it.
 */
#include "reports/player_list.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "reports/print_lines.h"
#include "reports/steps.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int first_list_row = 5;

struct PageWindow {
    int first;
    int last;
};

// The window is corrected in place because the caller reads `last` afterwards to tell whether a
// next page exists. In an empty league `last` becomes 0 and no row is written.
void draw_page(Ctx& ctx, PageWindow& page) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::playerd);
    // Paging back from the first page arrives here with `first` at -15 and shows records 1 to 16
    // again.
    if (page.first < 1) page = {1, screen_page_lines};
    if (page.last > ctx.league.player_count) page.last = ctx.league.player_count;
    for (int i = page.first; i <= page.last; ++i) {
        ctx.io.console.locate(first_list_row + i - page.first, 2);
        ctx.io.console.write(shown_part(ctx.league.players[i]));
    }
}

void print_full_list_header(Ctx& ctx) {
    const std::string title = "Full Player List: " + trim_right(ctx.league.league_name);
    print_list_header(ctx, title, ctx.io.clock.date_text());
}

}  // namespace

char ask_page_key(Ctx& ctx) {
    show_message(ctx, 23, "(N)ext page   (P)revious page   (M)enu");
    return ask_choice(ctx, "NnPpMm");
}

void show_player_list(Ctx& ctx) {
    PageWindow page{1, screen_page_lines};
    for (;;) {
        draw_page(ctx, page);
        char k = ask_page_key(ctx);
        while (k == 'N' && page.last >= ctx.league.player_count) k = ask_page_key(ctx);
        if (k == 'M') return;
        // `last` is worked out afresh from `first`, since the draw may have cut it: with 40
        // players, going back from 33 to 40 gives 17 to 32.
        page.first += k == 'N' ? screen_page_lines : -screen_page_lines;
        page.last = page.first + screen_page_lines - 1;
    }
}

char ask_print_or_menu(Ctx& ctx) {
    clear_screen(ctx);
    return ask_question(ctx, 12, "Strike \"P\"to Print or \"M\" for Menu", "PpMm");
}

void print_player_list(Ctx& ctx) {
    clear_screen(ctx);
    if (ask_print_or_menu(ctx) == 'M') return;
    // A printout that is abandoned leaves this function here by PrintoutAbandoned, so the message
    // of completion is not shown.
    print_player_pages(ctx);
    attention_tone(ctx);
    clear_screen(ctx);
    show_message(ctx, 12, "Printout Complete. Hit any key for Menu.");
    wait_for_key(ctx);
}

void print_player_pages(Ctx& ctx) {
    begin_printout(ctx, "player-list");
    print_full_list_header(ctx);
    const int count = ctx.league.player_count;
    for (int i = 1; i <= count; ++i) {
        print_line(ctx, " " + std::string(shown_part(ctx.league.players[i])), step::player_list_line);
        if (i % printed_page_lines == 0) {
            print_form_feed(ctx, step::player_list_page_end);
            print_full_list_header(ctx);
        }
    }
    print_form_feed(ctx, step::player_list_end);
    end_printout(ctx, step::player_list_printout_end);
}

}  // namespace dugout
