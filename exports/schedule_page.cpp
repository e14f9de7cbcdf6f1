/*
 * Builds the schedule's parts of the web page as HTML strings. The two section functions match the
 * schedule with the results through scheduled_games, then pass pointers into that local list to
 * games_table, which writes a row per game. The full section puts standings ahead of the games,
 * joined with games remaining by team number, and ends with calendar links. The writing helpers
 * append to the caller's stream, so the order of calls is the order on the page.
 */
#include "exports/schedule_page.h"

#include <sstream>

#include "exports/calendar_file.h"
#include "exports/html_text.h"
#include "exports/league_rows.h"
#include "league/box_scores.h"
#include "league/divisions.h"
#include "league/game_log.h"
#include "league/scheduled_games.h"
#include "stats/clinch.h"

namespace dugout {
namespace {

constexpr std::size_t next_game_count = 5;

// The attribute keeps the date as stored, while the reader sees what clock_date makes of it.
std::string date_cell(const std::string& iso) {
    return "<td class=\"name\"><time datetime=\"" + html_escaped(iso) + "\">" + html_escaped(clock_date(iso)) +
           "</time></td>";
}

std::string text_cell(const std::string& text) { return "<td class=\"name\">" + html_escaped(text) + "</td>"; }

// Fills the table's last column with the word cancelled, the score with the visitors' runs first
// (visitors 3, home 5 reads 3–5), or the field. A game whose result can't be found falls to the
// field, as if unplayed.
std::string result_text(const League& league, const ScheduledGame& g) {
    if (g.cancelled()) return "cancelled";
    const GameResult* r = g.result > 0 ? result_numbered(league.results, g.result) : nullptr;
    if (r == nullptr) return g.row->field;
    return std::to_string(r->visitors_runs) + "\xE2\x80\x93" + std::to_string(r->home_runs);  // an en dash
}

void game_row(std::ostringstream& out, const League& league, const ScheduledGame& g) {
    const ScheduleRow& r = *g.row;
    out << "<tr>" << date_cell(r.date) << text_cell(r.time) << text_cell(team_title(league, r.visitors))
        << text_cell(team_title(league, r.home)) << text_cell(r.kind) << text_cell(result_text(league, g)) << "</tr>\n";
}

// Takes pointers so that a selection of games and the whole schedule share one layout; the games
// pointed to must outlive the call. The id must differ for each table on the page.
void games_table(std::ostringstream& out, const League& league, const std::vector<const ScheduledGame*>& games,
                 const char* id) {
    out << "<div class=\"scroll\"><table id=\"" << id << "\">\n<thead>\n<tr><th scope=\"col\" class=\"name\">Date</th>"
        << "<th scope=\"col\" class=\"name\">Time</th><th scope=\"col\" class=\"name\">Visitors</th>"
        << "<th scope=\"col\" class=\"name\">Home</th><th scope=\"col\" class=\"name\">Kind</th>"
        << "<th scope=\"col\" class=\"name\">Result or field</th></tr>\n</thead>\n<tbody>\n";
    for (const ScheduledGame* g : games) game_row(out, league, *g);
    out << "</tbody>\n</table></div>\n";
}

// The table must come in standing order: its first row is the one that can get the clinched mark
// and the one games behind are measured from.
void standings_table(std::ostringstream& out, const League& league, const std::vector<Standing>& table,
                     const std::vector<int>& remaining, const std::string& id) {
    const bool clinched = leader_clinched(table, remaining);
    out << "<div class=\"scroll\"><table id=\"" << id << "\">\n<thead>\n<tr><th scope=\"col\" class=\"name\">"
        << "Team</th><th scope=\"col\">G</th><th scope=\"col\">W</th><th scope=\"col\">L</th><th scope=\"col\">T</th>"
        << "<th scope=\"col\">PCT</th><th scope=\"col\">GB</th><th scope=\"col\"><abbr title=\"games remaining\">GR"
        << "</abbr></th></tr>\n</thead>\n<tbody>\n";
    // remaining is indexed by the team number itself, with no shift from 1 to 0, so it needs a
    // slot for the highest team number.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Standing& s = table[i];
        out << "<tr><th scope=\"row\" class=\"name\">" << html_escaped(team_title(league, s.team))
            << (clinched && i == 0 ? " <span class=\"clinched\">(clinched)</span>" : "") << "</th><td>" << s.games
            << "</td><td>" << s.wins << "</td><td>" << s.losses << "</td><td>" << s.ties << "</td><td>"
            << percentage_text(s, league.settings.ties) << "</td><td>" << games_behind_text(table.front(), s)
            << "</td><td>" << remaining[static_cast<std::size_t>(s.team)] << "</td></tr>\n";
    }
    out << "</tbody>\n</table></div>\n";
}

// Each division's table, its games behind counted within it, then the league's.
void season_tables(std::ostringstream& out, const League& league, const std::vector<ScheduledGame>& games) {
    // Standings and games remaining are worked out once for the whole league. A division's table
    // draws on both, so its GR is the same figure the league table shows for that team.
    const std::vector<Standing> table = league_standings(league);
    const std::vector<int> remaining = season_games_remaining(games, league.team_count);
    for (std::size_t d = 0; d < league.divisions.size(); ++d) {
        out << "<h3>" << html_escaped(league.divisions[d].name) << "</h3>\n";
        standings_table(out, league, division_table(table, league.divisions[d]), remaining,
                        "division-" + std::to_string(d + 1) + "-standings");
    }
    if (!league.divisions.empty()) out << "<h3>League</h3>\n";
    standings_table(out, league, table, remaining, "schedule-standings");
}

void calendar_links(std::ostringstream& out, const League& league) {
    out << "<p class=\"note\">Calendars (iCalendar, for a calendar app): <a href=\""
        << html_escaped(league_calendar_name(league.base_name)) << "\">the league</a>";
    for (int team = 1; team <= league.team_count; ++team)
        out << " \xC2\xB7 <a href=\"" << html_escaped(team_calendar_name(league.base_name, team)) << "\">"
            << html_escaped(team_title(league, team)) << "</a>";
    out << "</p>\n";
}

}  // namespace

