#include "league/box_score_change.h"

#include <algorithm>
#include <map>

#include "league/appended_file.h"
#include "league/league.h"
#include "league/line_score.h"
#include "league/numbered_file.h"
#include "league/record_layout.h"
#include "league/record_totals.h"
#include "league/steps.h"
#include "platform/failure.h"
#include "stats/batting.h"
#include "stats/log_sums.h"

namespace dugout {
namespace {

void check_results_room(const Ctx& ctx, const std::vector<GameResult>& results, int step) {
    std::size_t bytes = 0;
    int last = 0;
    for (const GameResult& r : results) {
        bytes += result_line(r).size();
        last = std::max(last, r.game);
    }
    check_append_room(results_file(ctx.league.base_name), ctx.league.results.bytes, last, bytes, step);
}

int record_position(const PlayerRecord& record, int step) {
    const int number = record_number_of(record);
    if (number < 1 || number > max_players) throw Failure(code::bad_file_name_or_number, step);
    return number;
}

// The records in one write of the league file and one flush, then in the table.
void store_records(Ctx& ctx, const std::vector<PlayerRecord>& records, int step) {
    std::vector<std::pair<int, std::string>> writes;
    for (const PlayerRecord& record : records) {
        std::string bytes = record;
        bytes.resize(record_size, ' ');
        writes.emplace_back(record_position(bytes, step), std::move(bytes));
    }
    ctx.io.files.write_records(ctx.league.file_name, writes, step);
    for (const auto& [number, bytes] : writes)
        if (PlayerRecord* entry = player_numbered(ctx.league, number)) *entry = bytes;
}

// The game of the row an undo row reverses, or 0.
int game_undone_by(const GameLog& log, const GameLogRow& undo) {
    for (std::size_t i = log.rows.size(); i-- > 0;)
        if (log.rows[i].entry == undo.of && log.rows[i].record == undo.record) return log.rows[i].game;
    return 0;
}

// A log row's part in the change of a result row: a game's line; the undo
// of a line of the game an edit replaces; the undo of a line of a game taken
// back whole. A change made on the games screen to one line of a game keeps
// the game's number but is none of these.
bool part_of(const GameLog& log, const GameResult& result, const GameLogRow& row) {
    if (row.game != result.game) return false;
    if (result.kind == result_undo_kind) return row.kind == undo_kind;
    if (row.kind == game_kind) return row.of == 0;
    return row.kind == undo_kind && result.of > 0 && game_undone_by(log, row) == result.of;
}

FigureSums totals_of(const PlayerRecord& record) {
    const PlayerTotals totals = read_player_totals(record);
    FigureSums sums{};
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] = hundredths(totals.*game_totals[k]);
    return sums;
}

// The rows of a change cut off the end of the log text: from the line the
// first of them starts on. The rewrite is whole and atomic.
void cut_rows(Ctx& ctx, std::string& text, std::size_t first_row, const std::vector<int>& row_lines) {
    cut_lines_from(ctx.io.files, game_log_name(ctx.league.base_name), text, row_lines[first_row],
                   step::cut_unstored_change);
    ctx.league.game_log.rows.resize(first_row);
}

// Each record of the rows from `first` on, with the net of those rows and
// the sum of all its rows.
struct ChangedRecord {
    FigureSums change{}, sums{};
};

std::map<int, ChangedRecord> changed_records(const GameLog& log, std::size_t first) {
    std::map<int, ChangedRecord> records;
    for (std::size_t i = first; i < log.rows.size(); ++i)
        add_sums(records[log.rows[i].record].change, sums_of(log.rows[i].figures));
    for (const GameLogRow& row : log.rows)
        if (const auto at = records.find(row.record); at != records.end())
            add_sums(at->second.sums, sums_of(row.figures));
    return records;
}

// Whether the record holds its totals from before the rows: the sum of its
// rows without them.
bool lacks(const League& league, int number, const ChangedRecord& c) {
    const PlayerRecord* entry = player_numbered(league, number);
    if (!entry) return true;  // rows of a record past the league file hold nothing of it
    FigureSums before = c.sums;
    add_sums(before, c.change, -1);
    return totals_of(*entry) == before;
}

bool records_lack(const League& league, std::size_t first) {
    for (const auto& [number, c] : changed_records(league.game_log, first))
        if (!lacks(league, number, c)) return false;
    return true;
}

// The records of the change's rows at the end of the log that lack them:
// each written as the store would have written it.
void complete_records(Ctx& ctx, std::size_t first_row) {
    const GameLog& log = ctx.league.game_log;
    std::vector<PlayerRecord> lacking;
    for (const auto& [number, c] : changed_records(log, first_row)) {
        if (c.change == FigureSums{} || !player_numbered(ctx.league, number) || !lacks(ctx.league, number, c)) continue;
        std::vector<GameLogRow> own;
        for (std::size_t i = first_row; i < log.rows.size(); ++i)
            if (log.rows[i].record == number) own.push_back(log.rows[i]);
        for (PlayerRecord& record : records_after(ctx.league, own)) lacking.push_back(std::move(record));
    }
    store_records(ctx, lacking, step::complete_stored_change);
}

}  // namespace

