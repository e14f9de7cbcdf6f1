/*
 * Turns the lines of a list of players into records ready to be added to a league, gathering the
 * problems of the rows instead of stopping at the first. plan_import finds the header and the
 * width of the rows and hands each row to plan_row, which checks the three fields and compares the
 * player with the league and the rows before. It is all or nothing: one problem anywhere leaves no
 * records in the plan. The league is only read; the new numbers follow on from its last player.
 */
#include "cli/import_rows.h"

#include <optional>

#include "common/csv.h"
#include "common/numbers.h"
#include "common/text.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "platform/utf8.h"

namespace dugout {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::size_t import_columns = 3;

std::string trimmed_text(std::string_view text) { return std::string(trimmed(text)); }

// Only the first field decides, so a header with other columns wrong is reported as a header and
// not read as a player.
bool is_header(const std::vector<std::string>& fields) { return lowercase(trimmed(fields[0])) == "last_name"; }

bool header_names_columns(const std::vector<std::string>& fields) {
    return fields.size() >= import_columns && lowercase(trimmed(fields[1])) == "initial" &&
           lowercase(trimmed(fields[2])) == "team";
}

// Why the entry form would not take the text: it takes the printable ASCII
// characters only. Empty when it would.
std::string refused_character(std::string_view text) {
    // Has to come first: the steps below rely on the lead byte to tell how many bytes follow.
    if (!is_utf8(text)) return "is not UTF-8 text";
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // An accented letter of two bytes gives n = 2, so the message quotes the whole character
        // and not half of it.
        const std::size_t n = b < 0x80 ? 1 : 1 + static_cast<std::size_t>(utf8_lead(b)->follow);
        if (b < 32 || b == 127) return "holds a control character, which ADD A PLAYER does not take";
        if (n > 1) return "holds \"" + std::string(text.substr(i, n)) + "\", which ADD A PLAYER does not take";
        i += n;
    }
    return "";
}

