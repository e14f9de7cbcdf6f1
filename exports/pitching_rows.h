#pragma once
// The league's pitchers as rows of text for the exports: the pitching CSV,
// the web page's pitching table, its pitching leaders and each box score's
// pitchers all come from these rows and from NAME.pit's rows, so they can
// never disagree with each other or with the season pitching table: they
// count the season's games as it does (the pitching list, every game).
#include <string>
#include <string_view>
#include <vector>

#include "common/csv.h"
#include "league/league.h"
#include "league/pitchers.h"

namespace dugout {

struct PitcherRow {
    std::string last_name, initial;  // UTF-8, without the padding blanks
    std::string team_text;           // the record's team number as text ("3")
    std::string team_name;           // UTF-8; empty when the number names no team of the league
    Pitcher pitcher;
    std::string innings, era, whip, per_nine;  // "45.1", "3.18", "1.25", "7.5"; "-" without an out
};

// Every pitcher with a season's pitching line that stands, in the league
// file's order; his ERA on the league's innings and qualified by the
// league's innings per team game.
std::vector<PitcherRow> pitcher_rows(const League& league);

// NAME-pitching.csv, written when the league has pitching lines:
// last_name,initial,team,team_name,G,GS,W,L,SV,IP,outs,H,R,ER,BB,SO,HR,ERA,WHIP
// and after them the season table's columns it did not have,
// CG,SHO,BF,PC,SO/9,BB/9,H/9; one row per pitcher in the league file's
// order; ERA (on the league's innings) and the rates are empty for a pitcher
// without an out, who has none, and BF and PC until the pitching lines keep
// them (a reader of the file takes an empty field for no number, where "-"
// would stop it reading the column as numbers). Written, as every CSV file
// for people, by spreadsheet_lines.
std::string pitching_csv_name(const std::string& base_name);
CsvTable pitching_csv(const League& league);

// One pitcher of a game's box score, as NAME.pit holds his line.
struct GamePitcher {
    std::string last_name, initial;  // UTF-8, as the row holds them
    std::string innings;             // "5.2"
    PitchingFigures figures;
    std::string decision;  // "W", "L", "S" or empty
};
// The pitchers of one team of a game, in the order they pitched (the first
// the starter), from the rows that stand; none when it has no pitching line.
std::vector<GamePitcher> game_pitchers(const League& league, int game, int team);
// The same from the game's rows that stand (league/pitching_file.h's
// pitching_by_game), for a page of many games.
std::vector<GamePitcher> game_pitchers(const League& league, const std::vector<std::size_t>& game_rows, int team);

}  // namespace dugout
