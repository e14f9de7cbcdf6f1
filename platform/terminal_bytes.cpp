#include "platform/terminal_bytes.h"

namespace dugout {
namespace {

using State = ByteDecoder::State;

constexpr unsigned char esc = 27;

void emit(Decoded& out, char32_t ch) { out.chars[out.count++] = ch; }

// The first byte of a UTF-8 character: how many bytes follow, and the range
// of the second (which rules out overlong forms, surrogates and code points
// above U+10FFFF).
struct Lead {
    unsigned char from, to;
    int follow;
    unsigned char second_low, second_high;
};

constexpr Lead leads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

// A byte that starts something: a character of one byte, the first byte of
// a longer one, or Esc. Any other byte is not UTF-8 and is dropped.
void start(ByteDecoder& d, unsigned char byte, Decoded& out) {
    d.state = State::text;
    d.bytes_left = 0;
    if (byte == esc) {
        d.state = State::escape;
        return;
    }
    if (byte < 0x80) {
        emit(out, byte);
        return;
    }
    for (const Lead& lead : leads) {
        if (byte < lead.from || byte > lead.to) continue;
        d.bytes_left = lead.follow;
        d.partial = byte & (0x3F >> lead.follow);
        d.next_low = lead.second_low;
        d.next_high = lead.second_high;
        return;
    }
}

void continue_character(ByteDecoder& d, unsigned char byte, Decoded& out) {
    if (byte < d.next_low || byte > d.next_high) {
        start(d, byte, out);  // the character so far is dropped; this byte counts on its own
        return;
    }
    d.partial = (d.partial << 6) | (byte & 0x3F);
    d.next_low = 0x80;
    d.next_high = 0xBF;
    if (--d.bytes_left == 0) emit(out, d.partial);
}

void after_escape(ByteDecoder& d, unsigned char byte, Decoded& out) {
    if (byte == '[' || byte == 'O') {
        d.state = State::sequence;
        d.after_bracket = byte == '[';
        return;
    }
    emit(out, esc);
    start(d, byte, out);
}

// ESC [ or ESC O, parameter and intermediate bytes, then a final byte. ESC [ M
// is an X10 mouse report: three bytes of any value follow. A byte that can
// stand in no sequence ends it unfinished and counts on its own.
void in_sequence(ByteDecoder& d, unsigned char byte, Decoded& out) {
    const bool first = d.after_bracket;
    d.after_bracket = false;
    if (first && byte == 'M') {
        d.state = State::mouse_report;
        d.report_left = 3;
    } else if (byte >= 0x40 && byte <= 0x7E) {
        d.state = State::text;
    } else if (byte < 0x20 || byte > 0x3F) {
        start(d, byte, out);
    }
}

}  // namespace

Decoded decode_byte(ByteDecoder& d, unsigned char byte) {
    Decoded out;
    switch (d.state) {
        case State::text:
            if (d.bytes_left > 0)
                continue_character(d, byte, out);
            else
                start(d, byte, out);
            break;
        case State::escape: after_escape(d, byte, out); break;
        case State::sequence: in_sequence(d, byte, out); break;
        case State::mouse_report:
            if (--d.report_left == 0) d.state = State::text;
            break;
    }
    return out;
}

Decoded decode_pause(ByteDecoder& d) {
    Decoded out;
    if (d.state == State::escape) emit(out, esc);
    d.state = State::text;
    return out;
}

Decoded decode_key_between(ByteDecoder& d) {
    Decoded out = decode_pause(d);
    d.bytes_left = 0;
    return out;
}

bool inside_sequence(const ByteDecoder& d) {
    return d.state == State::sequence || d.state == State::mouse_report;
}

}  // namespace dugout