// Letters in capitals, as the entry form makes them.
std::string capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// One row's checks share it: each field adds its own problems, so a row with a bad initial and a
// bad team is reported for both, and ok stays false from the first on.
struct RowCheck {
    std::vector<ImportProblem>& problems;
    int line;
    bool ok = true;
    void fail(std::string text) {
        problems.push_back({line, std::move(text)});
        ok = false;
    }
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string name_field(RowCheck& check, const std::string& value, std::string_view what, std::size_t width) {
    const std::string text = trimmed_text(value);
    if (const std::string refusal = refused_character(text); !refusal.empty()) {
        // Text that is not UTF-8 is left out of the message, which would otherwise carry its
        // broken bytes.
        check.fail("the " + std::string(what) + (is_utf8(text) ? " " + quoted(text) : "") + " " + refusal);
        return "";
    }
    // The exports write such a name as text, but a list made for a league
    // should not hold what a spreadsheet would run.
    if (begins_like_formula(text)) {
        check.fail("the " + std::string(what) + " " + quoted(text) + " begins with " + quoted(text.substr(0, 1)) +
                   ", which a spreadsheet takes as the start of a formula");
        return "";
    }
    // The size in bytes is the number of characters, since only ASCII gets this far.
    if (text.size() > width)
        check.fail("the " + std::string(what) + " " + quoted(text) + " is longer than " + std::to_string(width) +
                   (width == 1 ? " character" : " characters"));
    return capitals(text);
}

std::string team_range(const League& league) {
    if (league.team_count < 1) return "the league has no teams";
    return league.team_count == 1 ? "the league has team 1 only" : "1 to " + std::to_string(league.team_count);
}

// The team as the entry form holds it: two digits, "03".
std::string team_field(RowCheck& check, const League& league, const std::string& value) {
    const std::string text = trimmed_text(value);
    if (text.empty()) {
        check.fail("no team number");
        return "";
    }
    // At most two digits, so std::stoi cannot overflow or throw: "3" and "03" both end as "03",
    // while "003" is refused. Empty text was turned away above.
    const bool digits = text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
    const int team = digits ? std::stoi(text) : 0;
    if (!digits || !names_a_team(league, static_cast<float>(team))) {
        check.fail("team " + quoted(text) + " is not a team of the league (" + team_range(league) + ")");
        return "";
    }
    return std::string(team < 10 ? "0" : "") + std::to_string(team);
}

// The same player: the same last name and initial, and the same team number
// however it is typed ("03", " 3").
bool same_player(const PlayerRecord& a, const PlayerRecord& b) {
    return column_text(a, Col::last_name) == column_text(b, Col::last_name) &&
           column_text(a, Col::initial) == column_text(b, Col::initial) &&
           column_number(a, Col::team) == column_number(b, Col::team);
}

// "J SMITH of team 2", as the program names a player.
std::string player_named(const PlayerRecord& r) {
    const std::string initial = trim_right(column_text(r, Col::initial));
    return (initial.empty() ? "" : initial + " ") + trim_right(column_text(r, Col::last_name)) + " of team " +
           number_text(column_number(r, Col::team)).substr(1);
}

struct Planned {
    ImportPlan& plan;
    const League& league;
    Duplicates duplicates;
    std::vector<int> lines;  // of each planned record
};

// Why the record may not be added as a new player, when a player the league
// or an earlier row holds is the same; empty when it may.
std::string duplicate_of(const Planned& planned, const PlayerRecord& record) {
    if (planned.duplicates == Duplicates::allowed) return "";
    for (int i = 1; i <= planned.league.player_count; ++i)
        if (same_player(planned.league.players[static_cast<std::size_t>(i)], record))
            return player_named(record) + " is already in the league";
    for (std::size_t i = 0; i < planned.plan.records.size(); ++i)
        if (same_player(planned.plan.records[i], record))
            return player_named(record) + " is on line " + std::to_string(planned.lines[i]) + " already";
    return "";
}

// Needs at least three fields, which the width check in plan_import guarantees.
void plan_row(Planned& planned, int line, const std::vector<std::string>& fields) {
    ImportPlan& plan = planned.plan;
    RowCheck check{plan.problems, line};
    const std::string name = name_field(check, fields[0], "last name", static_cast<std::size_t>(typed_name_width));
    // With ok still true the name passed its checks, so an empty one gets this single message;
    // after another refusal name may be empty too and needs no second. The initial may be empty.
    if (check.ok && name.empty()) check.fail("no last name");
    const std::string initial = name_field(check, fields[1], "initial", 1);
    const std::string team = team_field(check, planned.league, fields[2]);
    if (!check.ok) return;
    // Counts the players planned so far: with 40 in the league and 2 planned, the next is number
    // 43.
    const int number = planned.league.player_count + static_cast<int>(plan.records.size()) + 1;
    PlayerRecord record = new_player_record(name, initial, team, number);
    if (std::string duplicate = duplicate_of(planned, record); !duplicate.empty()) {
        plan.problems.push_back({line, std::move(duplicate), true});
        return;
    }
    plan.records.push_back(std::move(record));
    // Kept in step with plan.records, so duplicate_of can name the line.
    planned.lines.push_back(line);
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

ImportPlan plan_import(const League& league, const std::vector<std::string>& lines, Duplicates duplicates) {
    ImportPlan plan;
    Planned planned{plan, league, duplicates, {}};
    std::size_t width = import_columns;
    bool first_row = true;
    std::size_t rows = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i];
        // Left in place, the mark would be part of the first field and the header would not be
        // recognised.
        if (i == 0 && text.substr(0, byte_order_mark.size()) == byte_order_mark)
            text.remove_prefix(byte_order_mark.size());
        if (blank(text)) continue;
        const int line = static_cast<int>(i) + 1;
        const CsvFields row = read_csv_line(text);
        if (!row.problem.empty()) {
            plan.problems.push_back({line, row.problem});
            first_row = false;
            continue;
        }
        if (first_row && is_header(row.fields)) {
            first_row = false;
            if (!header_names_columns(row.fields))
                plan.problems.push_back({line, "a header row begins with last_name,initial,team"});
            // A header with more columns than three sets the width for the rows, whose extra
            // fields are ignored; a shorter one still leaves it at three.
            width = std::max(width, row.fields.size());
            continue;
        }
        first_row = false;
        // Counts rows refused below too, so the room is measured against more than the rows that
        // pass.
        ++rows;
        if (row.fields.size() != width) {
            plan.problems.push_back({line, std::to_string(row.fields.size()) +
                                               (row.fields.size() == 1 ? " field" : " fields") + " where " +
                                               std::to_string(width) + " are expected (last_name,initial,team)"});
            continue;
        }
        plan_row(planned, line, row.fields);
    }
    // The min keeps the difference from going below zero, which as a size_t would be a huge room.
    const std::size_t room = static_cast<std::size_t>(max_players - std::min(league.player_count, max_players));
    if (rows > room)
        plan.problems.push_back({0, std::to_string(rows) + " players to add, but the league holds " +
                                        std::to_string(league.player_count) + " of at most " +
                                        std::to_string(max_players) + ": room for " + std::to_string(room)});
    if (!plan.problems.empty()) plan.records.clear();
    return plan;
}

}  // namespace dugout
