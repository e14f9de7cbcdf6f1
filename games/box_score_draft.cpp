#include "games/box_score_draft.h"

#include <charconv>
#include <vector>

#include "common/csv.h"
#include "common/date.h"
#include "common/numbers.h"
#include "games/box_score_pitching.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/league_files.h"
#include "league/steps.h"
#include "platform/text_lines.h"

namespace dugout {
namespace {

// A draft is small: two teams of at most every player, a line of some 80
// bytes each. A larger file is no draft Dugout wrote.
constexpr long long max_draft_bytes = 1LL << 20;
constexpr std::string_view draft_mark = "dugout box score draft";
// Version 1, a new game's draft, is the form Dugout always wrote; version 2
// adds the edited game's number and its rows that stood when the edit began
// at the end of the game row. A new game's
// draft is still written as version 1, so an earlier Dugout reads it too.
constexpr int first_version = 1, edit_version = 2;
constexpr int last_stage = 4;
// A team's innings row holds every inning up to the last one typed, and at
// least 12 cells: the row as drafts held it when the box score had 12
// innings, so that a draft of a game of no more reads the same either way.
constexpr std::size_t least_inning_cells = 12;

std::size_t inning_cells(const std::array<std::string, most_innings>& innings) {
    std::size_t cells = innings.size();
    while (cells > least_inning_cells && trim_right(innings[cells - 1]).empty()) --cells;
    return cells;
}

std::optional<int> whole_number(std::string_view text, int low, int high) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || end != text.data() + text.size() || n < low || n > high) return std::nullopt;
    return n;
}

std::vector<std::string> cells_of(const FieldValues& cells, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(cells[static_cast<std::size_t>(k)]);
    return out;
}

// Cells read back, each as wide as its field.
template <std::size_t N>
bool read_cells(const std::vector<std::string>& fields, std::size_t from, const std::array<FieldDef, N>& defs,
                FieldValues& cells) {
    if (fields.size() != from + N) return false;
    for (std::size_t k = 0; k < N; ++k) {
        const std::string& cell = fields[from + k];
        if (cell.size() > static_cast<std::size_t>(defs[k].length)) return false;
        cells[k + 1] = blank_filled(cell, static_cast<std::size_t>(defs[k].length));
        if (defs[k].type == 'N')
            cells[k + 1] = right_aligned(trim_right(cell), static_cast<std::size_t>(defs[k].length));
    }
    return true;
}

struct Reading {
    const League& league;
    BoxScore box;
    int version = 0;
    bool ended = false;
};

bool read_game(Reading& r, const std::vector<std::string>& f) {
    if (f.size() != (r.version == edit_version ? 18U : 16U)) return false;
    BoxScore& b = r.box;
    if (r.version == edit_version) {
        const auto edited = whole_number(f[16], 1, largest_game_number);
        if (!edited) return false;
        b.edited_game = *edited;
        b.edited_rows = f[17];
    }
    b.date = f[1];
    const auto visitors = whole_number(f[2], 0, max_teams), home = whole_number(f[3], 0, max_teams);
    const auto vr = whole_number(f[4], 0, 99), hr = whole_number(f[5], 0, 99),
               stage = whole_number(f[6], 0, last_stage), storing = whole_number(f[7], 0, 999'999'999);
    if (!visitors || !home || !vr || !hr || !stage || !storing || b.date.size() != 10) return false;
    b.storing_game = *storing;
    b.visitors = *visitors;
    b.home = *home;
    b.visitors_runs = *vr;
    b.home_runs = *hr;
    b.stage = *stage;
    GridPlace* places[] = {b.at.data(), b.at.data() + 1, b.pitching_at.data(), b.pitching_at.data() + 1};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto line = whole_number(f[8 + 2 * i], 0, 2 * max_players), column = whole_number(f[9 + 2 * i], 1, 32);
        if (!line || !column) return false;
        *places[i] = {static_cast<std::size_t>(*line), *column};
    }
    return true;
}

