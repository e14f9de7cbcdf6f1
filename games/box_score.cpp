/*
 * Turns a stored game into the text cells of a box score, and such cells back into figures.
 * stored_box_score reads the result, has team_lines build a team's lines from its log and pitching
 * rows, and only then asks for the pitching, which takes those lines. The other way, line_figures
 * and line_box_figures read a line's cells and work out singles and chances, which have no column.
 * Both ways find a figure's cell through box_columns: its index plus first_figure_field. Blank and
 * 0 stay distinct, since played, line_order and line_box_figures tell untyped from zero by it.
 */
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

// As wide as a figure's field; trimmed it is empty, which is how the readers below know that
// nothing was typed.
const std::string blank_cell = "  ";

// A figure in a field of two places, right-aligned; a figure a hand edit made
// too wide for them shows as asterisks, never as a smaller figure.
std::string cell_text(float value) {
    std::string text = number_text(value);
    // A leading blank from number_text would make a figure of two digits three characters wide,
    // too wide for its field, so it goes before the text is aligned.
    if (text[0] == ' ') text.erase(0, 1);
    return right_aligned(text, 2);
}

}  // namespace

// Fields count from 1 and the figures follow the player, order and position. "CH" becomes "PO", at
// index 14 of box_columns, so field 18.
int column_of_caption(std::string_view caption) {
    // The derived figures lead to the ones they come from.
    const std::string_view of = caption == "HIT" || caption == "1B" ? "H"
                                : caption == "CH"                   ? "PO"
                                : caption == "ER"                   ? "E"
                                                                    : caption;
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].caption == of) return first_figure_field + static_cast<int>(k);
    // An unknown caption lands on the first figure, AB, so a misspelt one gives a wrong column and
    // no error.
    return first_figure_field;
}

int column_of_figure(std::size_t figure) {
    // Singles and chances appear in no entry of box_columns, so the search below would miss them
    // and fall back to AB.
    if (figure == figure::singles) return column_of_caption("H");
    if (figure == figure::chances) return column_of_caption("PO");
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].figure == static_cast<int>(figure)) return first_figure_field + static_cast<int>(k);
    return first_figure_field;
}

int column_of_box_figure(std::size_t box_figure) {
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].box == static_cast<int>(box_figure)) return first_figure_field + static_cast<int>(k);
    return first_figure_field;
}

float line_figure(const FieldValues& cells, std::string_view caption) {
    return text_number(cells[static_cast<std::size_t>(column_of_caption(caption))]);
}

bool played(const BoxLine& line) {
    // The player's field is left out on purpose: blank_line writes a name there, and a pitcher who
    // did not bat would otherwise count as having played.
    for (int k = line_order_field; k <= box_column_count; ++k)
        if (!trim_right(line.cells[static_cast<std::size_t>(k)]).empty()) return true;
    return false;
}

GameFigures line_figures(const BoxLine& line) {
    GameFigures figures{};
    for (std::size_t k = 0; k < box_columns.size(); ++k)
        if (box_columns[k].figure >= 0)
            figures[static_cast<std::size_t>(box_columns[k].figure)] =
                text_number(line.cells[static_cast<std::size_t>(first_figure_field) + k]);
    const FieldValues& c = line.cells;
    // Worked out after the loop, which leaves both at 0. With H 3, 2B 1 and HR 1 the singles are
    // 1; with PO 4, A 2 and E 1 the chances are 7.
    figures[figure::singles] = line_figure(c, "H") - line_figure(c, "2B") - line_figure(c, "3B") - line_figure(c, "HR");
    figures[figure::chances] = line_figure(c, "PO") + line_figure(c, "A") + line_figure(c, "E");
    return figures;
}

BoxFigures line_box_figures(const BoxLine& line) {
    BoxFigures figures{};
    for (std::size_t k = 0; k < box_columns.size(); ++k) {
        const std::string& cell = line.cells[static_cast<std::size_t>(first_figure_field) + k];
        // A blank cell leaves its figure absent, while a typed 0 is stored as 0. logged_line keeps
        // the same difference, so a figure never recorded stays so when the line is read again.
        if (box_columns[k].box >= 0 && !trim_right(cell).empty())
            figures[static_cast<std::size_t>(box_columns[k].box)] = text_number(cell);
    }
    return figures;
}

