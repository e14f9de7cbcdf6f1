/*
 * Turns a YYYY-MM-DD text into a count of days and back, and finds weekdays from that count.
 * day_of_date checks form, digits and month length before calling days_from_civil, which checks
 * nothing itself; date_of_day undoes the count. No state is kept between calls.
 */
#include "common/calendar.h"

#include <array>

#include "common/text.h"

namespace dugout {
namespace {

// The days before a civil date, counted in 400-year eras (H. Hinnant's
// days_from_civil), valid for every year this file takes.
int days_from_civil(int y, int m, int d) {
    // Years run from March, which puts a leap day last: 2024-02-29 counts as day 365, from 0, of
    // the year begun in March 2023.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// An empty text gives 0 and overflow is not tested; day_of_date passes at most four characters.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

constexpr std::array<std::string_view, 7> weekday_names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

std::optional<int> day_of_date(std::string_view iso) {
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
    const auto y = digits(iso.substr(0, 4)), m = digits(iso.substr(5, 2)), d = digits(iso.substr(8, 2));
    // The month's range is tested before days_in_month, which indexes its table with it.
    if (!y || !m || !d || *y < 1900 || *m < 1 || *m > 12 || *d < 1 || *d > days_in_month(*y, *m)) return std::nullopt;
    return days_from_civil(*y, *m, *d);
}

std::string date_of_day(int day) {
    // The inverse of days_from_civil (H. Hinnant's civil_from_days).
    const int z = day + 719468;
    // Division truncates toward zero, so a negative z is shifted first to round down: -1 gives era
    // -1, not 0.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
    return std::to_string(y) + "-" + two(m) + "-" + two(d);
}

// Adding 11 keeps the sum positive for days before 1970: day -1 gives 10 % 7 = 3, Wednesday.
int weekday_of_day(int day) { return ((day % 7) + 11) % 7; }  // 1970-01-01 was a Thursday

std::optional<int> weekday_named(std::string_view name) {
    for (std::size_t i = 0; i < weekday_names.size(); ++i)
        if (same_ignoring_case(name, weekday_names[i])) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace dugout
