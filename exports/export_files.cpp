#include "exports/export_files.h"

#include <optional>

#include "exports/csv_export.h"
#include "exports/html_page.h"
#include "exports/steps.h"
#include "league/game_log.h"
#include "platform/failure.h"

namespace dugout {
namespace {

// The game log as it is: its lines, or none when the league has no game log.
std::optional<std::vector<std::string>> game_log_lines(Files& files, const std::string& base_name) {
    try {
        files.open_for_reading(game_log_name(base_name), step::export_test_game_log);
    } catch (const Failure& failure) {
        if (failure.code == code::file_not_found) return std::nullopt;
        throw;
    }
    return files.read_lines(game_log_name(base_name), step::export_read_game_log);
}

}  // namespace

std::string players_csv_name(const std::string& base_name) { return base_name + "-players.csv"; }
std::string teams_csv_name(const std::string& base_name) { return base_name + "-teams.csv"; }
std::string games_csv_name(const std::string& base_name) { return base_name + "-games.csv"; }
std::string page_name(const std::string& base_name) { return base_name + ".html"; }

std::vector<ExportFile> league_exports(Files& league_folder, const League& league, const std::string& date_text,
                                       const ExportFormats& formats) {
    std::vector<ExportFile> files;
    const std::string& base = league.base_name;
    if (formats.csv) {
        files.push_back({players_csv_name(base), players_csv(league)});
        files.push_back({teams_csv_name(base), teams_csv(league)});
        if (auto games = game_log_lines(league_folder, base)) files.push_back({games_csv_name(base), std::move(*games)});
    }
    if (formats.html) files.push_back({page_name(base), league_page(league, date_text)});
    return files;
}

void write_export(Files& out, const ExportFile& file) {
    out.replace_text_file(file.name, file.lines, step::export_write_file);
}

}  // namespace dugout
