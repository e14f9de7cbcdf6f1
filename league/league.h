#pragma once
// The loaded league: its files, its name, its team and player tables and the
// order the players are in. One record, owned here; the commands read and
// change it through the Ctx.
#include <optional>
#include <string>

#include "league/divisions.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league_settings.h"
#include "league/pitching_file.h"
#include "league/schedule_file.h"
#include "league/tables.h"

namespace dugout {

inline const std::string no_league_chosen = " No League Chosen";

struct League {
    std::string file_name;  // base_name + ".ply"; empty while no league is loaded
    std::string base_name;
    std::string league_name = no_league_chosen;
    int team_count = 0;
    int player_count = 0;
    TeamTable teams{};
    PlayerTable players{};
    int sort_status = 0;  // 1 once the table was sorted since the league was loaded
    std::string sort_description;
    GameLog game_log;         // NAME.gms as loaded, and the rows appended since
    GameResults results;      // NAME.res as loaded, and the rows appended since
    PitchingLog pitching;     // NAME.pit as loaded, and the rows appended since
    Schedule schedule;        // NAME.sch as loaded, and the rows appended since
    LeagueSettings settings;  // NAME.set as loaded, or the defaults
    // From the league's settings (league/divisions.h); none: one table.
    std::vector<Division> divisions;
};

// The team of a whole number of 0 to 12 (0: no team); any other number, as
// only a hand-edited file holds, names none.
std::optional<int> team_slot(float team);

// The name of team 1 to 12, trailing blanks removed; empty for any other number.
std::string team_name(const League& league, int team);

// The table's entry of a record number (its position in the league file),
// whatever the table's order; nullptr when the table holds none.
const PlayerRecord* player_numbered(const League& league, int record_number);
PlayerRecord* player_numbered(League& league, int record_number);

// Whether a typed team number names one of the league's teams.
bool names_a_team(const League& league, float team);

}  // namespace dugout
