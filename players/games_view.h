#pragma once
// The picture of the games screen: one player's rows of the game log, a line
// each, a page of them at a time, with the highlighted one in reverse video.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "league/game_log.h"
#include "league/league.h"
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
    // Of each row, the second page of columns: entry, date, the row's game,
    // the opponent of a box score's game, its R, RBI and SB, its mark.
    std::vector<std::string> box_lines;
    // The player's rows of NAME.pit, below the log's rows under their own
    // captions (players/games_pitching.h).
    std::vector<std::string> pitching_lines;
    // The highlighted line: a log row (below rows.size()), or the pitching
    // line highlight - rows.size(); none while there is no line.
    std::size_t highlight = 0;
};

// The lines the highlight moves over: the log's rows, then the pitching lines.
std::size_t highlight_count(const GamesView& view);
// Whether the highlight stands on a row of the log.
bool on_log_row(const GamesView& view);

// The captions above the rows (row 5 of the screen, from column 2).
inline constexpr std::string_view game_captions = "ENTRY DATE        AB HIT  HR  1B  2B  3B  BB  SO  CH  PO  ER  AVG";

// The captions of the second page of columns, written over row 5's.
inline constexpr std::string_view box_game_captions = "ENTRY DATE        GAME  OPPONENT                   R RBI  SB";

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

// The line of one row on the second page of columns: entry (5 columns),
// date, the game's number (6), the opponent ("at LIONS" for the visitors,
// "vs TIGERS" for the home team; 24), R, RBI and SB (4 each, blank where not
// typed), a blank and the mark.
std::string box_game_line(const League& league, const GameLogRow& row, RowState state);
// The second page of columns of every row of the view.
void add_box_lines(const League& league, const GameLog& log, GamesView& view);
// The record's pitching lines, when he pitched; the highlight on his first
// when he has no row of the log.
void add_pitching_lines(const League& league, int record_number, GamesView& view);

// Clears the screen and paints it: the season line on row 3 in reverse video,
// the page of rows holding the highlight, and "page 2/3" on row 5 when there
// is more than one page; with box_columns the second page of columns under
// its own captions. The pitching lines follow the rows, after a line of
// their captions.
void draw_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view, bool box_columns = false);

}  // namespace dugout
