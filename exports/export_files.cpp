/*
 * Gathers a league's exports as named lists of lines and writes one such file on request.
 * league_exports builds the whole list in memory from the league and, for the game log's copy,
 * from the league folder; write_export then replaces a single file in the folder it is given. A
 * game log that cannot be read therefore raises its Failure before league_exports has returned
 * anything to write.
 */
#include "exports/export_files.h"

#include <optional>
#include <utility>

#include "exports/box_files.h"
#include "exports/csv_export.h"
#include "exports/html_page.h"
#include "exports/pitching_rows.h"
#include "exports/steps.h"
#include "league/game_log.h"
#include "platform/failure.h"

namespace dugout {
namespace {

// The game log as it is, its lines ended by CR LF as the file holds them; none
// when the league has no game log.
std::optional<std::vector<std::string>> game_log_lines(Files& files, const std::string& base_name) {
    const std::string text = files.read_text(game_log_name(base_name), max_game_log_bytes, step::export_read_game_log);
    // An empty text counts as no log, so a log file with nothing in it gives no games file either.
    if (text.empty()) return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack its CR LF: find then gives npos, and min brings that down to the
        // end of the text. For "a\r\nb" the ends are 1 and 4.
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // Steps over the CR LF. After a last line without one, start lies two past the end, which
        // also stops the loop; a text that ends in CR LF gives no empty line at the end.
        start = end + 2;
    }
    return lines;
}

// A CSV file for people: its table through the one writer that guards every field.
ExportFile csv_file(std::string name, const CsvTable& table) { return {std::move(name), spreadsheet_lines(table)}; }

}  // namespace

std::string players_csv_name(const std::string& base_name) { return base_name + "-players.csv"; }
std::string teams_csv_name(const std::string& base_name) { return base_name + "-teams.csv"; }
std::string games_csv_name(const std::string& base_name) { return base_name + "-games.csv"; }
std::string standings_csv_name(const std::string& base_name) { return base_name + "-standings.csv"; }
std::string results_csv_name(const std::string& base_name) { return base_name + "-results.csv"; }
std::string page_name(const std::string& base_name) { return base_name + ".html"; }

// The order of the pushes is the order of the returned list. The PDF flag is not looked at here.
std::vector<ExportFile> league_exports(Files& league_folder, const League& league, const std::string& date_text,
                                       const ExportFormats& formats) {
    std::vector<ExportFile> files;
    const std::string& base = league.base_name;
    if (formats.csv) {
        files.push_back(csv_file(players_csv_name(base), players_csv(league)));
        files.push_back(csv_file(teams_csv_name(base), teams_csv(league)));
        if (auto games = game_log_lines(league_folder, base))
            files.push_back(csv_file(games_csv_name(base), games_csv(*games)));
        files.push_back(csv_file(standings_csv_name(base), standings_csv(league)));
        files.push_back(csv_file(results_csv_name(base), results_csv(league)));
        // The test is for results, not for lines: a league with results but no box scores gets
        // both files with just their header rows.
        if (!league.results.rows.empty()) {
            files.push_back(csv_file(box_lines_csv_name(base), box_lines_csv(league)));
            files.push_back(csv_file(box_pitching_csv_name(base), box_pitching_csv(league)));
        }
        if (!league.pitching.rows.empty()) files.push_back(csv_file(pitching_csv_name(base), pitching_csv(league)));
    }
    if (formats.html) files.push_back({page_name(base), league_page(league, date_text)});
    return files;
}

// The lines go in without their ends, and the step number marks this write if it fails.
void write_export(Files& out, const ExportFile& file) {
    out.replace_text_file(file.name, file.lines, step::export_write_file);
}

}  // namespace dugout
