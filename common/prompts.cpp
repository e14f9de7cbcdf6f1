/*
 * Puts messages on a screen row and reads keys or typed lines, all through the console, keyboard
 * and speaker of the Ctx. The question routines are built from the same three steps: an optional
 * tone, show_message, then a wait in ask_choice or wait_for_key. Nothing is kept between calls
 * except what the console holds, such as its cursor and colours.
 */
#include "common/prompts.h"

#include <algorithm>
#include <cctype>

namespace dugout {

// The caller sets the colours beforehand: blanks and text both use those in force, and the resting
// ones return only at the end.
void show_message(Ctx& ctx, int row, std::string_view text) {
    Console& con = ctx.io.console;
    con.locate(row, 2);
    con.write(std::string(77, ' '));
    int len = static_cast<int>(text.size());
    // Floor division, also for a text longer than the row.
    int col = (80 - len) >= 0 ? (80 - len) / 2 : -((len - 80 + 1) / 2);
    // The part left of column 1 is dropped, so the 83-character text loses its first 3 characters
    // and starts at column 1.
    if (col < 1) {
        // A text from a file can be longer than a row: show what fits.
        text = text.substr(static_cast<std::size_t>(1 - col));
        col = 1;
    }
    text = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(screen_cols - col + 1)));
    con.locate(row, col);
    con.write(text);
    con.set_colour(colours::resting);
}

char ask_choice(Ctx& ctx, std::string_view allowed) {
    for (;;) {
        Key k = ctx.io.keyboard.wait();
        // The key is compared as typed, before it is made upper case, so the allowed set must list
        // both cases, as "YyNn" does.
        if (k.size() == 1 && allowed.find(k[0]) != std::string_view::npos)
            return static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
    }
}

bool ask_yes_no_quietly(Ctx& ctx, int row, std::string_view question) {
    show_message(ctx, row, question);
    return ask_choice(ctx, "YyNn") == 'Y';
}

char ask_question(Ctx& ctx, int row, std::string_view question, std::string_view allowed) {
    attention_tone(ctx);
    show_message(ctx, row, question);
    return ask_choice(ctx, allowed);
}

bool ask_yes_no(Ctx& ctx, int row, std::string_view question) {
    return ask_question(ctx, row, question, "YyNn") == 'Y';
}

void notify(Ctx& ctx, int row, std::string_view text) {
    attention_tone(ctx);
    show_message(ctx, row, text);
    wait_for_key(ctx);
}

void wait_for_key(Ctx& ctx) { ctx.io.keyboard.wait(); }

void play_tone(Ctx& ctx, int hertz, int ticks) { ctx.io.speaker.tone(hertz, ticks); }

void attention_tone(Ctx& ctx) { play_tone(ctx, 1200, 2); }

void error_tone(Ctx& ctx) { play_tone(ctx, 500, 1); }

void clear_screen(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.clear();
    con.locate(1, 1);
    con.show_cursor(false);
}

// Every column is worked out from the starting column and the line's length, so the cursor must
// stand at the input's start on entry.
std::string read_line(Ctx& ctx, int max_length) {
    Console& con = ctx.io.console;
    const int row = con.cursor_row();
    const int start = con.cursor_col();
    std::string line;
    con.show_cursor(true);
    for (;;) {
        Key k = ctx.io.keyboard.wait();
        if (k == key::enter) break;
        if (k == key::backspace) {
            // With nothing typed, Backspace must not erase the prompt to the left.
            if (line.empty()) continue;
            line.pop_back();
            int col = start + static_cast<int>(line.size());
            if (col <= screen_cols) {
                con.locate(row, col);
                con.write(" ");
                con.locate(row, col);
            }
            continue;
        }
        if (k.size() != 1) continue;
        unsigned char c = static_cast<unsigned char>(k[0]);
        if (c < 32 || c == 127) continue;
        int col = start + static_cast<int>(line.size());
        // A full line ignores further characters but still takes Backspace and Enter. Starting at
        // column 70 of 80, 11 characters fit.
        if (static_cast<int>(line.size()) >= max_length || col > screen_cols) continue;
        line.push_back(static_cast<char>(c));
        con.write(k);
        // Filling the last column must not leave the cursor beyond this row.
        if (col == screen_cols) con.locate(row, screen_cols);
    }
    con.show_cursor(false);
    return line;
}

}  // namespace dugout
