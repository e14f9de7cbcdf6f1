/*
 * Prepares strings for markup: one function escapes special characters byte by byte, the other
 * drops the zero before a figure's point.
 */
#include "exports/html_text.h"

namespace dugout {

std::string html_escaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::string shown_figure(std::string_view decimal) {
    std::string text(decimal);
    // The search starts no later than index 1, so "10.000" matches at 1 but keeps its zero, as no
    // minus precedes it.
    const std::size_t zero = text.rfind("0.", 1);
    if (zero != std::string::npos && (zero == 0 || text[0] == '-')) text.erase(zero, 1);
    return text;
}

}  // namespace dugout
