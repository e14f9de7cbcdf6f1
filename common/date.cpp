/*
 * Checks dates in two written orders and turns one order into the other by moving substrings. The
 * checks test length and dashes first, then leave the digits to day_at and the calendar to
 * calendar_day. Each converter runs its check before cutting, so the places it cuts at exist.
 */
#include "common/date.h"

#include <array>

namespace dugout {
namespace {

// The number of n digits at `from`, or -1 when any of them is no digit.
int digits_at(std::string_view d, std::size_t from, std::size_t n) {
    int value = 0;
    for (std::size_t i = from; i < from + n; ++i) {
        if (i >= d.size() || d[i] < '0' || d[i] > '9') return -1;
        value = value * 10 + (d[i] - '0');
    }
    return value;
}

// The day whose year, month and day stand at the places given.
bool day_at(std::string_view d, std::size_t year, std::size_t month, std::size_t day) {
    // A part that is not all digits arrives as -1, which calendar_day refuses because year, month
    // and day must each be at least 1.
    return calendar_day(digits_at(d, year, 4), digits_at(d, month, 2), digits_at(d, day, 2));
}

}  // namespace

bool calendar_day(int year, int month, int day) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    // Centuries are leap only when 400 divides them: 2000 is, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= (month == 2 && leap ? 29 : days[static_cast<std::size_t>(month) - 1]);
}

bool is_iso_date(std::string_view d) { return d.size() == 10 && d[4] == '-' && d[7] == '-' && day_at(d, 0, 5, 8); }

bool is_clock_date(std::string_view d) { return d.size() == 10 && d[2] == '-' && d[5] == '-' && day_at(d, 6, 0, 3); }

std::string iso_date(std::string_view d) {
    if (!is_clock_date(d)) return "";
    return std::string(d.substr(6, 4)) + "-" + std::string(d.substr(0, 2)) + "-" + std::string(d.substr(3, 2));
}

std::string clock_date(std::string_view d) {
    if (!is_iso_date(d)) return std::string(d);
    return std::string(d.substr(5, 2)) + "-" + std::string(d.substr(8, 2)) + "-" + std::string(d.substr(0, 4));
}

}  // namespace dugout
