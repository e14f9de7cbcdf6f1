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
    const std::size_t zero = text.rfind("0.", 1);
    if (zero != std::string::npos && (zero == 0 || text[0] == '-')) text.erase(zero, 1);
    return text;
}

std::string iso_date(std::string_view d) {
    auto digits = [&](std::size_t from, std::size_t n) {
        for (std::size_t i = from; i < from + n; ++i)
            if (i >= d.size() || d[i] < '0' || d[i] > '9') return false;
        return true;
    };
    if (d.size() != 10 || !digits(0, 2) || !digits(3, 2) || !digits(6, 4) || d[2] != '-' || d[5] != '-') return "";
    return std::string(d.substr(6, 4)) + "-" + std::string(d.substr(0, 2)) + "-" + std::string(d.substr(3, 2));
}

}  // namespace dugout
