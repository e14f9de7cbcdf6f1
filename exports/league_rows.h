#pragma once
// The league as rows of text for the exports: every player and every team
// with the fourteen statistics columns of the player record (AB to FPC), as
// numbers and as plain decimal text. The CSV files and the web page both
// come from these rows, so they can never disagree.
#include <array>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/record_layout.h"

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

struct PlayerRow {
    std::string last_name, initial;  // UTF-8, without the padding blanks
    int team = 0;                    // the team column as a number (0: none)
    std::string team_text;           // that number as text ("3"; a fraction as it reads)
    std::string team_name;           // UTF-8; empty when the number names no team of the league
    StatLine stats;                  // the counts and the three figures the record holds
    int record = 0;                  // the record's own number, as the game log names it
};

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

// A figure as a plain decimal with three places, rounded as the reports round
// it: 0.25 -> "0.250", 1 -> "1.000", -0.5 -> "-0.500".
std::string decimal_figure(double value);
// A count as a whole number ("17"); a fraction, which only a hand-edited file
// holds, as it reads.
std::string count_text(double value);

// The league's name and a team's name from the files' code page 437 bytes.
std::string league_title(const League& league);

}  // namespace dugout