std::optional<int> line_order(const BoxLine& line) {
    if (trim_right(line.cells[line_order_field]).empty()) return std::nullopt;
    return static_cast<int>(text_number(line.cells[line_order_field]));
}

std::string line_position(const BoxLine& line) {
    std::string text = trim_right(line.cells[line_position_field]);
    // An all-blank position is already empty here: find_first_not_of gives npos, and min turns
    // that into erasing nothing.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

std::string line_name(const PlayerRecord& record) {
    // The last name is cut to 9 letters so that the blank and a one-letter initial still fit the
    // 11 places. Without an initial, the final trim removes the blank.
    const std::string last = trim_right(typed_last_name(record));
    const std::string initial = trim_right(column_text(record, Col::initial));
    const std::string name = last.substr(0, static_cast<std::size_t>(box_name_width - 2)) + " " + initial;
    return trim_right(name);
}

std::vector<int> players_named(const League& league, const std::vector<int>& roster, std::string_view typed) {
    const std::string text = trim_right(std::string(typed));
    std::vector<int> found;
    if (text.empty()) return found;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // More than four digits count as 0, which names nobody, so stoul never meets a number too
        // large for it. The number is a place in the roster, not a record number.
        const std::size_t n = text.size() <= 4 ? std::stoul(text) : 0;
        if (n >= 1 && n <= roster.size()) found.push_back(roster[n - 1]);
        return found;
    }
    for (int number : roster)
        if (const PlayerRecord* record = player_numbered(league, number)) {
            const std::string name = line_name(*record);
            // The match is on the shown name, cut as line_name cuts it, and letter case counts.
            // Several players may come back, and the caller must choose.
            if (name.compare(0, text.size(), text) == 0) {
                if (name == text) return {number};  // the whole name: that player
                found.push_back(number);
            }
        }
    return found;
}

BoxLine blank_line(int record, const League* league) {
    BoxLine line{record};
    line.cells[line_player_field] = std::string(static_cast<std::size_t>(box_name_width), ' ');
    // Without a league, or with a record it does not hold, the name stays blank but the line keeps
    // its record number.
    if (league)
        if (const PlayerRecord* r = player_numbered(*league, record))
            line.cells[line_player_field] = blank_filled(line_name(*r), static_cast<std::size_t>(box_name_width));
    line.cells[line_order_field] = blank_cell;
    line.cells[line_position_field] = "     ";
    for (int k = first_figure_field; k <= box_column_count; ++k) line.cells[static_cast<std::size_t>(k)] = blank_cell;
    return line;
}

BoxLine logged_line(const GameLogRow& row, const League* league) {
    BoxLine line = blank_line(row.record, league);
    for (std::size_t k = 0; k < box_columns.size(); ++k) {
        const BoxColumn& c = box_columns[k];
        std::string& cell = line.cells[static_cast<std::size_t>(first_figure_field) + k];
        if (c.figure >= 0) cell = cell_text(row.figures[static_cast<std::size_t>(c.figure)]);
        // A box figure the row lacks keeps the blank from blank_line rather than becoming 0.
        if (c.box >= 0 && row.box[static_cast<std::size_t>(c.box)])
            cell = cell_text(*row.box[static_cast<std::size_t>(c.box)]);
    }
    // A line written before the assists were kept holds them in its chances.
    line.cells[static_cast<std::size_t>(column_of_caption("A"))] = cell_text(assists_of(row));
    if (row.order) line.cells[line_order_field] = cell_text(static_cast<float>(*row.order));
    line.cells[line_position_field] = blank_filled(row.position, 5);
    return line;
}

