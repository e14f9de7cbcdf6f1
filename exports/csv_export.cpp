/*
 * Turns the league's players and teams into lines of CSV text, a heading line first, and rewrites
 * lines of the game log only where a spreadsheet needs it. In both tables the captions and the
 * values come in the order of the stat columns, so a row's fields stay under their headings.
 */
#include "exports/csv_export.h"

#include <algorithm>

#include "common/csv.h"
#include "exports/league_rows.h"

namespace dugout {
namespace {

void add_stats(std::vector<std::string>& fields, const StatLine& stats) {
    fields.insert(fields.end(), stats.text.begin(), stats.text.end());
}

// Takes the table's own leading captions by value and appends a caption for each stat column.
std::vector<std::string> header(std::vector<std::string> fields) {
    for (std::size_t i = 0; i < stat_count; ++i) fields.emplace_back(column(stat_column(i)).caption);
    return fields;
}

}  // namespace

std::vector<std::string> players_csv(const League& league) {
    std::vector<std::string> lines = {spreadsheet_row(header({"last_name", "initial", "team", "team_name"}))};
    for (const PlayerRow& p : player_rows(league)) {
        std::vector<std::string> fields = {p.last_name, p.initial, p.team_text, p.team_name};
        add_stats(fields, p.stats);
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
        // Three cases: an unreadable line becomes one field, a line with a field the spreadsheet
        // form changes is written anew, and the rest keep their exact text.
        if (!row.problem.empty())
            line = spreadsheet_field(line);
        else if (std::any_of(row.fields.begin(), row.fields.end(),
                             [](const std::string& f) { return spreadsheet_field(f) != csv_field(f); }))
            line = spreadsheet_row(row.fields);
    }
    return log_lines;
}

}  // namespace dugout
