#pragma once
// The files a league keeps in its folder, each its base name and one of these
// extensions. The one list of them: a file a league gains is one more name
// here, and whatever must know every file of a league (a new league may take
// no name one of them already has) reads it from this list.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace dugout {

inline constexpr std::string_view league_file_extensions[] = {
    ".ply",  // the player records
    ".tms",  // the league's name and its teams
    ".gms",  // the game log
    ".res",  // the results of the box scores
    ".pit",  // the box scores' pitching lines
};

inline std::vector<std::string> league_file_names(std::string_view base_name) {
    std::vector<std::string> names;
    for (std::string_view extension : league_file_extensions) names.push_back(std::string(base_name) += extension);
    return names;
}

// A league file replaced whole and atomically, after its NAME.tmp that a
// rewrite cut short (a crash, a power cut) left behind is removed: this
// process holds the league's lock, so that file can be no one else's.
inline void replace_league_file(Files& files, const std::string& name, const std::vector<std::string>& lines,
                                int step) {
    files.remove_stale_temporary(name, step);
    files.replace_text_file(name, lines, step);
}

}  // namespace dugout
