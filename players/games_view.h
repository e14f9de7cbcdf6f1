#pragma once
// The picture of the games screen: one player's rows of the game log, a line
// each, a page of them at a time, with the highlighted one in reverse video.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "league/game_log.h"
#include "league/tables.h"

namespace dugout {

enum class RowState {
    game,     // a game no undo has reversed: it can be undone or edited
    undone,   // a game an undo has reversed
    undo,     // the undo of a game
    carried,  // totals the log did not see entered
};

struct GamesView {
    std::vector<std::size_t> rows;   // the player's rows in the log, oldest first
    std::vector<RowState> states;    // of each row
    std::vector<std::string> lines;  // of each row: entry, date, the eleven figures, the AVG after it, its mark
    std::size_t highlight = 0;       // the highlighted row; none while there is no row
};

// The captions above the rows (row 5 of the screen, from column 2).
inline constexpr std::string_view game_captions = "ENTRY DATE        AB HIT  HR  1B  2B  3B  BB  SO  CH  PO  ER  AVG";

inline constexpr int first_game_row = 6;  // screen rows 6 to 21
inline constexpr int games_per_page = 16;
inline constexpr std::size_t game_line_width = 78;  // columns 2 to 79

// The rows of the record number in the log, the newest game highlighted (the
// newest that is not undone when there is one).
GamesView games_view(const GameLog& log, int record_number);

// The line of one row, the AVG after it given: entry (5 columns), date as
// MM-DD-YYYY, the eleven figures 4 columns each, the AVG (5), a blank and
// the mark ("undone", "carried", "undoes 12", "fixes 12").
std::string game_line(const GameLogRow& row, float average_after, RowState state);

// Clears the screen and paints it: the season line on row 3 in reverse video,
// the page of rows holding the highlight, and "page 2/3" on row 5 when there
// is more than one page.
void draw_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view);

}  // namespace dugout
