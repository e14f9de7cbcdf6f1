#pragma once
// Small text helpers that several folders share.
#include <string>
#include <string_view>

namespace dugout {

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// Equal when ASCII letters are taken as capitals ("sample" and "SAMPLE").
bool same_ignoring_case(std::string_view a, std::string_view b);

// ASCII capitals as small letters; every other byte as it is.
std::string lowercase(std::string_view text);

// Text from a file or a user as a message quotes it to a terminal: every
// byte that could act on the terminal instead of showing (the control bytes,
// DEL, the C1 controls U+0080 to U+009F, a byte that is not UTF-8) written
// as \x1b, so that a message shows what was there and never runs it.
std::string escaped_controls(std::string_view text);

}  // namespace dugout
