#pragma once
// The game log NAME.gms beside NAME.ply and NAME.tms: UTF-8 CSV (RFC 4180,
// lines ended by CR LF) under a header row, one row per change of a player's
// totals, appended and never rewritten. The league file stays the truth and
// the log explains it: for every record the sum of its rows equals its season
// totals. Each load makes that so again before anything else happens.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "common/date.h"
#include "league/tables.h"
#include "platform/files.h"
#include "stats/log_sums.h"

namespace dugout {

// The columns after `of` came with the box scores: the result's game number
// of a box score's row (empty for rows of UPDATE A PLAYER; an edit or undo
// on the games screen keeps the game of the row it changes) and the line's
// runs, runs batted in and stolen bases (empty where not typed). Those after
// SB came with the scoresheet's whole line: the place in the batting order
// (a whole number from 1 to 99), the position as written ("SS", "CF-LF"),
// and hit by pitch, sacrifice flies, sacrifice hits, caught stealing and
// assists, each empty where the line has none (rows of UPDATE A PLAYER and
// lines written before them; an earlier line's assists can be read as
// CH - PO - ER, see assists_of).
inline constexpr std::string_view game_log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB,order,position,"
    "HBP,SF,SH,CS,A";
// The headers of logs written before them; rows of those forms still read,
// and the load brings such a log forward once (see reconcile_game_log).
inline constexpr std::string_view earlier_game_log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of";
inline constexpr std::string_view box_game_log_header =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB";

// The kinds of row: a game entered (through UPDATE A PLAYER or an edit), the
// undo of one (its figures negated), and totals the log did not see entered.
inline constexpr std::string_view game_kind = "game";
inline constexpr std::string_view undo_kind = "undo";
inline constexpr std::string_view carried_kind = "carried";

struct GameLogRow {
    int entry = 0;                         // counts from 1
    std::string date;                      // YYYY-MM-DD
    int record = 0;                        // the record's own number: its position in the league file
    std::string last_name, initial, team;  // as in the record when the row was written, in UTF-8
    GameFigures figures{};
    std::string kind;            // game, undo or carried
    int of = 0;                  // the entry an undo reverses or an edit's game replaces; 0 = empty
    int game = 0;                // the game of the results it belongs to; 0 = empty
    BoxFigures box{};            // R, RBI, SB, HBP, SF, SH, CS, A (box_figure::)
    std::optional<int> order{};  // the place in the batting order, 1 to 99
    std::string position{};      // as the scoresheet wrote it, in UTF-8; empty for none
};

// The line's assists: A where the row holds it, else CH - PO - ER as a line
// written before A was kept reads (0 for a row of no chances).
float assists_of(const GameLogRow& row);

// The log of the loaded league: the rows read at the load and those appended since.
struct GameLog {
    std::vector<GameLogRow> rows;
    int next_entry = 1;
    long long bytes = 0;  // the file's length as loaded, and what was appended since
};

// The log is read whole, so it is bounded as the league file is: a longer
// one is refused at the load, and no append makes it longer. 8 MiB hold
// about 100,000 rows, many seasons of the largest league.
inline constexpr long long max_game_log_bytes = 8LL << 20;
// The largest entry number a row takes: every entry written is read back.
inline constexpr int max_entry = 999'999'999;

std::string game_log_name(std::string_view base_name);

// The rows of a log's text. A last line without its line end is a write that
// never finished and is left out; so are the header and any line that does
// not read as a row (a hand edit gone wrong): fewer than the 19 fields of the
// first form, an entry or record that is no whole number from 1, a date
// that is no day of the calendar written YYYY-MM-DD, a figure that is no
// number or reaches 10,000 either way, an unknown kind, a game that is no
// whole number, an order that is no whole number from 1 to 99. A row of an
// earlier form reads with the columns it lacks empty. Read as league/numbered_file.h reads every numbered file.
std::vector<GameLogRow> parse_game_log(std::string_view text);

// A row as its line of the file, with the line end. Texts holding a comma or
// a quote are quoted; figures are whole numbers, or hundredths when a record
// damaged by another program holds a fraction.
std::string game_log_line(const GameLogRow& row);

// A row of the record (the name, initial and team as the record holds them
// now); its entry and date are given when it is appended.
GameLogRow game_log_row(const PlayerRecord& record, std::string_view kind, const GameFigures& figures, int of = 0);

// Appends the rows, in order, to the loaded league's log in one flushed write
// (the log made with its header when missing) and then to its rows in
// memory: each gets the next entry number, and today's date unless it has
// one (a box score's rows have the game's). Refused, with nothing written: a
// log another program replaced or removed since the load, no entry number
// left, a log that would grow past what is read.
void append_game_log(Ctx& ctx, std::vector<GameLogRow> rows, int step);

// Raises what append_game_log would refuse the rows for, writing nothing: a
// change checks this before the first byte of it is written anywhere.
void check_game_log_append(Ctx& ctx, std::vector<GameLogRow> rows, int step);

// A log of an earlier form (its first line one of the earlier headers) as
// the lines of the current form: the new header, each row with its new
// columns empty, every other line (one a hand edit damaged) as it was, so
// nothing is lost; a last line without its line end, which every append cuts
// off, is left out. Nothing for a log of any other form.
std::optional<std::vector<std::string>> current_form_lines(std::string_view text);

// Right after the league file is read: reads the log into the league and
// makes every record's rows add up to its totals again, with one flushed
// append before anything else happens. A log of an earlier form is first
// rewritten once, whole and atomically, in the current form.
//  - The log's last change, an undo or an edit, whose record still holds the
//    totals from before it (the record write never happened): the change is
//    reversed in the log, so the game it undid or replaced is a game again.
//  - Any other difference (a league from before the log, a change made by
//    another program, a game whose row was lost after its record was
//    written): one `carried` row of the difference (more only when a hand
//    edit made it larger than the figures of a row reach). A record number the
//    league file does not reach counts as totals of 0, so a player added
//    later starts from a log that adds up.
void reconcile_game_log(Ctx& ctx);

// A record's batting average after each of its rows, in the log's order.
std::vector<float> averages_after_rows(const std::vector<GameLogRow>& rows, int record);

}  // namespace dugout