bool read_team_row(Reading& r, const std::vector<std::string>& f) {
    const auto team = f.size() > 1 ? whole_number(f[1], 1, max_teams) : std::nullopt;
    if (!team || (*team != r.box.visitors && *team != r.box.home)) return false;
    const auto t = static_cast<std::size_t>(*team);
    if (f[0] == "innings") {
        const std::size_t side = *team == r.box.visitors ? 0 : 1;
        if (f.size() < 2 + least_inning_cells || f.size() > 2 + most_innings) return false;
        for (std::size_t i = 0; i + 2 < f.size(); ++i) {
            if (f[2 + i].size() > 2) return false;
            r.box.innings[side][i] = trim_right(f[2 + i]).empty() ? "" : right_aligned(trim_right(f[2 + i]), 2);
        }
        return true;
    }
    if (f[0] == "line" || f[0] == "offered") {
        const auto record = f.size() > 2 ? whole_number(f[2], 0, max_players) : std::nullopt;
        if (!record || (*record != 0 && !player_numbered(r.league, *record))) return false;
        BoxLine line{*record};
        line.offered = f[0] == "offered";
        if (!read_cells(f, 3, box_line_fields, line.cells)) return false;
        if (!r.box.lines[t]) r.box.lines[t].emplace();
        r.box.lines[t]->push_back(line);
        return true;
    }
    if (f[0] == "pitching") {
        FieldValues cells{};
        if (!read_cells(f, 2, pitching_fields, cells)) return false;
        if (!r.box.pitching[t]) r.box.pitching[t].emplace();
        if (r.box.pitching[t]->size() >= static_cast<std::size_t>(pitching_lines_per_team)) return false;
        r.box.pitching[t]->push_back(cells);
        return true;
    }
    return false;
}

// Whether the draft's store reached the results: the number it was being
// stored as holds that game (an edit's, the corrected game naming the one it
// replaces). A store that never happened leaves the number free, and an undo
// or a game stored since may take it.
bool stored_already(const GameResults& results, const BoxScore& box) {
    const GameResult* row = box.storing_game > 0 ? result_numbered(results, box.storing_game) : nullptr;
    return row && row->kind == result_game_kind && row->of == box.edited_game && row->visitors == box.visitors &&
           row->home == box.home && row->date == iso_date(box.date);
}

}  // namespace

std::string box_draft_name(const std::string& base_name) { return base_name + std::string(box_draft_extension); }

