#pragma once
// What curses reads, turned into the keys the system expects: extended keys
// as character 0 and the scan code, characters (put together from the bytes
// by platform/terminal_bytes.h) as their code page 437 byte.
#include <optional>

#include "platform/keyboard.h"

namespace dugout {

// Binds the sequences that terminals send for the same key in different ways
// (Home as ESC [ H, ESC [ 1 ~, ESC [ 7 ~, ESC O H; the linux console's F keys;
// the keypad in application mode), so that every terminal gives the same keys,
// and unbinds the mouse key, so that a mouse report arrives as its bytes.
void define_key_variants();

// The key of a curses function-key code; nothing for a key the system does not
// know, which is then ignored.
std::optional<Key> key_of_code(int code);

// The key of a character typed: its code page 437 byte, key::no_glyph for a
// character without a glyph there; nothing for NUL.
std::optional<Key> key_of_char(char32_t ch);

}  // namespace dugout
