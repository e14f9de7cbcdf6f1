#pragma once
// The files a league keeps in its folder, each its base name and one of these
// extensions. The one list of them: a file a league gains is one more name
// here, and whatever must know every file of a league (a new league may take
// no name one of them already has) reads it from this list.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"

namespace dugout {

struct League;

// The draft of a box score being typed (games/box_score_draft.h): a file of
// the league while it is there, though it holds nothing the league stands on.
inline constexpr std::string_view box_draft_extension = ".box";

inline constexpr std::string_view league_file_extensions[] = {
    ".ply",               // the player records
    ".tms",               // the league's name and its teams
    ".gms",               // the game log
    ".res",               // the results of the box scores
    ".pit",               // the box scores' pitching lines
    ".set",               // the league's own rules
    ".sch",               // the schedule
    box_draft_extension,  // the draft of a box score being typed, until it is stored or discarded
};

// A new league is made of the first files of the list, its records and its
// teams; every later one is written by its games, so one already there
// beside a new name is another league's.
inline constexpr std::size_t files_of_a_new_league = 2;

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

// A file of a league at its name, and the failure of opening it when it does
// not open as a file (a folder, a file without permission to read it).
struct LeagueFileThere {
    std::string name;
    std::optional<Failure> failure;
};

// The first of the base name's files, from number `from` of the list on
// (counting from 0), that is there: anything at the name but nothing counts.
std::optional<LeagueFileThere> league_file_there(Files& files, std::string_view base_name, std::size_t from, int step);

// Why a new league cannot have the name: "NAME.gms already exists: a new
// league needs a new name", and the reason's tail alone.
inline constexpr std::string_view new_name_needed = "a new league needs a new name";
std::string name_taken_text(const std::string& file_name);

// The files of the list the league holds anything in: its records and teams,
// and each file of rows when the load read rows from it (never the draft).
std::vector<std::string> files_in_use(const League& league);

}  // namespace dugout
