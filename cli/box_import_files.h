#pragma once
// The three files `dugout import-games` reads, as the exports write them
// (exports/box_files.h and NAME-results.csv): the results, one row a game,
// the players' lines and the pitchers' lines, each row tied to its game by
// the `game` column (any text). Columns are found by their header names, in
// any order; others are not read. Reading checks each field's form only;
// what the league and the form's rules say of a game is cli/game_import.h's.
#include <optional>
#include <string>
#include <vector>

#include "league/game_results.h"
#include "stats/pitching.h"
#include "stats/player_totals.h"

namespace dugout {

// One file's lines (without their ends) and its name as the messages say it.
struct ImportFile {
    std::string name;
    std::vector<std::string> lines;
};

struct ImportedLine {
    std::string at;  // "LINES.csv line 7 (game \"G1\")", as a refusal names the row
    int team = 0;
    std::optional<int> order{};
    std::string position, last_name, initial;
    GameFigures figures{};  // 1B = H - 2B - 3B - HR, CH = PO + A + E, ER = E
    BoxFigures box{};       // absent where the field is empty
};

struct ImportedPitcher {
    std::string at;  // as the lines' row
    int team = 0;
    std::string last_name, initial;
    PitchingLine figures{};  // its pitcher found later; the first of a team is the starter
};

struct ImportedGame {
    std::string key;      // the `game` field
    std::string at;       // its row of the results file, as the lines' row
    GameResult result{};  // numbered when stored; kind game
    std::vector<ImportedLine> lines;
    std::vector<ImportedPitcher> pitchers;
    // What is wrong with the game's rows, each "FILE line N (game \"KEY\"):
    // ..."; a game with any is refused.
    std::vector<std::string> problems{};
};

struct ImportedGames {
    std::vector<ImportedGame> games;  // in the results file's order
    // Rows of no game (a key the results do not hold, a line unread), and a
    // file whose header lacks a column: none of them is stored anywhere.
    std::vector<std::string> problems{};
};

// The games of the files; `pitching` is none when no pitching file is given.
// A byte order mark before the first header is allowed; blank lines are
// skipped.
ImportedGames read_imported_games(const ImportFile& results, const ImportFile& lines,
                                  const std::optional<ImportFile>& pitching);

}  // namespace dugout
