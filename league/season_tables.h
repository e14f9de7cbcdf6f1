#pragma once
// The season tables' rows: each player's batting from the game log's rows
// that stand (carried totals included) and each pitcher's season from the
// pitching lines that stand, with his team's games and whether he reaches
// the league's qualifier. The screen, the CSV files, the web page and the
// PDF all come from here.
#include <array>
#include <vector>

#include "league/pitching_file.h"
#include "league/scheduled_games.h"
#include "league/tables.h"
#include "stats/season_figures.h"

namespace dugout {

struct League;

// Whose rows a table counts. The season's: the rows of every game the
// schedule does not hold as a playoff or an exhibition game, and the rows of
// no game (a player's update, carried totals). The playoffs': the rows of
// the playoff games only. An exhibition game counts for neither.
enum class TableGames { season, playoffs };

// Whether a row of game number `game` (0: none) counts for the tables.
bool counts_for(const ResultKinds& kinds, TableGames tables, int game);

// The pitching lines the tables count (an undo with the line it takes back).
std::vector<PitchingRow> counted_pitching_lines(const League& league, TableGames tables);
// The games that stand of each team, 1 to 12, that the tables count.
std::array<int, max_teams + 1> counted_team_games(const League& league, TableGames tables);

struct SeasonRow {
    int slot = 0;        // the player's entry in the league's table
    int record = 0;      // his record number
    int team = 0;        // the team the record names now; 0 for none
    int team_games = 0;  // that team's games that stand
    bool qualified = false;
    std::vector<Figure> figures;  // in the order of Bat or Pit
};

// The batting counts of each record number, 0 to 220: the sums of its
// `game` rows that stand and its carried rows (G counts the games only).
std::vector<BattingCounts> batting_counts_by_record(const League& league, TableGames tables = TableGames::season);
// Each record number's pitching season with its complete games and shutouts.
std::vector<PitchingCounts> pitching_counts_by_record(const League& league, TableGames tables = TableGames::season);

// Every player of the league file with a log row that counts, by record
// number; qualified by the settings' plate appearances per team game.
std::vector<SeasonRow> season_batting_rows(const League& league, TableGames tables = TableGames::season);
// Every player with a pitching line that stands, by record number; ERA on
// the settings' innings, qualified by their innings per team game.
std::vector<SeasonRow> season_pitching_rows(const League& league, TableGames tables = TableGames::season);

}  // namespace dugout
