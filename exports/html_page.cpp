#include "exports/html_page.h"

#include <sstream>

#include "common/version.h"
#include "exports/html_text.h"
#include "exports/leaders.h"
#include "exports/league_rows.h"
#include "exports/pitching_page.h"
#include "exports/svg_charts.h"
#include "league/game_log.h"
#include "platform/cp437.h"

namespace dugout {
namespace {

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
.sticky .rowhead{position:sticky;left:0;background:var(--card);box-shadow:inset -1px 0 0 var(--line)}
.sticky tbody tr:nth-child(even) .rowhead{background:var(--stripe)}
.sticky tbody tr:hover .rowhead{background:var(--accent-soft)}
th button{font:inherit;color:inherit;letter-spacing:inherit;background:none;border:0;padding:0;cursor:pointer}
th button:focus-visible{outline:2px solid var(--accent);outline-offset:2px}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
.pair{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,1.35fr);gap:0 1rem;align-items:start}
@media (max-width:60rem){.pair{grid-template-columns:minmax(0,1fr)}}
.leaders{display:grid;grid-template-columns:repeat(auto-fit,minmax(14rem,1fr));gap:1.1rem 1.4rem}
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
.standings,.chart-section,.leaders-section,.games li{break-inside:avoid}
.scroll{overflow:visible}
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
})();
)js";

// What the column headings spell out, for a pointer's hover and screen readers.
constexpr const char* stat_words[stat_count] = {
    "at-bats",          "hits",    "batting average", "home runs",          "singles",
    "doubles",          "triples", "walks",           "on-base percentage", "strikeouts",
    "fielding chances", "putouts", "errors",          "fielding percentage"};

std::string team_shown(const TeamRow& t) { return t.name.empty() ? "Team " + std::to_string(t.team) : t.name; }

std::string player_shown(const PlayerRow& p) {
    return p.initial.empty() ? p.last_name : p.last_name + ", " + p.initial + ".";
}

std::string stat_cells(const StatLine& stats, std::size_t from = 0, std::size_t to = stat_count) {
    std::string cells;
    for (std::size_t i = from; i < to; ++i)
        cells += "<td>" + (is_figure(i) ? shown_figure(stats.text[i]) : stats.text[i]) + "</td>";
    return cells;
}

std::string stat_heading(std::size_t i, std::size_t cell) {
    return "<th scope=\"col\" data-col=\"" + std::to_string(cell) + "\" data-kind=\"num\"><abbr title=\"" +
           std::string(stat_words[i]) + "\">" + std::string(column(stat_column(i)).caption) + "</abbr></th>";
}

std::string stat_headings(std::size_t first_cell) {
    std::string row;
    for (std::size_t i = 0; i < stat_count; ++i) row += stat_heading(i, first_cell + i);
    return row;
}

std::string text_heading(std::string_view text, std::size_t cell, std::string_view extra = "") {
    return "<th scope=\"col\" class=\"name" + std::string(extra) + "\" data-col=\"" + std::to_string(cell) +
           "\" data-kind=\"text\">" + std::string(text) + "</th>";
}

constexpr std::string_view sort_note = "<span class=\"script-note\" hidden> Select a heading to sort.</span>";

void write_head(std::ostringstream& out, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"color-scheme\" content=\"light dark\">\n"
        << "<meta name=\"generator\" content=\"dugout " << program_version << "\">\n"
        << "<title>" << title << " \xC2\xB7 season statistics</title>\n<style>" << page_style << "</style>\n</head>\n";
}

std::string counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

