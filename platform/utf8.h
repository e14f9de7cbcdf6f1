#pragma once
// UTF-8 as the keyboard, the files and the screens exchange it: the one
// description of a well-formed character.
#include <cstddef>
#include <optional>
#include <string_view>

namespace dugout {

// The first byte of a UTF-8 character of more than one byte: how many bytes
// follow, and the range of the second (which rules out overlong forms,
// surrogates and code points above U+10FFFF); the later ones are 0x80..0xBF.
struct Utf8Lead {
    int follow;
    unsigned char second_low, second_high;
};

// nullopt for a byte below 0x80 (a character of its own) and for a byte that
// starts no character.
std::optional<Utf8Lead> utf8_lead(unsigned char byte);

// The bytes of the well-formed character that starts at `at` (1 for ASCII),
// or 0 when none starts there.
std::size_t utf8_length_at(std::string_view text, std::size_t at);

// Well-formed UTF-8 from the first byte to the last.
bool is_utf8(std::string_view text);

}  // namespace dugout
