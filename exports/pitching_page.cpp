/*
 * Builds the pitching pieces of the web page as HTML strings, each empty when there is no pitcher
 * to show. The season table starts from pitcher_rows, sorts pointers to those rows into listing
 * order and writes one table row for each. The box score table starts from the pitching rows of
 * one game and keeps one team's pitchers. Headings and cells are separate lists matched by
 * position alone, so a column must be added at the same place in both. Names and figures are
 * escaped as they are written; the fixed headings are not.
 */
#include "exports/pitching_page.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "exports/html_text.h"
#include "exports/pitching_rows.h"
#include "exports/season_page.h"
#include "league/pitching_file.h"
#include "platform/cp437.h"

namespace dugout {
namespace {

struct Heading {
    std::string_view caption, words;
};

// The table's figure columns after the name, initial and team.
constexpr Heading season_headings[] = {
    {"G", "games pitched"},
    {"GS", "games started"},
    {"W", "wins"},
    {"L", "losses"},
    {"SV", "saves"},
    {"IP", "innings pitched"},
    {"H", "hits allowed"},
    {"R", "runs allowed"},
    {"ER", "earned runs"},
    {"BB", "walks"},
    {"SO", "strikeouts"},
    {"HR", "home runs allowed"},
    {"ERA", "earned run average"},
    {"WHIP", "walks and hits per inning pitched"},
    {"SO/9", "strikeouts per nine innings"},
};

// The cells in box_score_pitching follow this order.
constexpr Heading game_headings[] = {
    {"IP", "innings pitched"}, {"H", "hits allowed"}, {"R", "runs allowed"},       {"ER", "earned runs"},
    {"BB", "walks"},           {"SO", "strikeouts"},  {"HR", "home runs allowed"}, {"DEC", "decision"},
};

// Nothing is escaped here, which holds because the headings are literals without special
// characters.
std::string abbr(const Heading& h) {
    return "<abbr title=\"" + std::string(h.words) + "\">" + std::string(h.caption) + "</abbr>";
}

// "Smith" with "J" gives "Smith, J.", and without an initial just "Smith". The result is plain
// text that the caller must escape.
std::string player_shown(const std::string& last_name, const std::string& initial) {
    return initial.empty() ? last_name : last_name + ", " + initial + ".";
}

// Escapes each text itself, so callers pass plain text; markup or text already escaped would show
// up literally.
std::string cells(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "<td>" + html_escaped(t) + "</td>";
    return out;
}

// Fifteen texts in the order of season_headings. Innings, ERA, WHIP and SO/9 were already made
// into text by pitcher_rows, so a "-" for a pitcher without an out passes through.
std::vector<std::string> season_texts(const PitcherRow& r) {
    const PitchingSeason& s = r.pitcher.season;
    const PitchingFigures& f = s.figures;
    auto n = [](int v) { return std::to_string(v); };
    return {n(s.games),       n(s.starts), n(s.wins),       n(s.losses),    n(s.saves), r.innings, n(f.hits), n(f.runs),
            n(f.earned_runs), n(f.walks),  n(f.strikeouts), n(f.home_runs), r.era,      r.whip,    r.per_nine};
}

// A team's name in UTF-8, "Team 3" when it has none.
std::string team_shown(const League& league, int team) {
    const std::string name = cp437_to_utf8(team_name(league, team));
    return name.empty() ? "Team " + std::to_string(team) : name;
}

// The text goes in unescaped because it may carry markup, as the FI heading does. The extra class
// brings its own leading blank: " rowhead" makes the class "name rowhead".
std::string text_heading(std::string_view text, std::size_t cell, std::string_view extra = "") {
    return "<th scope=\"col\" class=\"name" + std::string(extra) + "\" data-col=\"" + std::to_string(cell) +
           "\" data-kind=\"text\">" + std::string(text) + "</th>";
}

void write_table(std::ostringstream& out, const std::vector<PitcherRow>& rows) {
    out << "<section id=\"pitching\" class=\"players\" aria-labelledby=\"pitching-h\">\n<h2 id=\"pitching-h\">"
        << "Pitching</h2>\n<p class=\"note\">Every pitcher of the league: those with at least one inning per team "
           "game by ERA, the lowest first, then the others.<span class=\"script-note\" hidden> Select a heading to "
           "sort.</span></p>\n"
        << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"pitching-table\">\n<thead>\n<tr>"
        << text_heading("Last name", 0, " rowhead") << text_heading("<abbr title=\"first initial\">FI</abbr>", 1)
        << text_heading("Team", 2);
    // The three text headings took columns 0 to 2, so G is 3 and SO/9 is 17. These numbers must
    // match the cells' places in each row.
    std::size_t cell = 3;
    for (const Heading& h : season_headings)
        out << "<th scope=\"col\" data-col=\"" << cell++ << "\" data-kind=\"num\">" << abbr(h) << "</th>";
    out << "</tr>\n</thead>\n<tbody>\n";
    // Sorting pointers leaves the rows where they are, and the stable sort keeps pitchers that
    // listed_before ranks equal in the league file's order.
    std::vector<const PitcherRow*> ordered;
    ordered.reserve(rows.size());
    for (const PitcherRow& r : rows) ordered.push_back(&r);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PitcherRow* a, const PitcherRow* b) { return listed_before(a->pitcher, b->pitcher); });
    for (const PitcherRow* r : ordered)
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(r->last_name)
            << "</th><td class=\"name\">" << html_escaped(r->initial) << "</td><td class=\"name\">"
            << html_escaped(r->team_name) << "</td>" << cells(season_texts(*r)) << "</tr>\n";
    out << "</tbody>\n</table></div>\n</section>\n";
}

}  // namespace

