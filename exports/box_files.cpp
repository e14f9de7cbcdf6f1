/*
 * Turns a league's box scores into two CSV tables, one of players' lines and one of pitchers'
 * lines. Both builders work alike: they index the stored rows by game number, walk the games that
 * stand, and add the rows found under each game as text fields below a header row. The league is
 * only read, and the tables go back to the caller without touching a disk.
 */
#include "exports/box_files.h"

#include "exports/league_rows.h"
#include "league/box_scores.h"
#include "league/pitching_file.h"
#include "stats/pitching.h"

namespace dugout {
namespace {

CsvTable header_of(const auto& columns) { return {std::vector<std::string>(columns.begin(), columns.end())}; }

// A figure without a value becomes an empty field while a stored 0 is still written, so a reader
// can tell "not kept" from "none".
std::string optional_text(const std::optional<float>& value) { return value ? count_text(*value) : ""; }
std::string optional_text(const std::optional<int>& value) { return value ? std::to_string(*value) : ""; }

// The fields follow box_lines_columns one for one, 23 of them. A column added there needs its
// field at the same place here, or the figures after it land under the wrong captions.
std::vector<std::string> line_fields(const GameLogRow& row) {
    const GameFigures& f = row.figures;
    const BoxFigures& b = row.box;
    return {std::to_string(row.game),
            std::to_string(team_of_row(row)),
            optional_text(row.order),
            row.position,
            row.last_name,
            row.initial,
            count_text(f[figure::at_bats]),
            optional_text(b[box_figure::runs]),
            count_text(f[figure::hits]),
            optional_text(b[box_figure::runs_batted_in]),
            count_text(f[figure::doubles]),
            count_text(f[figure::triples]),
            count_text(f[figure::home_runs]),
            count_text(f[figure::walks]),
            optional_text(b[box_figure::hit_by_pitch]),
            count_text(f[figure::strikeouts]),
            optional_text(b[box_figure::stolen_bases]),
            optional_text(b[box_figure::caught_stealing]),
            optional_text(b[box_figure::sacrifice_flies]),
            optional_text(b[box_figure::sacrifice_hits]),
            count_text(f[figure::putouts]),
            count_text(assists_of(row)),
            count_text(f[figure::errors])};
}

// Same rule with the 14 names of box_pitching_columns. Innings are stored as outs: 17 outs read as
// "5.2", five innings and two outs.
std::vector<std::string> pitcher_fields(const PitchingRow& row) {
    const PitchingFigures& f = row.figures;
    return {std::to_string(row.game),
            row.team,
            row.last_name,
            row.initial,
            innings_text(f.outs),
            std::to_string(f.hits),
            std::to_string(f.runs),
            std::to_string(f.earned_runs),
            std::to_string(f.walks),
            std::to_string(f.strikeouts),
            std::to_string(f.home_runs),
            optional_text(row.batters_faced),
            optional_text(row.pitches),
            std::string(decision_text(row.decision))};
}

}  // namespace

std::string box_lines_csv_name(const std::string& base_name) { return base_name + "-box-lines.csv"; }
std::string box_pitching_csv_name(const std::string& base_name) { return base_name + "-box-pitching.csv"; }

CsvTable box_lines_csv(const League& league) {
    CsvTable table = header_of(box_lines_columns);
    const auto lines = lines_by_game(league.game_log);
    // The games set the order, not the index. A line whose game does not stand is never looked up,
    // and a game without lines adds no row.
    for (const GameResult* game : games_that_stand(league.results))
        if (const auto found = lines.find(game->game); found != lines.end())
            for (std::size_t i : found->second) table.push_back(line_fields(league.game_log.rows[i]));
    return table;
}

CsvTable box_pitching_csv(const League& league) {
    CsvTable table = header_of(box_pitching_columns);
    const auto pitchers = pitching_by_game(league.pitching.rows);
    for (const GameResult* game : games_that_stand(league.results))
        if (const auto found = pitchers.find(game->game); found != pitchers.end())
            for (std::size_t i : found->second) table.push_back(pitcher_fields(league.pitching.rows[i]));
    return table;
}

}  // namespace dugout
