#pragma once
// The schedule NAME.sch beside the league's other files: UTF-8 CSV (RFC 4180,
// lines ended by CR LF) under a header row, one row per game to play and one
// per change of one, appended and never rewritten. A change (a game moved,
// cancelled) is a new row whose `of` names the row it replaces, as the game
// log's edits are; a game is the chain of its rows, known by the entry of
// its first.
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "league/appended_file.h"
#include "platform/files.h"

namespace dugout {

inline constexpr std::string_view schedule_header = "entry,date,time,visitors,home,field,kind,status,of";

// What a game counts for: the standings count only season games.
inline constexpr std::string_view season_kind = "season";
inline constexpr std::string_view playoff_kind = "playoff";
inline constexpr std::string_view exhibition_kind = "exhibition";
// A row's status: the game is to be played as the row says, or not at all.
inline constexpr std::string_view scheduled_status = "scheduled";
inline constexpr std::string_view cancelled_status = "cancelled";

// The longest field (a park, a diamond's number) a row holds.
inline constexpr std::size_t max_field_length = 40;

struct ScheduleRow {
    int entry = 0;     // counts from 1
    std::string date;  // YYYY-MM-DD, a day the calendar has
    std::string time;  // HH:MM on the 24-hour clock, or empty: no time set
    int visitors = 0, home = 0;
    std::string field;                            // printable ASCII, or empty
    std::string kind = std::string(season_kind);  // season, playoff or exhibition
    std::string status = std::string(scheduled_status);
    int of = 0;  // the row this one replaces; 0 = a new game
};

// The schedule of the loaded league: the rows read at the load and those
// appended since.
struct Schedule {
    std::vector<ScheduleRow> rows;
    int next_entry = 1;   // above every entry read, damaged lines included
    long long bytes = 0;  // the file's length as loaded, and what was appended since
};

// Read whole, so bounded: some 15,000 rows.
inline constexpr long long max_schedule_bytes = 1LL << 20;
inline constexpr int max_schedule_entry = 999'999'999;

std::string schedule_name(std::string_view base_name);
AppendedFile schedule_file(std::string_view base_name);

// Why a typed value cannot go into a row, or nullptr when it can.
const char* time_problem(std::string_view time);
const char* field_problem(std::string_view field);
bool is_game_kind(std::string_view kind);

// The rows of a text of the file. Left out, as the game log leaves them: the
// header, a last line without its line end, and any line that does not read
// as a row (not 9 fields, an entry that is no whole number from 1 to
// 999999999, a date the calendar does not have, a time not HH:MM, a team
// that is no number from 1 to 12 or both teams the same, a field of the
// wrong characters or length, an unknown kind or status, an `of` that names
// no earlier row or one replaced already). highest_entry is the largest
// entry of any whole line, rows left out included.
std::vector<ScheduleRow> parse_schedule(std::string_view text, int& highest_entry);

// A row as its line of the file, with the line end.
std::string schedule_line(const ScheduleRow& row);

// The schedule of the base name, read only (an export, a command-line
// tool): none when there is no file.
Schedule read_schedule(Files& files, const std::string& base_name, int step);

// Reads NAME.sch into the loaded league (none when there is no file yet),
// remembering the file, so that an append never lands in one another
// program put there since.
void read_league_schedule(Ctx& ctx);

// Raises what an append of the rows would be refused for, writing nothing.
void check_schedule_append(Files& files, const Schedule& schedule, std::string_view base_name,
                           const std::vector<ScheduleRow>& rows, int step);
// Appends the rows, numbered from the schedule's next entry, in one flushed
// write (the file made with its header when missing), then to the rows in
// memory.
void append_schedule(Files& files, Schedule& schedule, std::string_view base_name, std::vector<ScheduleRow> rows,
                     int step);

}  // namespace dugout
