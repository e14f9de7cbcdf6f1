/*
 * Lays the season batting table out as CSV and supplies the extra pitching columns as captions and
 * fields. Batting lines follow the order of player_rows, with each player's figures found by
 * record number. The pitching captions and fields both walk one list, so headings and values stay
 * in step.
 */
#include "exports/season_csv.h"

#include <array>

#include "common/csv.h"
#include "exports/league_rows.h"
#include "season/season_table.h"

namespace dugout {
namespace {

// Each value doubles as an index into the pitching columns and into a row's figures, so the order
// here is the order of the added columns.
constexpr std::array<Pit, 7> added_pitching = {Pit::CG, Pit::SHO, Pit::BF, Pit::PC, Pit::SO9, Pit::BB9, Pit::H9};

}  // namespace

std::string batting_csv_name(const std::string& base_name) { return base_name + "-batting.csv"; }

std::string csv_figure(const Figure& figure) { return has_value(figure) ? figure_text(figure) : ""; }

// The map points into rows, which must outlive it and not be resized. If a record number came
// twice, emplace would keep the first row.
std::unordered_map<int, const SeasonRow*> rows_by_record(const std::vector<SeasonRow>& rows) {
    std::unordered_map<int, const SeasonRow*> by_record;
    for (const SeasonRow& r : rows) by_record.emplace(r.record, &r);
    return by_record;
}

CsvTable batting_csv(const League& league) {
    std::vector<std::string> head = {"last_name", "initial", "team", "team_name"};
    for (const SeasonColumn& c : season_columns(SeasonTable::batting)) head.emplace_back(c.caption);
    CsvTable table = {std::move(head)};
    const std::vector<SeasonRow> rows = season_batting_rows(league);
    const auto by_record = rows_by_record(rows);
    for (const PlayerRow& p : player_rows(league)) {
        const auto found = by_record.find(p.record);
        // Players without a batting row get no line.
        if (found == by_record.end()) continue;
        std::vector<std::string> fields = {p.last_name, p.initial, p.team_text, p.team_name};
        for (const Figure& f : found->second->figures) fields.push_back(csv_figure(f));
        table.push_back(std::move(fields));
    }
    return table;
}

std::vector<std::string_view> added_pitching_captions() {
    std::vector<std::string_view> captions;
    captions.reserve(added_pitching.size());
    for (Pit p : added_pitching)
        captions.push_back(season_columns(SeasonTable::pitching)[static_cast<std::size_t>(p)].caption);
    return captions;
}

std::vector<std::string> added_pitching_fields(const SeasonRow& row) {
    std::vector<std::string> fields;
    fields.reserve(added_pitching.size());
    for (Pit p : added_pitching) fields.push_back(csv_figure(row.figures[static_cast<std::size_t>(p)]));
    return fields;
}

}  // namespace dugout
