/*
 * Builds and paints one player's game log. games_view picks the rows out of the log, works out the
 * state of each and formats its line; add_box_lines and add_pitching_lines then extend that same
 * view, and draw_games paints the page holding the highlight. The vectors for rows, states and
 * lines run in parallel, so one index serves them all, and the highlight counts on past them into
 * the pitching lines.
 */
#include "players/games_view.h"

#include <algorithm>
#include <set>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/box_scores.h"
#include "league/record_layout.h"
#include "players/games_pitching.h"
#include "players/player_record.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr std::size_t figure_width = 4, mark_width = 12;
// The page mark, 12 wide from column 68, ends at column 79, as the rows do.
constexpr int page_row = 5, page_column = 68;

// Text too wide becomes asterisks, so the columns after it keep their places: in a width of 4, "7"
// gives "   7" and "12345" gives "****".
std::string right_aligned(const std::string& text, std::size_t width) {
    if (text.size() > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

// Drops a leading blank from number_text; kept, it would make a four-digit figure five wide and
// turn it into asterisks.
std::string figure_of(float value) {
    std::string text = number_text(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

// The state outranks the row's own reference: a game that fixes entry 12 shows "fixes 12" until it
// is undone, then just "undone".
std::string mark_of(const GameLogRow& row, RowState state) {
    switch (state) {
        case RowState::undone: return "undone";
        case RowState::carried: return "carried";
        case RowState::undo: return "undoes " + std::to_string(row.of);
        case RowState::game: return row.of > 0 ? "fixes " + std::to_string(row.of) : "";
    }
    return "";
}

// The kind is tested first, so only a game row is ever looked up among the undone entries.
RowState state_of(const GameLogRow& row, const std::set<int>& undone) {
    if (row.kind == carried_kind) return RowState::carried;
    if (row.kind == undo_kind) return RowState::undo;
    return undone.count(row.entry) ? RowState::undone : RowState::game;
}

// Searches backwards for a game still standing, then for an undone one, then settles for the last
// row. With the states game, undone, undo it returns 0. Testing i before the decrement keeps the
// unsigned index from wrapping when the view is empty.
std::size_t newest_game(const GamesView& view) {
    for (std::size_t i = view.states.size(); i-- > 0;)
        if (view.states[i] == RowState::game) return i;
    for (std::size_t i = view.states.size(); i-- > 0;)
        if (view.states[i] == RowState::undone) return i;
    return view.states.empty() ? 0 : view.states.size() - 1;
}

}  // namespace

// The parts fill the line exactly: 5 + 1 + 10, eleven figures of 4, 5 for the average, 1 + 12 for
// the mark, 78 in all.
std::string game_line(const GameLogRow& row, float average_after, RowState state) {
    std::string line = right_aligned(std::to_string(row.entry), 5) + " " + blank_filled(clock_date(row.date), 10);
    for (float figure : row.figures) line += right_aligned(figure_of(figure), figure_width);
    line += figure_text(average_after) + " " + blank_filled(mark_of(row, state), mark_width);
    return blank_filled(line, game_line_width);
}

namespace {

// "at LIONS" or "vs TIGERS": the other team of a box score's game, from the
// team the row names; empty for a row of no game.
std::string opponent_of(const League& league, const GameLogRow& row) {
    // A row without a game number, or whose game is not among the results, gets a blank opponent
    // instead of an error.
    const GameResult* result = row.game > 0 ? result_numbered(league.results, row.game) : nullptr;
    if (!result) return "";
    const int team = team_of_row(row);
    if (team == result->visitors) return "at " + team_name(league, result->home);
    if (team == result->home) return "vs " + team_name(league, result->visitors);
    return "";
}

std::string box_figure_of(const std::optional<float>& value) { return value ? figure_of(*value) : ""; }

}  // namespace

// These parts come to 73 columns; the final fill brings the line to the 78 of game_line, so the
// highlight bar is equally long on both pages of columns.
std::string box_game_line(const League& league, const GameLogRow& row, RowState state) {
    std::string line = right_aligned(std::to_string(row.entry), 5) + " " + blank_filled(clock_date(row.date), 10);
    line += right_aligned(row.game > 0 ? std::to_string(row.game) : "", 6) + "  " +
            blank_filled(opponent_of(league, row), 24);
    for (const std::optional<float>& figure : row.box) line += right_aligned(box_figure_of(figure), figure_width);
    line += " " + blank_filled(mark_of(row, state), mark_width);
    return blank_filled(line, game_line_width);
}

// Needs a view from games_view over this same log, since view.rows holds indices into log.rows.
// Clearing first lets it run again without doubling the lines.
void add_box_lines(const League& league, const GameLog& log, GamesView& view) {
    view.box_lines.clear();
    for (std::size_t n = 0; n < view.rows.size(); ++n)
        view.box_lines.push_back(box_game_line(league, log.rows[view.rows[n]], view.states[n]));
}

GamesView games_view(const GameLog& log, int record_number) {
    GamesView view;
    // An undo stands in the log after the game it reverses, so all undone entries are gathered
    // before any row is given its state.
    std::set<int> undone;
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.record != record_number) continue;
        view.rows.push_back(i);
        if (row.kind == undo_kind) undone.insert(row.of);
    }
    // One average for each of the player's rows, in log order, which is why n indexes both
    // averages and view.rows.
    const std::vector<float> averages = averages_after_rows(log.rows, record_number);
    for (std::size_t n = 0; n < view.rows.size(); ++n) {
        const GameLogRow& row = log.rows[view.rows[n]];
        const RowState state = state_of(row, undone);
        view.states.push_back(state);
        view.lines.push_back(game_line(row, averages[n], state));
    }
    view.highlight = newest_game(view);
    return view;
}

std::size_t highlight_count(const GamesView& view) { return view.rows.size() + view.pitching_lines.size(); }

bool on_log_row(const GamesView& view) { return view.highlight < view.rows.size(); }

// With no log rows, highlight 0 already means the first pitching line, as pitching lines are
// numbered from rows.size().
void add_pitching_lines(const League& league, int record_number, GamesView& view) {
    view.pitching_lines = pitching_game_lines(league.pitching.rows, record_number);
    if (view.rows.empty()) view.highlight = 0;
}

void draw_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view, bool box_columns) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::pgames);
    write_at(ctx, 3, 2, colours::reverse, shown_part(record));
    // The box columns appear only if add_box_lines has filled a line for every row; otherwise the
    // ordinary lines are drawn.
    const bool box = box_columns && view.box_lines.size() == view.lines.size();
    // Filled to 66 columns, the captions cover the longer ones beneath and stop just short of the
    // page mark at column 68.
    if (box) write_at(ctx, page_row, 2, ColourPair{colour::yellow, colour::black}, blank_filled(box_game_captions, 66));
    // The lines shown: the rows, then the pitching lines under their captions.
    struct Shown {
        // Points at strings owned by the view or by pitching_captions, which all outlive the
        // drawing.
        const std::string* text;
        ColourPair colours;
    };
    std::vector<Shown> shown;
    const std::string pitching_captions = blank_filled(std::string(pitching_game_captions) + "  PITCHING", 78);
    // Differs from view.highlight once the captions line comes between: with 3 log rows, highlight
    // 3 is the first pitching line but sits at place 4, and paging must go by the place.
    std::size_t at = 0;  // the highlight's place among them
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        if (i == view.highlight) at = shown.size();
        shown.push_back(
            {box ? &view.box_lines[i] : &view.lines[i], i == view.highlight ? colours::reverse : colours::resting});
    }
    if (!view.pitching_lines.empty()) shown.push_back({&pitching_captions, ColourPair{colour::yellow, colour::black}});
    for (std::size_t i = 0; i < view.pitching_lines.size(); ++i) {
        const bool lit = view.highlight == view.rows.size() + i;
        if (lit) at = shown.size();
        shown.push_back({&view.pitching_lines[i], lit ? colours::reverse : colours::resting});
    }
    const std::size_t count = shown.size();
    if (count == 0) {
        show_message(ctx, first_game_row, "No games of this player in the log yet.");
        return;
    }
    // With 40 lines and the highlight at place 17, page is 1 and shows places 16 to 31; the third
    // page holds the last 8.
    const std::size_t per_page = games_per_page, page = at / per_page;
    const std::size_t first = page * per_page, last = std::min(first + per_page, count);
    for (std::size_t i = first; i < last; ++i)
        write_at(ctx, first_game_row + static_cast<int>(i - first), 2, shown[i].colours, *shown[i].text);
    // Rounds up, so a partly filled last page counts: 16 lines make one page, 17 make two.
    const std::size_t pages = (count + per_page - 1) / per_page;
    if (pages > 1)
        write_at(ctx, page_row, page_column, colours::resting,
                 right_aligned("page " + std::to_string(page + 1) + "/" + std::to_string(pages), mark_width));
    ctx.io.console.set_colour(colours::resting);
}

}  // namespace dugout
