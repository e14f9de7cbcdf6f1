#pragma once
// The league as rows of text for the exports: every player and every team
// with the fourteen statistics columns of the player record (AB to FPC), as
// numbers and as plain decimal text, a player's figures of the game log
// beside them, the standings and the games that stand. The CSV files and the
// web page both come from these rows, so they can never disagree.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "league/record_layout.h"
#include "stats/standings.h"

namespace dugout {

// AB, HIT, AVG, HR, 1B, 2B, 3B, BB, OBP, SO, CH, PO, ER, FPC: the record's
// columns from the first count to the last figure.
inline constexpr int stat_count = 14;
inline constexpr int first_stat = static_cast<int>(Col::at_bats);
static_assert(static_cast<int>(Col::fielding) - first_stat + 1 == stat_count);

constexpr std::size_t stat_index(Col c) { return static_cast<std::size_t>(static_cast<int>(c) - first_stat); }
constexpr Col stat_column(std::size_t i) { return static_cast<Col>(first_stat + static_cast<int>(i)); }
constexpr bool is_figure(std::size_t i) { return column(stat_column(i)).kind == ColumnKind::figure; }

struct StatLine {
    std::array<double, stat_count> value{};
    // Counts as whole numbers ("17"), figures with three decimals ("0.250", "1.000").
    std::array<std::string, stat_count> text;
};

// A player's figures beyond the record's columns: G, R, RBI and SB from the
// game log (a player's games that stand, the sums of the box scores' lines),
// TB, SLG and OPS from the record's counts.
enum class Extra : std::size_t {
    games,
    runs,
    runs_batted_in,
    stolen_bases,
    total_bases,
    slugging,
    on_base_plus_slugging
};
inline constexpr std::size_t extra_count = 7;

struct ExtraColumn {
    std::string_view caption;
    std::string_view words;  // what the caption stands for
    bool figure;             // three decimals, like AVG; otherwise a count
};
inline constexpr std::array<ExtraColumn, extra_count> extra_columns = {{
    {"G", "games", false},
    {"R", "runs", false},
    {"RBI", "runs batted in", false},
    {"SB", "stolen bases", false},
    {"TB", "total bases", false},
    {"SLG", "slugging percentage", true},
    {"OPS", "on-base plus slugging", true},
}};
constexpr const ExtraColumn& extra_column(Extra e) { return extra_columns[static_cast<std::size_t>(e)]; }

struct ExtraLine {
    std::array<double, extra_count> value{};
    std::array<std::string, extra_count> text;  // as StatLine's: "17", "0.425"
};

struct PlayerRow {
    std::string last_name, initial;  // UTF-8, without the padding blanks
    int team = 0;                    // the team column as a number (0: none)
    std::string team_text;           // that number as text ("3"; a fraction as it reads)
    std::string team_name;           // UTF-8; empty when the number names no team of the league
    StatLine stats;                  // the counts and the three figures the record holds
    ExtraLine extra;                 // G, R, RBI, SB, TB, SLG, OPS
    int record = 0;                  // the record's own number, as the game log names it
};

// One figure of a player's row, a record column's or an extra one, for the
// readers that take either (the leaders).
struct RowFigure {
    bool extra = false;
    std::size_t index = 0;  // stat_index() or the Extra's place
};
constexpr RowFigure figure_of(Col c) { return {false, stat_index(c)}; }
constexpr RowFigure figure_of(Extra e) { return {true, static_cast<std::size_t>(e)}; }
double value_of(const PlayerRow& row, RowFigure f);
const std::string& text_of(const PlayerRow& row, RowFigure f);
std::string_view caption_of(RowFigure f);
bool is_figure(RowFigure f);

struct TeamRow {
    int team = 0;
    std::string name;  // UTF-8, without the padding blanks
    StatLine stats;    // the totals and figures the team summaries work out
};

// A copy of the league with its players in the league file's order and no
// sort in effect.
League in_file_order(const League& league);

// The players in the league file's order (the order of their record numbers,
// whatever sort is in effect).
std::vector<PlayerRow> player_rows(const League& league);
// Teams 1 to team_count.
std::vector<TeamRow> team_rows(const League& league);

// A team's line of the standings, in the standings' order.
struct StandingRow {
    Standing standing;
    std::string name;          // UTF-8, without the padding blanks
    std::string percentage;    // ".667", "1.000"
    std::string games_behind;  // "-" for the leader, "1.5"
    std::string streak;        // "W3", "-"
};
std::vector<StandingRow> standing_rows(const League& league);

// A game that stands, in the order played.
struct ResultRow {
    int game = 0;
    std::string date;  // YYYY-MM-DD
    int visitors = 0, home = 0;
    std::string visitors_name, home_name;  // UTF-8; empty for a number that names no team of the league
    int visitors_runs = 0, home_runs = 0;
    LineScore visitors_innings{}, home_innings{};  // empty for a game without a line score
};
std::vector<ResultRow> result_rows(const League& league);

// Team 1 to team_count's name in UTF-8 without its padding; empty for any other number.
std::string team_title(const League& league, int team);

// A figure as a plain decimal with three places, rounded as the reports round
// it: 0.25 -> "0.250", 1 -> "1.000", -0.5 -> "-0.500".
std::string decimal_figure(double value);
// A count as a whole number ("17"); a fraction, which only a hand-edited file
// holds, as it reads.
std::string count_text(double value);

// The league's name and a team's name from the files' code page 437 bytes.
std::string league_title(const League& league);

}  // namespace dugout
