/*
 * Writes a league's schedule, or one team's part of it, as the text lines of an iCalendar file.
 * calendar_lines opens the calendar, has add_event write one event for each game it picks, and
 * closes it. Each line goes through add, which folds it; names and other free text pass through
 * ical_text first, so that a comma or semicolon in them is not read as syntax. Dates and times are
 * cut at fixed positions, so they must come as YYYY-MM-DD and HH:MM.
 */
#include "exports/calendar_file.h"

#include <ctime>

#include "common/version.h"
#include "exports/league_rows.h"
#include "league/scheduled_games.h"

namespace dugout {
namespace {

// Counted in octets without the line end, so a letter of two UTF-8 bytes takes two.
constexpr std::size_t fold_width = 75;

std::string compact(std::string_view date) {
    std::string out;
    for (char c : date)
        if (c != '-' && c != ':') out += c;
    return out;
}

// mktime carries a day past the end of its month: 2026-12-31 is set as December 32 and comes out
// as "20270101".
std::string next_day(std::string_view date) {
    std::tm t{};
    t.tm_year = std::stoi(std::string(date.substr(0, 4))) - 1900;
    t.tm_mon = std::stoi(std::string(date.substr(5, 2))) - 1;
    t.tm_mday = std::stoi(std::string(date.substr(8, 2))) + 1;
    t.tm_hour = 12;  // clear of any change of the clocks
    t.tm_isdst = -1;
    std::mktime(&t);
    char text[9];
    std::strftime(text, sizeof text, "%Y%m%d", &t);
    return text;
}

std::string summary(const League& league, const ScheduleRow& r) {
    std::string text = team_title(league, r.visitors) + " at " + team_title(league, r.home);
    if (r.kind != season_kind) text += " (" + r.kind + ")";
    return text;
}

std::string description(const League& league, const ScheduledGame& g) {
    // A game with a result shows its score; whether it was cancelled is asked only when the result
    // is 0.
    if (g.result == 0) return g.cancelled() ? "Cancelled" : "To play";
    const GameResult* r = result_numbered(league.results, g.result);
    return "Final: " + team_title(league, r->visitors) + " " + std::to_string(r->visitors_runs) + ", " +
           team_title(league, r->home) + " " + std::to_string(r->home_runs);
}

void add(std::vector<std::string>& lines, std::string_view line) {
    for (std::string& part : folded(line)) lines.push_back(std::move(part));
}

void add_event(std::vector<std::string>& lines, const League& league, const ScheduledGame& g, std::string_view today) {
    const ScheduleRow& r = *g.row;
    add(lines, "BEGIN:VEVENT");
    // The base name keeps game 7 of one league apart from game 7 of another. No team is part of
    // it, so a game has the same UID in the league's file and in both teams' files.
    add(lines, "UID:" + ical_text("game-" + std::to_string(g.game) + "." + league.base_name + "@dugout"));
    add(lines, "DTSTAMP:" + compact(today) + "T000000Z");
    if (r.time.empty()) {
        add(lines, "DTSTART;VALUE=DATE:" + compact(r.date));
        // DTEND names the first day after the event, so an all-day game on 2026-05-02 ends on
        // 20260503.
        add(lines, "DTEND;VALUE=DATE:" + next_day(r.date));
    } else {
        add(lines, "DTSTART:" + utc_stamp(r.date, r.time));
        // The event gets a fixed length of two hours, as only the start is taken from the
        // schedule.
        add(lines, "DURATION:PT2H");
    }
    add(lines, "SEQUENCE:" + std::to_string(g.sequence));
    add(lines, std::string("STATUS:") + (g.cancelled() ? "CANCELLED" : "CONFIRMED"));
    add(lines, "SUMMARY:" + ical_text(summary(league, r)));
    if (!r.field.empty()) add(lines, "LOCATION:" + ical_text(r.field));
    add(lines, "DESCRIPTION:" + ical_text(description(league, g)));
    add(lines, "END:VEVENT");
}

}  // namespace

std::string league_calendar_name(const std::string& base_name) { return base_name + ".ics"; }
std::string team_calendar_name(const std::string& base_name, int team) {
    return base_name + "-team-" + std::to_string(team) + ".ics";
}

// Bytes are compared as unsigned, so those of UTF-8 letters (128 and up) are kept even where char
// is signed. A carriage return is dropped, which leaves a CR LF as a single \n.
std::string ical_text(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            out += c;
        }
    }
    return out;
}

// An ASCII line of 200 octets is cut into 75, 74 and 51; with their leading blanks the last two
// become 75 and 52 long.
std::vector<std::string> folded(std::string_view line) {
    std::vector<std::string> lines;
    std::size_t width = fold_width;  // the first line's; each continuation gives one to its blank
    while (line.size() > width) {
        std::size_t cut = width;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        lines.push_back((lines.empty() ? "" : " ") + std::string(line.substr(0, cut)));
        line.remove_prefix(cut);
        width = fold_width - 1;
    }
    lines.push_back((lines.empty() ? "" : " ") + std::string(line));
    return lines;
}

// mktime reads the fields as local time and gmtime_r turns the moment into UTC, which can change
// the day: four hours behind UTC, 21:00 on 2026-05-02 becomes "20260503T010000Z". The buffer fits
// those 16 characters and the closing null.
std::string utc_stamp(std::string_view date, std::string_view time) {
    std::tm t{};
    t.tm_year = std::stoi(std::string(date.substr(0, 4))) - 1900;
    t.tm_mon = std::stoi(std::string(date.substr(5, 2))) - 1;
    t.tm_mday = std::stoi(std::string(date.substr(8, 2)));
    t.tm_hour = std::stoi(std::string(time.substr(0, 2)));
    t.tm_min = std::stoi(std::string(time.substr(3, 2)));
    t.tm_isdst = -1;  // as the zone's rules have it that day
    const std::time_t when = std::mktime(&t);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[17];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::vector<std::string> calendar_lines(const League& league, int team, std::string_view today) {
    std::vector<std::string> lines;
    add(lines, "BEGIN:VCALENDAR");
    add(lines, "VERSION:2.0");
    add(lines, "PRODID:-//Dugout//Dugout " + std::string(program_version) + "//EN");
    add(lines, "CALSCALE:GREGORIAN");
    add(lines, "METHOD:PUBLISH");
    std::string name = league_title(league);
    if (team > 0) name += ": " + team_title(league, team);
    add(lines, "X-WR-CALNAME:" + ical_text(name));
    // Team 0 takes every game; otherwise a game is taken when the team plays in it on either side,
    // so it appears in both teams' calendars.
    for (const ScheduledGame& g : scheduled_games(league.schedule, league.results))
        if (team == 0 || g.row->visitors == team || g.row->home == team) add_event(lines, league, g, today);
    add(lines, "END:VCALENDAR");
    return lines;
}

}  // namespace dugout
