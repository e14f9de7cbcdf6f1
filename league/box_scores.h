#pragma once
// What the game log and the results say about games: which rows still
// count, each game's players' lines, a player's games and the figures only
// box scores carry, and the league's standings.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "league/game_log.h"
#include "league/game_results.h"
#include "league/numbered_file.h"
#include "stats/standings.h"

namespace dugout {

struct League;

// A log row by its entry and record, as an undo names the row it reverses,
// and the row an undo row names (none for a row of another kind).
RowKey log_row_key(const GameLogRow& row);
std::optional<RowKey> row_undone_by(const GameLogRow& row);

// For each row of the log, by its index: whether an `undo` row reverses it.
std::vector<bool> undone_rows(const GameLog& log);

// The indexes of the rows that stand as games, in the log's order: `game`
// rows no undo reverses (an edited game once, as corrected); undo rows and
// carried totals are none.
std::vector<std::size_t> rows_that_stand(const GameLog& log);

// The team a row names (its team column as a number), 0 for none.
int team_of_row(const GameLogRow& row);

// Leaves out, as damaged, every result row of a game whose lines (its log
// rows of kind game that replace no row) name a team that is neither of its
// two: no screen may show the game without them, nor a change act on lines
// it never showed. Each is noted in results.damaged.
void drop_results_of_other_teams(GameResults& results, const GameLog& log);

// The indexes of the log rows of each game number that stand as its lines:
// its `game` rows that no undo reverses, a line corrected on the games
// screen as corrected, in the log's order.
std::unordered_map<int, std::vector<std::size_t>> lines_by_game(const GameLog& log);
// The same for one game.
std::vector<std::size_t> game_lines(const GameLog& log, int game);
// One game's rows in a map of every game's (lines_by_game, pitching_by_game):
// none when it has none.
const std::vector<std::size_t>& rows_of_game(const std::unordered_map<int, std::vector<std::size_t>>& by_game,
                                             int game);

// A player's season as the log tells it: G, the `game` rows that stand
// (carried totals are no games), and the sums of R, RBI and SB of all the
// player's rows (undo rows take theirs away; carried rows hold none).
struct PlayerSeason {
    int games = 0;
    float runs = 0, runs_batted_in = 0, stolen_bases = 0;
};
// Indexed by record number, 0 to 220.
std::vector<PlayerSeason> seasons_by_record(const GameLog& log);

// The scores of the games that stand, in the order they were played.
std::vector<GameScore> scores_that_stand(const GameResults& results);

// The scores of the season's games that stand (every game the schedule does
// not hold as a playoff or an exhibition game), and of the playoff games, in
// the order they were played.
std::vector<GameScore> season_scores(const League& league);
std::vector<GameScore> playoff_scores(const League& league);

// The standings of the league's teams from its season games that stand.
std::vector<Standing> league_standings(const League& league);

}  // namespace dugout
