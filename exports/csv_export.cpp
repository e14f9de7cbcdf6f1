#include "exports/csv_export.h"

#include <algorithm>

#include "common/csv.h"
#include "exports/league_rows.h"

namespace dugout {
namespace {

void add_stats(std::vector<std::string>& fields, const StatLine& stats) {
    fields.insert(fields.end(), stats.text.begin(), stats.text.end());
}

std::vector<std::string> header(std::vector<std::string> fields) {
    for (std::size_t i = 0; i < stat_count; ++i) fields.emplace_back(column(stat_column(i)).caption);
    return fields;
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

std::vector<std::string> players_csv(const League& league) {
    std::vector<std::string> head = header({"last_name", "initial", "team", "team_name"});
    for (const ExtraColumn& c : extra_columns) head.emplace_back(c.caption);
    std::vector<std::string> lines = {spreadsheet_row(head)};
    for (const PlayerRow& p : player_rows(league)) {
        std::vector<std::string> fields = {p.last_name, p.initial, p.team_text, p.team_name};
        add_stats(fields, p.stats);
        fields.insert(fields.end(), p.extra.text.begin(), p.extra.text.end());
        lines.push_back(spreadsheet_row(fields));
    }
    return lines;
}

std::vector<std::string> teams_csv(const League& league) {
    std::vector<std::string> lines = {spreadsheet_row(header({"team", "team_name"}))};
    for (const TeamRow& t : team_rows(league)) {
        std::vector<std::string> fields = {std::to_string(t.team), t.name};
        add_stats(fields, t.stats);
        lines.push_back(spreadsheet_row(fields));
    }
    return lines;
}

std::vector<std::string> games_csv(std::vector<std::string> log_lines) {
    for (std::string& line : log_lines) {
        const CsvFields row = read_csv_line(line);
        if (!row.problem.empty())
            line = spreadsheet_field(line);
        else if (std::any_of(row.fields.begin(), row.fields.end(),
                             [](const std::string& f) { return spreadsheet_field(f) != csv_field(f); }))
            line = spreadsheet_row(row.fields);
    }
    return log_lines;
}

std::vector<std::string> standings_csv(const League& league) {
    std::vector<std::string> lines = {
        spreadsheet_row({"team", "team_name", "G", "W", "L", "T", "PCT", "GB", "RS", "RA"})};
    for (const StandingRow& r : standing_rows(league)) {
        const Standing& s = r.standing;
        lines.push_back(
            spreadsheet_row({number(s.team), r.name, number(s.games), number(s.wins), number(s.losses), number(s.ties),
                             r.percentage, r.games_behind, number(s.runs_scored), number(s.runs_allowed)}));
    }
    return lines;
}

std::vector<std::string> results_csv(const League& league) {
    std::vector<std::string> lines = {spreadsheet_row(
        {"game", "date", "visitors", "visitors_name", "visitors_runs", "home", "home_name", "home_runs"})};
    for (const ResultRow& r : result_rows(league))
        lines.push_back(spreadsheet_row({number(r.game), r.date, number(r.visitors), r.visitors_name,
                                         number(r.visitors_runs), number(r.home), r.home_name, number(r.home_runs)}));
    return lines;
}

}  // namespace dugout
