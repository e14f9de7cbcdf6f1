/*
 * Writes the season's leader boards and full tables as HTML sections, for batting or pitching as
 * the caller asks. Both section functions fetch the season rows and match them to names by record
 * number, through a map built from player_rows. Leader rules work by index: a rule's figure number
 * picks both the column heading and the value in a row. The SeasonTable argument also settles ids,
 * headings and notes, so one path serves both kinds.
 */
#include "exports/season_page.h"

#include <algorithm>
#include <sstream>

#include "exports/html_text.h"
#include "exports/league_rows.h"
#include "exports/season_csv.h"
#include "league/league_settings.h"

namespace dugout {
namespace {

// Makes a caption fit for an element id by lowering ASCII letters and dropping slashes: SO/9
// becomes so9, and 2B becomes 2b.
std::string lowercase_id(std::string_view caption) {
    std::string id;
    for (char c : caption) {
        if (c >= 'A' && c <= 'Z')
            id += static_cast<char>(c - 'A' + 'a');
        else if (c != '/')
            id += c;
    }
    return id;
}

std::string abbr(const SeasonColumn& c) {
    return "<abbr title=\"" + std::string(c.words) + "\">" + std::string(c.caption) + "</abbr>";
}

struct Names {
    std::string last_name, initial, team_name;
};

// The players' names as the page writes them (UTF-8), by record number.
std::unordered_map<int, Names> names_by_record(const League& league) {
    std::unordered_map<int, Names> names;
    for (const PlayerRow& p : player_rows(league)) names.emplace(p.record, Names{p.last_name, p.initial, p.team_name});
    return names;
}

std::string player_shown(const Names& n) {
    return n.initial.empty() ? n.last_name : n.last_name + ", " + n.initial + ".";
}

std::string table_id(SeasonTable table) { return table == SeasonTable::batting ? "season-batting" : "season-pitching"; }

void write_leader_table(std::ostringstream& out, const League& league, const std::vector<SeasonRow>& rows,
                        const std::unordered_map<int, Names>& names, const SeasonLeaderRule& rule) {
    const SeasonColumn& column = season_columns(rule.table)[rule.figure];
    const auto board = season_leaders(rows, rule);
    const std::string prefix = rule.table == SeasonTable::batting ? "leaders-" : "pitching-leaders-";
    out << "<table class=\"leader\" id=\"" << prefix << lowercase_id(column.caption) << "\">\n<caption>" << rule.title
        << " <span class=\"note\">" << html_escaped(leader_note(league, rule))
        << "</span></caption>\n<thead><tr><th scope=\"col\"><abbr title=\"place\">#</abbr></th>"
        << "<th scope=\"col\" class=\"name\">" << (rule.table == SeasonTable::batting ? "Player" : "Pitcher")
        << "</th><th scope=\"col\">" << abbr(column) << "</th></tr></thead>\n<tbody>\n";
    // Figures 9, 7, 7 and 4 get places 1, 2, 2 and 4: the place stays while the text repeats, then
    // jumps to the row's index plus one. Comparing text rather than stored values means two rates
    // that print alike are tied.
    int place = 0;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const std::string text = figure_text(board[i]->figures[rule.figure]);
        // Competition ranking: a figure that reads as the one above shares its place.
        if (i == 0 || text != figure_text(board[i - 1]->figures[rule.figure])) place = static_cast<int>(i) + 1;
        // A record with no player row gets blank names instead of stopping the page.
        const auto found = names.find(board[i]->record);
        const Names who = found == names.end() ? Names{} : found->second;
        out << "<tr><td>" << place << "</td><th scope=\"row\" class=\"name\">" << html_escaped(player_shown(who))
            << " <span class=\"team\">" << html_escaped(who.team_name) << "</span></th><td>" << html_escaped(text)
            << "</td></tr>\n";
    }
    if (board.empty()) out << "<tr><td colspan=\"3\" class=\"name note\">Nobody qualifies yet.</td></tr>\n";
    out << "</tbody>\n</table>\n";
}

// The text goes in as markup, unescaped, because one caller passes an abbr element, so give it
// fixed text only. extra follows the class name directly and needs its own leading space: "
// rowhead" gives the classes name and rowhead.
std::string text_heading(std::string_view text, std::size_t cell, std::string_view extra = "") {
    return "<th scope=\"col\" class=\"name" + std::string(extra) + "\" data-col=\"" + std::to_string(cell) +
           "\" data-kind=\"text\">" + std::string(text) + "</th>";
}

}  // namespace

