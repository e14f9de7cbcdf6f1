/*
 * Keeps the pitching lines of box scores as CSV rows, in memory and in their file. At the load the
 * text is brought to the current form, parsed through read_row, then cut of end rows whose game
 * neither the results nor the game log hold, so those two must be loaded before. New lines become
 * rows through pitching_row or pitching_undo_row and go out through append_pitching. A line is
 * taken back by adding an undo row that names its entry; pitching_rows_that_stand leaves both out
 * for the queries by game and the season sums.
 */
#include "league/pitching_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "common/csv.h"
#include "common/date.h"
#include "common/numbers.h"
#include "common/text.h"
#include "league/appended_file.h"
#include "league/game_log.h"
#include "league/league.h"
#include "league/numbered_file.h"
#include "league/record_layout.h"
#include "league/steps.h"
#include "platform/cp437.h"
#include "platform/failure.h"

namespace dugout {
namespace {

constexpr std::size_t earlier_field_count = 18, field_count = 20;
// Positions count from 0: outs to HR fill 7 to 13, and the last two exist only in the current
// form.
constexpr std::size_t first_count_field = 7, decision_field = 14, starter_field = 15, kind_field = 16, of_field = 17,
                      batters_field = 18, pitches_field = 19;
constexpr FileForm current_form{pitching_header, field_count};
constexpr std::array<FileForm, 1> earlier_forms = {{{earlier_pitching_header, earlier_field_count}}};
constexpr std::string_view line_end = "\r\n";
// Counts lie below 10,000 either way, as the game log's figures do.
constexpr int most_count_digits = 4;

// The counts of a row in the order of the file's columns.
constexpr std::array<int PitchingFigures::*, 7> count_columns = {
    &PitchingFigures::outs,  &PitchingFigures::hits,       &PitchingFigures::runs,     &PitchingFigures::earned_runs,
    &PitchingFigures::walks, &PitchingFigures::strikeouts, &PitchingFigures::home_runs};
// Seven counts from field 7 must end right before the decision at 14; a column added to one list
// alone stops the build.
static_assert(first_count_field + count_columns.size() == decision_field);

// A count: up to four digits, with a minus sign when negative.
constexpr NumberForm count_form{.digits = most_count_digits, .minus = true, .least = -9999, .most = 9999};

bool read_row(const CsvRow& csv, PitchingRow& row) {
    // The reader lets 18 to 20 fields through, so a row of 19 is turned away here.
    if (csv.count != earlier_field_count && csv.count != field_count) return false;
    const auto& f = csv.fields;
    const auto entry = field_int(f[0], number_from_one), game = field_int(f[2], number_from_one),
               record = field_int(f[3], number_from_one);
    const std::string_view date = trimmed(f[1]), kind = trimmed(f[kind_field]), starter = trimmed(f[starter_field]);
    const auto decision = decision_of(trimmed(f[decision_field]));
    if (!entry || !game || !record || !is_iso_date(date) || !decision) return false;
    if ((starter != "0" && starter != "1") || (kind != pitching_game_kind && kind != pitching_undo_kind)) return false;
    // Assigned whole, so of, batters_faced and pitches start out empty and stay so when their
    // fields are blank.
    row = {*entry,
           std::string(date),
           *game,
           *record,
           std::string(f[4]),
           std::string(f[5]),
           std::string(f[6]),
           {},
           *decision,
           starter == "1",
           std::string(kind)};
    for (std::size_t k = 0; k < count_columns.size(); ++k) {
        const auto value = field_int(f[first_count_field + k], count_form);
        // An empty count is refused as well, as count_form needs a digit.
        if (!value) return false;
        row.figures.*count_columns[k] = *value;
    }
    if (!trimmed(f[of_field]).empty()) {
        const auto of = field_int(f[of_field], number_from_one);
        if (!of) return false;
        row.of = *of;
    }
    // Absent stays apart from 0: a blank field, or a row of 18 that ends before it, leaves the
    // optional empty. k is tested against the count first, so that a short row's missing field is
    // never looked at.
    for (auto [k, count] :
         {std::pair{batters_field, &PitchingRow::batters_faced}, {pitches_field, &PitchingRow::pitches}})
        if (k < csv.count && !trimmed(f[k]).empty()) {
            const auto value = field_int(f[k], count_form);
            if (!value) return false;
            row.*count = *value;
        }
    // Here of is 0 only when its field was blank, as number_from_one admits no 0.
    return row.kind != pitching_undo_kind || row.of != 0;
}

bool is_row(const CsvRow& csv) {
    PitchingRow row;
    return read_row(csv, row);
}

AppendedFile pitching_file(const Ctx& ctx) {
    return {pitching_name(ctx.league.base_name),
            std::string(pitching_header) + std::string(line_end),
            max_pitching_bytes,
            max_pitching_entry,
            "entry",
            "row"};
}

// The rows, and the line each starts on.
std::vector<PitchingRow> parse_rows(std::string_view text, int& highest_entry, std::vector<int>& row_lines) {
    return read_numbered_rows<PitchingRow>(text, {earlier_field_count, field_count}, read_row, highest_entry,
                                           &row_lines);
}

// The rows at the end of the file whose game the results don't hold: a box
// score's change killed before its result row, its commit point, was
// written. Cut off with every line after the first of them, the file
// rewritten whole and atomically, as a write that never finished leaves no
// line behind.
// The rows that stay: all but the rows at the end of games that neither the
// results nor the log hold, game after game back from the last. A change
// cut short before its result row: the log's rows of it are cut off at the
// load as well (or it had none); a results file lost or replaced leaves
// the log's rows, and these stay with them. A file edited by hand may end
// in rows of several such games: none of them stands either.
std::size_t stored_count(const std::vector<PitchingRow>& rows, const GameResults& results, const GameLog& log) {
    // With rows of games 5, 5, 6, 7, 7 and game 7 held nowhere, first goes from 5 to 3, stops at
    // game 6, and three rows stay.
    std::size_t first = rows.size();
    std::optional<std::unordered_set<int>> logged;  // the log's game numbers, read once when needed
    while (first > 0) {
        const int number = rows[first - 1].game;
        if (number == 0 || result_numbered(results, number)) break;
        if (!logged) {
            logged.emplace();
            for (const GameLogRow& r : log.rows) logged->insert(r.game);
        }
        if (logged->count(number)) break;
        while (first > 0 && rows[first - 1].game == number) --first;
    }
    return first;
}

void cut_unstored_rows(Ctx& ctx, std::string& text, std::vector<int>& row_lines) {
    std::vector<PitchingRow>& rows = ctx.league.pitching.rows;
    const std::size_t first = stored_count(rows, ctx.league.results, ctx.league.game_log);
    // Besides sparing a rewrite, this keeps row_lines[first] below within its range.
    if (first == rows.size()) return;
    cut_lines_from(ctx.io.files, pitching_name(ctx.league.base_name), text, row_lines[first],
                   step::cut_unstored_pitching);
    rows.resize(first);
    row_lines.resize(first);
}

}  // namespace

std::string pitching_name(std::string_view base_name) { return std::string(base_name) + ".pit"; }

std::vector<PitchingRow> parse_pitching(std::string_view text, int& highest_entry) {
    std::vector<int> row_lines;
    return parse_rows(text, highest_entry, row_lines);
}

// Writes the fields in the order read_row takes them. A zero of and absent counts become empty
// fields, so a game row with none of the three ends in game,,, and reads back with none.
std::string pitching_line(const PitchingRow& row) {
    std::string line = std::to_string(row.entry) + "," + csv_field(row.date) + "," + std::to_string(row.game) + "," +
                       std::to_string(row.record) + "," + csv_field(row.last_name) + "," + csv_field(row.initial) +
                       "," + csv_field(row.team);
    for (int PitchingFigures::*count : count_columns) line += "," + std::to_string(row.figures.*count);
    line += "," + std::string(decision_text(row.decision)) + "," + (row.starter ? "1" : "0") + "," +
            csv_field(row.kind) + "," + (row.of > 0 ? std::to_string(row.of) : "");
    for (const std::optional<int>& count : {row.batters_faced, row.pitches})
        line += "," + (count ? std::to_string(*count) : "");
    return line + std::string(line_end);
}

PitchingRow pitching_row(const PlayerRecord& record, int team, int game, const PitchingLine& line) {
    PitchingRow row;
    row.game = game;
    row.record = record_number_of(record);
    // Trimmed while still in code page 437, then turned into UTF-8; the name loses only its
    // right-hand blanks, the initial those on both sides.
    row.last_name = cp437_to_utf8(trim_right(column_text(record, Col::last_name)));
    row.initial = cp437_to_utf8(trimmed(column_text(record, Col::initial)));
    row.team = std::to_string(team);
    row.figures = line.figures;
    row.decision = line.decision;
    row.starter = line.starter;
    row.batters_faced = line.batters_faced;
    row.pitches = line.pitches;
    row.kind = std::string(pitching_game_kind);
    return row;
}

// Starts from a copy, so the record carries over, which an undo must share with its row to match
// it. 18 outs become -18, and an absent BF stays absent. Entry and date are emptied for the append
// to fill.
PitchingRow pitching_undo_row(const PitchingRow& row, int game) {
    PitchingRow undo = row;
    undo.entry = 0;
    undo.date.clear();
    undo.game = game;
    for (int PitchingFigures::*count : count_columns) undo.figures.*count = -(row.figures.*count);
    for (std::optional<int>* count : {&undo.batters_faced, &undo.pitches})
        if (*count) *count = -**count;
    undo.kind = std::string(pitching_undo_kind);
    undo.of = row.entry;
    return undo;
}

PitchingLine line_of(const PitchingRow& row) {
    return {row.record, row.figures, row.decision, row.starter, row.batters_faced, row.pitches};
}

void read_league_pitching(Ctx& ctx) {
    PitchingLog& log = ctx.league.pitching;
    const std::string name = pitching_name(ctx.league.base_name);
    std::string text = ctx.io.files.load_text(name, max_pitching_bytes, step::read_pitching);
    // Comes before the parse, so that the row lines found below are those of the rewritten text.
    bring_forward(ctx.io.files, name, text, current_form, earlier_forms, is_row, step::bring_pitching_forward);
    int highest = 0;
    std::vector<int> row_lines;
    log.rows = parse_rows(text, highest, row_lines);
    // Taken before the cut: if entries 41 and 42 are cut off, the next is still 43.
    log.next_entry = highest + 1;
    cut_unstored_rows(ctx, text, row_lines);
    // Measured last, since both steps above may have replaced the text.
    log.bytes = static_cast<long long>(text.size());
}

// Parses either form without bringing it forward, and leaves in the rows of unstored games, having
// no results to hold them against.
std::vector<PitchingRow> read_pitching(Files& files, const std::string& base_name, int step) {
    int highest = 0;
    return parse_pitching(files.read_text(pitching_name(base_name), max_pitching_bytes, step), highest);
}

// Hands over the same limits, date and line writer as append_pitching; if the two differed, a
// change could pass the check and then be refused halfway.
void check_pitching_append(Ctx& ctx, std::vector<PitchingRow> rows, int step) {
    check_numbered_append(ctx.io.files, ctx.league.pitching, pitching_file(ctx), std::move(rows),
                          iso_date(ctx.io.clock.date_text()), pitching_line, step);
}

void append_pitching(Ctx& ctx, std::vector<PitchingRow> rows, int step) {
    append_numbered(ctx.io.files, ctx.league.pitching, pitching_file(ctx), std::move(rows),
                    iso_date(ctx.io.clock.date_text()), pitching_line, step);
}

std::vector<bool> undone_pitching_rows(const std::vector<PitchingRow>& rows) {
    // Entry and record must both match: an undo of entry 12 for record 7 leaves entry 12 of record
    // 8 alone. Every undo row counts, even one that another undo names, so undoing an undo does
    // not bring the line back.
    return undone_rows_of(
        rows,
        [](const PitchingRow& r) {
            return RowKey{r.entry, r.record};
        },
        [](const PitchingRow& r) {
            return r.kind == pitching_undo_kind ? std::optional<RowKey>(RowKey{r.of, r.record}) : std::nullopt;
        });
}

std::vector<std::size_t> pitching_rows_that_stand(const std::vector<PitchingRow>& rows) {
    const std::vector<bool> undone = undone_pitching_rows(rows);
    std::vector<std::size_t> standing;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == pitching_game_kind && !undone[i]) standing.push_back(i);
    return standing;
}