void write_banner(std::ostringstream& out, const League& league, const std::string& title, const std::string& date) {
    const std::string iso = iso_date(date);
    out << "<header class=\"top\"><div class=\"wrap\">\n<h1>" << title << "</h1>\n<p class=\"sub\">Season statistics"
        << " \xC2\xB7 " << counted(league.team_count, "team", "teams") << " \xC2\xB7 "
        << counted(league.player_count, "player", "players") << " \xC2\xB7 as of "
        << (iso.empty() ? "<time>" : "<time datetime=\"" + iso + "\">") << html_escaped(date) << "</time></p>\n"
        << "<nav aria-label=\"Sections\"><ul><li><a href=\"#standings\">Standings</a></li>"
        << "<li><a href=\"#team-average\">Team average</a></li><li><a href=\"#leaders\">Leaders</a></li>"
        << "<li><a href=\"#players\">All players</a></li>" << pitching_nav_item(league)
        << (league.game_log.rows.empty() ? "" : "<li><a href=\"#games\">Game by game</a></li>")
        << "</ul></nav>\n</div></header>\n";
}

void open_section(std::ostringstream& out, std::string_view id, std::string_view css, std::string_view heading,
                  std::string_view note) {
    out << "<section id=\"" << id << "\" class=\"" << css << "\" aria-labelledby=\"" << id << "-h\">\n<h2 id=\"" << id
        << "-h\">" << heading << "</h2>\n<p class=\"note\">" << note << "</p>\n";
}

// Batting is AB to SO, fielding CH to FPC.
constexpr std::size_t fielding_from = stat_index(Col::chances);

void write_standings(std::ostringstream& out, const std::vector<TeamRow>& teams) {
    open_section(
        out, "standings", "standings", "Team standings",
        "Each team's season totals and figures, as the team summaries work them out." + std::string(sort_note));
    out << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"standings-table\">\n"
        << "<colgroup><col></colgroup><colgroup span=\"" << fielding_from << "\"></colgroup><colgroup span=\""
        << stat_count - fielding_from << "\"></colgroup>\n<thead>\n<tr>"
        << "<th scope=\"col\" rowspan=\"2\" class=\"name rowhead\" data-col=\"0\" data-kind=\"text\">Team</th>"
        << "<th scope=\"colgroup\" colspan=\"" << fielding_from << "\">Batting</th><th scope=\"colgroup\" colspan=\""
        << stat_count - fielding_from << "\">Fielding</th></tr>\n<tr>" << stat_headings(1)
        << "</tr>\n</thead>\n<tbody>\n";
    for (const TeamRow& t : teams)
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(team_shown(t)) << "</th>"
            << stat_cells(t.stats) << "</tr>\n";
    out << "</tbody>\n</table></div>\n</section>\n";
}

void write_chart(std::ostringstream& out, const std::vector<TeamRow>& teams) {
    open_section(out, "team-average", "chart-section", "Team batting average",
                 "Hits per at-bat of each team, the best first.");
    out << team_average_chart(teams) << "</section>\n";
}

// Competition ranking: players tied on the figure share the better place.
std::vector<int> ranks(const std::vector<const PlayerRow*>& board, std::size_t figure) {
    std::vector<int> out;
    for (std::size_t i = 0; i < board.size(); ++i)
        out.push_back(i > 0 && board[i]->stats.text[figure] == board[i - 1]->stats.text[figure]
                          ? out.back()
                          : static_cast<int>(i) + 1);
    return out;
}

void write_leader_table(std::ostringstream& out, const std::vector<PlayerRow>& players, const LeaderRule& rule) {
    const std::size_t figure = stat_index(rule.figure);
    const auto board = leaders(players, rule);
    const auto place = ranks(board, figure);
    std::string id(column(rule.figure).caption);
    for (char& c : id) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    out << "<table class=\"leader\" id=\"leaders-" << id << "\">\n<caption>" << rule.title << " <span class=\"note\">"
        << rule.note << "</span></caption>\n<thead><tr><th scope=\"col\"><abbr title=\"place\">#</abbr></th>"
        << "<th scope=\"col\" class=\"name\">Player</th>"
        << "<th scope=\"col\"><abbr title=\"" << stat_words[figure] << "\">" << column(rule.figure).caption
        << "</abbr></th></tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < board.size(); ++i)
        out << "<tr><td>" << place[i] << "</td><th scope=\"row\" class=\"name\">"
            << html_escaped(player_shown(*board[i])) << " <span class=\"team\">" << html_escaped(board[i]->team_name)
            << "</span></th>" << stat_cells(board[i]->stats, figure, figure + 1) << "</tr>\n";
    if (board.empty()) out << "<tr><td colspan=\"3\" class=\"name note\">No player qualifies yet.</td></tr>\n";
    out << "</tbody>\n</table>\n";
}

