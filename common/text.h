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

}  // namespace dugout
