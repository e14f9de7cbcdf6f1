#pragma once
// A player's season game by game, as the web page's charts draw it: the
// games that count, in the order they were played, each with the batting
// average after it. An undone game and the row that undid it are left out;
// an edited game counts once, as corrected, in the place of the game it
// corrects; totals carried in (and an undo of nothing) are where the line
// starts, not games.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

struct SeriesPoint {
    std::string date;  // YYYY-MM-DD, the day the game was played
    double average = 0;
};

struct GameSeries {
    bool has_start = false;  // totals carried in with at-bats in them
    double start = 0;        // the average of those totals
    std::vector<SeriesPoint> games;
};

// Every record number's series (index 0 to 220), from one pass over the log.
// A game's date is its result's for a box-score line, the row's own
// otherwise; games of one date keep the order they were entered in.
std::vector<GameSeries> game_series_by_record(const League& league);

}  // namespace dugout
