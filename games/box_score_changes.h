#pragma once
// The changes a box score makes, built from it and the league: a new game,
// a game taken back whole, a game edited. Each is written as one change
// (league/box_score_change.h); these say what it holds.
#include <optional>
#include <string>
#include <vector>

#include "games/box_score.h"
#include "league/box_score_change.h"

namespace dugout {

// A new game: a `game` row per played line (visitors first) with the game's
// date, its number and the line's R, RBI and SB; its result row; the
// records with the game added; a pitching row per pitcher (visitors first,
// each team's in the order they pitched).
BoxScoreChange new_game_change(const League& league, const BoxScore& box);

// A stored game taken back: an `undo` row for each of its lines that stand,
// numbered with the undo's result row (today's date), which names the game;
// the records without the game; an `undo` pitching row for each of its
// pitching rows that stand, numbered the same way.
BoxScoreChange undo_game_change(const League& league, const GameResult& game, const std::string& today);

// A stored game edited: the undo rows of its lines and the corrected game's
// lines in one change, all of the corrected game's number, and its result
// row naming the game it replaces.
BoxScoreChange edit_game_change(const League& league, const GameResult& game, const BoxScore& box);

// Why one player's line of a box score can't be stored, as the refusal says
// it, and the column to put the cursor on; nothing when it can. The three
// rules of a game, then the season totals the line (after taking back the
// edited game's line of the player) would leave.
struct LineRefusal {
    std::string message;
    int column;  // from 1
};
std::optional<LineRefusal> line_refusal(const League& league, const BoxScore& box, const BoxLine& line);

// Why the change can't be stored: a total it would take outside its column
// or below 0 (a player of an edited game whose line is taken back, or of a
// game undone); nothing when it can.
std::optional<std::string> change_refusal(const League& league, const BoxScoreChange& change);

}  // namespace dugout
