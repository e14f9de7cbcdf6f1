/*
 * Joins the league's pitchers to their player rows and makes their figures into text, for the web
 * page and the pitching CSV. pitcher_rows does the joining by record number, and pitching_csv adds
 * the season table's further columns to its rows. The box score's pitchers take a shorter path,
 * straight from the pitching rows of one game.
 */
#include "exports/pitching_rows.h"

#include <algorithm>

#include "common/numbers.h"
#include "exports/league_rows.h"
#include "exports/season_csv.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"
#include "league/season_tables.h"
#include "platform/cp437.h"
#include "stats/season_figures.h"

namespace dugout {
namespace {

std::string count(int value) { return std::to_string(value); }

std::string csv_rate(const std::string& text) { return text == "-" ? "" : text; }

}  // namespace

std::vector<PitcherRow> pitcher_rows(const League& league) {
    const std::vector<PlayerRow> players = player_rows(league);
    std::vector<PitcherRow> rows;
    // The pitching lines and the team games must be counted over the same games, here the
    // season's, because qualifying weighs a pitcher's outs against his team's games.
    const std::vector<Pitcher> pitchers = league_pitchers(league, counted_pitching_lines(league, TableGames::season),
                                                          counted_team_games(league, TableGames::season));
    // Taken by value, since qualified is set on the copy that goes into the row.
    for (Pitcher p : pitchers) {
        p.qualified =
            pitching_qualifies(p.season.figures.outs, p.team_games, league.settings.pitching_qualifier_hundredths);
        const auto player =
            std::find_if(players.begin(), players.end(), [&](const PlayerRow& row) { return row.record == p.record; });
        // A pitcher whose record number matches no player has no name or team to show and is left
        // out. The rows keep the order of league_pitchers.
        if (player == players.end()) continue;
        const PitchingFigures& f = p.season.figures;
        rows.push_back({player->last_name, player->initial, player->team_text, player->team_name, p,
                        innings_text(f.outs), era_text(f, era_innings(league.settings)), whip_text(f),
                        strikeouts_per_nine_text(f)});
    }
    return rows;
}

std::string pitching_csv_name(const std::string& base_name) { return base_name + "-pitching.csv"; }

CsvTable pitching_csv(const League& league) {
    std::vector<std::string> head = {"last_name", "initial", "team", "team_name", "G",  "GS", "W",  "L",   "SV",  "IP",
                                     "outs",      "H",       "R",    "ER",        "BB", "SO", "HR", "ERA", "WHIP"};
    // The captions added here and the fields added to each row below must agree in number and
    // order.
    for (std::string_view caption : added_pitching_captions()) head.emplace_back(caption);
    CsvTable table = {std::move(head)};
    // Kept in a local of its own because the entries of by_record lead to these rows, which must
    // last through the loop.
    const std::vector<SeasonRow> season = season_pitching_rows(league);
    const auto by_record = rows_by_record(season);
    for (const PitcherRow& r : pitcher_rows(league)) {
        const PitchingSeason& s = r.pitcher.season;
        const PitchingFigures& f = s.figures;
        // Nineteen fields in the order of the nineteen fixed names in head. Only ERA and WHIP go
        // through csv_rate, since innings have a text even without an out.
        std::vector<std::string> fields = {
            r.last_name,         r.initial,          r.team_text,     r.team_name,          count(s.games),
            count(s.starts),     count(s.wins),      count(s.losses), count(s.saves),       r.innings,
            count(f.outs),       count(f.hits),      count(f.runs),   count(f.earned_runs), count(f.walks),
            count(f.strikeouts), count(f.home_runs), csv_rate(r.era), csv_rate(r.whip)};
        const auto found = by_record.find(r.pitcher.record);
        if (found != by_record.end())
            for (std::string& field : added_pitching_fields(*found->second)) fields.push_back(std::move(field));
        table.push_back(std::move(fields));
    }
    return table;
}

std::vector<GamePitcher> game_pitchers(const League& league, int game, int team) {
    return game_pitchers(league, game_pitching_rows(league.pitching.rows, game), team);
}

// The game's rows are indexes into this league's pitching rows, so they go stale once those rows
// change. Their order is kept, which leaves the starter first.
std::vector<GamePitcher> game_pitchers(const League& league, const std::vector<std::size_t>& game_rows, int team) {
    std::vector<GamePitcher> pitchers;
    const std::vector<PitchingRow>& rows = league.pitching.rows;
    for (std::size_t i : game_rows) {
        const PitchingRow& r = rows[i];
        // The row holds its team as text, so it is compared as a number; whole team numbers
        // compare exactly as floats.
        if (text_number(r.team) != static_cast<float>(team)) continue;
        pitchers.push_back(
            {r.last_name, r.initial, innings_text(r.figures.outs), r.figures, std::string(decision_text(r.decision))});
    }
    return pitchers;
}

}  // namespace dugout
