/*
 * Turns a box score, or a stored game to take back, into one change: game log rows, a result row,
 * the player records those rows leave, and pitching rows. Storing never alters old rows here; a
 * game is taken back by adding rows with negated figures that name the entries they cancel. The
 * builders take the next game number once and put it on all the rows they make, which ties the
 * change together. The refusal functions replay the same kind of rows against the league and
 * report a season total that would go out of range. The league is only read.
 */
#include "games/box_score_changes.h"

#include "common/numbers.h"
#include "games/box_score_lines.h"
#include "games/box_score_pitching.h"
#include "league/box_scores.h"
#include "league/game_changes.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "league/record_totals.h"
#include "stats/batting.h"
#include "stats/log_sums.h"

namespace dugout {
namespace {

std::string iso_of(const std::string& clock) { return iso_date(clock); }

// Also builds the trial row of line_refusal, which passes game 0 and a blank date because that row
// is only summed. The figures, order and position come from the typed line, so they are filled in
// even when the record number finds no player.
GameLogRow line_row(const League& league, const BoxLine& line, int game, const std::string& date) {
    const PlayerRecord* record = player_numbered(league, line.record);
    GameLogRow row = record ? game_log_row(*record, game_kind, line_figures(line)) : GameLogRow{};
    row.record = line.record;
    row.kind = std::string(game_kind);
    row.figures = line_figures(line);
    row.box = line_box_figures(line);
    row.order = line_order(line);
    row.position = line_position(line);
    row.game = game;
    row.date = date;
    return row;
}

std::vector<GameLogRow> game_rows(const League& league, const BoxScore& box, int game) {
    std::vector<GameLogRow> rows;
    const std::string date = iso_of(box.date);
    for (int team : {box.visitors, box.home})
        for (const BoxLine* line : played_lines(box, team)) {
            GameLogRow row = line_row(league, *line, game, date);
            // A player of an edited game who is on another team now played for this one.
            if (team_of_row(row) != team) row.team = (team < 10 ? "0" : "") + std::to_string(team);
            // The team is settled by now as two digits, so team 7 is written "07".
            rows.push_back(std::move(row));
        }
    return rows;
}

// Undo rows of the game's standing lines; their date is the day of the undo.
std::vector<GameLogRow> undo_rows(const League& league, int game, int undo, int only_record = 0) {
    std::vector<GameLogRow> rows;
    for (std::size_t i : game_lines(league.game_log, game)) {
        const GameLogRow& line = league.game_log.rows[i];
        // 0 means no filter, so a caller that wants one player's lines must pass a real record
        // number.
        if (only_record != 0 && line.record != only_record) continue;
        const PlayerRecord* record = player_numbered(league, line.record);
        // Without a player record the row starts as a copy of the line itself, so the entry
        // number, date and positive figures it brings along have to be replaced below.
        GameLogRow row = record ? game_log_row(*record, undo_kind, negated(line.figures), line.entry) : line;
        row.record = line.record;
        row.kind = std::string(undo_kind);
        row.figures = negated(line.figures);
        // Ties the undo to the exact log entry it cancels, not just to the game.
        row.of = line.entry;
        row.entry = 0;
        row.date.clear();
        row.game = undo;
        row.box = negated(line.box);
        row.order = line.order;
        row.position = line.position;
        rows.push_back(std::move(row));
    }
    return rows;
}

// A team's innings as the results keep them: each inning the game had, a
// blank 0, the home team's X none; nothing when the game has no line score.
LineScore innings_of(const BoxScore& box, std::size_t side) {
    LineScore innings;
    if (!has_line_score(box)) return innings;
    for (std::size_t i = 0; i < static_cast<std::size_t>(innings_played(box)); ++i) {
        std::string cell = trim_right(box.innings[side][i]);
        // Strips the padding: " 3" becomes "3". For a blank cell the search finds nothing, and the
        // min turns that into erasing no characters.
        cell.erase(0, std::min(cell.find_first_not_of(' '), cell.size()));
        if (cell == "X")
            innings.emplace_back(std::nullopt);
        else
            innings.emplace_back(static_cast<int>(text_number(cell)));
    }
    return innings;
}

// `of` is 0 for a new game and the number of the replaced game for an edit.
GameResult result_of(const BoxScore& box, int game, int of) {
    GameResult result{
        game, iso_of(box.date), box.visitors, box.home, box.visitors_runs, box.home_runs, std::string(result_game_kind),
        of};
    result.visitors_innings = innings_of(box, 0);
    result.home_innings = innings_of(box, 1);
    return result;
}

// Teams, runs and innings stay as the game had them. Unlike the log figures, the score is not
// negated; the kind and `of` are what mark the row as an undo.
GameResult undo_result(const GameResult& game, int undo, const std::string& today) {
    GameResult row = game;
    row.game = undo;
    row.date = iso_of(today);
    row.kind = std::string(result_undo_kind);
    row.of = game.game;
    return row;
}

// A total outside its column or below 0 of the records the rows leave.
std::optional<std::string> totals_refusal(const League& league, const std::vector<GameLogRow>& rows,
                                          std::string& column) {
    try {
        // Rows are judged by their sum: a total of 3 with an undo of 5 leaves -2 and is refused.
        for (const PlayerRecord& record : records_after(league, rows)) {
            const PlayerTotals totals = read_player_totals(record);
            // The parameter `column` hides the function of that name, hence the dugout:: in front
            // of the calls.
            for (Col c : game_columns)
                if (totals.*dugout::column(c).total < 0) {
                    column = std::string(dugout::column(c).caption);
                    return player_name(record) + ": the " + column + " season total would fall below 0.";
                }
        }
    } catch (const ColumnOverflow& overflow) {
        column = overflow.column;
        // The record the overflow is in: the one whose rows alone overflow.
        for (const GameLogRow& row : rows) {
            // All of the player's rows are tried together, since in an edit the undo row may
            // offset the corrected one. Trying the corrected row alone could blame a player whose
            // total fits.
            std::vector<GameLogRow> own;
            for (const GameLogRow& r : rows)
                if (r.record == row.record) own.push_back(r);
            try {
                // Only whether this throws matters; the records are dropped, and `column` keeps
                // the caption from the first overflow.
                records_after(league, own);
            } catch (const ColumnOverflow&) {
                const PlayerRecord* record = player_numbered(league, row.record);
                return (record ? player_name(*record) : "A player") + ": the " + column +
                       " season total would not fit its column.";
            }
        }
        // Reached when no single player's rows overflow by themselves, so no name can be given.
        return "The " + column + " season total would not fit its column.";
    }
    return std::nullopt;
}

}  // namespace

BoxScoreChange new_game_change(const League& league, const BoxScore& box) {
    const int game = next_game_number(league);
    BoxScoreChange change;
    change.rows = game_rows(league, box, game);
    change.results = {result_of(box, game, 0)};
    // Computed from the league as it stands before the change, so the change must be built before
    // it is written.
    change.records = records_after(league, change.rows);
    change.pitching = box_pitching_rows(league, box, game);
    return change;
}

BoxScoreChange undo_game_change(const League& league, const GameResult& game, const std::string& today) {
    const int undo = next_game_number(league);
    BoxScoreChange change;
    change.rows = undo_rows(league, game.game, undo);
    change.results = {undo_result(game, undo, today)};
    change.records = records_after(league, change.rows);
    change.pitching = pitching_undo_rows(league, game.game, undo);
    return change;
}

// One result row is enough here: its `of` names the old game, so no separate undo result is added.
BoxScoreChange edit_game_change(const League& league, const GameResult& game, const BoxScore& box) {
    const int corrected = next_game_number(league);
    BoxScoreChange change;
    change.rows = undo_rows(league, game.game, corrected);
    for (GameLogRow& row : game_rows(league, box, corrected)) change.rows.push_back(std::move(row));
    change.results = {result_of(box, corrected, game.game)};
    // Undo and corrected rows go in together and only the difference remains: a player with 30
    // hits whose line goes from 2 to 3 ends at 30 - 2 + 3 = 31.
    change.records = records_after(league, change.rows);
    change.pitching = pitching_undo_rows(league, game.game, corrected);
    for (PitchingRow& row : box_pitching_rows(league, box, corrected)) change.pitching.push_back(std::move(row));
    return change;
}

// The line needs a nonzero record: with 0, the undo rows below would cover the whole edited game.
// team_refusal turns away a line without a player before calling this.
std::optional<LineRefusal> line_refusal(const League& league, const BoxScore& box, const BoxLine& line) {
    const PlayerRecord* record = player_numbered(league, line.record);
    const std::string name = record ? player_name(*record) : "A player";
    const GameFigures figures = line_figures(line);
    // Singles are what is left of H after the extra-base hits: H 1 with a double and a homer gives
    // -1. Testing this before the general rules gives a message in terms of the columns typed.
    if (figures[figure::singles] < 0)
        return LineRefusal{name + ": 2B + 3B + HR can't be more than H. Strike a key.", column_of_caption("H")};
    if (const auto rule = broken_rule(figures)) {
        switch (*rule) {
            case GameRule::hits_above_at_bats:
                return LineRefusal{name + ": H can't be more than AB. Strike a key.", column_of_figure(figure::hits)};
            case GameRule::hit_types_add_up:
                return LineRefusal{name + ": HR + 1B + 2B + 3B don't add up to HIT. Strike a key.",
                                   column_of_figure(figure::hits)};
            case GameRule::fielding_above_chances:
                return LineRefusal{name + ": PO + ER can't be more than CH. Strike a key.",
                                   column_of_figure(figure::chances)};
        }
    }
    std::vector<GameLogRow> rows;
    // The season totals still include the edited game's line, so without this the player's game
    // would count twice and a valid correction could be refused.
    if (box.edited_game > 0) rows = undo_rows(league, box.edited_game, 0, line.record);
    rows.push_back(line_row(league, line, 0, ""));
    std::string column;
    // `column` is set whenever a refusal comes back, so its caption can place the cursor.
    if (const auto refusal = totals_refusal(league, rows, column))
        return LineRefusal{*refusal + " Strike a key.", column_of_caption(column)};
    return std::nullopt;
}

// Sees the rows of all players at once, including one whose old line is undone with no new line in
// its place, which line_refusal is not asked about. The column is dropped, as this refusal carries
// no cursor position.
std::optional<std::string> change_refusal(const League& league, const BoxScoreChange& change) {
    std::string column;
    return totals_refusal(league, change.rows, column);
}

}  // namespace dugout
