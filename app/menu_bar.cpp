/*
 * Draws the eight numbered items of the main menu and reads keys until one of them makes a choice.
 * The arrows move a highlight and Enter takes the highlighted item, while a digit or one of the
 * caller's letters chooses at once. The result is 1 to 8 for an item, or first_letter_choice plus
 * the letter's place in the string passed in. Within the loop 0 means that nothing is chosen yet.
 */
#include "app/menu_bar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "common/numbers.h"

namespace dugout {
namespace {

constexpr std::array<std::string_view, 8> item_labels = {"ADD A PLAYER",     "UPDATE A PLAYER", "TEAM LIST",
                                                         "SELECT DISK FILE", "SORT STATS",      "PLAYER REPORTS",
                                                         "CORRECT A PLAYER", "QUIT THE PROGRAM"};
constexpr int item_count = static_cast<int>(item_labels.size());
constexpr int top_row = 5;
constexpr int left_column = 20;
constexpr int scan_of_digit_0 = 48;
constexpr int typed_ahead_discarded = 16;

// 16 with the present labels, "SELECT DISK FILE" being one of the longest.
int label_width() {
    std::size_t w = 2;
    for (auto label : item_labels) w = std::max(w, label.size());
    return static_cast<int>(w);
}

// " 1" + "  " + label filled with blanks to W + 1 characters.
std::string item_line(int i, int width) {
    std::string line = right_aligned(std::to_string(i), 2) + "  ";
    std::string label(item_labels[i - 1]);
    label.resize(width + 1, ' ');
    return line + label;
}

// Items count from 1 and take rows 8 to 15. The resting colour is put back so that later text is
// not written in reverse.
void draw_item(Ctx& ctx, int i, int column, int width, bool highlight) {
    Console& con = ctx.io.console;
    con.set_colour(highlight ? colours::reverse : colours::resting);
    con.locate(top_row + 2 + i, column);
    con.write(item_line(i, width));
    con.set_colour(colours::resting);
}

// The choice of an ordinary key among the letters, 0 for none.
int letter_choice(const Key& k, std::string_view letters) {
    if (k.size() != 1) return 0;
    // toupper is undefined for negative values, which a plain char may hold; hence the cast to
    // unsigned char. With the letters "BGRSXO", 'x' becomes 'X' at index 4.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
    const std::size_t i = letters.find(upper);
    return i == std::string_view::npos ? 0 : first_letter_choice + static_cast<int>(i);
}

// Drops up to 16 waiting keys, so that keys struck during the previous command do not choose from
// the menu.
void discard_typed_ahead(Ctx& ctx) {
    for (int i = 0; i < typed_ahead_discarded; ++i) ctx.io.keyboard.poll();
}

}  // namespace

int run_menu_bar(Ctx& ctx, std::string_view letters) {
    Console& con = ctx.io.console;
    con.set_colour(colours::resting);
    con.locate(top_row + 1, left_column);
    con.write("Use <ARROWS> to select <ENTER> to Choose");
    discard_typed_ahead(ctx);
    int current = 1;
    const int width = label_width();
    // width + 5 is the length of an item line: two for the number, two blanks, the label and one
    // more blank. With width 16 this is 18 - 10.5 + 20 = 27.5, which rounds to the even column 28.
    const int column = static_cast<int>(round_half_even(18.0 - (width + 5) / 2.0 + left_column));
    for (int i = 1; i <= item_count; ++i) draw_item(ctx, i, column, width, false);

    int chosen = 0;
    draw_item(ctx, current, column, width, true);
    while (chosen == 0) {
        const int previous = current;
        Key k = ctx.io.keyboard.wait();
        const int code = last_code(k);
        if (code == key::scan_up) {
            current = current == 1 ? item_count : current - 1;
        } else if (code == key::scan_down) {
            // Both arrows wrap around: down from item 8 goes to 1, up from 1 goes to 8.
            current = current == item_count ? 1 : current + 1;
        } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '8') {
            // The characters '1' to '8' have the values 49 to 56, the same numbers as the scan
            // codes tested further down, so a typed digit has to be taken first.
            chosen = k[0] - '0';
        } else if (const int letter = letter_choice(k, letters)) {
            chosen = letter;
        } else if (code == key::enter_code) {
            chosen = current;
        } else if (code - scan_of_digit_0 >= 1 && code - scan_of_digit_0 <= item_count) {
            // Scan codes 49 to 56 move the highlight to that item.
            current = code - scan_of_digit_0;
        } else {
            ctx.io.speaker.bell();
        }
        // Only the two lines that changed are redrawn: the old item loses the highlight, then the
        // new one gets it.
        if (chosen == 0 && current != previous) {
            draw_item(ctx, previous, column, width, false);
            draw_item(ctx, current, column, width, true);
        }
    }
    // The chosen command starts on an empty screen.
    con.clear();
    return chosen;
}

}  // namespace dugout
