#pragma once
// Writing a league's exports: NAME-players.csv, NAME-teams.csv, a copy of the
// game log as NAME-games.csv when the league has one, NAME-standings.csv,
// NAME-results.csv, NAME-box-lines.csv and NAME-box-pitching.csv when it
// has results (exports/box_files.h), NAME-pitching.csv when it has pitching
// lines, and NAME.html. Each file is replaced whole and atomically. Every CSV file's
// lines come from spreadsheet_lines (common/csv.h), the one writer that
// guards each field against a spreadsheet's formulas.
#include <string>
#include <vector>

#include "league/league.h"
#include "platform/files.h"

namespace dugout {

struct ExportFormats {
    bool csv = true;
    bool html = true;
    bool pdf = true;  // written by exports/pdf_export.h, not among league_exports
};

// The file names the exports of a league take.
std::string players_csv_name(const std::string& base_name);
std::string teams_csv_name(const std::string& base_name);
std::string games_csv_name(const std::string& base_name);
std::string standings_csv_name(const std::string& base_name);
std::string results_csv_name(const std::string& base_name);
std::string page_name(const std::string& base_name);

struct ExportFile {
    std::string name;
    std::vector<std::string> lines;  // each written with CR LF after it
};

// The league's exports in the order they are written. The game log is read
// from `league_folder`; a failure to read it raises its Failure.
std::vector<ExportFile> league_exports(Files& league_folder, const League& league, const std::string& date_text,
                                       const ExportFormats& formats);

// Replaces the file in `out` whole and atomically; raises the Failure of a
// file operation that fails.
void write_export(Files& out, const ExportFile& file);

}  // namespace dugout
