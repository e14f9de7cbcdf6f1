#pragma once
// The changes of a player's totals that go into the game log: a game stored
// by UPDATE A PLAYER, and the undo and the edit of a logged game.
//
// Write order: a game's record is stored first and its row appended after;
// a crash between them leaves a game whose row is missing, which the next
// load logs as a `carried` row, so the totals keep it. An undo's or an edit's
// rows go first and the record after: were it the other way round, a lost
// undo row would leave the game looking undoable although its figures had
// left the totals already. A crash between them leaves a log whose last
// change the record lacks, which the next load reverses.
//
// Everything that can refuse a change (a total that would not fit, a league
// file or log replaced or removed since the load, a log with no room) is
// checked before its first byte is written, so a "Not stored" is true.
#include <stdexcept>
#include <string>

#include "common/context.h"
#include "league/game_log.h"
#include "league/tables.h"

namespace dugout {

// A season total that would fall below 0: the totals hold less than the game
// to be taken away (only a change made by another program leads here).
struct TotalBelowZero : std::runtime_error {
    std::string column;  // the caption of the column, for example "AB"
    explicit TotalBelowZero(std::string caption)
        : std::runtime_error("total below zero in column " + caption), column(std::move(caption)) {}
};

// UPDATE A PLAYER's game: the record, whose totals hold the game already,
// stored, then the game's row appended. Should the append fail after the
// record was stored, the failure says that the game is in the totals and the
// log is brought up to date at the next load.
void store_game(Ctx& ctx, const PlayerRecord& record, const GameFigures& figures);

// Whether an `undo` row of the log reverses the game.
bool is_undone(const GameLog& log, const GameLogRow& game);

// A box score's line undone or edited here keeps its game (the result
// stands), the team it played for, and its R, RBI and SB.
//
// Takes exactly the game's figures out of the record's totals (the three
// figures worked out again), appends the `undo` row, then stores the record
// at its own position. Raises ColumnOverflow or TotalBelowZero, with nothing
// changed, when a total would not fit its column.
void undo_game(Ctx& ctx, PlayerRecord& record, const GameLogRow& game);

// The game undone and the corrected one added as one change: the `undo` and
// the `game` row replacing it appended together, then the record stored. The
// record ends as an undo followed by the corrected game would leave it.
void edit_game(Ctx& ctx, PlayerRecord& record, const GameLogRow& game, const GameFigures& corrected);

}  // namespace dugout