std::vector<int> team_roster(const League& league, int team, int edited_game) {
    std::vector<int> records;
    for (int i = 1; i <= league.player_count; ++i) {
        const PlayerRecord& record = league.players[static_cast<std::size_t>(i)];
        if (team_slot(read_player_totals(record).team) == team) records.push_back(record_number_of(record));
    }
    // Later finds go to the end, so the numbers typed for the team's present players do not shift
    // when an edit adds others.
    auto add = [&](int number) {
        if (std::find(records.begin(), records.end(), number) == records.end()) records.push_back(number);
    };
    if (edited_game > 0) {
        for (std::size_t i : game_lines(league.game_log, edited_game))
            if (team_of_row(league.game_log.rows[i]) == team) add(league.game_log.rows[i].record);
        // A game keeps its players as they were in it: a pitcher of the team
        // is one of its players, whatever team he is on now.
        for (std::size_t i : game_pitching_rows(league.pitching.rows, edited_game)) {
            const PitchingRow& row = league.pitching.rows[i];
            if (text_number(row.team) == static_cast<float>(team)) add(row.record);
        }
    }
    return records;
}

std::vector<BoxLine> team_lines(const League& league, int team, int edited_game) {
    std::vector<BoxLine> lines;
    if (edited_game <= 0) return lines;
    for (std::size_t i : game_lines(league.game_log, edited_game)) {
        const GameLogRow& row = league.game_log.rows[i];
        if (team_of_row(row) == team) lines.push_back(logged_line(row, &league));
    }
    // A pitcher who did not bat still has his line, for his NO: blank, so
    // that it is no line of the log.
    for (std::size_t i : game_pitching_rows(league.pitching.rows, edited_game)) {
        const PitchingRow& row = league.pitching.rows[i];
        if (text_number(row.team) != static_cast<float>(team)) continue;
        // Lines added by this loop are searched too, so a pitcher with several rows gets one line.
        if (std::none_of(lines.begin(), lines.end(), [&](const BoxLine& l) { return l.record == row.record; }))
            lines.push_back(blank_line(row.record, &league));
    }
    return lines;
}

std::vector<const BoxLine*> played_lines(const BoxScore& box, int team) {
    std::vector<const BoxLine*> lines;
    if (team < 1 || team > max_teams || !box.lines[static_cast<std::size_t>(team)]) return lines;
    // The pointers reach into the box's own vector: adding or removing lines there can leave them
    // dangling.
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
    box.regulation_innings = league.settings.innings_per_game;
    // With no result for the game, both teams stay 0 and the loop below makes no lines.
    if (const GameResult* result = result_numbered(league.results, game)) {
        box.date = clock_date(result->date);
        box.visitors = result->visitors;
        box.home = result->home;
        box.visitors_runs = result->visitors_runs;
        box.home_runs = result->home_runs;
        const LineScore* scores[] = {&result->visitors_innings, &result->home_innings};
        // Innings past the stored ones keep their empty text; a stored inning without runs becomes
        // " X".
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t i = 0; i < scores[side]->size() && i < box.innings[side].size(); ++i) {
                const std::optional<int>& runs = (*scores[side])[i];
                box.innings[side][i] = runs ? right_aligned(std::to_string(*runs), 2) : " X";
            }
    }
    box.edited_game = game;
    box.edited_rows = standing_rows_mark(league, game);
    for (int team : {box.visitors, box.home})
        if (team >= 1 && team <= max_teams) {
            const auto t = static_cast<std::size_t>(team);
            box.lines[t] = team_lines(league, team, game);
            box.pitching[t] = stored_pitching(league, game, team, *box.lines[t]);
        }
    return box;
}

std::string standing_rows_mark(const League& league, int game) {
    std::string mark;
    // The inner parentheses matter: kind must join the number's string first, as a char added to
    // the bare literal would move its pointer instead.
    const auto add = [&](char kind, int entry) { mark += (mark.empty() ? "" : " ") + (kind + std::to_string(entry)); };
    for (std::size_t i : game_lines(league.game_log, game)) add('L', league.game_log.rows[i].entry);
    for (std::size_t i : game_pitching_rows(league.pitching.rows, game)) add('P', league.pitching.rows[i].entry);
    return mark;
}

}  // namespace dugout