std::string draft_text(const BoxScore& box) {
    const int version = box.edited_game > 0 ? edit_version : first_version;
    std::vector<std::string> lines = {csv_row({std::string(draft_mark), std::to_string(version)})};
    std::vector<std::string> game = {"game",
                                     box.date,
                                     std::to_string(box.visitors),
                                     std::to_string(box.home),
                                     std::to_string(box.visitors_runs),
                                     std::to_string(box.home_runs),
                                     std::to_string(box.stage),
                                     std::to_string(box.storing_game)};
    for (const GridPlace& p : {box.at[0], box.at[1], box.pitching_at[0], box.pitching_at[1]}) {
        game.push_back(std::to_string(p.line));
        game.push_back(std::to_string(p.column));
    }
    if (version == edit_version) {
        game.push_back(std::to_string(box.edited_game));
        game.push_back(box.edited_rows);
    }
    lines.push_back(csv_row(game));
    const int teams[] = {box.visitors, box.home};
    for (std::size_t side = 0; side < 2; ++side) {
        const int team = teams[side];
        if (team < 1 || team > max_teams) continue;
        std::vector<std::string> innings = {"innings", std::to_string(team)};
        for (std::size_t i = 0; i < inning_cells(box.innings[side]); ++i) innings.push_back(box.innings[side][i]);
        lines.push_back(csv_row(innings));
        const auto t = static_cast<std::size_t>(team);
        if (box.lines[t])
            for (const BoxLine& line : *box.lines[t]) {
                std::vector<std::string> row = {line.offered ? "offered" : "line", std::to_string(team),
                                                std::to_string(line.record)};
                for (std::string& cell : cells_of(line.cells, box_column_count)) row.push_back(std::move(cell));
                lines.push_back(csv_row(row));
            }
        if (box.pitching[t])
            for (const FieldValues& cells : *box.pitching[t]) {
                std::vector<std::string> row = {"pitching", std::to_string(team)};
                for (std::string& cell : cells_of(cells, pitching_field_count)) row.push_back(std::move(cell));
                lines.push_back(csv_row(row));
            }
    }
    lines.emplace_back("end");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::optional<BoxScore> draft_of(const League& league, const std::string& text) {
    Reading r{league, BoxScore{}};
    bool first = true, whole = true;
    for_each_whole_line(text, [&](std::string_view line, int) {
        if (!whole || r.ended) {
            whole = whole && line.empty();
            return;
        }
        const CsvFields row = read_csv_line(line);
        const std::vector<std::string>& f = row.fields;
        if (!row.problem.empty() || f.empty()) {
            whole = false;
        } else if (first) {
            const auto version =
                f.size() == 2 && f[0] == draft_mark ? whole_number(f[1], first_version, edit_version) : std::nullopt;
            whole = version.has_value();
            r.version = version.value_or(0);
            first = false;
        } else if (f[0] == "end" && f.size() == 1) {
            r.ended = true;
        } else if (f[0] == "game") {
            whole = read_game(r, f);
        } else {
            whole = read_team_row(r, f);
        }
    });
    if (!whole || !r.ended) return std::nullopt;
    r.box.drafted = r.box.draft_on_disk = true;
    return r.box;
}

void keep_draft(Ctx& ctx, BoxScore& box) {
    if (!box.drafted || ctx.league.base_name.empty()) return;
    std::vector<std::string> lines;
    for_each_whole_line(draft_text(box), [&](std::string_view line, int) { lines.emplace_back(line); });
    replace_league_file(ctx.io.files, box_draft_name(ctx.league.base_name), lines, step::write_box_draft);
    box.draft_on_disk = true;
}

void remove_draft(Ctx& ctx, BoxScore& box) {
    if (!box.draft_on_disk) return;
    ctx.io.files.remove(box_draft_name(ctx.league.base_name), step::remove_box_draft);
    box.draft_on_disk = false;
}

std::optional<BoxScore> read_draft(Ctx& ctx, std::string& damaged) {
    damaged.clear();
    const std::string name = box_draft_name(ctx.league.base_name);
    std::string text;
    try {
        text = ctx.io.files.read_text(name, max_draft_bytes, step::read_box_draft);
    } catch (const Failure& failure) {
        if (failure.code != code::subscript_out_of_range) throw;
        // Larger than any draft: no draft of Dugout's, and too large to copy aside.
        damaged = name + " is too large to be a box score's draft; it is left as it is.";
        return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    if (std::optional<BoxScore> box = draft_of(ctx.league, text)) {
        // Stopped after its store reached the results: the game stands, the draft is done with.
        if (stored_already(ctx.league.results, *box)) {
            remove_draft(ctx, *box);
            return std::nullopt;
        }
        return box;
    }
    // Kept for whoever wants to look at it, out of the way of the next draft.
    const std::string aside = ctx.league.base_name + ".bad";
    std::vector<std::string> lines;
    for_each_whole_line(text, [&](std::string_view line, int) { lines.emplace_back(line); });
    replace_league_file(ctx.io.files, aside, lines, step::set_aside_box_draft);
    ctx.io.files.remove(name, step::remove_box_draft);
    damaged = name + " could not be read; it was set aside as " + aside + ".";
    return std::nullopt;
}

}  // namespace dugout