void write_leaders(std::ostringstream& out, const std::vector<PlayerRow>& players) {
    open_section(out, "leaders", "leaders-section", "Leaders",
                 "The best five in each figure, and any tied with the fifth.");
    out << "<div class=\"leaders\">\n";
    for (const LeaderRule& rule : leader_rules) write_leader_table(out, players, rule);
    out << "</div>\n</section>\n";
}

void write_players(std::ostringstream& out, const std::vector<PlayerRow>& players) {
    open_section(out, "players", "players", "All players",
                 "Every player of the league in the order of the league file." + std::string(sort_note));
    out << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"players-table\">\n<thead>\n<tr>"
        << text_heading("Last name", 0, " rowhead") << text_heading("<abbr title=\"first initial\">FI</abbr>", 1)
        << text_heading("Team", 2) << stat_headings(3) << "</tr>\n</thead>\n<tbody>\n";
    for (const PlayerRow& p : players)
        out << "<tr><th scope=\"row\" class=\"name rowhead\">" << html_escaped(p.last_name)
            << "</th><td class=\"name\">" << html_escaped(p.initial) << "</td><td class=\"name\">"
            << html_escaped(p.team_name) << "</td>" << stat_cells(p.stats) << "</tr>\n";
    out << "</tbody>\n</table></div>\n";
    if (players.empty()) out << "<p class=\"note\">No players yet.</p>\n";
    out << "</section>\n";
}

// Each player's average after every row of the game log, when the league keeps one.
void write_game_by_game(std::ostringstream& out, const League& league, const std::vector<PlayerRow>& players) {
    if (league.game_log.rows.empty()) return;
    open_section(out, "games", "games-section", "Game by game",
                 "Each player's batting average after every game of the log, the season so far on the right.");
    out << "<ul class=\"games\">\n";
    int id = 0;
    for (const PlayerRow& p : players) {
        const std::vector<float> rounds = averages_after_rows(league.game_log.rows, p.record);
        const std::vector<double> averages(rounds.begin(), rounds.end());
        if (averages.empty()) continue;
        const std::string name = player_shown(p);
        out << "<li><div class=\"who\">" << html_escaped(name) << " <span>" << html_escaped(p.team_name)
            << "</span></div>" << player_average_chart(averages, name, ++id) << "<div class=\"fig note\">"
            << averages.size() << (averages.size() == 1 ? " row" : " rows") << " \xC2\xB7 AVG "
            << shown_figure(decimal_figure(averages.back())) << "</div></li>\n";
    }
    out << "</ul>\n</section>\n";
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> league_page(const League& league, const std::string& date_text) {
    const std::vector<PlayerRow> players = player_rows(league);
    const std::vector<TeamRow> teams = team_rows(league);
    std::string title = html_escaped(league_title(league));
    if (title.empty()) title = html_escaped(cp437_to_utf8(league.base_name));
    std::ostringstream out;
    write_head(out, title);
    out << "<body>\n";
    write_banner(out, league, title, date_text);
    out << "<main class=\"wrap\">\n";
    write_standings(out, teams);
    out << "<div class=\"pair\">\n";
    write_chart(out, teams);
    write_leaders(out, players);
    out << "</div>\n";
    write_players(out, players);
    out << pitching_sections(league);
    write_game_by_game(out, league, players);
    out << "</main>\n<footer class=\"wrap\">Written by dugout " << program_version << " from "
        << html_escaped(cp437_to_utf8(league.base_name)) << ".ply and " << html_escaped(cp437_to_utf8(league.base_name))
        << ".tms.</footer>\n<script>" << sort_script << "</script>\n</body>\n</html>\n";
    return lines_of(out.str());
}

}  // namespace dugout
