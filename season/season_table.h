#pragma once
// The season's two tables as the screen, its printout and the exports show
// them: their columns (caption, width, meaning), the order chosen (a column,
// its direction, one team or all), the qualified first and the others after,
// and a row as its text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/season_tables.h"

namespace dugout {

struct League;

enum class SeasonTable { batting, pitching };

struct SeasonColumn {
    std::string_view caption;
    std::size_t width;       // on the screen and the printout, the blanks before the figure included
    std::string_view words;  // what the caption stands for
    bool lower_first;        // the first sort puts the lowest first (ERA, WHIP, walks and hits per nine)
};

// The columns of the table, in the order of Bat or Pit.
std::span<const SeasonColumn> season_columns(SeasonTable table);

// The rows of the table: every batter or every pitcher of the league, of
// the season's games or the playoffs'.
std::vector<SeasonRow> season_rows(const League& league, SeasonTable table, TableGames games = TableGames::season);

// How the table is ordered and which rows it shows.
struct SeasonOrder {
    std::size_t column = 0;  // the figure column sorted by
    bool lower_first = false;
    int team = 0;  // 0: every team
};

// The table's first order: AVG highest first, ERA lowest first.
SeasonOrder first_order(SeasonTable table);
// The order by a column: its own first direction, or the other one when
// the table is ordered by it already.
SeasonOrder sorted_by(SeasonTable table, const SeasonOrder& now, std::size_t column);

// The rows of the team (or all), the qualified first, each group by the
// column (compared exactly; a row without a value in it after every one
// with, in either direction), equal ones by record number.
std::vector<SeasonRow> ordered_rows(std::vector<SeasonRow> rows, const SeasonOrder& order);

// The name column: "LAST NAME    FI TM", 18 characters.
inline constexpr std::string_view season_name_captions = "LAST NAME    FI TM";
std::string season_name_text(const League& league, const SeasonRow& row);

// The captions and a row's figures of the columns first to last (not
// included), each right-aligned in its width; a figure too long for its
// column as asterisks.
std::string season_captions(SeasonTable table, std::size_t first, std::size_t last);
std::string season_figures_text(SeasonTable table, const SeasonRow& row, std::size_t first, std::size_t last);

// The line that stands before the first row that does not qualify.
std::string not_qualified_text(const League& league, SeasonTable table);

// "AVG, highest first".
std::string order_text(SeasonTable table, const SeasonOrder& order);

}  // namespace dugout
