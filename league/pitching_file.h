#pragma once
// The pitching lines NAME.pit beside NAME.ply, NAME.gms and NAME.res: UTF-8
// CSV (RFC 4180, lines ended by CR LF) under a header row, one row per
// pitcher of a box score and one per line taken back, appended and never
// rewritten. Read and bounded as the game log is: a stray quote costs one
// line, a file larger than Dugout reads is refused at the load, an append
// refuses a file another program replaced since the load.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/context.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/tables.h"
#include "stats/pitching.h"

namespace dugout {

// `outs` is 3 x innings + outs; `starter` 1 for the team's first pitcher of
// the game, else 0; `kind` game, or undo with `of` the entry it takes back.
// BF (batters faced) and pitches came later, each empty where the
// scoresheet kept none; a file of the earlier form still reads and the load
// brings it forward once.
inline constexpr std::string_view pitching_header =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches";
inline constexpr std::string_view earlier_pitching_header =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of";

// The kinds of row, as the game log's: a pitcher's line of a game, and the
// undo of one (the line's counts negated, its decision and starter as they
// were, so that the sums of a pitcher's rows are his season).
inline constexpr std::string_view pitching_game_kind = "game";
inline constexpr std::string_view pitching_undo_kind = "undo";

struct PitchingRow {
    int entry = 0;                         // counts from 1
    std::string date;                      // YYYY-MM-DD: the game's day (an undo: the day it was taken back)
    int game = 0;                          // the result's game number it belongs to
    int record = 0;                        // the pitcher's record number, as the game log names him
    std::string last_name, initial, team;  // UTF-8, as the record held them; team: the number he pitched for
    PitchingFigures figures{};
    Decision decision = Decision::none;
    bool starter = false;
    std::string kind;  // game or undo
    int of = 0;        // the entry an undo takes back; 0 = empty
    // Batters faced and pitches thrown, 0 to 9999 (an undo's negated);
    // absent where the line has none.
    std::optional<int> batters_faced{}, pitches{};
};

// The pitching lines of the loaded league: the rows read at the load and
// those appended since.
struct PitchingLog {
    std::vector<PitchingRow> rows;
    int next_entry = 1;   // above every entry read, damaged lines included
    long long bytes = 0;  // the file's length as loaded, and what was appended since
};

// As the game log: read whole, so bounded, and no append makes it longer.
inline constexpr long long max_pitching_bytes = 8LL << 20;
inline constexpr int max_pitching_entry = 999'999'999;

std::string pitching_name(std::string_view base_name);

// The rows of a text of the file. Left out, as the game log leaves them: the
// header, a last line without its line end (a write that never finished),
// and any line that does not read as a row: not 18 fields (the earlier form)
// or 20, an entry, game or
// record that is no whole number from 1 to 999999999, a date that is no day
// of the calendar written YYYY-MM-DD, a count that is no whole number or
// reaches 10,000 either way, a decision other than W, L, S or empty, a
// starter other than 1 or 0, an unknown kind, an undo without the entry it
// takes back, a BF or pitches that is no whole number or reaches 10,000
// either way. highest_entry is the largest entry of any whole line, rows left
// out included.
std::vector<PitchingRow> parse_pitching(std::string_view text, int& highest_entry);

// A row as its line of the file, with the line end.
std::string pitching_line(const PitchingRow& row);

// A line of a box score as its row (entry and date given when appended, or
// the game's date given here): the name and initial as the record holds
// them now, the team as the number he pitched for.
PitchingRow pitching_row(const PlayerRecord& record, int team, int game, const PitchingLine& line);
// The row that takes a row back: its counts negated, the rest as it was,
// `of` its entry; dated when appended.
PitchingRow pitching_undo_row(const PitchingRow& row, int game);
// The line a row holds; its pitcher is the record.
PitchingLine line_of(const PitchingRow& row);

// Reads NAME.pit into the loaded league (none when there is no file yet),
// remembering the file, so that an append never lands in one another
// program put there since. A file larger than max_pitching_bytes is refused.
// Read after the results and the game log, settled: the rows at the end of
// the last change's number, when neither the results nor the log hold it (a
// box score's change that never reached its commit point, see
// league/box_score_change.h), are cut off, the file rewritten whole and
// atomically; a results file lost leaves them as it leaves the log's. The
// next entry stays above the rows cut off. A file of the earlier form is
// first rewritten once, whole and atomically, in the current form.
void read_league_pitching(Ctx& ctx);

// The rows of NAME.pit of the base name, read without remembering the file
// (for the command-line tools); none when there is no file.
std::vector<PitchingRow> read_pitching(Files& files, const std::string& base_name, int step);

// Raises what append_pitching would refuse the rows for, writing nothing: a
// change checks this before the first byte of it is written anywhere.
void check_pitching_append(Ctx& ctx, std::vector<PitchingRow> rows, int step);

// Appends the rows, in order, to the loaded league's pitching lines in one
// flushed write (the file made with its header when missing) and then to the
// rows in memory: each gets the next entry, and today's date unless it has
// one. Refused with nothing written as check_pitching_append refuses.
void append_pitching(Ctx& ctx, std::vector<PitchingRow> rows, int step);

// For each row, by its index: whether an undo row of the same record takes
// it back.
std::vector<bool> undone_pitching_rows(const std::vector<PitchingRow>& rows);

// The indexes of the rows that stand: `game` rows no undo takes back, in the
// file's order. An undone game's rows and the undo rows never stand.
std::vector<std::size_t> pitching_rows_that_stand(const std::vector<PitchingRow>& rows);
// The rows that stand of one game, in the order they were written (each
// team's pitchers in the order they pitched).
std::vector<std::size_t> game_pitching_rows(const std::vector<PitchingRow>& rows, int game);
// Every game's rows that stand, by game number, each game's in the order
// written: one pass over the file for a page of many games.
std::unordered_map<int, std::vector<std::size_t>> pitching_by_game(const std::vector<PitchingRow>& rows);
// Every row of one record, the undone and the undo rows included, in the
// file's order.
std::vector<std::size_t> pitcher_rows(const std::vector<PitchingRow>& rows, int record);

// Each record number's season, 0 to 220: the sums of his rows that stand,
// which for a file Dugout wrote are the sums of all his rows, an undo's
// negated counts taking its line away. A record number past 220 counts for
// nobody. A record with a row that stands has G of at least 1.
std::vector<PitchingSeason> pitching_seasons(const std::vector<PitchingRow>& rows);

}  // namespace dugout
