/*
 * Turns the schedule's text into rows and rows back into lines of text. Reading goes line by line:
 * row_of judges a line by itself, then parse_schedule judges it against the rows before it, so the
 * order of lines in the file matters. A line that fails is dropped without an error, yet its entry
 * number still counts towards the next free one. Appending passes the file's description and
 * schedule_line to the numbered-append helpers shared through AppendedFile.
 */
#include "league/schedule_file.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "common/calendar.h"
#include "common/csv.h"
#include "common/text.h"
#include "league/league.h"
#include "league/steps.h"
#include "league/tables.h"

namespace dugout {
namespace {

constexpr std::size_t field_count = 9;
constexpr std::string_view line_end = "\r\n";

// Reads digits only, blanks around them allowed: " 12 " gives 12, while "+5" and "1.0" give
// nothing. The limit of nine characters keeps the value at 999999999 or less, so the cast to int
// cannot overflow.
std::optional<int> number_in(std::string_view text, long long least, long long most) {
    text = trimmed(text);
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < least || value > most) return std::nullopt;
    return static_cast<int>(value);
}

bool is_status(std::string_view status) { return status == scheduled_status || status == cancelled_status; }

std::optional<ScheduleRow> row_of(const CsvRow& csv) {
    // The count is tested first because the code below reads fields 0 to 8 without looking again.
    if (csv.unclosed || csv.too_many || csv.count != field_count) return std::nullopt;
    const auto& f = csv.fields;
    const auto entry = number_in(f[0], 1, max_schedule_entry);
    const auto visitors = number_in(f[3], 1, max_teams), home = number_in(f[4], 1, max_teams);
    if (!entry || !visitors || !home || *visitors == *home) return std::nullopt;
    ScheduleRow row{*entry, std::string(trimmed(f[1])), std::string(trimmed(f[2])), *visitors,
                    *home,  std::string(f[5]),          std::string(trimmed(f[6])), std::string(trimmed(f[7]))};
    // The two problem functions return a message or nullptr, so a non-null result means the value
    // is refused.
    if (!day_of_date(row.date) || time_problem(row.time) || field_problem(row.field)) return std::nullopt;
    if (!is_game_kind(row.kind) || !is_status(row.status)) return std::nullopt;
    // An empty last field leaves `of` at 0, a new game; a field with text that is no valid entry
    // drops the whole row.
    if (!trimmed(f[8]).empty()) {
        const auto of = number_in(f[8], 1, max_schedule_entry);
        if (!of) return std::nullopt;
        row.of = *of;
    }
    return row;
}

}  // namespace

std::string schedule_name(std::string_view base_name) { return std::string(base_name) + ".sch"; }

AppendedFile schedule_file(std::string_view base_name) {
    return {schedule_name(base_name),
            std::string(schedule_header) + std::string(line_end),
            max_schedule_bytes,
            max_schedule_entry,
            "entry",
            "game"};
}

const char* time_problem(std::string_view time) {
    if (time.empty()) return nullptr;
    const auto hours = time.size() == 5 && time[2] == ':' ? number_in(time.substr(0, 2), 0, 23) : std::nullopt;
    // Without hours the minutes stay empty too, so the test below also refuses a wrong length, a
    // missing colon or an hour such as 24.
    const auto minutes = hours ? number_in(time.substr(3, 2), 0, 59) : std::nullopt;
    if (!minutes || time[0] == ' ' || time[3] == ' ') return "A time is HH:MM on the 24-hour clock, as 18:30";
    return nullptr;
}

const char* field_problem(std::string_view field) {
    if (field.size() > max_field_length) return "A field's name has at most 40 characters";
    for (unsigned char c : field)
        if (c < 32 || c > 126 || c == '"') return "A field's name holds plain letters, digits and signs only";
    // A spreadsheet would take it for a formula when the schedule is opened there.
    if (begins_like_formula(field)) return "A field's name cannot begin with =, +, - or @";
    return nullptr;
}

bool is_game_kind(std::string_view kind) {
    return kind == season_kind || kind == playoff_kind || kind == exhibition_kind;
}

// highest_entry is only ever raised here, so the caller sets it to 0 first.
std::vector<ScheduleRow> parse_schedule(std::string_view text, int& highest_entry) {
    std::vector<ScheduleRow> rows;
    const std::size_t last_end = text.rfind('\n');
    if (last_end == std::string_view::npos) return rows;
    // A change names a row read before it and not replaced yet: a chain
    // never forks, so each game has one row in force.
    std::unordered_set<int> read, replaced;
    for_each_csv_row(text.substr(0, last_end + 1), [&](const CsvRow& csv) {
        // Done before the row is judged, so that the number of a dropped line is not given out
        // again. The header's "entry" is no number and changes nothing.
        if (csv.count > 0)
            if (const auto entry = number_in(csv.fields[0], 1, max_schedule_entry))
                highest_entry = std::max(highest_entry, *entry);
        auto row = row_of(csv);
        // Of two rows with the same entry the first one stays.
        if (!row || read.count(row->entry)) return;
        // With rows 1, 2 (of 1) and 3 (of 1), the third is dropped because 1 is already replaced;
        // 3 (of 2) would be kept. A row naming itself fails as well, since its entry joins `read`
        // only afterwards.
        if (row->of > 0 && (!read.count(row->of) || replaced.count(row->of))) return;
        read.insert(row->entry);
        if (row->of > 0) replaced.insert(row->of);
        rows.push_back(std::move(*row));
    });
    return rows;
}

// An `of` of 0 is written as an empty field, because row_of would refuse a "0" there.
std::string schedule_line(const ScheduleRow& r) {
    return std::to_string(r.entry) + "," + r.date + "," + r.time + "," + std::to_string(r.visitors) + "," +
           std::to_string(r.home) + "," + csv_field(r.field) + "," + r.kind + "," + r.status + "," +
           (r.of > 0 ? std::to_string(r.of) : "") + std::string(line_end);
}

Schedule read_schedule(Files& files, const std::string& base_name, int step) {
    Schedule schedule;
    int highest = 0;
    const std::string text = files.read_text(schedule_name(base_name), max_schedule_bytes, step);
    schedule.rows = parse_schedule(text, highest);
    // An empty text gives entry 1; the largest entry plus one, 1000000000, still fits an int.
    schedule.next_entry = highest + 1;
    schedule.bytes = static_cast<long long>(text.size());
    return schedule;
}

// The text is loaded before the schedule is changed, so a load that throws leaves the earlier
// rows, next entry and length in place.
void read_league_schedule(Ctx& ctx) {
    Schedule& schedule = ctx.league.schedule;
    int highest = 0;
    const std::string text =
        ctx.io.files.load_text(schedule_name(ctx.league.base_name), max_schedule_bytes, step::read_schedule);
    schedule.rows = parse_schedule(text, highest);
    schedule.next_entry = highest + 1;
    schedule.bytes = static_cast<long long>(text.size());
}

// Takes the same file description and line function as append_schedule, so the check judges the
// lines that the append would write.
void check_schedule_append(Files& files, const Schedule& schedule, std::string_view base_name,
                           const std::vector<ScheduleRow>& rows, int step) {
    check_numbered_append(files, schedule, schedule_file(base_name), rows, "", schedule_line, step);
}

void append_schedule(Files& files, Schedule& schedule, std::string_view base_name, std::vector<ScheduleRow> rows,
                     int step) {
    append_numbered(files, schedule, schedule_file(base_name), std::move(rows), "", schedule_line, step);
}

}  // namespace dugout
