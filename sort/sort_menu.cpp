/*
 * Runs the sort menu: asks for a column and a direction, notes the order in the league, then sorts
 * the player table in place. A column choice c stands for keys[c - 1], which supplies both the
 * words on the menu and the key the sort compares by, so the two stay in step. The return choice
 * leaves before the league is touched.
 */
#include "sort/sort_menu.h"

#include <cmath>

#include "common/numbers.h"
#include "common/prompts.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "screens/screen_library.h"
#include "sort/sort_table.h"

namespace dugout {
namespace {

constexpr auto keys = sort_keys();
constexpr int left_width = 21, right_width = 23;

std::string choice_text(int choice) {
    // The return choice is not a column, so it is caught before the words are looked up in the key
    // table.
    return choice == return_to_menu_choice ? "Return to Menu" : sort_choice_words(choice);
}

void show_sort_menu(Ctx& ctx) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::bbmenu);
    show_message(ctx, 6, "Sort Menu");
    for (int line = 1; line <= sort_menu_line_count; ++line) show_message(ctx, 8 + line, sort_menu_line(line));
}

// The typed choice, 1 to 16; the menu is shown again after a tone until one is
// typed. A choice with a fraction is refused like one out of range: it names
// no column.
int ask_sort_choice(Ctx& ctx) {
    for (;;) {
        show_sort_menu(ctx);
        ctx.io.console.locate(18, 23);
        ctx.io.console.write("Enter the number of your choice: ");
        const float choice = text_number(read_line(ctx));
        // The range is tested on the float before the cast, because converting a value too large
        // for an int is undefined.
        if (choice >= 1 && choice <= return_to_menu_choice && choice == std::floor(choice))
            return static_cast<int>(choice);
        attention_tone(ctx);
    }
}

// "A" or "D"; any other key sounds the tone and the wait goes on.
char ask_direction(Ctx& ctx) {
    attention_tone(ctx);
    show_message(ctx, 18, "Do you want an (A)scending or (D)escending Sort? (A/D)");
    for (;;) {
        Key k = ctx.io.keyboard.wait();
        if (k == "A" || k == "a") return 'A';
        if (k == "D" || k == "d") return 'D';
        attention_tone(ctx);
    }
}

}  // namespace

std::string sort_choice_words(int choice) {
    return "By " + std::string(keys[static_cast<std::size_t>(choice - 1)].label);
}

std::string sort_menu_line(int line) {
    const int right = line + sort_menu_line_count;
    const std::string left_choice = std::to_string(line) + ". " + choice_text(line);
    const std::string right_choice = right_aligned(std::to_string(right), 2) + ". " + choice_text(right);
    return blank_filled(left_choice, left_width) + blank_filled(right_choice, right_width);
}

void run_sort_menu(Ctx& ctx) {
    const int choice = ask_sort_choice(ctx);
    if (choice == return_to_menu_choice) return;
    const char direction = ask_direction(ctx);
    const std::string description =
        std::string("in ") + (direction == 'A' ? "Ascending" : "Descending") + " order " + sort_choice_words(choice);

    attention_tone(ctx);
    ctx.io.console.set_colour(colours::blinking);
    show_message(ctx, 18, "Sorting " + description);
    // Brings the message up before the sort starts, as nothing more is drawn until the sort has
    // finished.
    ctx.io.console.present();
    // select_league_file sets this back to 0 after a load, since the description belongs to the
    // table sorted here.
    ctx.league.sort_status = 1;
    ctx.league.sort_description = description;

    const SortKey key = keys[static_cast<std::size_t>(choice - 1)];
    if (direction == 'A')
        sort_table_ascending(ctx.league.players, ctx.league.player_count, key);
    else
        sort_table_descending(ctx.league.players, ctx.league.player_count, key);

    notify(ctx, 18, "Sort Completed! Hit any key for Main Menu");
}

}  // namespace dugout
