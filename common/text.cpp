/*
 * Trims, compares and lowercases text, and makes text harmless to print on a terminal. Case
 * handling covers A to Z alone and does not depend on the locale; other bytes pass unchanged.
 * Escaping walks the text one UTF-8 character at a time and either copies the character whole or
 * writes each of its bytes in hex.
 */
#include "common/text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace dugout {
namespace {

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void append_hex(std::string& out, std::string_view bytes) {
    constexpr char digits[] = "0123456789abcdef";
    for (const char c : bytes) {
        // A negative char would give a negative index into digits.
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

// U+0080 to U+009F, which a terminal may take as a control as it takes ESC.
bool is_c1_control(std::string_view character) {
    // These characters are encoded as C2 80 to C2 9F; from C2 A0 on they are ordinary characters.
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string escaped_controls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // At least one byte is taken, so a length of 0 cannot stall the loop.
        const std::size_t n = std::max<std::size_t>(utf8_length_at(text, i), 1);
        const std::string_view character = text.substr(i, n);
        const auto first = static_cast<unsigned char>(character[0]);
        // A single byte shows only from 0x20 to 0x7E, so a stray byte of 0x80 or more is escaped
        // too. ESC becomes \x1b.
        const bool shows = n > 1 ? !is_c1_control(character) : first >= 0x20 && first < 0x7F;
        if (shows)
            out.append(character);
        else
            append_hex(out, character);
        i += n;
    }
    return out;
}

// Plain loops: the game log's reading trims every field of every row.
std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The result is a view into the caller's characters and lives no longer than they do.
    return text;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower_ascii(x) == lower_ascii(y); });
}

std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower_ascii(c);
    return out;
}

}  // namespace dugout
