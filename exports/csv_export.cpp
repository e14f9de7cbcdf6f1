/*
 * Builds the CSV tables of players, teams, standings and results from the row lists of
 * exports/league_rows.h, and a table of the game log from its raw lines. The first four start with
 * a header row and then turn each row into fields in the header's order. Fields are left unguarded
 * and unquoted here, since that belongs to the writer that later turns a table into lines.
 */
#include "exports/csv_export.h"

#include "exports/league_rows.h"

namespace dugout {
namespace {

void add_stats(std::vector<std::string>& fields, const StatLine& stats) {
    fields.insert(fields.end(), stats.text.begin(), stats.text.end());
}

// Puts the stat captions after the caller's own columns, so a row must add its stats straight
// after the same leading fields.
std::vector<std::string> header(std::vector<std::string> fields) {
    for (std::size_t i = 0; i < stat_count; ++i) fields.emplace_back(column(stat_column(i)).caption);
    return fields;
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

CsvTable players_csv(const League& league) {
    std::vector<std::string> head = header({"last_name", "initial", "team", "team_name"});
    for (const ExtraColumn& c : extra_columns) head.emplace_back(c.caption);
    CsvTable table = {head};
    for (const PlayerRow& p : player_rows(league)) {
        std::vector<std::string> fields = {p.last_name, p.initial, p.team_text, p.team_name};
        add_stats(fields, p.stats);
        // The extra figures come last, as their captions do in the header; moving one without the
        // other would shift the columns.
        fields.insert(fields.end(), p.extra.text.begin(), p.extra.text.end());
        table.push_back(std::move(fields));
    }
    return table;
}

CsvTable teams_csv(const League& league) {
    CsvTable table = {header({"team", "team_name"})};
    for (const TeamRow& t : team_rows(league)) {
        std::vector<std::string> fields = {std::to_string(t.team), t.name};
        add_stats(fields, t.stats);
        table.push_back(std::move(fields));
    }
    return table;
}

// Adds no header of its own. Each log line gives exactly one row, at its own place, even when it
// cannot be read as CSV.
CsvTable games_csv(const std::vector<std::string>& log_lines) {
    CsvTable table;
    table.reserve(log_lines.size());
    for (const std::string& line : log_lines) {
        CsvFields row = read_csv_line(line);
        if (row.problem.empty())
            table.push_back(std::move(row.fields));
        else
            table.push_back({line});
    }
    return table;
}

CsvTable standings_csv(const League& league) {
    CsvTable table = {{"team", "team_name", "G", "W", "L", "T", "PCT", "GB", "RS", "RA"}};
    for (const StandingRow& r : standing_rows(league)) {
        const Standing& s = r.standing;
        // The percentage and games behind are already text, so they go in as they are; the counts
        // pass through number.
        table.push_back({number(s.team), r.name, number(s.games), number(s.wins), number(s.losses), number(s.ties),
                         r.percentage, r.games_behind, number(s.runs_scored), number(s.runs_allowed)});
    }
    return table;
}

CsvTable results_csv(const League& league) {
    CsvTable table = {{"game", "date", "visitors", "visitors_name", "visitors_runs", "home", "home_name", "home_runs",
                       "visitors_innings", "home_innings"}};
    for (const ResultRow& r : result_rows(league))
        table.push_back({number(r.game), r.date, number(r.visitors), r.visitors_name, number(r.visitors_runs),
                         number(r.home), r.home_name, number(r.home_runs), line_score_text(r.visitors_innings),
                         line_score_text(r.home_innings)});
    return table;
}

}  // namespace dugout
