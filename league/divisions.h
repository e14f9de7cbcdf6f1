#pragma once
// The league's divisions: up to four, each a name and its teams, every team
// of the league in exactly one. They are named in the league's settings, one
// `division = NAME: 1, 2, 3` a division; the settings' reader hands their
// values here.
#include <string>
#include <string_view>
#include <vector>

#include "stats/standings.h"

namespace dugout {

inline constexpr std::size_t max_divisions = 4;
inline constexpr std::size_t max_division_name = 20;

struct Division {
    std::string name;        // printable ASCII
    std::vector<int> teams;  // team numbers, as given
};

struct DivisionsRead {
    std::vector<Division> divisions;  // none when there is a problem
    std::string problem;              // empty when the values make divisions
};

// The divisions of the `division` values, in their order. A problem: more
// than four, a value not NAME: TEAMS, a name empty, too long or of other
// characters, a number that names no team of the league's team_count, a team
// in two divisions or in none.
DivisionsRead divisions_from_values(const std::vector<std::string>& values, int team_count);

// The division's teams of a table, in the table's order: its leader first,
// so games behind are counted within the division.
std::vector<Standing> division_table(const std::vector<Standing>& table, const Division& division);

}  // namespace dugout
