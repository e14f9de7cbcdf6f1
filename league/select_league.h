#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"

namespace dugout {

// Menu choice 4, "SELECT DISK FILE": lists the league files, asks for a name,
// then loads that league or, once confirmed, creates it and goes on to the
// team set-up.
void select_league_file(Ctx& ctx);

// The most characters a league's base name has.
inline constexpr std::size_t base_name_length = 8;

// The league's base name from a typed line: everything from the first "." is
// dropped, then all but the first 8 characters, then trailing blanks.
std::string form_base_name(std::string_view typed);

// Why a base name cannot name a league file in the folder, or nullptr when it
// can: it is empty, or holds a path separator, a control character or a
// character outside ASCII.
const char* base_name_problem(std::string_view base_name);

// The league file's whole records as the player table, in file order, each
// tied to the place it was read from; "Subscript out of range" for more than
// 220, before any entry is stored.
void take_league_records(League& league, const std::vector<std::string>& records);

// The typed base name as the folder spells it: when no league file has the
// name exactly and exactly one matches it ignoring letter case, that one's.
std::string league_base_as_on_disk(const std::vector<std::string>& league_files, const std::string& typed);

}  // namespace dugout