std::string season_leader_sections(const League& league, SeasonTable table) {
    const std::vector<SeasonRow> rows = season_rows(league, table);
    const bool batting = table == SeasonTable::batting;
    // Only pitching drops out when it has no rows; the batting section is written regardless, and
    // a board with nobody on it says so.
    if (!batting && rows.empty()) return "";
    const auto names = names_by_record(league);
    const std::string id = batting ? "leaders" : "pitching-leaders";
    std::ostringstream out;
    out << "<section id=\"" << id << "\" class=\"leaders-section\" aria-labelledby=\"" << id << "-h\">\n<h2 id=\"" << id
        << "-h\">" << (batting ? "Leaders" : "Pitching leaders")
        << "</h2>\n<p class=\"note\">The best five in each figure, and any tied with the fifth; "
        << (batting ? "the rates of the players with " + hundredths_text(league.settings.batting_qualifier_hundredths) +
                          " plate appearances per team game."
                    : "ERA and WHIP of the pitchers with " +
                          hundredths_text(league.settings.pitching_qualifier_hundredths) + " innings per team game.")
        << "</p>\n<div class=\"leaders\">\n";
    // The rule list covers both tables, so rules of the other kind are passed over; the boards
    // keep the list's order.
    for (const SeasonLeaderRule& rule : season_leader_rules)
        if (rule.table == table) write_leader_table(out, league, rows, names, rule);
    out << "</div>\n</section>\n";
    return out.str();
}

std::string season_table_section(const League& league, SeasonTable table) {
    // The rows are put in the table's first order here, so the page already reads as its note
    // describes before a heading is selected.
    const std::vector<SeasonRow> rows = ordered_rows(season_rows(league, table), first_order(table));
    if (rows.empty()) return "";
    const auto names = names_by_record(league);
    const bool batting = table == SeasonTable::batting;
    const std::string id = table_id(table);
    std::ostringstream out;
    // The qualifier wording is borrowed from leader_note by cutting off the nine characters of "at
    // least ". The note must therefore begin with those words: a change there has to be matched
    // here, and substr throws if the note is shorter than the cut.
    out << "<section id=\"" << id << "\" class=\"players\" aria-labelledby=\"" << id << "-h\">\n<h2 id=\"" << id
        << "-h\">" << (batting ? "Season batting" : "Season pitching") << "</h2>\n<p class=\"note\">"
        << (batting ? "From the game log's rows that stand, carried totals included; OBP is (H + BB + HBP) / (AB + "
                      "BB + HBP + SF). HBP, CS, SF and SH are not kept yet and count 0. The players with "
                    : "From the pitching lines that stand; CG is a game its team's only pitcher, SHO one of them "
                      "without a run; ERA on " +
                          std::to_string(era_innings(league.settings)) +
                          " innings. BF and PC are not kept yet. The pitchers with ")
        << html_escaped(leader_note(league, {table, 0, "", true}).substr(std::string_view("at least ").size()))
        << " first" << (batting ? " by AVG" : " by ERA") << ", then the others; \"-\" is a rate without a denominator."
        << "<span class=\"script-note\" hidden> Select a heading to sort.</span></p>\n"
        << "<div class=\"scroll\"><table class=\"sortable sticky\" id=\"" << id << "-table\">\n<thead>\n<tr>"
        << text_heading("Last name", 0, " rowhead") << text_heading("<abbr title=\"first initial\">FI</abbr>", 1)
        << text_heading("Team", 2);
    // Cells 0 to 2 are the last name, initial and team, so the figures start at 3. These numbers
    // must follow the order in which the body rows write their cells.
    std::size_t cell = 3;
    for (const SeasonColumn& c : season_columns(table))
        out << "<th scope=\"col\" data-col=\"" << cell++ << "\" data-kind=\"num\">" << abbr(c) << "</th>";
    out << "</tr>\n</thead>\n<tbody>\n";
    for (const SeasonRow& r : rows) {
        const auto found = names.find(r.record);
        const Names who = found == names.end() ? Names{} : found->second;
        out << "<tr" << (r.qualified ? "" : " class=\"unqualified\"") << "><th scope=\"row\" class=\"name rowhead\">"
            << html_escaped(who.last_name) << "</th><td class=\"name\">" << html_escaped(who.initial)
            << "</td><td class=\"name\">" << html_escaped(who.team_name) << "</td>";
        // A row's figures must be as many as season_columns lists and in the same order, since
        // nothing here pairs them by name.
        for (const Figure& f : r.figures) out << "<td>" << html_escaped(figure_text(f)) << "</td>";
        out << "</tr>\n";
    }
    out << "</tbody>\n</table></div>\n</section>\n";
    return out.str();
}

}  // namespace dugout
