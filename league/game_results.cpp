/*
 * Turns the text of a league's results file into rows and back, and works out from those rows
 * which games count. Both readers go through parse_results, which leaves the judging of a row to
 * row_of; append_results writes with result_line, so row_of and result_line must agree on the
 * order of the eight fields. The loaded rows live in ctx.league.results, which an append changes
 * only after the file. A game is taken back by another row naming its number, not by deletion, so
 * games_that_stand looks through all the rows before it passes one.
 */
#include "league/game_results.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "common/csv.h"
#include "common/text.h"
#include "league/league.h"
#include "league/steps.h"

namespace dugout {
namespace {

constexpr std::size_t field_count = 8;
constexpr std::string_view line_end = "\r\n";

// A whole number from `least` to `most`, nothing else but blanks around it.
std::optional<int> number_in(std::string_view text, long long least, long long most) {
    text = trimmed(text);
    // Nine digits at most keep the value within 999999999, so it fits an int. Leading zeros count
    // as digits: "007" reads as 7, but the ten digits "0000000007" are refused.
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < least || value > most) return std::nullopt;
    return static_cast<int>(value);
}

// YYYY-MM-DD in digits, so that dates order as text.
bool iso_date_form(std::string_view d) {
    // The form alone is checked, not the calendar: 2024-13-40 passes, while 2024-1-05 fails on its
    // length.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

std::optional<GameResult> row_of(const CsvRow& csv) {
    if (csv.unclosed || csv.too_many || csv.count != field_count) return std::nullopt;
    const auto& f = csv.fields;
    const auto game = number_in(f[0], 1, largest_game_number);
    const auto visitors = number_in(f[2], 1, max_teams), home = number_in(f[3], 1, max_teams);
    const auto visitors_runs = number_in(f[4], 0, 99), home_runs = number_in(f[5], 0, 99);
    // Undo rows meet the same checks as games, so they too must carry two different teams and runs
    // in range.
    if (!game || !visitors || !home || !visitors_runs || !home_runs || *visitors == *home) return std::nullopt;
    if (!iso_date_form(trimmed(f[1]))) return std::nullopt;
    const std::string_view kind = trimmed(f[6]);
    if (kind != result_game_kind && kind != result_undo_kind) return std::nullopt;
    GameResult row{*game, std::string(trimmed(f[1])), *visitors, *home, *visitors_runs, *home_runs, std::string(kind)};
    // A blank field leaves `of` at 0, which result_line writes as an empty field again. A written
    // 0 is below the range and costs the whole row.
    if (!trimmed(f[7]).empty()) {
        const auto of = number_in(f[7], 1, largest_game_number);
        if (!of) return std::nullopt;
        row.of = *of;
    }
    if (kind == result_undo_kind && row.of == 0) return std::nullopt;
    return row;
}

}  // namespace

std::string results_name(std::string_view base_name) { return std::string(base_name) + ".res"; }

// highest_game is only ever raised, so the caller sets where it starts. With a good row 4 and a
// damaged line numbered 9, the rows hold 4 alone but highest_game becomes 9, and the next game
// gets 10 instead of a number the file already shows.
std::vector<GameResult> parse_results(std::string_view text, int& highest_game) {
    std::vector<GameResult> rows;
    const std::size_t last_end = text.rfind('\n');
    if (last_end == std::string_view::npos) return rows;
    for_each_csv_row(text.substr(0, last_end + 1), [&](const CsvRow& csv) {
        if (csv.count > 0)
            if (const auto game = number_in(csv.fields[0], 1, largest_game_number))
                highest_game = std::max(highest_game, *game);
        if (auto row = row_of(csv)) rows.push_back(std::move(*row));
    });
    return rows;
}

std::string result_line(const GameResult& r) {
    return std::to_string(r.game) + "," + csv_field(r.date) + "," + std::to_string(r.visitors) + "," +
           std::to_string(r.home) + "," + std::to_string(r.visitors_runs) + "," + std::to_string(r.home_runs) + "," +
           csv_field(r.kind) + "," + (r.of > 0 ? std::to_string(r.of) : "") + std::string(line_end);
}

GameResults read_results(Files& files, const std::string& base_name, int step) {
    GameResults results;
    int highest = 0;
    const std::string text = files.read_text(results_name(base_name), max_results_bytes, step);
    results.rows = parse_results(text, highest);
    // An empty text leaves highest at 0, so numbering starts at 1.
    results.next_game = highest + 1;
    results.bytes = static_cast<long long>(text.size());
    return results;
}

void read_league_results(Ctx& ctx) {
    GameResults& results = ctx.league.results;
    int highest = 0;
    results.rows = parse_results(
        ctx.io.files.load_text(results_name(ctx.league.base_name), max_results_bytes, step::read_results), highest);
    results.next_game = highest + 1;
}

AppendedFile results_file(std::string_view base_name) {
    return {results_name(base_name),
            std::string(results_header) + std::string(line_end),
            max_results_bytes,
            largest_game_number,
            "game",
            "game"};
}

void append_results(Ctx& ctx, const std::vector<GameResult>& rows, int step) {
    GameResults& results = ctx.league.results;
    std::string text;
    for (const GameResult& row : rows) text += result_line(row);
    const AppendedFile file = results_file(ctx.league.base_name);
    // The file comes before the memory: the rows join results.rows only once append_lines has
    // returned.
    ctx.io.files.append_lines(file.name, file.header, text, step);
    results.bytes += appended_bytes(file, results.bytes, text.size());
    for (const GameResult& row : rows) {
        results.rows.push_back(row);
        // The numbers come from the caller and may lie below next_game, so it can rise here but
        // never fall.
        results.next_game = std::max(results.next_game, row.game + 1);
    }
}

// If game 5 is edited as game 8 (`of` 5) and row 9 then undoes 8, the set holds 5 and 8 and
// neither stands: undoing an edit does not bring the first game back. The pointers lead into
// results.rows, so an append may leave them dangling.
std::vector<const GameResult*> games_that_stand(const GameResults& results) {
    std::unordered_set<int> taken_back;
    for (const GameResult& row : results.rows)
        if (row.of > 0) taken_back.insert(row.of);
    std::vector<const GameResult*> games;
    for (const GameResult& row : results.rows)
        if (row.kind == result_game_kind && !taken_back.count(row.game)) games.push_back(&row);
    std::stable_sort(games.begin(), games.end(), [](const GameResult* a, const GameResult* b) {
        return a->date != b->date ? a->date < b->date : a->game < b->game;
    });
    return games;
}

// Finds a row of either kind, taken back or not, so an undo's own number counts as held too.
const GameResult* result_numbered(const GameResults& results, int game) {
    for (const GameResult& row : results.rows)
        if (row.game == game) return &row;
    return nullptr;
}

}  // namespace dugout
