/*
 * Measures and checks UTF-8 text character by character against a table of lead bytes. utf8_lead
 * finds the table entry, utf8_length_at holds the following bytes against it, and is_utf8 steps by
 * the length it gets until the end or a 0, which stands for a malformed character.
 */
#include "platform/utf8.h"

namespace dugout {
namespace {

struct LeadRange {
    unsigned char from, to;
    Utf8Lead lead;
};

constexpr LeadRange leads[] = {
    {0xC2, 0xDF, {1, 0x80, 0xBF}}, {0xE0, 0xE0, {2, 0xA0, 0xBF}}, {0xE1, 0xEC, {2, 0x80, 0xBF}},
    {0xED, 0xED, {2, 0x80, 0x9F}}, {0xEE, 0xEF, {2, 0x80, 0xBF}}, {0xF0, 0xF0, {3, 0x90, 0xBF}},
    {0xF1, 0xF3, {3, 0x80, 0xBF}}, {0xF4, 0xF4, {3, 0x80, 0x8F}},
};

}  // namespace

std::optional<Utf8Lead> utf8_lead(unsigned char byte) {
    for (const LeadRange& range : leads)
        if (byte >= range.from && byte <= range.to) return range.lead;
    return std::nullopt;
}

std::size_t utf8_length_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return 1;
    const std::optional<Utf8Lead> lead = utf8_lead(byte);
    const auto follow = lead ? static_cast<std::size_t>(lead->follow) : 0;
    // A character cut off by the end of the text counts as malformed: for E2 82 alone, at 0 plus
    // follow 2 reaches the size 2 and gives 0.
    if (!lead || at + follow >= text.size()) return 0;
    for (std::size_t k = 1; k <= follow; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        const unsigned char low = k == 1 ? lead->second_low : 0x80, high = k == 1 ? lead->second_high : 0xBF;
        if (next < low || next > high) return 0;
    }
    return 1 + follow;
}

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_length_at(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace dugout
