#pragma once
// The results NAME.res beside NAME.ply, NAME.tms and NAME.gms: UTF-8 CSV (RFC
// 4180, lines ended by CR LF) under a header row, one row per game entered as
// a box score and one per game taken back, appended and never rewritten. A
// game's players' lines are the rows of the game log that carry its number.
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "league/appended_file.h"
#include "league/line_score.h"
#include "platform/files.h"

namespace dugout {

// visitors_innings and home_innings, each team's line score (league/line_score.h:
// "0 1 0 2 X", empty for none), came later; a results file of the earlier
// form still reads and the load brings it forward once.
inline constexpr std::string_view results_header =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings";
inline constexpr std::string_view earlier_results_header = "game,date,visitors,home,visitors_runs,home_runs,kind,of";

// The kinds of row: a game (its own number in `game`), and the undo of one
// (`of` names the game taken back). An edit takes the game back and stores
// the corrected one in one line: a `game` row whose `of` names the game it
// replaces.
inline constexpr std::string_view result_game_kind = "game";
inline constexpr std::string_view result_undo_kind = "undo";

struct GameResult {
    int game = 0;      // counts from 1, one number a row
    std::string date;  // YYYY-MM-DD, the day the game was played (an undo: the day it was taken back)
    int visitors = 0, home = 0;
    int visitors_runs = 0, home_runs = 0;
    std::string kind;  // game or undo
    int of = 0;        // the game an undo takes back or an edit's game replaces; 0 = empty
    // Each team's runs inning by inning; both empty for a game entered
    // without them. An undo row keeps those of the game it takes back.
    LineScore visitors_innings{}, home_innings{};
};

// The results of the loaded league: the rows read at the load and those appended since.
struct GameResults {
    std::vector<GameResult> rows;
    int next_game = 1;    // above every number read, damaged lines included
    long long bytes = 0;  // the file's length as loaded, and what was appended since
    // The line each row read at the load starts on, and the lines that read
    // as rows but cannot stand (a game number taken twice, teams that are not
    // its lines'), left out and named at the load: "line 7: ...".
    std::vector<int> row_lines{};
    std::vector<std::string> damaged{};
};

// The largest game number a row can hold, as the log's entries.
inline constexpr int largest_game_number = 999999999;
// A results file longer than this is refused when the league is loaded, as a
// log too long is: some 30,000 games, some 13,000 with line scores.
inline constexpr long long max_results_bytes = 1LL << 20;

std::string results_name(std::string_view base_name);

// The results as an append-only file: its name, header and bounds.
AppendedFile results_file(std::string_view base_name);

// The rows of a results text, read as the game log is read: the header, a
// last line without its line end and any line that does not read as a row
// (wrong number of fields, a game number that is no whole number from 1 to
// largest_game_number or that a row before took, a date that is no day of
// the calendar written YYYY-MM-DD, a team that is no
// number from 1 to 12 or both teams the same, runs that are no whole number
// from 0 to 99, an unknown kind, an undo without the game it takes back, a
// line score that is none, see line_score_of) are left out; a row of the
// earlier form reads with no line scores. highest_game is the largest number of any whole
// line within range, rows left out included.
std::vector<GameResult> parse_results(std::string_view text, int& highest_game);
// The same, into `results`, noting the lines it names (see GameResults).
void parse_results_into(std::string_view text, GameResults& results);

// A row as its line of the file, with the line end.
std::string result_line(const GameResult& row);

// The results NAME.res of the base name, read only (an export, a
// command-line tool): none when there is no file.
GameResults read_results(Files& files, const std::string& base_name, int step);

// Reads NAME.res into the loaded league (none when there is no file yet),
// remembering the file, so that an append never lands in one another
// program put there since. A file of the earlier form is first rewritten
// once, whole and atomically, in the current form (each row's line scores
// empty), as the game log is.
void read_league_results(Ctx& ctx);

// Appends the rows, in order, to the loaded league's results in one flushed
// write (the file made with its header when missing) and then to the rows in
// memory. Their numbers are given.
void append_results(Ctx& ctx, const std::vector<GameResult>& rows, int step);

// For each row, by its index: whether a row takes its game back (an `undo`,
// or an edit's corrected game naming it).
std::vector<bool> undone_results(const std::vector<GameResult>& rows);

// The rows of the games that stand, in the order they were played (by date,
// then by number): every `game` row that no row takes back (an `undo`, or an
// edit's corrected game naming it). An edited game stands once, as its
// corrected row; undo rows never stand.
std::vector<const GameResult*> games_that_stand(const GameResults& results);

// The row of a game number, or nullptr.
const GameResult* result_numbered(const GameResults& results, int game);

}  // namespace dugout
