#pragma once
// The one rule of a date: a day of the calendar, written YYYY-MM-DD in the
// league's files (so that dates order as text) and MM-DD-YYYY by the clock
// and on the screens.
#include <string>
#include <string_view>

namespace dugout {

// A year from 1, a month from 1 to 12 and a day of that month (29 February
// in a leap year).
bool calendar_day(int year, int month, int day);

// YYYY-MM-DD in digits, naming a day of the calendar.
bool is_iso_date(std::string_view d);

// MM-DD-YYYY in digits, naming a day of the calendar.
bool is_clock_date(std::string_view d);

// A date of the clock (MM-DD-YYYY) as the files write it (YYYY-MM-DD);
// empty for a text that is no such date.
std::string iso_date(std::string_view d);

// A date of the files (YYYY-MM-DD) as the clock writes it; a text that is no
// such date is left as it is.
std::string clock_date(std::string_view d);

}  // namespace dugout
