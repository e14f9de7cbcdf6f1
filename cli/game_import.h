#pragma once
// One game of the import files as the change of the box scores it stores
// (league/box_score_change.h), through every check the box score form makes:
// the date a day of the calendar and not after today, two teams of the
// league, each line's player one of his team's, its figures within the
// form's places and keeping the rules of stats/batting.h, the players' runs
// adding up to the score (the form asks; a file has nobody to answer), the
// line scores fitting the runs, at most six pitchers a team keeping the
// rules of stats/pitching.h, and the season totals the game leaves within
// their columns.
#include <optional>
#include <string>
#include <vector>

#include "cli/box_import_files.h"
#include "league/box_score_change.h"
#include "league/league.h"

namespace dugout {

struct GameImportOptions {
    bool add_players = false;       // a player not in the league is added as ADD A PLAYER would
    bool allow_duplicates = false;  // a game the league holds (date, teams, runs) is stored again
    bool pitching_given = false;    // the import has a pitching file: a team that batted needs a pitcher
};

struct GameImport {
    std::optional<std::string> refusal;  // why the game is not stored
    std::vector<PlayerRecord> added;     // new players, numbered on from the league's last
    BoxScoreChange change;
};

// The game's change; `today` is the clock's date (MM-DD-YYYY). The new
// players stand in the league's table while the change is made and are taken
// out again before returning: they are the caller's to store, then to put
// back in the table, before the change is written.
GameImport plan_game_import(League& league, const ImportedGame& game, const GameImportOptions& options,
                            const std::string& today);

}  // namespace dugout
