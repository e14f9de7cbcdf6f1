/*
 * Turns a number into text under a mask in three steps: the mask is measured, the magnitude is
 * rounded as a string of decimal digits, and the pieces are joined with sign and blanks. Rounding
 * looks at the digits and not at the binary value, so a half is judged as the number reads in
 * decimal. Throughout, `point` counts the digits before the decimal point, and a step that adds
 * digits in front has to adjust it.
 */
#include "reports/number_mask.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dugout {
namespace {

struct MaskShape {
    std::size_t lead_blanks = 0;
    int whole_positions = 0;
    bool point = false;
    int decimals = 0;
    std::size_t trail_blanks = 0;
};

// " .###" gives one leading blank, no whole positions, a point and three decimals; "#### " gives
// four whole positions and one trailing blank. Whatever follows the part read is counted as
// trailing blanks.
MaskShape shape_of(std::string_view mask) {
    MaskShape s;
    std::size_t i = 0;
    for (; i < mask.size() && mask[i] == ' '; ++i) ++s.lead_blanks;
    for (; i < mask.size() && mask[i] == '#'; ++i) ++s.whole_positions;
    if (i < mask.size() && mask[i] == '.') {
        s.point = true;
        for (++i; i < mask.size() && mask[i] == '#'; ++i) ++s.decimals;
    }
    s.trail_blanks = mask.size() - i;
    return s;
}

// The magnitude as decimal digits with the point after `point` of them: whole
// numbers exactly, others to the seven significant digits of single precision.
struct DecimalDigits {
    std::string digits;
    int point = 0;
};

DecimalDigits decimal_digits(double magnitude) {
    // The bound keeps the exact form to 15 digits, well within the buffer.
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", magnitude);
        return {buf, static_cast<int>(std::string(buf).size())};
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(static_cast<float>(magnitude)));
    std::string text = buf;  // d.dddddde+XX
    std::string digits = text.substr(0, 1) + text.substr(2, 6);
    int point = std::atoi(text.c_str() + 9) + 1;
    // 0.05 reads 5.000000e-02, so `point` comes out as -1; one zero in front gives 05000000 with
    // `point` 0, which can then serve as a length.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    return {digits, point};
}

// Adds one in the last digit, the carry running into the higher digits.
void increment(DecimalDigits& d) {
    for (std::size_t i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // The carry ran out at the top: 999 has become 000 and now 1000, with one more digit before
    // the point.
    d.digits.insert(0, 1, '1');
    ++d.point;
}

// Rounded half up to the given decimals; the result holds exactly point +
// decimals digits.
DecimalDigits rounded(double magnitude, int decimals) {
    DecimalDigits d = decimal_digits(magnitude);
    const std::size_t keep = static_cast<std::size_t>(d.point) + static_cast<std::size_t>(decimals);
    // Zeros are added until the digit that decides the rounding exists: 1 to three decimals keeps
    // 4 digits, so "1" grows to "10000" and its fifth digit decides.
    if (d.digits.size() < keep + 1) d.digits.resize(keep + 1, '0');
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) increment(d);
    return d;
}

}  // namespace

std::string mask_text(double value, std::string_view mask) {
    const MaskShape shape = shape_of(mask);
    const DecimalDigits d = rounded(std::fabs(value), shape.decimals);
    std::string whole = d.digits.substr(0, static_cast<std::size_t>(d.point));
    const std::string fraction = d.digits.substr(static_cast<std::size_t>(d.point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // The sign is settled after rounding, so -0.2 under "####" shows as 0 without a minus.
    const bool negative = value < 0 && d.digits.find_first_not_of('0') != std::string::npos;

    std::string field = (negative ? "-" : "") + whole;
    // A minus already fills the field, so -0.5 under "#.###" gives "-.500" where 0.5 gives
    // "0.500".
    if (field.empty() && shape.whole_positions > 0) field = "0";
    const std::string decimals = shape.point ? "." + fraction : "";
    if (static_cast<int>(field.size()) <= shape.whole_positions)
        field.insert(0, static_cast<std::size_t>(shape.whole_positions) - field.size(), ' ');
    else
        field = "%" + std::string(negative ? "-" : "") + (whole.empty() ? "0" : whole);
    return std::string(shape.lead_blanks, ' ') + field + decimals + std::string(shape.trail_blanks, ' ');
}

}  // namespace dugout
