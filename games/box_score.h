#pragma once
// A box score as it is typed: the game (its date, the two teams and their
// runs) and each team's lines, one a player of the team in league-file
// order. A line of blanks is a player who did not play; a line with any
// field typed, 0 included, a player who played.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_def.h"
#include "forms/form_run_state.h"
#include "league/game_log.h"
#include "league/tables.h"
#include "stats/player_totals.h"

namespace dugout {

struct League;

// A line's columns in their order, each one of the game's eleven figures
// (index into GameFigures) or one of the three only box scores carry (index
// into BoxFigures).
struct BoxColumn {
    std::string_view caption;
    int figure;  // -1 when the column is one of the box figures
    int box;     // -1 when the column is one of the eleven
};
inline constexpr int box_column_count = 14;
inline constexpr std::array<BoxColumn, box_column_count> box_columns = {{
    {"AB", 0, -1},
    {"R", -1, 0},
    {"HIT", 1, -1},
    {"RBI", -1, 1},
    {"HR", 2, -1},
    {"1B", 3, -1},
    {"2B", 4, -1},
    {"3B", 5, -1},
    {"BB", 6, -1},
    {"SO", 7, -1},
    {"SB", -1, 2},
    {"CH", 8, -1},
    {"PO", 9, -1},
    {"ER", 10, -1},
}};
// The column (from 1) of one of the eleven figures, or of a box figure.
int column_of_figure(std::size_t figure);
int column_of_box_figure(std::size_t box_figure);

// The screen: the game's fields on rows 2 and 3, the team on row 5, the
// lines on rows 7 to 20, the team's totals on row 22.
inline constexpr int box_team_row = 5;
inline constexpr int box_first_line_row = 7;
inline constexpr int box_lines_per_page = 14;
inline constexpr int box_totals_row = 22;
inline constexpr int box_help_row = 23;
inline constexpr int box_name_column = 2;  // the last name, 14 places
inline constexpr int box_initial_column = 17;
inline constexpr int box_team_name_column = 38;  // beside the team numbers

// Column k (from 1) of a line stands at screen column 21 + 4 (k - 1): two
// places, right under its caption.
constexpr int box_field_column(int k) { return 21 + 4 * (k - 1); }

constexpr std::array<FieldDef, box_column_count> make_box_line_fields() {
    std::array<FieldDef, box_column_count> fields{};
    for (int k = 1; k <= box_column_count; ++k)
        fields[static_cast<std::size_t>(k - 1)] = {
            box_field_column(k), box_first_line_row, 2, 'N', "##", 0, 99, 0, 7, 0};
    return fields;
}
inline constexpr std::array<FieldDef, box_column_count> box_line_fields = make_box_line_fields();

// The game's fields: DATE (MM-DD-YYYY), VISITORS and their RUNS, HOME and
// their RUNS. A team's largest number is the league's team count.
inline constexpr int date_field = 1, visitors_field = 2, visitors_runs_field = 3, home_field = 4, home_runs_field = 5;
inline constexpr std::array<FieldDef, 5> box_game_fields = {{
    {9, 2, 10, 'C', "88-88-8888", 0, 0, 0, 7, 2},
    {34, 2, 2, 'N', "##", 1, max_teams, 0, 7, 0},
    {68, 2, 2, 'N', "##", 0, 99, 0, 7, 0},
    {34, 3, 2, 'N', "##", 1, max_teams, 0, 7, 0},
    {68, 3, 2, 'N', "##", 0, 99, 0, 7, 0},
}};
static_assert(fits_screen(box_game_fields[0]) && fits_screen(box_line_fields[box_column_count - 1]));

struct BoxLine {
    int record = 0;       // the player's record number
    FieldValues cells{};  // fields 1 to 14 as typed; two blanks where nothing was
};

// Whether any of the line's fields was typed.
bool played(const BoxLine& line);
// The line's eleven figures (a blank is 0) and its R, RBI and SB (a blank is absent).
GameFigures line_figures(const BoxLine& line);
BoxFigures line_box_figures(const BoxLine& line);
// A line of blanks, and one holding the figures of a logged row.
BoxLine blank_line(int record);
BoxLine logged_line(const GameLogRow& row);

struct BoxScore {
    std::string date;  // MM-DD-YYYY
    int visitors = 0, home = 0;
    int visitors_runs = 0, home_runs = 0;
    // Each team's lines by team number, made when the team is first entered
    // and kept while the box score is typed, so a team chosen again finds
    // its lines as they were.
    std::array<std::optional<std::vector<BoxLine>>, max_teams + 1> lines{};
    // Each team's pitching lines by team number, six of them, kept the same
    // way (games/box_score_pitching.h).
    std::array<std::optional<std::vector<FieldValues>>, max_teams + 1> pitching{};
    int edited_game = 0;  // the game an edit replaces; 0 for a new game
};

// The team's lines: its players in league-file order, and for an edited
// game the players of its lines and its pitching lines for the team who are
// on another team now.
// Each line blank, or holding the edited game's figures of the player.
std::vector<BoxLine> team_lines(const League& league, int team, int edited_game);

// The played lines of both teams, the visitors' first.
std::vector<const BoxLine*> played_lines(const BoxScore& box, int team);

// "J SMITH" (the initial, a blank, the last name), or the last name alone.
std::string player_name(const PlayerRecord& record);

// A box score filled with a stored game: its date, teams, runs, lines and
// pitching lines.
BoxScore stored_box_score(const League& league, int game);

}  // namespace dugout
