#pragma once
// The season tables as CSV: NAME-batting.csv, one row per batter of the
// SEASON screen's batting table in the league file's order, its columns in
// the table's order after the name; and the season table's columns the
// pitching CSV adds at its end.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/csv.h"
#include "league/league.h"
#include "league/season_tables.h"

namespace dugout {

// last_name,initial,team,team_name, then G,PA,AB,R,H,2B,3B,HR,RBI,BB,HBP,
// SO,SB,CS,SF,SH,TB,AVG,OBP,SLG,OPS. A rate without a denominator (the
// table's "-") and a column not kept yet are empty fields, which a reader
// takes for no number.
std::string batting_csv_name(const std::string& base_name);
CsvTable batting_csv(const League& league);

// The pitching table's columns that the pitching CSV did not have, in the
// table's order: CG,SHO,BF,PC,SO/9,BB/9,H/9.
std::vector<std::string_view> added_pitching_captions();
// Those fields of a pitcher's row of the table.
std::vector<std::string> added_pitching_fields(const SeasonRow& row);

// A figure as a CSV field: its text, but empty for "-" and for a column not
// kept yet.
std::string csv_figure(const Figure& figure);

// The rows by record number.
std::unordered_map<int, const SeasonRow*> rows_by_record(const std::vector<SeasonRow>& rows);

}  // namespace dugout
