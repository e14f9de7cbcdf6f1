#pragma once
// Days as numbers, so that a schedule can count weeks and name weekdays: day
// 0 is 1970-01-01, and a date is YYYY-MM-DD. Only the arithmetic lives here;
// the dates' written forms are the callers'.
#include <optional>
#include <string>
#include <string_view>

namespace dugout {

// The day of a YYYY-MM-DD date of the years 1900 to 9999; nothing for a text
// of another form or a day the calendar does not have (02-30).
std::optional<int> day_of_date(std::string_view iso);

// The YYYY-MM-DD date of a day.
std::string date_of_day(int day);

// 0 for Sunday to 6 for Saturday.
int weekday_of_day(int day);

// "Sun" to "Sat" as a weekday's number, or nothing, letter case ignored.
std::optional<int> weekday_named(std::string_view name);

}  // namespace dugout
