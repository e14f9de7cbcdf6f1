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

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i++]);
        if (byte < 0x80) continue;
        const std::optional<Utf8Lead> lead = utf8_lead(byte);
        if (!lead || i + static_cast<std::size_t>(lead->follow) > text.size()) return false;
        for (int k = 0; k < lead->follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i++]);
            const unsigned char low = k == 0 ? lead->second_low : 0x80, high = k == 0 ? lead->second_high : 0xBF;
            if (next < low || next > high) return false;
        }
    }
    return true;
}

}  // namespace dugout
