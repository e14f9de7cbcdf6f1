#pragma once
// A change of the box scores written to the league's four files as one: a
// game stored, a game taken back, or a game edited (taken back and stored
// corrected). A SIGKILL, or a failing disk, at any moment of it leaves, once
// the league is loaded again, the whole change or none of it.
//
// The order of the writes, and why:
//  1. Every log row of the change, in one flushed append: the rows carry the
//     number of the change's result row (a new game's lines and an edit's
//     corrected lines and undo rows the game's number, a game taken back
//     whole its undo rows the undo's number).
//  2. Every pitching row of the change in NAME.pit, in one flushed append,
//     numbered the same way.
//  3. The change's one result row, in one flushed append: a `game`, an
//     `undo`, or for an edit the corrected `game` whose `of` names the game
//     it replaces (so that an edit, too, commits in one line). This is the
//     commit point: a change whose result row is in NAME.res is stored, one
//     without it is not; a line a write never finished counts as missing.
//  4. The player records, in one write of the league file and one flush.
// Before the commit point the league file holds nothing of the change, so a
// change that never reached it is taken back at the next load by cutting its
// rows off the end of the log and of NAME.pit, as a write that never
// finished leaves no line behind (each rewritten whole and atomically);
// nothing in the league file has to be put back, which no kill could then
// interrupt. After the commit point every record the change had not reached
// is written at the next load from the change's rows in the log, applied to
// the record as the store applies them, so each record ends exactly as the
// store would have left it.
// Records first would leave a change cut short among the records with
// nothing to tell which of them to put back; results first would commit a
// game whose lines might never have been written.
//
// Everything that can refuse is checked before the first byte is written (a
// total that would not fit its column, a file another program replaced or
// removed since the load, no room for the rows or numbers), so that a
// failure before the commit point truly stores nothing.
#include <vector>

#include "common/context.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/pitching_file.h"
#include "league/tables.h"

namespace dugout {

struct League;

struct BoxScoreChange {
    std::vector<GameLogRow> rows;       // in the order written; entries are given when written
    std::vector<GameResult> results;    // numbered
    std::vector<PlayerRecord> records;  // each record the rows change, as the change leaves it
    std::vector<PitchingRow> pitching;  // in the order written; entries are given when written
};

// The number the next result row takes: past every game number of the
// results and of the log.
int next_game_number(const League& league);

// The records as the rows leave them: each record the rows name (one the
// table holds), with its rows' figures added in their order as a game is
// added, the three figures worked out again. Raises ColumnOverflow when a
// total would not fit its column.
std::vector<PlayerRecord> records_after(const League& league, const std::vector<GameLogRow>& rows);

// Raises what would refuse the change, writing nothing; a result's line
// scores that do not fit its runs (line_score_refusal) among it.
void check_box_score_change(Ctx& ctx, const BoxScoreChange& change);

// Checks the change, then writes it in the order above; the log, the results
// and the player table in memory follow each write. A failure after the
// first write carries a detail that says what the next load does.
void write_box_score_change(Ctx& ctx, const BoxScoreChange& change);

// At the load, once the log is read (its text and the line each row starts
// on given): the last change, if it was cut short, taken back or completed as
// above. The text and the rows are those of the log afterwards.
void settle_box_score_change(Ctx& ctx, std::string& text, std::vector<int>& row_lines);

// Whether the row belongs to a change of the box scores that is the results'
// (a game's line, an edit's undo of a line, the undo of a whole game), rather
// than to a change of one row on the games screen.
bool is_box_score_change_row(const GameLog& log, const GameResults& results, const GameLogRow& row);

// A fourth file of a change (the pitching lines, NAME.pit) joins as one more
// flushed append before the commit point, cut off at the load as the log's
// rows are when the result row is missing, and read to complete the records
// of nothing (pitching lines change no record).

}  // namespace dugout