std::vector<std::size_t> game_pitching_rows(const std::vector<PitchingRow>& rows, int game) {
    std::vector<std::size_t> lines;
    for (std::size_t i : pitching_rows_that_stand(rows))
        if (rows[i].game == game) lines.push_back(i);
    return lines;
}

std::unordered_map<int, std::vector<std::size_t>> pitching_by_game(const std::vector<PitchingRow>& rows) {
    std::unordered_map<int, std::vector<std::size_t>> by_game;
    // A game with no standing row gets no entry, so a lookup must allow for none.
    for (std::size_t i : pitching_rows_that_stand(rows)) by_game[rows[i].game].push_back(i);
    return by_game;
}

std::vector<std::size_t> pitcher_rows(const std::vector<PitchingRow>& rows, int record) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].record == record) found.push_back(i);
    return found;
}

std::vector<PitchingSeason> pitching_seasons(const std::vector<PitchingRow>& rows) {
    // One more than max_players, so that the record number is the index; 0 stays empty for parsed
    // rows, whose records start at 1.
    std::vector<PitchingSeason> seasons(static_cast<std::size_t>(max_players) + 1);
    // With 18 outs undone and 15 standing the sum is 15: the undone row and its -18 are both left
    // out.
    for (std::size_t i : pitching_rows_that_stand(rows))
        if (rows[i].record <= max_players)
            add_line(seasons[static_cast<std::size_t>(rows[i].record)], line_of(rows[i]));
    return seasons;
}

}  // namespace dugout
