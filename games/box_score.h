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
#include "forms/grid_run.h"
#include "league/game_log.h"
#include "league/line_score.h"
#include "league/tables.h"
#include "stats/player_totals.h"

namespace dugout {

struct League;

// A line in scoresheet order: the player, his batting-order place and his
// position or positions, then the figures. A figure column is one of the
// game's eleven figures (index into GameFigures), one of the figures only box
// scores carry (index into BoxFigures).
// Singles and chances are never typed: 1B = H - 2B - 3B - HR, CH = PO + A + E,
// and E is the record's ER.
struct BoxColumn {
    std::string_view caption;
    int figure;  // -1 when the column is not one of the eleven
    int box;     // -1 when the column is one of the eleven
};
inline constexpr int box_figure_count = 17;
inline constexpr std::array<BoxColumn, box_figure_count> box_columns = {{
    {"AB", 0, -1},
    {"R", -1, 0},
    {"H", 1, -1},
    {"RBI", -1, 1},
    {"2B", 4, -1},
    {"3B", 5, -1},
    {"HR", 2, -1},
    {"BB", 6, -1},
    {"HBP", -1, 3},
    {"SO", 7, -1},
    {"SB", -1, 2},
    {"CS", -1, 6},
    {"SF", -1, 4},
    {"SH", -1, 5},
    {"PO", 9, -1},
    {"A", -1, 7},
    {"E", 10, -1},
}};
// A line's fields, from 1: the player, the order, the position, then the figures.
inline constexpr int line_player_field = 1, line_order_field = 2, line_position_field = 3, first_figure_field = 4;
inline constexpr int box_column_count = first_figure_field - 1 + box_figure_count;  // a line's fields
// The key that ends a line where it stands, the rest 0, in the batting and
// the pitching lines (where IP takes it as the point before the outs).
inline constexpr std::string_view line_end_key = ".";
// The field (from 1) of one of the eleven figures (the one a derived figure
// comes from: H for 1B, PO for CH), or of a box figure, or of a caption.
int column_of_figure(std::size_t figure);
int column_of_box_figure(std::size_t box_figure);
int column_of_caption(std::string_view caption);
// A figure column's value on the line (a blank is 0).
float line_figure(const FieldValues& cells, std::string_view caption);

// The screen: the game's fields and the line score on rows 2 to 4, the team
// on row 6, the captions on row 7, the lines on rows 8 to 18, the team's
// totals on row 19, its players by number on rows 20 to 22.
inline constexpr int box_team_row = 6;
inline constexpr int box_captions_row = 7;
inline constexpr int box_first_line_row = 8;
inline constexpr int box_lines_per_page = 11;
inline constexpr int box_totals_row = 19;
inline constexpr int box_roster_row = 20;
inline constexpr int box_roster_rows = 3, box_roster_columns = 5, box_roster_width = 15;
inline constexpr int box_help_row = 23;
inline constexpr int box_name_column = 2;  // the player, 11 places
inline constexpr int box_name_width = 11;

// Figure k (from 1) stands from screen column 23, three columns apart, one
// more before a caption of three letters (RBI, HBP): two places, right under
// its caption.
constexpr int box_figure_column(int k) {
    int column = 23;
    for (int i = 0; i < k; ++i) {
        if (box_columns[static_cast<std::size_t>(i)].caption.size() > 2) ++column;
        if (i + 1 < k) column += 3;
    }
    return column;
}
constexpr int box_field_column(int field) {
    return field == line_player_field     ? box_name_column
           : field == line_order_field    ? 14
           : field == line_position_field ? 17
                                          : box_figure_column(field - first_figure_field + 1);
}

constexpr std::array<FieldDef, box_column_count> make_box_line_fields() {
    std::array<FieldDef, box_column_count> fields{};
    fields[0] = {box_name_column, box_first_line_row, box_name_width, 'C', "XXXXXXXXXXX", 0, 0, 0, 7, 0};
    fields[1] = {box_field_column(line_order_field), box_first_line_row, 2, 'N', "##", 0, 99, 0, 7, 0};
    fields[2] = {box_field_column(line_position_field), box_first_line_row, 5, 'C', "UUUUU", 0, 0, 0, 7, 0};
    for (int k = first_figure_field; k <= box_column_count; ++k)
        fields[static_cast<std::size_t>(k - 1)] = {
            box_field_column(k), box_first_line_row, 2, 'N', "##", 0, 99, 0, 7, 0};
    return fields;
}
inline constexpr std::array<FieldDef, box_column_count> box_line_fields = make_box_line_fields();

// The game's fields: DATE (MM-DD-YYYY), VISITORS and their RUNS, HOME and
// their RUNS, then the line score: each team's runs inning by inning. A
// team's largest number is the league's team count.
inline constexpr int date_field = 1, visitors_field = 2, visitors_runs_field = 3, home_field = 4, home_runs_field = 5;
// The innings a game has unless the league's settings say otherwise, and
// the innings the screen shows at once: the line score holds every inning
// up to most_innings, its fields a window of them (games/inning_window.h).
inline constexpr int default_regulation_innings = 9;
inline constexpr int screen_innings = 12;
inline constexpr int first_inning_field = 6;  // the visitors' first; the home team's follow theirs
inline constexpr int game_field_count = first_inning_field - 1 + 2 * screen_innings;
// The screen column of the window's inning field (from 1).
constexpr int inning_column(int place) { return 29 + 3 * (place - 1); }
inline constexpr int box_hits_column = 70, box_errors_column = 74;

constexpr std::array<FieldDef, game_field_count> make_box_game_fields() {
    std::array<FieldDef, game_field_count> fields{{
        {8, 2, 10, 'C', "88-88-8888", 0, 0, 0, 7, 2},
        {12, 3, 2, 'N', "##", 1, max_teams, 0, 7, 0},
        {66, 3, 2, 'N', "##", 0, 99, 0, 7, 0},
        {12, 4, 2, 'N', "##", 1, max_teams, 0, 7, 0},
        {66, 4, 2, 'N', "##", 0, 99, 0, 7, 0},
    }};
    for (int side = 0; side < 2; ++side)
        for (int i = 1; i <= screen_innings; ++i)
            fields[static_cast<std::size_t>(first_inning_field - 1 + side * screen_innings + i - 1)] = {
                inning_column(i), 3 + side, 2, 'C', "UU", 0, 0, 0, 7, 0};
    return fields;
}
inline constexpr std::array<FieldDef, game_field_count> box_game_fields = make_box_game_fields();
static_assert(game_field_count <= max_fields && box_column_count <= max_fields);
static_assert(fits_screen(box_game_fields[0]) && fits_screen(box_game_fields[game_field_count - 1]) &&
              fits_screen(box_line_fields[0]) && fits_screen(box_line_fields[box_column_count - 1]));
static_assert(box_game_fields[game_field_count - 1].column + 2 < box_game_fields[home_runs_field - 1].column);

struct BoxLine {
    int record = 0;        // the player's record number; 0 before he is given
    FieldValues cells{};   // the fields as typed; blanks where nothing was
    bool offered = false;  // the next line offered, no line until a key reaches it
};

// Whether the line holds a player who played: a figure, his order or his
// position typed (0 included), or the line ended.
bool played(const BoxLine& line);
// The line's eleven figures (a blank is 0) and its R, RBI and SB (a blank is absent).
GameFigures line_figures(const BoxLine& line);
BoxFigures line_box_figures(const BoxLine& line);
// The line's batting-order place and position; none when blank.
std::optional<int> line_order(const BoxLine& line);
std::string line_position(const BoxLine& line);
// A line of blanks (the player named when there is one), and one holding
// the figures of a logged row.
BoxLine blank_line(int record, const League* league = nullptr);
BoxLine logged_line(const GameLogRow& row, const League* league = nullptr);

struct BoxScore {
    std::string date;  // MM-DD-YYYY
    int visitors = 0, home = 0;
    int visitors_runs = 0, home_runs = 0;
    // The line score as typed, each team's innings: a number, "X" for a home
    // half not played, blanks where nothing was (no line score at all).
    std::array<std::array<std::string, most_innings>, 2> innings{};
    // Each team's lines by team number, made when the team is first entered
    // and kept while the box score is typed, so a team chosen again finds
    // its lines as they were.
    std::array<std::optional<std::vector<BoxLine>>, max_teams + 1> lines{};
    // Each team's pitching lines by team number, six of them, kept the same
    // way (games/box_score_pitching.h).
    std::array<std::optional<std::vector<FieldValues>>, max_teams + 1> pitching{};
    int edited_game = 0;  // the game an edit replaces; 0 for a new game
    // The edited game's rows that stood when the edit began
    // (standing_rows_mark): another mark now means the game was changed
    // since, on the games screen say, and going on would replace that change.
    std::string edited_rows{};
    // The date and teams taken from the schedule: typing starts at the
    // visitors' runs, the first field nobody has given yet.
    bool game_given = false;
    // The league's innings a game (its settings): the line score's fields to start with.
    int regulation_innings = default_regulation_innings;
    // Where typing stands, kept in the draft so that it goes on there: the
    // part of the box score (0 the game, 1 the visitors' lines, 2 their
    // pitching, 3 the home team's lines, 4 theirs) and each team's place in
    // its lines and its pitching.
    int stage = 0;
    std::array<GridPlace, 2> at{}, pitching_at{};
    bool drafted = false;        // kept in the draft as it is typed (a new game or an edit)
    bool draft_on_disk = false;  // its draft written (or read), so there is one to remove
    // The game number it is being stored as, kept in the draft just before
    // the store: a draft whose game the results hold was stored after all.
    int storing_game = 0;
};

// The players a team's lines are chosen from, by their number in this list
// from 1: its players in league-file order, and for an edited game the
// players of its lines and its pitching lines for the team who are on
// another team now.
std::vector<int> team_roster(const League& league, int team, int edited_game);

// The team's lines as a box score starts them: none for a new game, the
// edited game's lines in the order they were written.
std::vector<BoxLine> team_lines(const League& league, int team, int edited_game);

// The player's name as a line shows it ("MANTLE M"), and the roster's
// players a typed text names: its number in the roster, or the first
// letters of the name (every player whose name begins so).
std::string line_name(const PlayerRecord& record);
std::vector<int> players_named(const League& league, const std::vector<int>& roster, std::string_view typed);

// The played lines of both teams, the visitors' first.
std::vector<const BoxLine*> played_lines(const BoxScore& box, int team);

// "J SMITH" (the initial, a blank, the last name), or the last name alone.
std::string player_name(const PlayerRecord& record);

// A box score filled with a stored game: its date, teams, runs, lines and
// pitching lines.
BoxScore stored_box_score(const League& league, int game);

// The entries of a stored game's log rows and pitching rows that stand, as
// "L12 L13 P4": any change to the game's lines since makes another mark.
std::string standing_rows_mark(const League& league, int game);

}  // namespace dugout
