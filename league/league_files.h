#pragma once
// The files a league keeps in its folder, each its base name and one of these
// extensions. The one list of them: a file a league gains is one more name
// here, and whatever must know every file of a league (a new league may take
// no name one of them already has) reads it from this list.
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

inline constexpr std::string_view league_file_extensions[] = {
    ".ply",  // the player records
    ".tms",  // the league's name and its teams
    ".gms",  // the game log
    ".res",  // the results of the box scores
    ".pit",  // the box scores' pitching lines
    ".sch",  // the schedule
};

inline std::vector<std::string> league_file_names(std::string_view base_name) {
    std::vector<std::string> names;
    for (std::string_view extension : league_file_extensions) names.push_back(std::string(base_name) += extension);
    return names;
}

}  // namespace dugout
