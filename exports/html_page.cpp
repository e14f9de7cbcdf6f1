/*
 * Builds the league's web page as one HTML document, with its style sheet and script written into
 * it, and returns it as lines of text. league_page works out the players, teams, results and
 * average series once, then passes them to the write functions, which append to one shared stream
 * in page order. What the optional parts hold is settled before the banner, because its links come
 * ahead of the sections they point to. Headings, body cells, element ids and class names are tied
 * together by position and spelling across the writers, the style sheet and the sort script, so a
 * change to one usually needs a change to the others.
 */
#include "exports/html_page.h"

#include <array>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "common/numbers.h"
#include "common/version.h"
#include "exports/html_text.h"
#include "exports/league_rows.h"
#include "exports/pitching_page.h"
#include "exports/schedule_page.h"
#include "exports/season_page.h"
#include "exports/svg_charts.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/league_files.h"
#include "league/pitching_file.h"
#include "platform/cp437.h"
#include "reports/box_score_text.h"

namespace dugout {
namespace {

// Colours are custom properties, so the dark scheme and print only redefine the names and the
// rules below them stay the same. A sticky row heading needs a background of its own, repeated for
// striped and hovered rows, or the cells scrolled beneath it would show through. Print hides the
// navigation and the sorting hint and undoes the scrolling boxes, which would cut off wide tables
// on paper. The class names are those the write functions put out, so rename them in both places.
constexpr const char* page_style = R"css(
:root{--ink:#17212b;--muted:#566474;--paper:#eef1f4;--card:#fff;--stripe:#f6f8fa;--line:#d9dfe5;
--accent:#1d6b4c;--accent-soft:#e2f0e9;--head:#123047;--head-ink:#fff;--head-muted:#bfd0de}
@media (prefers-color-scheme:dark){:root{--ink:#e3e9ef;--muted:#9aa8b5;--paper:#0e151c;--card:#16202a;
--stripe:#1b2631;--line:#2a3845;--accent:#46b982;--accent-soft:#1c3529;--head:#0a1b28}}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:var(--paper);color:var(--ink);
font:15px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans","DejaVu Sans",sans-serif}
.top{background:var(--head);color:var(--head-ink);padding:1.4rem 1rem 1.2rem}
.wrap{max-width:74rem;margin:0 auto}
h1{margin:0;font-size:1.9rem;line-height:1.2;letter-spacing:.02em}
.sub{margin:.3rem 0 0;color:var(--head-muted)}
.sub time{white-space:nowrap}
nav ul{list-style:none;display:flex;flex-wrap:wrap;gap:.4rem 1.2rem;margin:.9rem 0 0;padding:0}
nav a{color:var(--head-ink);text-decoration:none;border-bottom:2px solid var(--accent)}
nav a:hover,nav a:focus{border-bottom-color:var(--head-ink)}
main{display:block;padding:1rem}
section{background:var(--card);border:1px solid var(--line);border-radius:10px;padding:1rem 1.1rem 1.1rem;
margin:0 0 1rem}
h2{font-size:1.2rem;margin:0 0 .2rem}
.note{color:var(--muted);font-size:.85rem;margin:0 0 .8rem}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}
caption{caption-side:top;text-align:left;font-weight:600;padding:0 0 .35rem}
caption .note{display:block;font-weight:400;margin:0}
thead abbr{text-decoration:none;cursor:help}
th,td{padding:.34rem .55rem;text-align:right;white-space:nowrap;border-bottom:1px solid var(--line)}
thead th{font-size:.78rem;letter-spacing:.05em;color:var(--muted);border-bottom:2px solid var(--line);
vertical-align:bottom}
thead th[scope=colgroup]{text-align:center;border-bottom:1px solid var(--line)}
.name{text-align:left}
tbody th{font-weight:600}
tbody tr:nth-child(even){background:var(--stripe)}
tbody tr:hover{background:var(--accent-soft)}
tbody tr:not(.unqualified)+tr.unqualified>*{border-top:2px solid var(--muted)}
.sticky .rowhead{position:sticky;left:0;background:var(--card);box-shadow:inset -1px 0 0 var(--line)}
.sticky tbody tr:nth-child(even) .rowhead{background:var(--stripe)}
.sticky tbody tr:hover .rowhead{background:var(--accent-soft)}
th button{font:inherit;color:inherit;letter-spacing:inherit;background:none;border:0;padding:0;cursor:pointer}
th button:focus-visible{outline:2px solid var(--accent);outline-offset:2px}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
.pair{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,1.35fr);gap:0 1rem;align-items:start}
@media (max-width:60rem){.pair{grid-template-columns:minmax(0,1fr)}}
.leaders{display:grid;grid-template-columns:repeat(auto-fit,minmax(14rem,1fr));gap:1.1rem 1.4rem;align-items:start}
.leader td:first-child{color:var(--muted);width:1.6rem;text-align:left}
.leader th[scope=row]{white-space:normal}
.leader .team{display:block;font-weight:400;font-size:.8rem;color:var(--muted)}
.leader td:last-child{font-weight:600}
.chart{display:block;width:100%;max-width:27rem;height:auto}
.chart text{fill:var(--ink);font-size:13.5px;font-family:inherit}
.chart .tick{fill:var(--muted);font-size:12px}
.chart .grid{stroke:var(--line);stroke-width:1}
.chart .label,.chart .value{paint-order:stroke;stroke:var(--card);stroke-width:4px;stroke-linejoin:round}
.chart .bar{fill:var(--accent)}
.chart .value{font-weight:600;font-variant-numeric:tabular-nums}
.games{list-style:none;margin:0;padding:0;display:grid;grid-template-columns:repeat(auto-fill,minmax(13.5rem,1fr));
gap:.6rem 1.2rem}
.games li{border-top:1px solid var(--line);padding:.35rem 0 0}
.games .who{display:flex;justify-content:space-between;gap:.5rem;font-weight:600}
.games .who span{font-weight:400;color:var(--muted);font-size:.8rem}
.games .fig{font-variant-numeric:tabular-nums}
.spark{display:block;width:100%;max-width:13.5rem;height:auto;margin-top:.15rem}
.spark .line{fill:none;stroke:var(--accent);stroke-width:2;stroke-linejoin:round;stroke-linecap:round}
.spark .dot{fill:var(--accent)}
.spark .start{fill:var(--card);stroke:var(--accent);stroke-width:1.5}
.won{font-weight:600}
.boxes{display:grid;gap:.5rem}
details.box{border-top:1px solid var(--line);padding:.35rem 0 0}
details.box summary{cursor:pointer;font-weight:600}
details.box summary time{font-weight:400;color:var(--muted);margin-right:.5rem;font-variant-numeric:tabular-nums}
.box-teams{display:grid;grid-template-columns:minmax(0,1fr);gap:.6rem;margin:.5rem 0;max-width:48rem}
tfoot th,tfoot td{font-weight:600;border-top:2px solid var(--line);border-bottom:0}
.box-text{font:13px/1.35 ui-monospace,SFMono-Regular,Menlo,Consolas,monospace;margin:0;overflow-x:auto;white-space:pre}
.spark .grid{stroke:var(--line);stroke-width:1}
footer{color:var(--muted);font-size:.85rem;padding:0 1rem 1.5rem}
@media (max-width:40rem){
body{font-size:14px}
.top{padding:1rem .8rem .9rem}
h1{font-size:1.45rem}
main{padding:.6rem}
section{padding:.75rem .7rem;border-radius:8px}
th,td{padding:.3rem .4rem}
}
@media print{
:root{--ink:#000;--muted:#333;--paper:#fff;--card:#fff;--stripe:#fff;--line:#999;--accent:#333;--accent-soft:#fff}
body{font-size:9pt}
.top{background:none;color:#000;padding:0 0 6pt;border-bottom:2pt solid #000}
.sub{color:#000}
nav,.script-note{display:none}
main{padding:0}
section{border:0;border-radius:0;padding:0;margin:10pt 0 0}
.standings,.team-statistics,.chart-section,.leaders-section,.games li,details.box{break-inside:avoid}
.scroll{overflow:visible}
details.box::details-content{content-visibility:visible;display:block}
.box-text{font-size:8pt;overflow:visible}
th,td{padding:1pt 4pt}
tr{break-inside:avoid}
.sticky .rowhead{position:static;box-shadow:none}
.chart{max-width:22rem}
footer{padding:8pt 0 0}
@page{margin:12mm}
}
)css";

// Each sortable column heading becomes a button; a click sorts the body's rows
// by that column (numbers high first, names from A), a second click reverses.
// A link to a game's box score opens it; printing opens them all (a browser
// that knows ::details-content shows them in print without the script too).
constexpr const char* sort_script = R"js(
(function(){
document.querySelectorAll("table.sortable").forEach(function(table){
var body=table.tBodies[0];
Array.prototype.forEach.call(body.rows,function(r,i){r.dataset.i=i;});
table.querySelectorAll("th[data-col]").forEach(function(th){
var b=document.createElement("button");b.type="button";
while(th.firstChild)b.appendChild(th.firstChild);th.appendChild(b);
b.addEventListener("click",function(){
var col=+th.dataset.col,num=th.dataset.kind==="num",was=th.getAttribute("aria-sort");
var dir=was?(was==="ascending"?-1:1):(num?-1:1);
table.querySelectorAll("th[aria-sort]").forEach(function(o){o.removeAttribute("aria-sort");});
th.setAttribute("aria-sort",dir>0?"ascending":"descending");
var rows=Array.prototype.slice.call(body.rows);
rows.sort(function(a,b){var x=a.cells[col].textContent,y=b.cells[col].textContent;
var c=num?(parseFloat(x)||0)-(parseFloat(y)||0):x.localeCompare(y);return c*dir||a.dataset.i-b.dataset.i;});
rows.forEach(function(r){body.appendChild(r);});});});});
document.querySelectorAll(".script-note").forEach(function(n){n.hidden=false;});
function openTarget(){var t=location.hash&&document.getElementById(location.hash.slice(1));
if(t&&t.tagName==="DETAILS"){t.open=true;t.scrollIntoView();}}
window.addEventListener("hashchange",openTarget);openTarget();
window.addEventListener("beforeprint",function(){document.querySelectorAll("details.box").forEach(function(d){d.open=true;});});
})();
)js";

// What the column headings spell out, for a pointer's hover and screen readers.
constexpr const char* stat_words[stat_count] = {
    "at-bats",          "hits",    "batting average", "home runs",          "singles",
    "doubles",          "triples", "walks",           "on-base percentage", "strikeouts",
    "fielding chances", "putouts", "errors",          "fielding percentage"};

// Returns plain text, not HTML: an unnamed team 3 gives "Team 3". The callers here escape the
// result as they write it.
std::string team_shown(const std::string& name, int team) {
    return name.empty() ? "Team " + std::to_string(team) : name;
}

// "Smith" and "J" give "Smith, J."; without an initial the last name stands alone, with no comma
// or full stop. The result is not escaped.
std::string player_shown(const std::string& last_name, const std::string& initial) {
    return initial.empty() ? last_name : last_name + ", " + initial + ".";
}
std::string player_shown(const PlayerRow& p) { return player_shown(p.last_name, p.initial); }

// Figures such as averages pass through shown_figure, while counts are written as they are. The
// text goes into the cell unescaped, so this is for numeric columns; names are escaped by the
// caller instead.
std::string figure_cell(const PlayerRow& p, RowFigure f) {
    return "<td>" + (is_figure(f) ? shown_figure(text_of(p, f)) : text_of(p, f)) + "</td>";
}

// Covers the half-open range from "from" up to but not including "to"; the defaults give the full
// set. The cells follow the same index order as stat_headings, and that shared order is what keeps
// each value under its own heading.
std::string stat_cells(const StatLine& stats, std::size_t from = 0, std::size_t to = stat_count) {
    std::string cells;
    for (std::size_t i = from; i < to; ++i)
        cells += "<td>" + (is_figure(i) ? shown_figure(stats.text[i]) : stats.text[i]) + "</td>";
    return cells;
}

// The cell argument is the zero-based position of the column in a body row, which the script uses
// to find the text to compare; a wrong number would sort by another column. The "num" kind makes
// the first click sort high to low and compares parsed numbers, so ".312" counts as 0.312 and text
// that is no number counts as 0. Equal rows fall back to the order they were written in.
std::string number_heading(std::string_view caption, std::string_view words, std::size_t cell) {
    return "<th scope=\"col\" data-col=\"" + std::to_string(cell) + "\" data-kind=\"num\"><abbr title=\"" +
           std::string(words) + "\">" + std::string(caption) + "</abbr></th>";
}

// The index i picks both the caption and the spelled-out words, so stat_words has to stay in the
// order of the statistic columns. The cell number is separate because tables put different columns
// ahead of the statistics.
std::string stat_heading(std::size_t i, std::size_t cell) {
    return number_heading(column(stat_column(i)).caption, stat_words[i], cell);
}

// first_cell is the number of body cells that come before the statistics: 1 in the team table,
// after the name, and 4 in the player table, after last name, initial, team and games.
std::string stat_headings(std::size_t first_cell) {
    std::string row;
    for (std::size_t i = 0; i < stat_count; ++i) row += stat_heading(i, first_cell + i);
    return row;
}

// The extra classes are joined straight onto "name", so they must start with a space, as "
// rowhead" does. The text is written as given, which lets a caller pass markup for an
// abbreviation; anything from league data would have to be escaped first.
std::string text_heading(std::string_view text, std::size_t cell, std::string_view extra = "") {
    return "<th scope=\"col\" class=\"name" + std::string(extra) + "\" data-col=\"" + std::to_string(cell) +
           "\" data-kind=\"text\">" + std::string(text) + "</th>";
}

// Stays hidden until the script runs, since without the script the headings are not buttons and
// the hint would be untrue. The space at its start separates it from the sentence it is added to.
constexpr std::string_view sort_note = "<span class=\"script-note\" hidden> Select a heading to sort.</span>";

// A logged date (YYYY-MM-DD) as the screens show it, in a time element.
std::string time_element(const std::string& iso) {
    // The attribute keeps the logged form for machines while the visible text is the screens'
    // form; both are escaped because the date comes from the log.
    return "<time datetime=\"" + html_escaped(iso) + "\">" + html_escaped(clock_date(iso)) + "</time>";
}

// The title must already be escaped, since it is written as it stands. The character set is
// declared ahead of the title so that a browser knows the encoding before it meets any text
// outside ASCII; the two escaped bytes after the title are the UTF-8 middle dot.
void write_head(std::ostringstream& out, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"color-scheme\" content=\"light dark\">\n"
        << "<meta name=\"generator\" content=\"dugout " << program_version << "\">\n"
        << "<title>" << title << " \xC2\xB7 season statistics</title>\n<style>" << page_style << "</style>\n</head>\n";
}

// Only exactly one takes the singular: 1 gives "1 game", while 0 gives "0 games" and 12 gives "12
// games".
std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What the page holds beyond its fixed sections.
struct PageParts {
    std::size_t games = 0;  // the games that stand
    bool game_by_game = false;
};

// The title comes in escaped, but the date is raw text and is escaped here. Each link target has
// to equal the id its section is opened with, and the links to box scores and game by game depend
// on the same conditions as those sections, so that neither points at nothing.
void write_banner(std::ostringstream& out, const League& league, const std::string& title, const std::string& date,
                  const PageParts& parts) {
    // An empty result means there is no machine-readable form of the date; the time element is
    // then written without its datetime attribute and the date's own text is still shown. With no
    // games standing, the game count is dropped together with its dot, instead of reading "0
    // games".
    const std::string iso = iso_date(date);
    out << "<header class=\"top\"><div class=\"wrap\">\n<h1>" << title << "</h1>\n<p class=\"sub\">Season statistics"
        << " \xC2\xB7 " << counted(static_cast<std::size_t>(league.team_count), "team", "teams") << " \xC2\xB7 "
        << counted(static_cast<std::size_t>(league.player_count), "player", "players")
        << (parts.games > 0 ? " \xC2\xB7 " + counted(parts.games, "game", "games") : "") << " \xC2\xB7 as of "
        << (iso.empty() ? "<time>" : "<time datetime=\"" + iso + "\">") << html_escaped(date) << "</time></p>\n"
        << "<nav aria-label=\"Sections\"><ul><li><a href=\"#standings\">Standings</a></li>"
        << "<li><a href=\"#results\">Results</a></li>"
        << "<li><a href=\"#team-statistics\">Team statistics</a></li>"
        << "<li><a href=\"#team-average\">Team average</a></li><li><a href=\"#leaders\">Leaders</a></li>"
        << "<li><a href=\"#players\">All players</a></li>"
        << (league.game_log.rows.empty() ? "" : "<li><a href=\"#season-batting\">Season batting</a></li>")
        << pitching_nav_item(league) << schedule_nav_item(league)
        << (parts.games > 0 ? "<li><a href=\"#box-scores\">Box scores</a></li>" : "")
        << (parts.game_by_game ? "<li><a href=\"#games\">Game by game</a></li>" : "")
        << "</ul></nav>\n</div></header>\n";
}

// Leaves the section open: the caller adds its content and must write the closing tag, also on an
// early return. The heading gets the section's id with "-h" added, which names the section for
// screen readers. The heading and note are written unescaped, so that a note can carry the sorting
// hint.
void open_section(std::ostringstream& out, std::string_view id, std::string_view css, std::string_view heading,
                  std::string_view note) {
    out << "<section id=\"" << id << "\" class=\"" << css << "\" aria-labelledby=\"" << id << "-h\">\n<h2 id=\"" << id
        << "-h\">" << heading << "</h2>\n<p class=\"note\">" << note << "</p>\n";
}

// The standings' columns after the team's name.
struct Heading {
    // The caption is what the column shows and words is its hover text, in the argument order
    // number_heading takes them.
    std::string_view caption, words;
};
// These eight headings must keep the order in which write_standings writes its cells, from games
// to runs allowed. Nothing checks this: swapping two here would put the wrong caption over both
// columns.
constexpr Heading standing_headings[] = {{"G", "games"},        {"W", "won"},          {"L", "lost"},
                                         {"T", "tied"},         {"PCT", "percentage"}, {"GB", "games behind"},
                                         {"RS", "runs scored"}, {"RA", "runs allowed"}};

// The ties rule only changes the wording of the note, because the percentages arrive worked out in
// the rows. With ties apart, 6 won, 3 lost and 1 tied is 6 / 9, or .667.
void write_standings(std::ostringstream& out, const std::vector<StandingRow>& rows, TiesRule ties) {
    open_section(out, "standings", "standings", "Standings",
                 std::string("Won, lost and tied in the games that stand; PCT ") +
                     (ties == TiesRule::half ? "counts a tie as half a win" : "is W / (W + L), ties apart") +
                     ", GB is games behind the leader." + std::string(sort_note));
    out << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"standings-table\">\n<thead>\n<tr>"
        << text_heading("Team", 0, " rowhead");
    // The team's name is cell 0, so the headings take 1 to 8 and the streak is left with 9. The
    // streak is a text column, so it sorts by its letters and not as a number.
    std::size_t cell = 1;
    for (const Heading& h : standing_headings) out << number_heading(h.caption, h.words, cell++);
    out << "<th scope=\"col\" class=\"name\" data-col=\"" << cell << "\" data-kind=\"text\"><abbr title=\"streak\">"
        << "STRK</abbr></th></tr>\n</thead>\n<tbody>\n";
    // The rows are written in the order they arrive; nothing is ranked here. The percentage, games
    // behind and streak are ready-made text, while the counts come from the standing itself. The
    // team's name is the one value that needs escaping.
    for (const StandingRow& r : rows) {
        const Standing& s = r.standing;
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(team_shown(r.name, s.team))
            << "</th><td>" << s.games << "</td><td>" << s.wins << "</td><td>" << s.losses << "</td><td>" << s.ties
            << "</td><td>" << r.percentage << "</td><td>" << r.games_behind << "</td><td>" << s.runs_scored
            << "</td><td>" << s.runs_allowed << "</td><td class=\"name\">" << r.streak << "</td></tr>\n";
    }
    out << "</tbody>\n</table></div>\n</section>\n";
}

// The one source of this name, used both for the link in the results and for the id of the box
// score it opens; game 12 gives "game-12". The script opens the box when the address ends in that
// id.
std::string game_anchor(int game) { return "game-" + std::to_string(game); }

// A team's cells of a result: its name and runs, in bold for the winner.
std::string team_and_runs(const std::string& team, int runs, bool won) {
    // The runs cell has no class of its own and takes the whole attribute, while the name cell
    // already has one and gets "won" added inside it. A second class attribute on the same cell
    // would be ignored by the browser.
    const std::string mark = won ? " class=\"won\"" : "";
    return "<td class=\"name" + std::string(won ? " won" : "") + "\">" + html_escaped(team) + "</td><td" + mark + ">" +
           std::to_string(runs) + "</td>";
}

void write_results(std::ostringstream& out, const std::vector<ResultRow>& results) {
    open_section(out, "results", "results", "Results",
                 "The games that stand, in the order they were played; the winner in bold." + std::string(sort_note));
    // The section is written even without games, because the banner links to it unconditionally.
    // This return has to close the section itself, as the normal end of the function is not
    // reached.
    if (results.empty()) {
        out << "<p class=\"note\">No game has been entered as a box score yet.</p>\n</section>\n";
        return;
    }
    // Date, visitors, runs, home and runs are cells 0 to 4. The box score heading carries no
    // column number, so the script leaves it as plain text and that column cannot be sorted.
    out << "<div class=\"scroll\"><table class=\"sortable\" id=\"results-table\">\n<thead>\n<tr>"
        << text_heading("Date", 0) << text_heading("Visitors", 1) << number_heading("R", "runs", 2)
        << text_heading("Home", 3) << number_heading("R", "runs", 4)
        << "<th scope=\"col\" class=\"name\">Box score</th></tr>\n</thead>\n<tbody>\n";
    for (const ResultRow& r : results) {
        // Both tests are strict, so a 4 to 4 tie marks neither team as the winner.
        const bool visitors_won = r.visitors_runs > r.home_runs, home_won = r.home_runs > r.visitors_runs;
        out << "<tr><td class=\"name\">" << time_element(r.date) << "</td>"
            << team_and_runs(team_shown(r.visitors_name, r.visitors), r.visitors_runs, visitors_won)
            << team_and_runs(team_shown(r.home_name, r.home), r.home_runs, home_won) << "<td class=\"name\"><a href=\"#"
            << game_anchor(r.game) << "\">Game " << r.game << "</a></td></tr>\n";
    }
    out << "</tbody>\n</table></div>\n</section>\n";
}

// A part of a game's box score: its lines as the newspaper's text, in a
// fixed-width face that keeps the columns.
std::string box_part(const std::vector<std::string>& lines, const std::string& id) {
    // The id is written as given; the callers build it from the game number and fixed words, so it
    // needs no escaping.
    std::string html = "<pre class=\"box-text\" id=\"" + id + "\">";
    // The newline goes before each line except the first, so the block does not end in an empty
    // line. Each line is escaped by itself, and its spaces are kept, since they line up the
    // columns.
    for (std::size_t i = 0; i < lines.size(); ++i) html += (i ? "\n" : "") + html_escaped(lines[i]);
    return html + "</pre>\n";
}

// Works on a copy of the batting lines so that the notes can be added under them in the same
// block. Notes and pitchers are left out when empty, so a game without pitching lines shows no
// blank block. The pitchers' block extends the id, as in "box-12-visitors-pitching".
std::string team_part(const BoxScoreText::Team& team, const std::string& id) {
    std::vector<std::string> lines = team.batting;
    if (!team.notes.empty()) lines.push_back(team.notes);
    std::string html = box_part(lines, id);
    if (!team.pitching.empty()) html += box_part(team.pitching, id + "-pitching");
    return html;
}

void write_box_scores(std::ostringstream& out, const League& league, const std::vector<ResultRow>& results) {
    // Writes nothing at all without results, which agrees with the banner: its link to this
    // section depends on the size of the same list.
    if (results.empty()) return;
    open_section(out, "box-scores", "box-scores", "Box scores",
                 "Each game as a newspaper prints it: the line score, each team's lines in batting order with the "
                 "totals and the notes, and its pitchers in the order they pitched; select a game to open it.");
    // One pass over the log and the pitching lines for every game.
    const std::unordered_map<int, std::vector<std::size_t>> lines = lines_by_game(league.game_log);
    // Both maps are built before the loop, so each game is a lookup and the log is not read again
    // for every box score.
    const std::unordered_map<int, std::vector<std::size_t>> pitching = pitching_by_game(league.pitching.rows);
    out << "<div class=\"boxes\">\n";
    for (const ResultRow& r : results) {
        const std::string visitors = team_shown(r.visitors_name, r.visitors), home = team_shown(r.home_name, r.home);
        out << "<details class=\"box\" id=\"" << game_anchor(r.game) << "\"><summary>" << time_element(r.date) << " "
            << html_escaped(visitors) << " " << r.visitors_runs << " at " << html_escaped(home) << " " << r.home_runs
            << "</summary>\n<div class=\"box-teams\">\n";
        // Both lists cover the whole game, not one team. Each call of box_score_side below gets
        // the same two lists, and the team number is what tells the sides apart.
        const std::vector<std::size_t>&game_lines = rows_of_game(lines, r.game),
              &pitchers = rows_of_game(pitching, r.game);
        // Only the runs and innings are filled in, taken from the result row; the other fields
        // keep their initial state, and the teams reach the box score through the two sides
        // instead.
        GameResult result;
        result.visitors_runs = r.visitors_runs;
        result.home_runs = r.home_runs;
        result.visitors_innings = r.visitors_innings;
        result.home_innings = r.home_innings;
        const BoxScoreText box =
            box_score_text(result, box_score_side(league, game_lines, pitchers, r.visitors, visitors),
                           box_score_side(league, game_lines, pitchers, r.home, home));
        // The "box-" prefix keeps the ids of the text blocks apart from the "game-" id on the
        // element around them: game 12 has "box-12-line", "box-12-visitors" and "box-12-home".
        const std::string id = "box-" + std::to_string(r.game);
        out << box_part(box.line_score, id + "-line") << team_part(box.visitors, id + "-visitors")
            << team_part(box.home, id + "-home");
        out << "</div>\n</details>\n";
    }
    out << "</div>\n</section>\n";
}

// Batting is AB to SO, fielding CH to FPC.
constexpr std::size_t fielding_from = stat_index(Col::chances);

// The heading has two rows, with the Batting and Fielding groups above the single statistics. This
// is why the column number is written into each heading and not taken from its place in the row:
// the first statistic is the first heading of the second row, yet its values are in cell 1 of the
// body.
void write_team_statistics(std::ostringstream& out, const std::vector<TeamRow>& teams) {
    open_section(
        out, "team-statistics", "team-statistics", "Team statistics",
        "Each team's season totals and figures, as the team summaries work them out." + std::string(sort_note));
    // Both group widths come from fielding_from, 10 batting columns and 4 fielding columns, so
    // they follow the statistics if a column is added. The team heading spans both rows, so the
    // second row starts directly with the statistics.
    out << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"team-statistics-table\">\n"
        << "<colgroup><col></colgroup><colgroup span=\"" << fielding_from << "\"></colgroup><colgroup span=\""
        << stat_count - fielding_from << "\"></colgroup>\n<thead>\n<tr>"
        << "<th scope=\"col\" rowspan=\"2\" class=\"name rowhead\" data-col=\"0\" data-kind=\"text\">Team</th>"
        << "<th scope=\"colgroup\" colspan=\"" << fielding_from << "\">Batting</th><th scope=\"colgroup\" colspan=\""
        << stat_count - fielding_from << "\">Fielding</th></tr>\n<tr>" << stat_headings(1)
        << "</tr>\n</thead>\n<tbody>\n";
    for (const TeamRow& t : teams)
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(team_shown(t.name, t.team)) << "</th>"
            << stat_cells(t.stats) << "</tr>\n";
    out << "</tbody>\n</table></div>\n</section>\n";
}

// Takes the same rows as the team table, so the chart and the table show the same averages.
void write_chart(std::ostringstream& out, const std::vector<TeamRow>& teams) {
    open_section(out, "team-average", "chart-section", "Team batting average",
                 "Hits per at-bat of each team, the best first.");
    out << team_average_chart(teams) << "</section>\n";
}

// The extra columns of the player table: G after the team, the rest after FPC.
constexpr Extra trailing_extras[] = {Extra::runs, Extra::runs_batted_in, Extra::stolen_bases, Extra::slugging,
                                     Extra::on_base_plus_slugging};

// The headings and the row loop below have to list the cells in one order: last name 0, initial 1,
// team 2, games 3, the statistics from 4, then the trailing extras.
void write_players(std::ostringstream& out, const std::vector<PlayerRow>& players) {
    open_section(out, "players", "players", "All players",
                 "Every player of the league in the order of the league file; G counts the games of the log that "
                 "stand." +
                     std::string(sort_note));
    out << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"players-table\">\n<thead>\n<tr>"
        << text_heading("Last name", 0, " rowhead") << text_heading("<abbr title=\"first initial\">FI</abbr>", 1)
        << text_heading("Team", 2) << number_heading("G", extra_column(Extra::games).words, 3) << stat_headings(4);
    // With 14 statistics starting at cell 4 the extras begin at 18, and the five of them run to
    // 22. The rows loop over the same array, so an extra added to it gets both its heading and its
    // cells.
    std::size_t cell = 4 + stat_count;
    for (Extra e : trailing_extras) out << number_heading(extra_column(e).caption, extra_column(e).words, cell++);
    out << "</tr>\n</thead>\n<tbody>\n";
    for (const PlayerRow& p : players) {
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(p.last_name)
            << "</th><td class=\"name\">" << html_escaped(p.initial) << "</td><td class=\"name\">"
            << html_escaped(p.team_name) << "</td>" << figure_cell(p, figure_of(Extra::games)) << stat_cells(p.stats);
        for (Extra e : trailing_extras) out << figure_cell(p, figure_of(e));
        out << "</tr>\n";
    }
    out << "</tbody>\n</table></div>\n";
    // The message follows the closed table, since a paragraph is not allowed inside it; the
    // headings above stay in place even with no players.
    if (players.empty()) out << "<p class=\"note\">No players yet.</p>\n";
    out << "</section>\n";
}

// Each player's average after every game that counts, when any player has one.
void write_game_by_game(std::ostringstream& out, const std::vector<PlayerRow>& players,
                        const std::vector<GameSeries>& series) {
    // A series is found by record number, not by the player's place in the list. Record 0,
    // negative numbers and numbers beyond the end give null, so a bad record is skipped instead of
    // read out of range.
    auto series_of = [&series](const PlayerRow& p) -> const GameSeries* {
        return p.record >= 1 && static_cast<std::size_t>(p.record) < series.size()
                   ? &series[static_cast<std::size_t>(p.record)]
                   : nullptr;
    };
    open_section(out, "games", "games-section", "Game by game",
                 "Each player's batting average after every game that counts, by the date it was played, the "
                 "season so far on the right; a hollow dot is the totals carried in before the first.");
    out << "<ul class=\"games\">\n";
    // Counts the charts drawn, not the players, so each chart gets a different number, starting at
    // 1.
    int id = 0;
    for (const PlayerRow& p : players) {
        const GameSeries* s = series_of(p);
        // A player who has only carried-in totals is left out as well, because a start alone is
        // not a game. The check also guards the call to back() further down, which needs at least
        // one game.
        if (!s || s->games.empty()) continue;
        const std::string name = player_shown(p);
        out << "<li><div class=\"who\">" << html_escaped(name) << " <span>" << html_escaped(p.team_name)
            << "</span></div>" << player_average_chart(*s, name, ++id) << "<div class=\"fig note\">"
            << games_counted(s->games.size()) << " \xC2\xB7 AVG "
            << shown_figure(decimal_figure(s->games.back().average)) << "</div></li>\n";
    }
    out << "</ul>\n</section>\n";
}

// Cuts at each newline and drops it. Blank lines inside the text are kept, but a newline at the
// very end adds no empty last line: "a", newline, newline, "b", newline gives "a", an empty line
// and "b". Empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // When no newline is left, find returns the largest possible value and min brings it down
        // to the end of the text. The start then moves one past the end, which stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// "CITY.ply and CITY.tms", and the log, the results and the pitching lines
// when the league has them.
std::string sources(const League& league) {
    // The separator depends on the position: one file has none, two are joined by "and", and three
    // read "A, B and C". Each name is turned from code page 437 into UTF-8 before it is escaped.
    const std::vector<std::string> files = files_in_use(league);
    std::string text;
    for (std::size_t i = 0; i < files.size(); ++i)
        text += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + html_escaped(cp437_to_utf8(files[i]));
    return text;
}

// Applies the same tests as write_game_by_game, a record within range and at least one game, so
// the link and the section appear exactly when the list would have an entry. It stops at the first
// player found.
bool any_game(const std::vector<PlayerRow>& players, const std::vector<GameSeries>& series) {
    for (const PlayerRow& p : players)
        if (p.record >= 1 && static_cast<std::size_t>(p.record) < series.size() &&
            !series[static_cast<std::size_t>(p.record)].games.empty())
            return true;
    return false;
}

}  // namespace

std::vector<std::string> league_page(const League& league, const std::string& date_text) {
    const std::vector<PlayerRow> players = player_rows(league);
    const std::vector<TeamRow> teams = team_rows(league);
    const std::vector<ResultRow> results = result_rows(league);
    const std::vector<GameSeries> series = game_series_by_record(league);
    // Settled before anything is written, because the banner comes first and must know which later
    // sections will exist.
    const PageParts parts{results.size(), any_game(players, series)};
    // Escaped once, here, since write_head and write_banner insert the title as it stands;
    // escaping it again there would show the escape codes to the reader. A league without a title
    // falls back on its base name, converted to UTF-8 first.
    std::string title = html_escaped(league_title(league));
    if (title.empty()) title = html_escaped(cp437_to_utf8(league.base_name));
    std::ostringstream out;
    write_head(out, title);
    out << "<body>\n";
    write_banner(out, league, title, date_text, parts);
    out << "<main class=\"wrap\">\n";
    out << next_games_section(league, iso_date(date_text));
    write_standings(out, standing_rows(league), league.settings.ties);
    write_results(out, results);
    out << schedule_section(league);
    write_team_statistics(out, teams);
    // This wrapper puts the chart and the leaders side by side on a wide screen and one above the
    // other on a narrow one, so what is written between here and its closing tag becomes a cell of
    // that grid.
    out << "<div class=\"pair\">\n";
    write_chart(out, teams);
    out << season_leader_sections(league, SeasonTable::batting);
    out << "</div>\n";
    write_players(out, players);
    out << season_table_section(league, SeasonTable::batting);
    out << pitching_sections(league);
    out << season_table_section(league, SeasonTable::pitching);
    write_box_scores(out, league, results);
    // The check belongs here because write_game_by_game does not test for itself: without it, a
    // league with no games to draw would get a heading over an empty list.
    if (parts.game_by_game) write_game_by_game(out, players, series);
    // The script comes after the content because it runs as soon as it is read: the tables, hints
    // and box scores it looks for must already be on the page.
    out << "</main>\n<footer class=\"wrap\">Written by dugout " << program_version << " from " << sources(league)
        << ".</footer>\n<script>" << sort_script << "</script>\n</body>\n</html>\n";
    return lines_of(out.str());
}

}  // namespace dugout
