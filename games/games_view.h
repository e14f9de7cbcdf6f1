#pragma once
// The picture of the games screen: one player's rows of the game log, a line
// each, a page of them at a time, with the highlighted one in reverse video.
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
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
    // captions (games/games_pitching.h).
    std::vector<std::string> pitching_lines;
    // The highlighted line: a log row (below rows.size()), or the pitching
    // line highlight - rows.size(); none while there is no line.
    std::size_t highlight = 0;
};

// The lines the highlight moves over: the log's rows, then the pitching lines.
std::size_t highlight_count(const GamesView& view);
// Whether the highlight stands on a row of the log.
bool on_log_row(const GamesView& view);

// One column of a row: its caption, its width on the line with the blank that
// parts it from the column before, and which side its text keeps to. A text
// wider than its column moves the texts after it on, a blank before each,
// so that no two ever touch.
struct GamesColumn {
    std::string_view caption;
    std::size_t width;
    bool left_aligned = false;
};

// The columns of a row, left to right: the entry, the date, the eleven
// figures of the game in the log's order, the AVG after the row, the mark.
inline constexpr GamesColumn games_columns[] = {
    {"ENTRY", 5}, {"DATE", 11, true}, {"AB", 4}, {"HIT", 4}, {"HR", 4}, {"1B", 4},  {"2B", 4},      {"3B", 4},
    {"BB", 4},    {"SO", 4},          {"CH", 4}, {"PO", 4},  {"ER", 4}, {"AVG", 6}, {"", 12, true},
};
inline constexpr std::size_t games_column_count = std::size(games_columns);

// The columns of the second page of a row, left to right: the entry, the
// date, the box score's game, the opponent, R, RBI and SB, the mark.
inline constexpr GamesColumn box_games_columns[] = {
    {"ENTRY", 5}, {"DATE", 11, true}, {"GAME", 6}, {"OPPONENT", 26, true},
    {"R", 4},     {"RBI", 4},         {"SB", 4},   {"", 12, true},
};

inline constexpr int first_game_row = 6;  // screen rows 6 to 21
inline constexpr int games_per_page = 16;
inline constexpr std::size_t game_line_width = 78;  // columns 2 to 79

// One text a column laid out as a line of game_line_width: each text at its
// place in its column, or after one blank past the text before when it does
// not fit there; when the line would then run past its width, the texts are
// drawn back to the left as far as one blank between them allows.
std::string games_columns_line(const std::array<std::string, games_column_count>& texts);
// The same for any columns, one text a column.
std::string columns_line(std::span<const GamesColumn> columns, std::span<const std::string> texts);

// The captions above the rows (row 5 of the screen, from column 2), trailing
// blanks removed.
std::string game_captions();

// The rows of the record number in the log, the newest game highlighted (the
// newest that is not undone when there is one).
GamesView games_view(const GameLog& log, int record_number);

// The line of one row, the AVG after it given, in the columns above: the
// date as MM-DD-YYYY, the mark "undone", "carried", "undoes 12", "fixes 12".
std::string game_line(const GameLogRow& row, float average_after, RowState state);

// The line of one row on the second page of columns: entry, date, the
// game's number, the opponent ("at LIONS" for the visitors, "vs TIGERS" for
// the home team), R, RBI and SB (blank where not typed) and the mark; and
// the captions above them, written over row 5's, trailing blanks removed.
std::string box_game_line(const League& league, const GameLogRow& row, RowState state);
std::string box_game_captions();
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
