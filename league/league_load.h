#pragma once
// The one load of a league: its name rules, its records, and the files beside
// them read and settled in the order that makes a change cut short whole again.
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "platform/devices.h"
#include "platform/overlay_files.h"

namespace dugout {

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

// Reads the league named by ctx.league.file_name and base_name: the team
// file, the records, the results, the game log (settling a change a crash cut
// short), the pitching lines and the schedule.
void load_league(Ctx& ctx);

// The same load for a reader that must leave the folder as it is (the
// command-line tools, beside a Dugout that may have the league loaded): run
// over the overlay of the folder, so that a change cut short is settled in
// memory only, the same rows carried and cut, the same records completed; no
// lock is taken. The league names its files (base_name, file_name); the
// clock dates the rows a load appends. What the load wrote stays in the
// overlay for later reads (an export's copy of the game log).
void load_league_read_only(League& league, OverlayFiles& folder, Clock& clock);

}  // namespace dugout
