/*
 * Loads, appends and queries the results of a league's games. A load takes the file's text through
 * the earlier-form rewrite and then the parser, which fills the rows, the next free number and the
 * byte count. An append turns rows into lines, writes them and only then brings those same three
 * members up to date, so the load has to come first. Since rows are never altered in place, which
 * games stand is worked out afresh from the whole list on each query.
 */
#include "league/game_results.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "common/csv.h"
#include "common/date.h"
#include "common/text.h"
#include "league/league.h"
#include "league/numbered_file.h"
#include "league/steps.h"

namespace dugout {
namespace {

constexpr std::size_t earlier_field_count = 8, field_count = 10;
constexpr FileForm current_form{results_header, field_count};
constexpr std::array<FileForm, 1> earlier_forms = {{{earlier_results_header, earlier_field_count}}};
constexpr std::string_view line_end = "\r\n";

constexpr NumberForm game_number{.digits = 9, .least = 1, .most = largest_game_number};
constexpr NumberForm team_number{.digits = 9, .least = 1, .most = max_teams};
constexpr NumberForm runs_number{.digits = 9, .least = 0, .most = 99};

// Fills `row` as it goes, so a false return can leave it partly set and the caller has to drop it.
bool read_row(const CsvRow& csv, GameResult& row) {
    // The parser lets through 8 to 10 fields, so a line of nine is turned away here.
    if (csv.count != earlier_field_count && csv.count != field_count) return false;
    const auto& f = csv.fields;
    const auto game = field_int(f[0], game_number);
    const auto visitors = field_int(f[2], team_number), home = field_int(f[3], team_number);
    const auto visitors_runs = field_int(f[4], runs_number), home_runs = field_int(f[5], runs_number);
    if (!game || !visitors || !home || !visitors_runs || !home_runs || *visitors == *home) return false;
    const std::string_view date = trimmed(f[1]);
    if (!is_iso_date(date)) return false;
    const std::string_view kind = trimmed(f[6]);
    if (kind != result_game_kind && kind != result_undo_kind) return false;
    // The members not listed fall back to their defaults: `of` 0 and both line scores empty, which
    // is how a row of eight fields ends up.
    row = {*game, std::string(date), *visitors, *home, *visitors_runs, *home_runs, std::string(kind)};
    if (!trimmed(f[7]).empty()) {
        const auto of = field_int(f[7], game_number);
        if (!of) return false;
        row.of = *of;
    }
    if (csv.count > earlier_field_count) {
        auto visitors_innings = line_score_of(f[8]), home_innings = line_score_of(f[9]);
        if (!visitors_innings || !home_innings) return false;
        row.visitors_innings = std::move(*visitors_innings);
        row.home_innings = std::move(*home_innings);
    }
    // An undo has to name a game; a game row may leave `of` at 0, or name the game it replaces.
    return kind != result_undo_kind || row.of != 0;
}

}  // namespace

std::string results_name(std::string_view base_name) { return std::string(base_name) + ".res"; }

std::vector<GameResult> parse_results(std::string_view text, int& highest_game) {
    GameResults results;
    parse_results_into(text, results);
    // Only ever raises the caller's number: with 12 as the highest read, 0 becomes 12 while 20
    // stays 20.
    highest_game = std::max(highest_game, results.next_game - 1);
    return std::move(results.rows);
}

void parse_results_into(std::string_view text, GameResults& results) {
    // A game number is one row's: a later row taking it again is damaged.
    std::unordered_set<int> taken;
    auto read_unused = [&](const CsvRow& csv, GameResult& row) {
        if (!read_row(csv, row)) return false;
        // A number is claimed only once its whole row has read, so a malformed line cannot make a
        // later good row count as a duplicate.
        if (taken.insert(row.game).second) return true;
        results.damaged.push_back("line " + std::to_string(csv.line) + ": game " + std::to_string(row.game) +
                                  " numbered twice");
        return false;
    };
    int highest = 0;
    // The reader above adds to `damaged` during the parse, so the notes of an earlier parse have
    // to go first.
    results.damaged.clear();
    results.row_lines.clear();
    results.rows = read_numbered_rows<GameResult>(text, {earlier_field_count, field_count}, read_unused, highest,
                                                  &results.row_lines);
    results.next_game = highest + 1;
    results.bytes = static_cast<long long>(text.size());
}

// A plain game with no line scores becomes "12,2024-05-01,3,7,4,2,game,,,": an `of` of 0 is
// written empty and reads back as 0.
std::string result_line(const GameResult& r) {
    return std::to_string(r.game) + "," + csv_field(r.date) + "," + std::to_string(r.visitors) + "," +
           std::to_string(r.home) + "," + std::to_string(r.visitors_runs) + "," + std::to_string(r.home_runs) + "," +
           csv_field(r.kind) + "," + (r.of > 0 ? std::to_string(r.of) : "") + "," +
           line_score_text(r.visitors_innings) + "," + line_score_text(r.home_innings) + std::string(line_end);
}

GameResults read_results(Files& files, const std::string& base_name, int step) {
    GameResults results;
    parse_results_into(files.read_text(results_name(base_name), max_results_bytes, step), results);
    return results;
}

void read_league_results(Ctx& ctx) {
    const std::string name = results_name(ctx.league.base_name);
    std::string text = ctx.io.files.load_text(name, max_results_bytes, step::read_results);
    bring_forward(
        ctx.io.files, name, text, current_form, earlier_forms,
        [](const CsvRow& csv) {
            // Only whether the line reads matters here, so the row is discarded; numbers used
            // twice are left to the parse below.
            GameResult row;
            return read_row(csv, row);
        },
        step::bring_results_forward);
    // Every append's room is reckoned from the file's length as loaded.
    parse_results_into(text, ctx.league.results);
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
    // The file is written before memory changes, so a write that raises leaves the rows, count and
    // next number as they were.
    ctx.io.files.append_lines(file.name, file.header, text, step);
    results.bytes += appended_bytes(file, results.bytes, text.size());
    for (const GameResult& row : rows) {
        results.rows.push_back(row);
        // A lower number never pulls this back: with 8 next, row 5 leaves 8 and row 8 makes it 9.
        results.next_game = std::max(results.next_game, row.game + 1);
    }
}

// With game 5 and an edit numbered 6 whose `of` is 5, the first row is marked and the second is
// not.
std::vector<bool> undone_results(const std::vector<GameResult>& rows) {
    return undone_rows_of(
        rows, [](const GameResult& r) { return RowKey{r.game}; },
        [](const GameResult& r) { return r.of > 0 ? std::optional<RowKey>(RowKey{r.of}) : std::nullopt; });
}

// The pointers reach into `results.rows`, so they must not be kept across an append or a new
// parse.
std::vector<const GameResult*> games_that_stand(const GameResults& results) {
    const std::vector<bool> taken_back = undone_results(results.rows);
    std::vector<const GameResult*> games;
    for (std::size_t i = 0; i < results.rows.size(); ++i)
        if (results.rows[i].kind == result_game_kind && !taken_back[i]) games.push_back(&results.rows[i]);
    std::stable_sort(games.begin(), games.end(), [](const GameResult* a, const GameResult* b) {
        // Dates written YYYY-MM-DD sort as text in calendar order.
        return a->date != b->date ? a->date < b->date : a->game < b->game;
    });
    return games;
}

// Finds undo rows too, as they carry numbers of their own; a caller wanting a game has to look at
// `kind`.
const GameResult* result_numbered(const GameResults& results, int game) {
    for (const GameResult& row : results.rows)
        if (row.game == game) return &row;
    return nullptr;
}

}  // namespace dugout
