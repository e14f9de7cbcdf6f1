#pragma once
// The games screen's pitching rows: a player who pitched has, below his
// batting rows, a line for each of his rows of NAME.pit, oldest first, under
// captions of their own.
#include <string>
#include <string_view>
#include <vector>

#include "league/pitching_file.h"

namespace dugout {

// The captions above the pitching rows, from column 2 as the batting rows'.
inline constexpr std::string_view pitching_game_captions =
    "ENTRY DATE        GAME    IP   H   R  ER  BB  SO  HR DEC GS";

// One line a row of the record, 78 columns, in the file's order: entry (5
// columns), the date as MM-DD-YYYY, the game's number (6), IP (6), H, R, ER,
// BB, SO, HR (4 each), DEC (4), GS 1 or 0 (3), a blank and the mark
// ("undone" for a line taken back, "undoes 12" for the row taking entry 12
// back). None when the record has no pitching row.
std::vector<std::string> pitching_game_lines(const std::vector<PitchingRow>& rows, int record);

}  // namespace dugout