// The link's target is the id schedule_section writes, so both must be left out on the same
// condition.
std::string schedule_nav_item(const League& league) {
    return league.schedule.rows.empty() ? "" : "<li><a href=\"#schedule\">Schedule</a></li>";
}

std::string next_games_section(const League& league, const std::string& today) {
    if (league.schedule.rows.empty()) return "";
    const std::vector<ScheduledGame> games = scheduled_games(league.schedule, league.results);
    std::vector<const ScheduledGame*> next;
    // Zero-padded dates compare correctly as text (06-09 sorts before 06-10), and a game dated
    // today still counts. Nothing is sorted here: nearest first relies on scheduled_games giving
    // date order. Once five are taken, the rest of the loop adds none.
    for (const ScheduledGame& g : games)
        if (g.to_play() && g.row->date >= today && next.size() < next_game_count) next.push_back(&g);
    std::ostringstream out;
    out << "<section id=\"next-games\" aria-labelledby=\"next-games-h\">\n<h2 id=\"next-games-h\">Next games</h2>\n";
    if (next.empty())
        out << "<p class=\"note\">No game is scheduled from today on.</p>\n";
    else
        games_table(out, league, next, "next-games-table");
    out << "</section>\n";
    return out.str();
}

std::string schedule_section(const League& league) {
    if (league.schedule.rows.empty()) return "";
    const std::vector<ScheduledGame> games = scheduled_games(league.schedule, league.results);
    std::ostringstream out;
    out << "<section id=\"schedule\" aria-labelledby=\"schedule-h\">\n<h2 id=\"schedule-h\">Schedule</h2>\n"
        << "<p class=\"note\">The season's standings with the games each team has left (GR), playoff and "
           "exhibition games apart; then every game by date, its result once played.</p>\n";
    season_tables(out, league, games);
    std::vector<const ScheduledGame*> all;
    all.reserve(games.size());
    for (const ScheduledGame& g : games) all.push_back(&g);
    games_table(out, league, all, "schedule-table");
    calendar_links(out, league);
    out << "</section>\n";
    return out.str();
}

}  // namespace dugout
