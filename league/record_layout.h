#pragma once
// The player record: one fixed-column line of exactly 78 bytes that holds a
// player's name, team, season totals and three derived figures as display
// text. It is also the league-file record, the sort item and (columns 1 to 77)
// the line of the player lists. The table below is the one description of its
// columns: reading, writing, the sort keys and the sort menu come from it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/tables.h"
#include "stats/player_totals.h"

namespace dugout {

enum class ColumnKind {
    name,      // text, blank-filled (the last place stays blank)
    initial,   // one character
    team,      // the team number's two characters as typed
    count,     // a whole number, right-aligned
    figure,    // a fraction of five characters: "0.000", " .367", "1.000"
    position,  // the character of code 32 + the record's position in the file
};

// How the sort compares two records by a column: as text, byte by byte (a
// name; a count, right-aligned in a column of one width, so in numeric order
// as it is), or by the number the text holds (a figure, whose "0.000" and
// "1.000" the text would put after " .367"; a team, typed "2 " or "02").
enum class SortCompare { text, number };

struct RecordColumn {
    std::string_view caption;
    int first;  // column, counted from 1
    int width;
    ColumnKind kind;
    std::string_view sort_label;  // the sort menu's words after "By "; empty: not a sort choice
    int sort_width;               // bytes a sort compares from `first` (the name takes its initial along)
    float PlayerTotals::*total;   // the number the column holds; nullptr for text
    SortCompare sort_compare = SortCompare::text;
};

enum class Col : std::size_t {
    last_name,
    initial,
    team,
    at_bats,
    hits,
    average,
    home_runs,
    singles,
    doubles,
    triples,
    walks,
    on_base,
    strikeouts,
    chances,
    putouts,
    errors,
    fielding,
    position,
};

inline constexpr std::array<RecordColumn, 18> record_columns = {{
    {"LAST", 1, 15, ColumnKind::name, "Name", 16, nullptr},
    {"F", 16, 1, ColumnKind::initial, "", 0, nullptr},
    {"TM", 18, 2, ColumnKind::team, "Team", 2, &PlayerTotals::team, SortCompare::number},
    {"AB", 21, 3, ColumnKind::count, "", 0, &PlayerTotals::at_bats},
    {"HIT", 25, 3, ColumnKind::count, "Hits", 3, &PlayerTotals::hits},
    {"AVG", 29, 5, ColumnKind::figure, "Batting Avg.", 5, &PlayerTotals::average, SortCompare::number},
    {"HR", 35, 2, ColumnKind::count, "Home Runs", 2, &PlayerTotals::home_runs},
    {"1B", 38, 3, ColumnKind::count, "Singles", 3, &PlayerTotals::singles},
    {"2B", 41, 3, ColumnKind::count, "Doubles", 3, &PlayerTotals::doubles},
    {"3B", 44, 3, ColumnKind::count, "Triples", 3, &PlayerTotals::triples},
    {"BB", 47, 3, ColumnKind::count, "Walks", 3, &PlayerTotals::walks},
    {"OBP", 51, 5, ColumnKind::figure, "OBP", 5, &PlayerTotals::on_base, SortCompare::number},
    {"SO", 57, 3, ColumnKind::count, "Strikeouts", 3, &PlayerTotals::strikeouts},
    {"CH", 61, 3, ColumnKind::count, "Fielding Chances", 3, &PlayerTotals::chances},
    {"PO", 65, 3, ColumnKind::count, "Putouts", 3, &PlayerTotals::putouts},
    {"ER", 69, 3, ColumnKind::count, "Errors", 3, &PlayerTotals::errors},
    {"FPC", 73, 5, ColumnKind::figure, "FPC", 5, &PlayerTotals::fielding, SortCompare::number},
    {"", 78, 1, ColumnKind::position, "", 0, nullptr},
}};

constexpr const RecordColumn& column(Col c) { return record_columns[static_cast<std::size_t>(c)]; }

// The game form's eleven figures, in the order of its fields.
inline constexpr std::array<Col, 11> game_columns = {Col::at_bats, Col::hits,    Col::home_runs, Col::singles,
                                                     Col::doubles, Col::triples, Col::walks,     Col::strikeouts,
                                                     Col::chances, Col::putouts, Col::errors};

constexpr bool game_columns_match_figures() {
    for (std::size_t i = 0; i < game_columns.size(); ++i)
        if (record_columns[static_cast<std::size_t>(game_columns[i])].total != game_totals[i]) return false;
    return true;
}
static_assert(game_columns_match_figures(), "the game form's columns are the figures of a game, in their order");

struct SortKey {
    int start;  // first column
    int length;
    std::string_view label;
    SortCompare compare = SortCompare::text;
};

inline constexpr int sort_key_count = 15;

// The sortable columns in the order of the sort menu: sort choice k is index k - 1.
constexpr std::array<SortKey, sort_key_count> sort_keys() {
    std::array<SortKey, sort_key_count> keys{};
    std::size_t n = 0;
    for (const RecordColumn& c : record_columns)
        if (c.sort_width > 0) keys[n++] = {c.first, c.sort_width, c.sort_label, c.sort_compare};
    return keys;
}

constexpr bool layout_is_sound() {
    int next_free = 1;
    int sortable = 0;
    for (const RecordColumn& c : record_columns) {
        if (c.first < next_free || c.width < 1) return false;
        next_free = c.first + c.width;
        if (c.sort_width > 0) ++sortable;
        if ((c.sort_width > 0) != !c.sort_label.empty()) return false;
        if ((c.total != nullptr) !=
            (c.kind == ColumnKind::team || c.kind == ColumnKind::count || c.kind == ColumnKind::figure))
            return false;
    }
    return next_free == record_size + 1 && sortable == sort_key_count && column(Col::position).first == record_size;
}
static_assert(layout_is_sound(), "the columns must lie in order inside the 78 bytes, 15 of them sortable");

// The part of a record the lists show: columns 1 to 77 (column 78 ties the
// record to its file position and is never shown).
inline constexpr int shown_width = record_size - 1;
std::string_view shown_part(std::string_view record);

// The last name as the entry form takes it: the column less its last place,
// which stays blank.
inline constexpr int typed_name_width = 14;
static_assert(typed_name_width == record_columns[0].width - 1);
std::string_view typed_last_name(std::string_view record);

// A column's bytes (fewer when the record is short).
std::string_view column_text(std::string_view record, Col c);
// A column read as a number (0 when the record does not reach it).
float column_number(std::string_view record, Col c);
// The column's bytes replaced by the text, cut or blank-filled to its width.
void set_column_text(PlayerRecord& record, Col c, std::string_view text);

// The code of column 78 minus 32; 0 for a record shorter than 78 bytes.
int record_number_of(std::string_view record);
void set_record_number(PlayerRecord& record, int number);

}  // namespace dugout
