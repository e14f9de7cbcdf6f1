#include "terminal/terminal_bytes.h"

#include "platform/utf8.h"

namespace dugout {
namespace {

using State = ByteDecoder::State;

constexpr unsigned char esc = 27;

void emit(Decoded& out, char32_t ch) { out.chars[out.count++] = ch; }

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
    if (const std::optional<Utf8Lead> lead = utf8_lead(byte)) {
        d.bytes_left = lead->follow;
        d.partial = byte & (0x3F >> lead->follow);
        d.next_low = lead->second_low;
        d.next_high = lead->second_high;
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

bool inside_sequence(const ByteDecoder& d) { return d.state == State::sequence || d.state == State::mouse_report; }

}  // namespace dugout
