/*
 * Turns the settings' `division` values into divisions and picks one division's rows out of a
 * standings table. divisions_from_values takes the values in order and stops at the first problem,
 * returning its message and no divisions. A list of which division holds each team is carried from
 * value to value, so a team named again is noticed at once, while teams left out can only be
 * looked for after the last value.
 */
#include "league/divisions.h"

#include <algorithm>

#include "common/text.h"

namespace dugout {
namespace {

bool plain_name(std::string_view name) {
    if (name.empty() || name.size() > max_division_name) return false;
    for (unsigned char c : name)
        if (c < 32 || c > 126) return false;
    return true;
}

// "1, 2, 3" as team numbers; false for anything else.
bool read_teams(std::string_view text, std::vector<int>& teams) {
    // Running while start is at most the size gives an empty text, or the end after a last comma,
    // one more item, which is empty and refused: "1, 2," fails. Without a last comma, start ends
    // one past the size and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = trimmed(text.substr(start, comma - start));
        // Two digits at most keep the number to 99, so the sum below cannot overflow; "07" reads
        // as 7.
        if (item.empty() || item.size() > 2) return false;
        int team = 0;
        for (char c : item) {
            if (c < '0' || c > '9') return false;
            team = team * 10 + (c - '0');
        }
        teams.push_back(team);
        start = comma + 1;
    }
    return true;
}

}  // namespace

DivisionsRead divisions_from_values(const std::vector<std::string>& values, int team_count) {
    DivisionsRead read;
    if (values.size() > max_divisions) return {{}, "a league has at most 4 divisions"};
    // Indexed by team number, holding the division's place counted from 1, with 0 for a team not
    // yet placed.
    std::vector<int> division_of(static_cast<std::size_t>(std::max(team_count, 0)) + 1, 0);
    for (const std::string& value : values) {
        const std::size_t colon = value.find(':');
        Division d{std::string(trimmed(std::string_view(value).substr(0, colon))), {}};
        // The missing colon must be tested first: npos + 1 wraps to 0, and the whole value would
        // be read as a list of teams.
        if (colon == std::string::npos || !read_teams(std::string_view(value).substr(colon + 1), d.teams))
            return {{}, "\"" + value + "\" is not NAME: TEAM, TEAM, ..."};
        if (!plain_name(d.name)) return {{}, "a division's name has 1 to 20 plain letters, digits and signs"};
        for (int team : d.teams) {
            // Must come before the lookup below, which uses the team number as an index.
            if (team < 1 || team > team_count) return {{}, "division " + d.name + ": no team " + std::to_string(team)};
            if (division_of[static_cast<std::size_t>(team)] != 0)
                return {{}, "team " + std::to_string(team) + " is in two divisions"};
            division_of[static_cast<std::size_t>(team)] = static_cast<int>(read.divisions.size()) + 1;
        }
        read.divisions.push_back(std::move(d));
    }
    // No values at all is a league without divisions, not a problem; one division is enough to
    // require a place for every team.
    if (!read.divisions.empty())
        for (int team = 1; team <= team_count; ++team)
            if (division_of[static_cast<std::size_t>(team)] == 0)
                return {{}, "team " + std::to_string(team) + " is in no division"};
    return read;
}

// Rows are copied as they stand, so the table must already be in order; a division's team that the
// table lacks gets no row.
std::vector<Standing> division_table(const std::vector<Standing>& table, const Division& division) {
    std::vector<Standing> rows;
    for (const Standing& s : table)
        if (std::find(division.teams.begin(), division.teams.end(), s.team) != division.teams.end()) rows.push_back(s);
    return rows;
}

}  // namespace dugout
