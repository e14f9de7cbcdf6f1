/*
 * Stores, takes back or corrects one game of a player, keeping the player's record and the game
 * log in step. store_game expects a record whose totals already hold the game. undo_game and
 * edit_game work the new totals out on a copy, have it checked, append the log rows, and only then
 * change the caller's record and store it.
 */
#include "league/game_changes.h"

#include <algorithm>

#include "league/box_scores.h"
#include "league/league.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "league/steps.h"
#include "platform/failure.h"

namespace dugout {
namespace {

void refuse_below_zero(const PlayerTotals& totals) {
    for (Col c : game_columns)
        if (totals.*column(c).total < 0) throw TotalBelowZero(std::string(column(c).caption));
}

// The record as the totals make it; raises before anything is stored.
PlayerRecord record_with(const PlayerRecord& record, const PlayerTotals& totals) {
    refuse_below_zero(totals);
    PlayerRecord updated = record;
    write_player_totals(updated, totals);
    return updated;
}

}  // namespace

void store_game(Ctx& ctx, const PlayerRecord& record, const GameFigures& figures) {
    const GameLogRow row = game_log_row(record, game_kind, figures);
    // Checked ahead of the record's write, because a refusal by the log after it would leave the
    // game in the totals.
    check_game_log_append(ctx, {row}, step::log_game);
    store_player_record(ctx, record);
    try {
        append_game_log(ctx, {row}, step::log_game);
    } catch (Failure& failure) {
        // Caught by reference and thrown on with a bare throw, so the caller gets the same failure
        // with this detail in it.
        failure.detail = "The game is in the season totals; " + game_log_name(ctx.league.base_name) +
                         " will be brought up to date at the next load.";
        throw;
    }
}

bool is_undone(const GameLog& log, const GameLogRow& game) {
    // A row that is no undo yields an empty optional, which equals no key, so only undo rows can
    // match.
    return std::any_of(log.rows.begin(), log.rows.end(),
                       [&](const GameLogRow& row) { return row_undone_by(row) == log_row_key(game); });
}

namespace {

// A row of a change of the logged game: a box score's line keeps its game,
// its team as the game had it, its order and position, and its box figures
// (taken away by an undo).
GameLogRow changed_row(const PlayerRecord& record, const GameLogRow& game, std::string_view kind,
                       const GameFigures& figures) {
    GameLogRow row = game_log_row(record, kind, figures, game.entry);
    // A row with game 0 belongs to no box score and has nothing more to carry over.
    if (game.game > 0) {
        row.game = game.game;
        row.team = game.team;
        // The undo's negated box figures cancel the line's in seasons_by_record; a corrected line
        // brings them back unchanged.
        row.box = kind == undo_kind ? negated(game.box) : game.box;
        row.order = game.order;
        row.position = game.position;
    }
    return row;
}

}  // namespace

void undo_game(Ctx& ctx, PlayerRecord& record, const GameLogRow& game) {
    const GameFigures taken = negated(game.figures);
    const PlayerRecord updated = record_with(record, apply_game(read_player_totals(record), taken));
    check_player_record_store(ctx, updated);
    append_game_log(ctx, {changed_row(record, game, undo_kind, taken)}, step::log_undo);
    // Assigned only after the append has succeeded, so a failed append leaves the caller's record
    // as it was.
    record = updated;
    store_player_record(ctx, record);
}

void edit_game(Ctx& ctx, PlayerRecord& record, const GameLogRow& game, const GameFigures& corrected) {
    const GameFigures taken = negated(game.figures);
    const PlayerTotals without = apply_game(read_player_totals(record), taken);
    // Only the final totals are tested for falling below zero, not those in between: a total of 3
    // with a game of 4 corrected to 5 passes through -1 and ends at 4, which is accepted.
    const PlayerRecord updated = record_with(record, apply_game(without, corrected));
    check_player_record_store(ctx, updated);
    // Both rows go in one append, the undo first, so the log is not left between two writes with
    // the game gone and its correction missing.
    append_game_log(ctx, {changed_row(record, game, undo_kind, taken), changed_row(record, game, game_kind, corrected)},
                    step::log_edit);
    record = updated;
    store_player_record(ctx, record);
}

}  // namespace dugout
