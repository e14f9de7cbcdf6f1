#pragma once
// The bytes read from the terminal, one at a time, turned into the characters
// typed. A UTF-8 character is put together even when its bytes come in
// separate reads; a byte that cannot be UTF-8 is dropped alone, and the bytes
// after it count as they are. A control sequence that curses did not take for
// a key (a mouse report, Ctrl with an arrow on some terminals) is swallowed
// whole, whatever its length. Esc with no sequence after it is character 27.
// Nothing here calls curses.
#include <cstdint>

namespace dugout {

struct ByteDecoder {
    enum class State : std::uint8_t { text, escape, sequence, mouse_report };
    State state = State::text;
    // The character being put together: its bits so far, the bytes still to
    // come, and the range its next byte must be in.
    char32_t partial = 0;
    int bytes_left = 0;
    unsigned char next_low = 0x80, next_high = 0xBF;
    bool after_bracket = false;  // the sequence is ESC [ and nothing yet
    int report_left = 0;         // bytes of an X10 mouse report still to swallow
};

// What one step completes, in order: at most an Esc held back and one character.
struct Decoded {
    int count = 0;
    char32_t chars[2] = {};
};

Decoded decode_byte(ByteDecoder& d, unsigned char byte);

// No byte followed for the escape delay: an Esc held back is the Esc key, an
// unfinished control sequence is dropped. A character whose last bytes have
// not come yet waits on for them.
Decoded decode_pause(ByteDecoder& d);

// Curses read a key of its own (an arrow, a function key) here: whatever was
// held ends before it, Esc as the Esc key, the rest dropped.
Decoded decode_key_between(ByteDecoder& d);

// Inside a control sequence, where the rest is worth the escape delay.
bool inside_sequence(const ByteDecoder& d);

}  // namespace dugout
