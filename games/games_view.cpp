/*
 * Turns the game log into the lines of the games screen and draws them. games_view picks a
 * player's rows, gives each a state and a text, and sets the highlight; add_box_lines and
 * add_pitching_lines then add to that same view, so they must come after it. The view keeps
 * indices into the log, not the rows themselves, and so is good only for the log it was built
 * from. draw_games joins the log rows and pitching lines into one list and shows the page that
 * holds the highlight.
 */
#include "games/games_view.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "forms/form_run.h"
#include "games/games_pitching.h"
#include "league/box_scores.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr std::size_t page_width = 12;
constexpr int page_row = 5, page_column = 68;

// One leading blank is dropped, since columns_line counts each character of a text when it aligns
// it and checks for room.
std::string figure_of(float value) {
    std::string text = number_text(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

// A game row that names another entry in `of` is a correction and reads "fixes 12"; with `of` at 0
// it has no mark.
std::string mark_of(const GameLogRow& row, RowState state) {
    switch (state) {
        case RowState::undone: return "undone";
        case RowState::carried: return "carried";
        case RowState::undo: return "undoes " + std::to_string(row.of);
        case RowState::game: return row.of > 0 ? "fixes " + std::to_string(row.of) : "";
    }
    return "";
}

// The kind comes before the flag: a carried or undo row keeps its own state, and only the other
// rows can become undone.
RowState state_of(const GameLogRow& row, bool undone) {
    if (row.kind == carried_kind) return RowState::carried;
    if (row.kind == undo_kind) return RowState::undo;
    return undone ? RowState::undone : RowState::game;
}

// Picks the last game that stands, else the last undone one, else the last row; an empty view
// gives 0. For a game, a second game and the row undoing that second one, the answer is 0, the
// first game.
std::size_t newest_game(const GamesView& view) {
    for (std::size_t i = view.states.size(); i-- > 0;)
        if (view.states[i] == RowState::game) return i;
    for (std::size_t i = view.states.size(); i-- > 0;)
        if (view.states[i] == RowState::undone) return i;
    return view.states.empty() ? 0 : view.states.size() - 1;
}

// The columns between the date and the AVG are the figures of a game, in
// the order the log and the game form hold them.
constexpr bool figures_in_their_order() {
    // The four others are entry and date before the figures, and AVG and mark after them, hence
    // the offset of 2 below. game_line fills its texts by position and relies on this order.
    if (games_column_count != game_columns.size() + 4) return false;
    for (std::size_t i = 0; i < game_columns.size(); ++i)
        if (games_columns[i + 2].caption != column(game_columns[i]).caption) return false;
    return true;
}
static_assert(figures_in_their_order(), "entry, date, the eleven figures of a game, AVG, mark");

}  // namespace

std::string games_columns_line(const std::array<std::string, games_column_count>& texts) {
    return columns_line(games_columns, texts);
}

// Places each text in its column, then moves texts apart where they would touch. `texts` must hold
// at least as many entries as `columns`.
std::string columns_line(std::span<const GamesColumn> columns, std::span<const std::string> texts) {
    const std::size_t count = columns.size();
    std::vector<std::size_t> at(count);
    std::size_t column_start = 0, text_end = 0, room_needed = 0;
    bool after_text = false;
    for (std::size_t i = 0; i < count; ++i) {
        const GamesColumn& column = columns[i];
        const std::string& text = texts[i];
        const std::size_t column_end = column_start + column.width;
        const std::size_t gap = i == 0 ? 0 : 1;
        // A left-aligned text starts one blank into its column, except in the first. A
        // right-aligned one ends at the column's end and may reach left into the column before;
        // the min keeps a text longer than that from wrapping below zero.
        at[i] = column.left_aligned ? column_start + gap : column_end - std::min(text.size(), column_end);
        // Keeps a blank after the last text that isn't empty. A "12" due at 18 moves to 19 when
        // the text before it ended at 18. Empty texts leave text_end alone, so a long text may run
        // over an empty column.
        if (after_text) at[i] = std::max(at[i], text_end + 1);
        if (!text.empty()) {
            room_needed += (after_text ? 1 : 0) + text.size();
            text_end = at[i] + text.size();
            after_text = true;
        }
        column_start = column_end;
    }
    // Pushed past the end: drawn back, when all the texts fit with a blank between them.
    if (text_end > game_line_width && room_needed <= game_line_width) {
        // Goes from right to left, moving a text only as far as it must. In a line of 78, a last
        // text of 9 characters that started at 71 moves to 69, and the one before it must then end
        // by 68. The subtraction can't wrap, because room_needed has shown that the texts and
        // their blanks fit.
        std::size_t limit = game_line_width;
        for (std::size_t i = count; i-- > 0;) {
            if (texts[i].empty()) continue;
            at[i] = std::min(at[i], limit - texts[i].size());
            limit = at[i] > 0 ? at[i] - 1 : 0;
        }
    }
    std::string line(game_line_width, ' ');
    for (std::size_t i = 0; i < count; ++i)
        if (at[i] < line.size()) line.replace(at[i], std::min(texts[i].size(), line.size() - at[i]), texts[i]);
    return line;
}

// Laid out by the same function as the rows, so a change to games_columns moves captions and
// figures together.
std::string game_captions() {
    std::array<std::string, games_column_count> captions;
    for (std::size_t i = 0; i < games_column_count; ++i) captions[i] = std::string(games_columns[i].caption);
    return trim_right(games_columns_line(captions));
}

std::string game_line(const GameLogRow& row, float average_after, RowState state) {
    std::array<std::string, games_column_count> texts;
    std::size_t i = 0;
    texts[i++] = std::to_string(row.entry);
    // Trailing blanks are trimmed because columns_line would count them as text that needs room.
    texts[i++] = trim_right(blank_filled(clock_date(row.date), 10));
    for (float figure : row.figures) texts[i++] = figure_of(figure);
    texts[i++] = std::string(trimmed(figure_text(average_after)));
    texts[i++] = mark_of(row, state);
    return games_columns_line(texts);
}

namespace {

// "at LIONS" or "vs TIGERS": the other team of a box score's game, from the
// team the row names; empty for a row of no game.
std::string opponent_of(const League& league, const GameLogRow& row) {
    // A row without a game number isn't looked up, and a number without a result gives an empty
    // text as well.
    const GameResult* result = row.game > 0 ? result_numbered(league.results, row.game) : nullptr;
    if (!result) return "";
    const int team = team_of_row(row);
    if (team == result->visitors) return "at " + team_name(league, result->home);
    if (team == result->home) return "vs " + team_name(league, result->visitors);
    return "";
}

// A figure that was not recorded stays blank, which keeps it apart from a recorded 0.
std::string box_figure_of(const std::optional<float>& value) { return value ? figure_of(*value) : ""; }

}  // namespace

std::string box_game_line(const League& league, const GameLogRow& row, RowState state) {
    // The order and number of these texts must match box_games_columns: four here, the first_count
    // figures, then the mark.
    std::vector<std::string> texts = {std::to_string(row.entry), trim_right(blank_filled(clock_date(row.date), 10)),
                                      row.game > 0 ? std::to_string(row.game) : "", opponent_of(league, row)};
    for (std::size_t k = 0; k < box_figure::first_count; ++k) texts.push_back(box_figure_of(row.box[k]));
    texts.push_back(mark_of(row, state));
    return columns_line(box_games_columns, texts);
}

std::string box_game_captions() {
    std::vector<std::string> captions;
    for (const GamesColumn& column : box_games_columns) captions.emplace_back(column.caption);
    return trim_right(columns_line(box_games_columns, captions));
}

// Builds one line for each entry of view.rows, in the same order. `log` must be the one given to
// games_view, since view.rows indexes into it.
void add_box_lines(const League& league, const GameLog& log, GamesView& view) {
    view.box_lines.clear();
    for (std::size_t n = 0; n < view.rows.size(); ++n)
        view.box_lines.push_back(box_game_line(league, log.rows[view.rows[n]], view.states[n]));
}

GamesView games_view(const GameLog& log, int record_number) {
    GamesView view;
    for (std::size_t i = 0; i < log.rows.size(); ++i)
        if (log.rows[i].record == record_number) view.rows.push_back(i);
    // Two kinds of index meet here: `undone` follows the whole log, while `averages` has one entry
    // for each of this player's rows. Hence undone[view.rows[n]] but averages[n].
    const std::vector<bool> undone = undone_rows(log);
    const std::vector<float> averages = averages_after_rows(log.rows, record_number);
    for (std::size_t n = 0; n < view.rows.size(); ++n) {
        const GameLogRow& row = log.rows[view.rows[n]];
        const RowState state = state_of(row, undone[view.rows[n]]);
        view.states.push_back(state);
        view.lines.push_back(game_line(row, averages[n], state));
    }
    view.highlight = newest_game(view);
    return view;
}

// The highlight runs through the log rows and on into the pitching lines, without counting the
// captions between them. With 3 rows and 2 pitching lines it goes from 0 to 4, and 3 is the first
// pitching line.
std::size_t highlight_count(const GamesView& view) { return view.rows.size() + view.pitching_lines.size(); }

// Must hold before view.rows or view.states is indexed by the highlight; it is false on a pitching
// line and in an empty view.
bool on_log_row(const GamesView& view) { return view.highlight < view.rows.size(); }

// With log rows present the highlight stays where games_view put it; without them, 0 is the first
// pitching line.
void add_pitching_lines(const League& league, int record_number, GamesView& view) {
    view.pitching_lines = pitching_game_lines(league.pitching.rows, record_number);
    if (view.rows.empty()) view.highlight = 0;
}

void draw_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view, bool box_columns) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::pgames);
    write_at(ctx, 3, 2, colours::reverse, shown_part(record));
    // The box columns are used only when each row has its box line; if add_box_lines wasn't called
    // for these rows, the plain lines are shown.
    const bool box = box_columns && view.box_lines.size() == view.lines.size();
    // Filled to 66 columns from column 2, the captions end at column 67, just before the page
    // number's place at 68.
    if (box)
        write_at(ctx, page_row, 2, ColourPair{colour::yellow, colour::black}, blank_filled(box_game_captions(), 66));
    // The lines shown: the rows, then the pitching lines under their captions.
    struct Shown {
        // Points into the view or at pitching_captions, which is a named local so that it outlives
        // the list.
        const std::string* text;
        ColourPair colours;
    };
    std::vector<Shown> shown;
    const std::string pitching_captions = blank_filled(std::string(pitching_game_captions) + "  PITCHING", 78);
    // Differs from view.highlight by one on a pitching line, because the captions take a place in
    // the list too.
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
    // The page follows from the highlight alone, so no scroll position is kept. Were there 15
    // lines to a page, place 17 would be on page 1, counted from 0, which shows places 15 to 29.
    const std::size_t per_page = games_per_page, page = at / per_page;
    const std::size_t first = page * per_page, last = std::min(first + per_page, count);
    for (std::size_t i = first; i < last; ++i)
        write_at(ctx, first_game_row + static_cast<int>(i - first), 2, shown[i].colours, *shown[i].text);
    // Rounds up, so a part-filled last page counts: at 15 to a page, 31 lines make 3 pages.
    const std::size_t pages = (count + per_page - 1) / per_page;
    if (pages > 1)
        write_at(ctx, page_row, page_column, colours::resting,
                 right_aligned("page " + std::to_string(page + 1) + "/" + std::to_string(pages), page_width));
    ctx.io.console.set_colour(colours::resting);
}

}  // namespace dugout