// Makes the same test as pitching_sections, so the link to the Pitching section appears just when
// that section does.
std::string pitching_nav_item(const League& league) {
    return pitcher_rows(league).empty() ? ""
                                        : "<li><a href=\"#pitching\">Pitching</a></li>"
                                          "<li><a href=\"#season-pitching\">Season pitching</a></li>";
}

std::string pitching_sections(const League& league) {
    const std::vector<PitcherRow> rows = pitcher_rows(league);
    // Tested before the leaders are written, so a league without pitchers gets neither section.
    if (rows.empty()) return "";
    std::ostringstream out;
    out << season_leader_sections(league, SeasonTable::pitching);
    write_table(out, rows);
    return out.str();
}

// Picks out the game's rows on every call; the overload below takes rows already picked.
std::string box_score_pitching(const League& league, int game, int team) {
    return box_score_pitching(league, game_pitching_rows(league.pitching.rows, game), team);
}

std::string box_score_pitching(const League& league, const std::vector<std::size_t>& game_rows, int team) {
    const std::vector<GamePitcher> pitchers = game_pitchers(league, game_rows, team);
    // A team without a line in the game gets no table at all, not an empty one with a caption.
    if (pitchers.empty()) return "";
    std::ostringstream out;
    out << "<table class=\"box-pitching\">\n<caption>Pitching <span class=\"note\">"
        << html_escaped(team_shown(league, team)) << "</span></caption>\n<thead><tr>"
        << "<th scope=\"col\" class=\"name\">Pitcher</th>";
    for (const Heading& h : game_headings) out << "<th scope=\"col\">" << abbr(h) << "</th>";
    out << "</tr></thead>\n<tbody>\n";
    for (const GamePitcher& p : pitchers) {
        const PitchingFigures& f = p.figures;
        auto n = [](int v) { return std::to_string(v); };
        out << "<tr><th scope=\"row\" class=\"name\">" << html_escaped(player_shown(p.last_name, p.initial)) << "</th>"
            << cells({p.innings, n(f.hits), n(f.runs), n(f.earned_runs), n(f.walks), n(f.strikeouts), n(f.home_runs),
                      p.decision})
            << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
    return out.str();
}

}  // namespace dugout
