#pragma once
// The routines through which every part talks to the user.
#include <string>
#include <string_view>

#include "common/context.h"

namespace dugout {

inline constexpr int message_row = 25;

// Blanks columns 2 to 78 of the row in the current colours, writes the text
// centred (start column (80 - length) / 2, rounded down) and sets the resting
// colours. Columns 1, 79 and 80 keep what was there.
void show_message(Ctx& ctx, int row, std::string_view text);

// Waits for one key of the allowed set (other keys, extended keys included,
// are ignored silently) and returns it in upper case.
char ask_choice(Ctx& ctx, std::string_view allowed);

// The attention tone, the question on the row, and the answer: one of the
// allowed keys, in upper case.
char ask_question(Ctx& ctx, int row, std::string_view question, std::string_view allowed);

// The attention tone, the question on the row, true for "Y".
bool ask_yes_no(Ctx& ctx, int row, std::string_view question);
// The same without the tone.
bool ask_yes_no_quietly(Ctx& ctx, int row, std::string_view question);

// The attention tone, the message on the row, and a wait for any key.
void notify(Ctx& ctx, int row, std::string_view text);

// Waits for any key and discards it: the one wait of every message that
// waits (a refusal, a notice), so the key that takes a message away does
// nothing else.
void wait_for_key(Ctx& ctx);

void play_tone(Ctx& ctx, int hertz, int ticks);
// The attention tone before questions: 1200 Hz for 2 clock ticks.
void attention_tone(Ctx& ctx);
// The low tone of a refusal: 500 Hz for 1 clock tick.
void error_tone(Ctx& ctx);

// Clears the screen and puts the cursor, hidden, at row 1, column 1.
void clear_screen(Ctx& ctx);

// A line typed at the cursor: echoed, Backspace corrects, Enter ends it; at
// most max_length characters and never past the end of the row.
std::string read_line(Ctx& ctx, int max_length = 255);

}  // namespace dugout
