/*
 * Converts between numbers and their text, and fits text to column widths. number_text prints a
 * fixed count of decimals and then strips what is not needed; text_number scans a prefix and
 * converts only that. column_cell builds on right_aligned, and no function keeps state.
 */
#include "common/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dugout {

std::string number_text(float value) {
    double v = value;
    std::string sign = v < 0 ? "-" : " ";
    double a = std::fabs(v);
    if (!std::isfinite(a)) return sign + "0";
    // Seven significant digits, as single precision carries them.
    int before = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 0;
    int decimals = before >= 7 ? 0 : 7 - before;
    // Zeros after the point are not significant, so small values need more decimals: 0.05 has
    // floor(log10) -2 and gets 8, printing 0.05000000, later cut to .05.
    if (a > 0 && a < 1) decimals = 7 - static_cast<int>(std::floor(std::log10(a))) - 1;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
    std::string digits = buf;
    // Zeros are stripped only after a point; without this test 10000000 would shrink to 1.
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    if (digits.empty()) digits = "0";
    if (digits == "0") sign = " ";
    return sign + digits;
}

float text_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point ends the number too: "1.2.3" reads as 1.2.
            break;
        }
        number.push_back(c);
    }
    if (!digit) return 0.0f;
    // Whole numbers, every column of a record among them, read exactly
    // without the general conversion, which costs far more.
    if (!point && number.size() <= 15) {
        // At most 15 digits fit a long long and convert to double exactly, so the only rounding is
        // the one to float.
        long long whole = 0;
        for (char c : number)
            if (c >= '0' && c <= '9') whole = whole * 10 + (c - '0');
        return static_cast<float>(static_cast<double>(number[0] == '-' ? -whole : whole));
    }
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

// nearbyint follows the floating-point rounding mode in force; halves go to even under the default
// mode.
long long round_half_even(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::string blank_filled(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    if (text.size() > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ').append(text);
}

std::string column_cell(std::string_view text, std::size_t width) {
    // Width 0 is handled first because width - 1 would wrap to a huge unsigned value. "123" in
    // width 3 has two places left and becomes " **".
    return width == 0 ? std::string() : " " + right_aligned(text, width - 1);
}

std::string trim_right(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

}  // namespace dugout
