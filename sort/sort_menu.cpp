#include "sort/sort_menu.h"

#include <cmath>

#include "app/numbers.h"
#include "app/prompts.h"
#include "platform/screen_library.h"
#include "players/player_record.h"
#include "sort/sort_table.h"

namespace dugout {
namespace {

constexpr int blinking_light_grey = 7 + 16;

void show_sort_menu(Ctx& ctx) {
    clear_screen(ctx);
    send_screen_command(ctx.io.console, "~x:s=bbmenu/");
    show_message(ctx, 6, "Sort Menu");
    for (int line = 0; line < 8; ++line) show_message(ctx, 9 + line, sort_menu_lines[line]);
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
    if (choice <= 8) return trim_right(sort_menu_lines[choice - 1].substr(3, 15));
    return trim_right(sort_menu_lines[choice - 9].substr(25));
}

void run_sort_menu(Ctx& ctx) {
    const int choice = ask_sort_choice(ctx);
    if (choice == return_to_menu_choice) return;
    const char direction = ask_direction(ctx);
    const std::string description =
        std::string("in ") + (direction == 'A' ? "Ascending" : "Descending") + " order " + sort_choice_words(choice);

    attention_tone(ctx);
    ctx.io.console.set_colour(blinking_light_grey, 0);
    show_message(ctx, 18, "Sorting " + description);
    ctx.io.console.present();
    ctx.st.sort_status = 1;
    ctx.st.sort_description = description;

    const SortKey key = SortKeyColumns[choice - 1];
    if (direction == 'A')
        sort_table_ascending(ctx.st.players, ctx.st.player_count, key.start, key.length);
    else
        sort_table_descending(ctx.st.players, ctx.st.player_count, key.start, key.length);

    attention_tone(ctx);
    show_message(ctx, 18, "Sort Completed! Hit any key for Main Menu");
    wait_for_key(ctx);
}

}  // namespace dugout
