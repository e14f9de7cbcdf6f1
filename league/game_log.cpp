#include "league/game_log.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/csv.h"
#include "common/date.h"
#include "common/numbers.h"
#include "common/text.h"
#include "league/appended_file.h"
#include "league/box_score_change.h"
#include "league/league.h"
#include "league/league_files.h"
#include "league/numbered_file.h"
#include "league/record_layout.h"
#include "league/steps.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "stats/batting.h"

namespace dugout {
namespace {

// The first form's 19 fields, then game, R, RBI and SB, then order,
// position, and the box figures after SB.
constexpr std::size_t earlier_field_count = 19, box_field_count = 23, field_count = 30;
constexpr std::size_t first_figure_field = 6, kind_field = 17, of_field = 18, game_field = 19, first_box_field = 20;
constexpr std::size_t order_field = 23, position_field = 24, first_later_box_field = 25;
static_assert(first_later_box_field + box_figure::assists - box_figure::first_count + 1 == field_count);
constexpr FileForm current_form{game_log_header, field_count};
constexpr std::array<FileForm, 2> earlier_forms = {
    {{earlier_game_log_header, earlier_field_count}, {box_game_log_header, box_field_count}}};
constexpr NumberForm order_form{.digits = 2, .least = 1, .most = 99};

// The field of a box figure (box_figure::).
constexpr std::size_t box_field(std::size_t k) {
    return k < box_figure::first_count ? first_box_field + k : first_later_box_field + k - box_figure::first_count;
}
constexpr std::string_view line_end = "\r\n";
// Figures of a row lie below 10,000 either way, so that single precision
// holds every one of them to the hundredth.
constexpr int most_figure_digits = 4;
constexpr long long largest_figure = 999999;  // hundredths

// A figure: up to four digits before the point, in hundredths; an empty field is 0.
constexpr NumberForm figure_form{.digits = most_figure_digits,
                                 .minus = true,
                                 .plus = true,
                                 .hundredths = true,
                                 .least = -largest_figure,
                                 .most = largest_figure};

std::string hundredths_text(long long value) {
    const std::string sign = value < 0 ? "-" : "";
    const long long magnitude = value < 0 ? -value : value;
    std::string text = sign + std::to_string(magnitude / 100);
    if (const long long cents = magnitude % 100) {
        text += cents < 10 ? ".0" + std::to_string(cents) : "." + std::to_string(cents);
        if (text.back() == '0') text.pop_back();
    }
    return text;
}

// An empty field, or the field's number: 0 for game, absent for R, RBI, SB.
std::string_view field_or_empty(const CsvRow& csv, std::size_t k) { return k < csv.count ? csv.fields[k] : ""; }

// The row of a CSV row of the log's shape, read into `row`; false when the
// line is no row (the row is then partly filled and to be dropped).
bool read_row(const CsvRow& csv, GameLogRow& row) {
    const auto& f = csv.fields;
    const auto entry = field_int(f[0], number_from_one), record = field_int(f[2], number_from_one);
    if (!entry || !record) return false;
    row.entry = *entry;
    row.record = *record;
    const std::string_view kind = trimmed(f[kind_field]);
    if (kind != game_kind && kind != undo_kind && kind != carried_kind) return false;
    row.kind = std::string(kind);
    for (std::size_t k = 0; k < row.figures.size(); ++k) {
        const auto value = field_number(f[first_figure_field + k], figure_form);
        if (!value) return false;
        row.figures[k] = static_cast<float>(static_cast<double>(*value) / 100.0);
    }
    if (!trimmed(f[of_field]).empty()) {
        const auto of = field_int(f[of_field], any_number);
        if (!of) return false;
        row.of = *of;
    }
    if (const std::string_view game = field_or_empty(csv, game_field); !trimmed(game).empty()) {
        const auto number = field_int(game, any_number);
        if (!number) return false;
        row.game = *number;
    }
    for (std::size_t k = 0; k < row.box.size(); ++k) {
        const std::string_view field = field_or_empty(csv, box_field(k));
        if (trimmed(field).empty()) continue;
        const auto value = field_number(field, figure_form);
        if (!value) return false;
        row.box[k] = static_cast<float>(static_cast<double>(*value) / 100.0);
    }
    if (const std::string_view order = field_or_empty(csv, order_field); !trimmed(order).empty()) {
        const auto number = field_int(order, order_form);
        if (!number) return false;
        row.order = *number;
    }
    row.position = std::string(trimmed(field_or_empty(csv, position_field)));
    const std::string_view date = trimmed(f[1]);
    if (!is_iso_date(date)) return false;
    row.date = std::string(date);
    row.last_name = std::string(f[3]);
    row.initial = std::string(f[4]);
    row.team = std::string(f[5]);
    return true;
}

std::optional<GameLogRow> row_of(const CsvRow& csv) {
    GameLogRow row;
    if (csv.unclosed || csv.too_many || csv.count < earlier_field_count || !read_row(csv, row)) return std::nullopt;
    return row;
}

// Every record number's season totals: those of the league's records, 0 for
// the numbers past them.
std::vector<FigureSums> totals_by_record(const League& league) {
    std::vector<FigureSums> totals(static_cast<std::size_t>(max_players) + 1);
    for (int i = 1; i <= league.player_count; ++i) {
        const std::string_view record = league.players[static_cast<std::size_t>(i)];
        const int number = record_number_of(record);
        if (number < 1 || number > max_players) continue;
        FigureSums& t = totals[static_cast<std::size_t>(number)];
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = hundredths(column_number(record, game_columns[k]));
    }
    return totals;
}

std::vector<FigureSums> sums_by_record(const GameLog& log) {
    std::vector<FigureSums> sums(static_cast<std::size_t>(max_players) + 1);
    for (const GameLogRow& row : log.rows)
        if (row.record <= max_players) add_sums(sums[static_cast<std::size_t>(row.record)], sums_of(row.figures));
    return sums;
}

// The record of a record number in the table, or nullptr.
const PlayerRecord* record_numbered(const League& league, int number) {
    for (int i = 1; i <= league.player_count; ++i)
        if (record_number_of(league.players[static_cast<std::size_t>(i)]) == number)
            return &league.players[static_cast<std::size_t>(i)];
    return nullptr;
}

GameLogRow row_for_number(const League& league, int number, std::string_view kind, const GameFigures& figures, int of) {
    if (const PlayerRecord* record = record_numbered(league, number)) return game_log_row(*record, kind, figures, of);
    GameLogRow row;
    row.record = number;
    row.kind = std::string(kind);
    row.figures = figures;
    row.of = of;
    return row;
}

// A row of a box score's line reversed keeps the line's game, its team as
// the game had it, its box figures, order and position, as a change on the games screen
// writes them; a row of no game keeps the record's team of now.
void keep_game(GameLogRow& row, const GameLogRow& changed, const BoxFigures& box) {
    if (changed.game == 0) return;
    row.game = changed.game;
    row.team = changed.team;
    row.box = box;
    row.order = changed.order;
    row.position = changed.position;
}

// The log's last change when it is an undo (its last row) or an edit (an
// undo and the game replacing the same entry, its last two rows), and the
// record still holds the totals from before it: the change reversed. An undo
// of entry k becomes a game of k's figures replacing k; an edit of k into j
// becomes an edit of j back into k's figures.
std::vector<GameLogRow> reversal_of_unwritten_change(const League& league, std::vector<FigureSums>& sums,
                                                     const std::vector<FigureSums>& totals) {
    const std::vector<GameLogRow>& rows = league.game_log.rows;
    if (rows.empty()) return {};
    const GameLogRow& last = rows.back();
    const int number = last.record;
    // A whole game's undo is the results' change, settled with them.
    if (number > max_players || last.of == 0 || is_box_score_change_row(league.game_log, league.results, last))
        return {};
    const GameLogRow* undo = nullptr;
    if (last.kind == undo_kind) {
        undo = &last;
    } else if (last.kind == game_kind && rows.size() >= 2) {
        const GameLogRow& before = rows[rows.size() - 2];
        if (before.kind == undo_kind && before.of == last.of && before.record == number) undo = &before;
    }
    if (!undo) return {};
    FigureSums& sum = sums[static_cast<std::size_t>(number)];
    FigureSums without = sum;
    add_sums(without, sums_of(last.figures), -1);
    if (undo != &last) add_sums(without, sums_of(undo->figures), -1);
    if (sum == totals[static_cast<std::size_t>(number)] || without != totals[static_cast<std::size_t>(number)])
        return {};
    std::vector<GameLogRow> reversal;
    if (undo != &last) {
        reversal.push_back(row_for_number(league, number, undo_kind, negated(last.figures), last.entry));
        keep_game(reversal.back(), last, negated(last.box));
    }
    const int replaced = undo == &last ? last.of : last.entry;
    reversal.push_back(row_for_number(league, number, game_kind, negated(undo->figures), replaced));
    keep_game(reversal.back(), *undo, negated(undo->box));
    sum = without;
    return reversal;
}

std::vector<GameLogRow> repairs(const League& league) {
    const std::vector<FigureSums> totals = totals_by_record(league);
    std::vector<FigureSums> sums = sums_by_record(league.game_log);
    std::vector<GameLogRow> rows = reversal_of_unwritten_change(league, sums, totals);
    for (int number = 1; number <= max_players; ++number) {
        FigureSums difference = totals[static_cast<std::size_t>(number)];
        add_sums(difference, sums[static_cast<std::size_t>(number)], -1);
        // One row, or more when a hand edit made a difference too large for one.
        while (difference != FigureSums{}) {
            FigureSums part{};
            for (std::size_t k = 0; k < part.size(); ++k)
                part[k] = std::clamp(difference[k], -largest_figure, largest_figure);
            add_sums(difference, part, -1);
            rows.push_back(row_for_number(league, number, carried_kind, figures_of(part), 0));
        }
    }
    return rows;
}

// The rows, and the highest entry number of any whole line, rows left out
// included; with row_lines, the line each row starts on.
std::vector<GameLogRow> parse_rows(std::string_view text, int& highest_entry, std::vector<int>* row_lines = nullptr) {
    return read_numbered_rows<GameLogRow>(text, {earlier_field_count, CsvRow::most_fields}, read_row, highest_entry,
                                          row_lines);
}

}  // namespace

std::string game_log_name(std::string_view base_name) { return std::string(base_name) + ".gms"; }

std::vector<GameLogRow> parse_game_log(std::string_view text) {
    int highest_entry = 0;
    return parse_rows(text, highest_entry);
}

std::string game_log_line(const GameLogRow& row) {
    std::string line = std::to_string(row.entry) + "," + csv_field(row.date) + "," + std::to_string(row.record) + "," +
                       csv_field(row.last_name) + "," + csv_field(row.initial) + "," + csv_field(row.team);
    for (float figure : row.figures) line += "," + hundredths_text(hundredths(figure));
    line += "," + csv_field(row.kind) + "," + (row.of > 0 ? std::to_string(row.of) : "");
    line += "," + (row.game > 0 ? std::to_string(row.game) : "");
    const auto box_text = [&](std::size_t k) { return row.box[k] ? hundredths_text(hundredths(*row.box[k])) : ""; };
    for (std::size_t k = 0; k < box_figure::first_count; ++k) line += "," + box_text(k);
    line += "," + (row.order ? std::to_string(*row.order) : "") + "," + csv_field(row.position);
    for (std::size_t k = box_figure::first_count; k < row.box.size(); ++k) line += "," + box_text(k);
    line += line_end;
    return line;
}

GameLogRow game_log_row(const PlayerRecord& record, std::string_view kind, const GameFigures& figures, int of) {
    GameLogRow row;
    row.record = record_number_of(record);
    row.last_name = cp437_to_utf8(trim_right(column_text(record, Col::last_name)));
    row.initial = cp437_to_utf8(trimmed(column_text(record, Col::initial)));
    row.team = cp437_to_utf8(trimmed(column_text(record, Col::team)));
    row.figures = figures;
    row.kind = std::string(kind);
    row.of = of;
    return row;
}

namespace {

AppendedFile log_file(const Ctx& ctx) {
    return {game_log_name(ctx.league.base_name),
            std::string(game_log_header) + std::string(line_end),
            max_game_log_bytes,
            max_entry,
            "entry",
            "row"};
}

}  // namespace

void check_game_log_append(Ctx& ctx, std::vector<GameLogRow> rows, int step) {
    check_numbered_append(ctx.io.files, ctx.league.game_log, log_file(ctx), std::move(rows),
                          iso_date(ctx.io.clock.date_text()), game_log_line, step);
}

void append_game_log(Ctx& ctx, std::vector<GameLogRow> rows, int step) {
    append_numbered(ctx.io.files, ctx.league.game_log, log_file(ctx), std::move(rows),
                    iso_date(ctx.io.clock.date_text()), game_log_line, step);
}

std::optional<std::vector<std::string>> current_form_lines(std::string_view text) {
    return lines_brought_forward(text, current_form, earlier_forms, [](const CsvRow& csv) { return row_of(csv); });
}

float assists_of(const GameLogRow& row) {
    if (const auto& a = row.box[box_figure::assists]) return *a;
    return row.figures[figure::chances] - row.figures[figure::putouts] - row.figures[figure::errors];
}

void reconcile_game_log(Ctx& ctx) {
    GameLog& log = ctx.league.game_log;
    const std::string name = game_log_name(ctx.league.base_name);
    std::string text = ctx.io.files.load_text(name, max_game_log_bytes, step::read_game_log);
    bring_forward(
        ctx.io.files, name, text, current_form, earlier_forms, [](const CsvRow& csv) { return row_of(csv); },
        step::bring_game_log_forward);
    int highest_entry = 0;
    std::vector<int> row_lines;
    log.rows = parse_rows(text, highest_entry, &row_lines);
    log.next_entry = highest_entry + 1;
    settle_box_score_change(ctx, text, row_lines);
    log.bytes = static_cast<long long>(text.size());
    std::vector<GameLogRow> rows = repairs(ctx.league);
    if (!rows.empty()) append_game_log(ctx, std::move(rows), step::reconcile_game_log);
}

std::vector<float> averages_after_rows(const std::vector<GameLogRow>& rows, int record) {
    std::vector<float> averages;
    float at_bats = 0, hits = 0;  // whole numbers, which single precision sums exactly
    for (const GameLogRow& row : rows) {
        if (row.record != record) continue;
        at_bats += row.figures[figure::at_bats];
        hits += row.figures[figure::hits];
        averages.push_back(batting_average(hits, at_bats));
    }
    return averages;
}

}  // namespace dugout
