#pragma once
// A league's box scores as CSV files for people, and for `dugout
// import-games` to read back: NAME-box-lines.csv, one row per player's line
// of a game that stands, and NAME-box-pitching.csv, one row per pitcher's
// line, each tied to its game of NAME-results.csv by `game`. A figure the
// scoresheet did not keep is empty; IP is written as it reads ("5.2").
#include <array>
#include <string>
#include <string_view>

#include "common/csv.h"
#include "league/league.h"

namespace dugout {

inline constexpr std::array<std::string_view, 23> box_lines_columns = {
    "game", "team", "order", "position", "last_name", "initial", "AB", "R",  "H",  "RBI", "2B", "3B",
    "HR",   "BB",   "HBP",   "SO",       "SB",        "CS",      "SF", "SH", "PO", "A",   "E"};
inline constexpr std::array<std::string_view, 14> box_pitching_columns = {
    "game", "team", "last_name", "initial", "IP", "H", "R", "ER", "BB", "SO", "HR", "BF", "pitches", "decision"};

std::string box_lines_csv_name(const std::string& base_name);
std::string box_pitching_csv_name(const std::string& base_name);

// The lines of every game that stands, in the order played, each game's as
// the log holds them (visitors and home as they were stored). A line kept
// before assists were reads A as CH - PO - ER; the record's ER is E.
CsvTable box_lines_csv(const League& league);
// The pitchers of every game that stands, in the order played, each team's
// in the order they pitched.
CsvTable box_pitching_csv(const League& league);

}  // namespace dugout
