#include "games/box_score.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "games/box_score_pitching.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "league/record_totals.h"

namespace dugout {
namespace {

const std::string blank_cell = "  ";

// A figure in a field of two places, right-aligned; a figure a hand edit made
// too wide for them shows as asterisks, never as a smaller figure.
std::string cell_text(float value) {
    std::string text = number_text(value);
    if (text[0] == ' ') text.erase(0, 1);
    return right_aligned(text, 2);
}

}  // namespace

int column_of_figure(std::size_t figure) {
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].figure == static_cast<int>(figure)) return static_cast<int>(k) + 1;
    return 0;
}

int column_of_box_figure(std::size_t box_figure) {
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].box == static_cast<int>(box_figure)) return static_cast<int>(k) + 1;
    return 0;
}

bool played(const BoxLine& line) {
    for (int k = 1; k <= box_column_count; ++k)
        if (!trim_right(line.cells[static_cast<std::size_t>(k)]).empty()) return true;
    return false;
}

GameFigures line_figures(const BoxLine& line) {
    GameFigures figures{};
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].figure >= 0)
            figures[static_cast<std::size_t>(box_columns[k].figure)] = text_number(line.cells[k + 1]);
    return figures;
}

BoxFigures line_box_figures(const BoxLine& line) {
    BoxFigures figures{};
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].box >= 0 && !trim_right(line.cells[k + 1]).empty())
            figures[static_cast<std::size_t>(box_columns[k].box)] = text_number(line.cells[k + 1]);
    return figures;
}

BoxLine blank_line(int record) {
    BoxLine line{record};
    for (int k = 1; k <= box_column_count; ++k) line.cells[static_cast<std::size_t>(k)] = blank_cell;
    return line;
}

BoxLine logged_line(const GameLogRow& row) {
    BoxLine line = blank_line(row.record);
    for (std::size_t k = 0; k < box_columns.size(); ++k) {
        const BoxColumn& c = box_columns[k];
        if (c.figure >= 0) line.cells[k + 1] = cell_text(row.figures[static_cast<std::size_t>(c.figure)]);
        if (c.box >= 0 && row.box[static_cast<std::size_t>(c.box)])
            line.cells[k + 1] = cell_text(*row.box[static_cast<std::size_t>(c.box)]);
    }
    return line;
}

std::vector<BoxLine> team_lines(const League& league, int team, int edited_game) {
    std::vector<int> records;
    for (int i = 1; i <= league.player_count; ++i) {
        const PlayerRecord& record = league.players[static_cast<std::size_t>(i)];
        if (team_slot(read_player_totals(record).team) == team) records.push_back(record_number_of(record));
    }
    std::vector<const GameLogRow*> logged;
    if (edited_game > 0)
        for (std::size_t i : game_lines(league.game_log, edited_game)) {
            const GameLogRow& row = league.game_log.rows[i];
            if (team_of_row(row) != team) continue;
            logged.push_back(&row);
            if (std::find(records.begin(), records.end(), row.record) == records.end()) records.push_back(row.record);
        }
    // A game keeps its players as they were in it: a pitcher of the team is
    // one of its lines, whatever team he is on now and whether he batted.
    if (edited_game > 0)
        for (std::size_t i : game_pitching_rows(league.pitching.rows, edited_game)) {
            const PitchingRow& row = league.pitching.rows[i];
            if (text_number(row.team) != static_cast<float>(team)) continue;
            if (std::find(records.begin(), records.end(), row.record) == records.end()) records.push_back(row.record);
        }
    std::sort(records.begin(), records.end());
    std::vector<BoxLine> lines;
    for (int number : records) {
        BoxLine line = blank_line(number);
        for (const GameLogRow* row : logged)
            if (row->record == number) line = logged_line(*row);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<const BoxLine*> played_lines(const BoxScore& box, int team) {
    std::vector<const BoxLine*> lines;
    if (team < 1 || team > max_teams || !box.lines[static_cast<std::size_t>(team)]) return lines;
    for (const BoxLine& line : *box.lines[static_cast<std::size_t>(team)])
        if (played(line)) lines.push_back(&line);
    return lines;
}

std::string player_name(const PlayerRecord& record) {
    const std::string initial = trim_right(column_text(record, Col::initial));
    const std::string last = trim_right(typed_last_name(record));
    return initial.empty() ? last : initial + " " + last;
}

BoxScore stored_box_score(const League& league, int game) {
    BoxScore box;
    if (const GameResult* result = result_numbered(league.results, game)) {
        box.date = clock_date(result->date);
        box.visitors = result->visitors;
        box.home = result->home;
        box.visitors_runs = result->visitors_runs;
        box.home_runs = result->home_runs;
    }
    box.edited_game = game;
    for (int team : {box.visitors, box.home})
        if (team >= 1 && team <= max_teams) {
            const auto t = static_cast<std::size_t>(team);
            box.lines[t] = team_lines(league, team, game);
            box.pitching[t] = stored_pitching(league, game, team, *box.lines[t]);
        }
    return box;
}

}  // namespace dugout