int next_game_number(const League& league) {
    int next = league.results.next_game;
    for (const GameLogRow& row : league.game_log.rows) next = std::max(next, row.game + 1);
    return next;
}

std::vector<PlayerRecord> records_after(const League& league, const std::vector<GameLogRow>& rows) {
    std::map<int, PlayerRecord> after;
    for (const GameLogRow& row : rows) {
        auto at = after.find(row.record);
        if (at == after.end()) {
            const PlayerRecord* entry = player_numbered(league, row.record);
            if (!entry) continue;
            at = after.emplace(row.record, *entry).first;
        }
        write_player_totals(at->second, apply_game(read_player_totals(at->second), row.figures));
    }
    std::vector<PlayerRecord> records;
    records.reserve(after.size());
    for (auto& [number, record] : after) records.push_back(std::move(record));
    return records;
}

void check_box_score_change(Ctx& ctx, const BoxScoreChange& change) {
    // The form and the import refuse such a game first; no row of one is written.
    for (const GameResult& r : change.results)
        if (const auto refusal = line_score_refusal(r.visitors_innings, r.home_innings, r.visitors_runs, r.home_runs))
            throw Failure(code::subscript_out_of_range, step::store_box_score_result,
                          "Game " + std::to_string(r.game) + ": " + *refusal + ".");
    if (!change.rows.empty()) check_game_log_append(ctx, change.rows, step::store_box_score_rows);
    if (!change.pitching.empty()) check_pitching_append(ctx, change.pitching, step::store_box_score_pitching);
    check_results_room(ctx, change.results, step::store_box_score_result);
    ctx.io.files.check_append(results_name(ctx.league.base_name), step::store_box_score_result);
    for (const PlayerRecord& record : change.records)
        ctx.io.files.check_record(ctx.league.file_name, record_position(record, step::store_box_score_record),
                                  record_size, step::store_box_score_record);
}

void write_box_score_change(Ctx& ctx, const BoxScoreChange& change) {
    check_box_score_change(ctx, change);
    const std::string& base = ctx.league.base_name;
    if (!change.rows.empty()) append_game_log(ctx, change.rows, step::store_box_score_rows);
    // What a failure before the commit point leaves, for the next load to cut off.
    std::vector<std::string> written;
    if (!change.rows.empty()) written.push_back(game_log_name(base));
    try {
        if (!change.pitching.empty()) append_pitching(ctx, change.pitching, step::store_box_score_pitching);
        if (!change.pitching.empty()) written.push_back(pitching_name(base));
        append_results(ctx, change.results, step::store_box_score_result);
    } catch (Failure& failure) {
        if (!written.empty())
            failure.detail = "Not stored: its rows in " + written.front() +
                             (written.size() > 1 ? " and " + written.back() : "") + " are cut off at the next load.";
        throw;
    }
    try {
        store_records(ctx, change.records, step::store_box_score_record);
    } catch (Failure& failure) {
        failure.detail = "Stored in " + results_name(base) + "; the players' records are completed at the next load.";
        throw;
    }
}

void settle_box_score_change(Ctx& ctx, std::string& text, std::vector<int>& row_lines) {
    const GameLog& log = ctx.league.game_log;
    const GameResults& results = ctx.league.results;
    // The rows at the end of one change's number that no result row names.
    std::size_t first = log.rows.size();
    const int number = first > 0 ? log.rows.back().game : 0;
    if (number > 0 && !result_numbered(results, number))
        while (first > 0 && log.rows[first - 1].game == number) --first;
    if (first < log.rows.size()) {
        // Cut only when no record holds any of it, as it is before its commit
        // point: a results file lost or replaced leaves records that do, and
        // the rows then stay as they are.
        if (records_lack(ctx.league, first)) {
            cut_rows(ctx, text, first, row_lines);
            row_lines.resize(first);
        }
        return;  // the change before it was complete, or the load after it would have completed it
    }
    if (results.rows.empty()) return;
    const GameResult& change = results.rows.back();
    while (first > 0 && part_of(log, change, log.rows[first - 1])) --first;
    if (first < log.rows.size()) complete_records(ctx, first);
}

bool is_box_score_change_row(const GameLog& log, const GameResults& results, const GameLogRow& row) {
    if (row.game == 0) return false;
    const GameResult* result = result_numbered(results, row.game);
    return result && part_of(log, *result, row);
}

}  // namespace dugout
