#pragma once
// The players of one team on the screen or printer, and every team's roster
// printed on its own sheet.
#include "common/context.h"
#include "league/tables.h"

namespace dugout {

inline constexpr int roster_page_lines = 17;

// Menu choice "2": a team's players, 17 a page, with the offer to print them
// and to look at another team.
void show_team_roster(Ctx& ctx);
// The typed team number, at least 1 and at most the number of teams, fraction
// included.
float ask_team_number(Ctx& ctx);
// Blanks columns 2 to 78 of rows 4 to 21.
void clear_list_area(Ctx& ctx);
// The list header, the team's players and a form-feed line.
void print_team_roster(Ctx& ctx, float team);
// Menu choice "3": every roster printed, team 1 first.
void print_all_rosters(Ctx& ctx);
// That printout itself, without the questions and messages around it.
void print_rosters(Ctx& ctx);

// Whether a record belongs to the team: its team column read as a number.
bool on_team(const PlayerRecord& record, float team);

}  // namespace dugout
