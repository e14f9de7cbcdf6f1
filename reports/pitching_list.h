#pragma once
// The pitching list: every pitcher of the league with his season figures,
// the qualified (at least one inning per team game) by ERA first, then the
// others, on a paged screen (PgUp, PgDn; "P" prints it, Esc goes back) and
// as a printout.
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "league/pitchers.h"

namespace dugout {

// The captions over the pitchers' lines, 78 columns as the lines are; the
// painted screen PITCHING holds them on its row 2.
std::string pitching_captions();

// A pitcher's line, 78 columns in code page 437: the last name (13 columns,
// cut when longer), the initial and the team column as the record holds
// them, then G, GS, W, L, SV, IP, H, R, ER, BB, SO, HR, ERA, WHIP and SO/9,
// each right-aligned in its column with a blank before it (a number too long
// for its column as asterisks, the blank kept).
std::string pitcher_line(const League& league, const Pitcher& pitcher);

// The list's lines in its order: the pitchers' lines, and before the first
// pitcher who does not qualify the line that says so.
inline constexpr std::string_view not_qualified_heading = "Fewer than one inning per team game:";
std::vector<std::string> pitching_list_lines(const League& league);

inline constexpr int pitching_lines_per_page = 18;  // screen rows 4 to 21

// The screen, from its first page, until Esc.
void run_pitching_list(Ctx& ctx);

// One printout of the whole list: each printed page (45 lines) under a
// header like the player list's (the title with the league's name, the
// date, the captions between rules), the last ended by a form feed.
void print_pitching_list(Ctx& ctx);

}  // namespace dugout
