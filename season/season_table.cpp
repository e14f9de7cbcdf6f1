/*
 * Defines the batting and pitching columns, and filters, orders and formats the season rows by
 * them. The column number ties it together: it indexes the column arrays here and a row's figures
 * alike. Callers take a SeasonOrder from first_order or sorted_by, pass it with the rows to
 * ordered_rows, and turn each row into text whose widths match those of the captions.
 */
#include "season/season_table.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "league/league.h"
#include "league/record_layout.h"

namespace dugout {
namespace {

// The entries stand in the order of Bat, whose values index both this array and a row's figures;
// moving one here alone would put captions over the wrong figures.
constexpr std::array<SeasonColumn, batting_figure_count> batting_columns = {{
    {"G", 4, "games", false},
    {"PA", 5, "plate appearances", false},
    {"AB", 5, "at-bats", false},
    {"R", 4, "runs", false},
    {"H", 4, "hits", false},
    {"2B", 4, "doubles", false},
    {"3B", 3, "triples", false},
    {"HR", 4, "home runs", false},
    {"RBI", 4, "runs batted in", false},
    {"BB", 4, "walks", false},
    {"HBP", 4, "hit by pitch", false},
    {"SO", 4, "strikeouts", false},
    {"SB", 4, "stolen bases", false},
    {"CS", 3, "caught stealing", false},
    {"SF", 3, "sacrifice flies", false},
    {"SH", 3, "sacrifice hits", false},
    {"TB", 5, "total bases", false},
    {"AVG", 6, "batting average", false},
    {"OBP", 6, "on-base percentage", false},
    {"SLG", 6, "slugging percentage", false},
    {"OPS", 6, "on-base plus slugging", false},
}};

// In the order of Pit, for the same reason. ERA, WHIP, BB/9 and H/9 start with the lowest; losses
// and runs allowed still start with the highest.
constexpr std::array<SeasonColumn, pitching_figure_count> pitching_columns = {{
    {"G", 4, "games pitched", false},
    {"GS", 4, "games started", false},
    {"CG", 3, "complete games", false},
    {"SHO", 4, "shutouts", false},
    {"W", 3, "wins", false},
    {"L", 3, "losses", false},
    {"SV", 3, "saves", false},
    {"IP", 7, "innings pitched", false},
    {"H", 5, "hits allowed", false},
    {"R", 5, "runs allowed", false},
    {"ER", 5, "earned runs", false},
    {"BB", 5, "walks", false},
    {"SO", 5, "strikeouts", false},
    {"HR", 4, "home runs allowed", false},
    {"BF", 5, "batters faced", false},
    {"PC", 5, "pitch count", false},
    {"ERA", 7, "earned run average", true},
    {"WHIP", 6, "walks and hits per inning pitched", true},
    {"SO/9", 6, "strikeouts per nine innings", false},
    {"BB/9", 6, "walks per nine innings", true},
    {"H/9", 6, "hits per nine innings", true},
}};

constexpr std::size_t name_width = 13;

// Text of 12345 in a width of 4 becomes ****: cut short it would read as another number, and whole
// it would push the later columns off their captions.
std::string right_aligned(const std::string& text, std::size_t width) {
    if (text.size() > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::span<const SeasonColumn> season_columns(SeasonTable table) {
    if (table == SeasonTable::batting) return batting_columns;
    return pitching_columns;
}

std::vector<SeasonRow> season_rows(const League& league, SeasonTable table, TableGames games) {
    return table == SeasonTable::batting ? season_batting_rows(league, games) : season_pitching_rows(league, games);
}

SeasonOrder first_order(SeasonTable table) {
    const std::size_t column =
        table == SeasonTable::batting ? static_cast<std::size_t>(Bat::AVG) : static_cast<std::size_t>(Pit::ERA);
    return {column, season_columns(table)[column].lower_first, 0};
}

// The team carries over from now. From AVG highest first, choosing AVG again gives lowest first,
// while choosing HR gives highest first.
SeasonOrder sorted_by(SeasonTable table, const SeasonOrder& now, std::size_t column) {
    SeasonOrder order = now;
    order.lower_first = now.column == column ? !now.lower_first : season_columns(table)[column].lower_first;
    order.column = column;
    return order;
}

// rows is the function's own vector, so erasing and sorting here do not touch one the caller
// keeps.
std::vector<SeasonRow> ordered_rows(std::vector<SeasonRow> rows, const SeasonOrder& order) {
    if (order.team != 0) std::erase_if(rows, [&](const SeasonRow& r) { return r.team != order.team; });
    const std::size_t c = order.column;
    std::sort(rows.begin(), rows.end(), [&](const SeasonRow& a, const SeasonRow& b) {
        if (a.qualified != b.qualified) return a.qualified;
        const Figure &fa = a.figures[c], &fb = b.figures[c];
        // Comes before the comparisons and ignores lower_first, so a row without a value stays at
        // the end of its group in both directions.
        if (has_value(fa) != has_value(fb)) return has_value(fa);
        if (figure_below(fa, fb)) return order.lower_first;
        if (figure_below(fb, fa)) return !order.lower_first;
        // The sort is not stable; the record number gives equal figures a fixed order.
        return a.record < b.record;
    });
    return rows;
}

std::string season_name_text(const League& league, const SeasonRow& row) {
    const PlayerRecord& record = league.players[static_cast<std::size_t>(row.slot)];
    return blank_filled(trim_right(column_text(record, Col::last_name)), name_width) + " " +
           blank_filled(column_text(record, Col::initial), 1) + " " + blank_filled(column_text(record, Col::team), 2);
}

std::string season_captions(SeasonTable table, std::size_t first, std::size_t last) {
    std::string line;
    const auto columns = season_columns(table);
    for (std::size_t i = first; i < last && i < columns.size(); ++i)
        line += right_aligned(std::string(columns[i].caption), columns[i].width);
    return line;
}

// Stops at the end of the row's figures too, so a row with fewer figures than columns gives a
// shorter line.
std::string season_figures_text(SeasonTable table, const SeasonRow& row, std::size_t first, std::size_t last) {
    std::string line;
    const auto columns = season_columns(table);
    for (std::size_t i = first; i < last && i < columns.size() && i < row.figures.size(); ++i)
        line += right_aligned(figure_text(row.figures[i]), columns[i].width);
    return line;
}

std::string not_qualified_text(const League& league, SeasonTable table) {
    if (table == SeasonTable::batting)
        return "Fewer than " + hundredths_text(league.settings.batting_qualifier_hundredths) +
               " plate appearances per team game:";
    return "Fewer than " + hundredths_text(league.settings.pitching_qualifier_hundredths) + " innings per team game:";
}

std::string order_text(SeasonTable table, const SeasonOrder& order) {
    return std::string(season_columns(table)[order.column].caption) +
           (order.lower_first ? ", lowest first" : ", highest first");
}

}  // namespace dugout
