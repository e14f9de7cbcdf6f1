#pragma once
// The SEASON screen of the main menu's "S": the batting and the pitching
// table (Tab between them), 17 rows a page (PgUp, PgDn). The name column
// stays at the left and the figure columns scroll under it: the cursor
// (Left, Right) takes the columns past the right edge into view. "S" sorts
// by the cursor's column, again for the other order; "T" shows the next
// team (after the last, all again); the qualified stand first, the others
// under a line; "F" turns to the playoffs' figures (the same tables from the
// playoff games' rows only) and back; "P" prints the table as shown; Esc
// goes back.
#include <cstddef>
#include <string>
#include <vector>

#include "common/context.h"
#include "season/season_table.h"

namespace dugout {

inline constexpr int season_lines_per_page = 17;  // screen rows 5 to 21
// The figure columns' room beside the name column: columns 21 to 79.
inline constexpr std::size_t season_figure_room = 59;

// What the screen shows: the table, its order and team, the cursor's
// column, the first figure column in view and the page.
struct SeasonView {
    SeasonTable table = SeasonTable::batting;
    SeasonOrder order = first_order(SeasonTable::batting);
    std::size_t cursor = 0;
    std::size_t left = 0;
    std::size_t page = 0;
    TableGames games = TableGames::season;  // the playoffs' figures, after F
};

// The first figure column past the last one in view from view.left.
std::size_t last_in_view(SeasonTable table, std::size_t left);

// The table's lines as shown, in its order: the name and the figures in
// view, and the qualifier's line before the first row that does not qualify.
std::vector<std::string> season_lines(const League& league, const SeasonView& view);

void run_season(Ctx& ctx);

// The table as shown, every page of it, under a head like the pitching
// list's (the title, the date, the team and the order, the captions between
// rules).
void print_season(Ctx& ctx, const SeasonView& view);

// Both tables whole, in their first order, for the league's document: each
// in as many printouts as it takes to show every column beside the names.
void print_season_tables(Ctx& ctx);

// A printout of lines, 45 a page, each page under the head: three blank
// lines, the titles and the date centred, a gap, the captions (when there
// are any) between rules.
void print_season_pages(Ctx& ctx, std::string_view printout, const std::vector<std::string>& titles,
                        const std::string& captions, const std::vector<std::string>& lines);

}  // namespace dugout
