#pragma once
// The schedule as iCalendar files (RFC 5545) that a calendar app subscribes
// to: NAME.ics for the league, NAME-team-N.ics for each team. One VEVENT a
// game, its UID the game's number for good, so an app updates a moved game in
// place; SEQUENCE counts the game's changes, a cancelled game is
// STATUS:CANCELLED, a played one has its score in the DESCRIPTION. A game with
// a time starts then in the machine's time zone (written in UTC, so no time
// zone definition is needed); one without is an all-day event.
//
// Written by hand rather than through libical: a few dozen lines of text
// rules (escaping, folding at 75 octets), where the library would add a
// shared library to the terminal program for them.
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

namespace dugout {

std::string league_calendar_name(const std::string& base_name);
std::string team_calendar_name(const std::string& base_name, int team);

// TEXT as RFC 5545 writes it: backslash, semicolon and comma escaped, a line
// end as \n; every other control character left out.
std::string ical_text(std::string_view text);

// A content line folded to lines of at most 75 octets, each continuation
// starting with a blank, never inside a UTF-8 character; the lines without
// their ends (the file's line writing adds CR LF).
std::vector<std::string> folded(std::string_view line);

// The UTC time of a local date and time (YYYY-MM-DD, HH:MM) in the machine's
// time zone, as iCalendar writes it: "20260502T223000Z".
std::string utc_stamp(std::string_view date, std::string_view time);

// The calendar's lines: every game of the schedule, or a team's games
// (team 0: all). `today` (YYYY-MM-DD) stamps each event.
std::vector<std::string> calendar_lines(const League& league, int team, std::string_view today);

}  // namespace dugout
