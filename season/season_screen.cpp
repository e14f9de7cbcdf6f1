/*
 * Runs the interactive season table and prints it, alone or as part of a larger document.
 * run_season holds two views, one for each table, and on every key builds the lines anew, draws
 * them, changes the view and scrolls the cursor back into sight. Screen and printout share
 * season_lines and last_in_view, so both show the same columns for a given view. All printing ends
 * in print_season_pages, which frames any list of lines with a head and form feeds.
 */
#include "season/season_screen.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "platform/keyboard.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "screens/screen_library.h"
#include "season/steps.h"

namespace dugout {
namespace {

constexpr int status_row = 2, captions_row = 4, first_line_row = 5;
constexpr int name_column = 2;
// The 18 characters of the name captions and one blank put the first figure column at 21. With 59
// columns of figures the line ends in column 79, which is line_width counted from column 2.
constexpr int figures_column = name_column + static_cast<int>(season_name_captions.size()) + 1;
constexpr std::size_t line_width = 78;

constexpr int help_row = 23, help_column = 2;
constexpr ColourPair help_colours{colour::yellow, colour::black};

// The help row of a league with playoff games names F.
std::string season_help_text(TableGames games) {
    return games == TableGames::season
               ? " Left Right col  S sort  T team  Tab table  F playoff  PgUp PgDn  P print  Esc"
               : " Left Right col  S sort  T team  Tab table  F season  PgUp PgDn  P print  Esc";
}

std::string table_title(const SeasonView& view) {
    const std::string title = view.table == SeasonTable::batting ? "BATTING" : "PITCHING";
    return view.games == TableGames::playoffs ? "PLAYOFF " + title : title;
}

std::string team_text(const League& league, int team) {
    return team == 0 ? "All teams" : "Team " + std::to_string(team) + " " + team_name(league, team);
}

std::string status_text(const League& league, const SeasonView& view) {
    return table_title(view) + "   " + team_text(league, view.order.team) + "   by " +
           order_text(view.table, view.order);
}

// Rounds up, and gives 1 for no lines so that pages - 1 cannot wrap below zero: 17 lines make 1
// page, 18 make 2.
std::size_t pages_of(std::size_t lines) {
    return std::max<std::size_t>(1, (lines + season_lines_per_page - 1) / season_lines_per_page);
}

// The cursor's column brought into view, the fewest columns scrolled.
void scroll_to_cursor(SeasonView& view) {
    // In batting with left at 0, columns 0 to 14 fill the 59 exactly, so a cursor on 15 moves left
    // to 1. The loop ends at the latest when left reaches the cursor, as every column is narrower
    // than the room.
    if (view.cursor < view.left) view.left = view.cursor;
    while (last_in_view(view.table, view.left) <= view.cursor) ++view.left;
}

std::string empty_text(const SeasonView& view) {
    if (view.games == TableGames::playoffs)
        return view.table == SeasonTable::batting ? "No batting rows of playoff games yet."
                                                  : "No pitching lines of playoff games yet.";
    return view.table == SeasonTable::batting ? "No batting rows in the league yet."
                                              : "No pitching lines in the league yet.";
}

void draw(Ctx& ctx, const SeasonView& view, const std::vector<std::string>& lines) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::season);
    // Without playoff scores the painted help row stays, and F rings the bell.
    if (!playoff_scores(ctx.league).empty())
        write_at(ctx, help_row, help_column, help_colours, blank_filled(season_help_text(view.games), line_width));
    const std::size_t pages = pages_of(lines.size());
    // The status gets 66 columns and the page number the last 12, which stay blank when there is
    // one page.
    std::string status = blank_filled(" " + status_text(ctx.league, view), line_width - 12);
    status += blank_filled(pages > 1 ? "page " + std::to_string(view.page + 1) + "/" + std::to_string(pages) : "", 12);
    write_at(ctx, status_row, name_column, colours::resting, status.substr(0, line_width));
    const std::size_t last = last_in_view(view.table, view.left);
    write_at(ctx, captions_row, name_column, colours::resting,
             blank_filled(std::string(season_name_captions) + " " + season_captions(view.table, view.left, last),
                          line_width));
    // The cursor's caption in reverse video, over its whole column width.
    int column = figures_column;
    // Adds the widths of the columns before the cursor, which needs left at or before it, as
    // scroll_to_cursor leaves it. In batting with left 0 and the cursor on 2 this gives 21 + 4 + 5
    // = 30.
    for (std::size_t i = view.left; i < view.cursor; ++i)
        column += static_cast<int>(season_columns(view.table)[i].width);
    write_at(ctx, captions_row, column, colours::reverse, season_captions(view.table, view.cursor, view.cursor + 1));
    if (lines.empty()) {
        show_message(ctx, first_line_row, empty_text(view));
    }
    const std::size_t first = view.page * season_lines_per_page;
    for (std::size_t i = first; i < std::min(first + season_lines_per_page, lines.size()); ++i)
        write_at(ctx, first_line_row + static_cast<int>(i - first), name_column, colours::resting,
                 blank_filled(lines[i], line_width));
    ctx.io.console.set_colour(colours::resting);
}

void print_head(Ctx& ctx, const std::vector<std::string>& titles, const std::string& captions) {
    print_blank_lines(ctx, 3, step::season_top_blanks);
    if (!titles.empty()) print_centred(ctx, titles.front());
    print_centred(ctx, ctx.io.clock.date_text());
    for (std::size_t i = 1; i < titles.size(); ++i) print_centred(ctx, titles[i]);
    print_line(ctx, "", step::season_gap);
    // The leaders' printout passes no captions, so its head ends at the gap.
    if (captions.empty()) return;
    print_line(ctx, " " + printed_rule, step::season_rule_above);
    print_line(ctx, " " + captions, step::season_columns);
    print_line(ctx, " " + printed_rule, step::season_rule_below);
    print_line(ctx, "", step::season_head_end);
}

std::vector<std::string> view_titles(const Ctx& ctx, const SeasonView& view) {
    const bool playoffs = view.games == TableGames::playoffs;
    const std::string title = view.table == SeasonTable::batting ? (playoffs ? "Playoff batting: " : "Batting: ")
                                                                 : (playoffs ? "Playoff pitching: " : "Pitching: ");
    return {title + trim_right(ctx.league.league_name),
            team_text(ctx.league, view.order.team) + ", by " + order_text(view.table, view.order)};
}

std::string view_captions(const SeasonView& view) {
    return std::string(season_name_captions) + " " +
           season_captions(view.table, view.left, last_in_view(view.table, view.left));
}

// The swap keeps each table's order, team, cursor and scroll for the next Tab; the page starts
// over.
void switch_table(SeasonView& view, SeasonView& other) {
    std::swap(view, other);
    view.page = 0;
}

// F: the other games' figures, the same table in its first order.
void switch_games(SeasonView& view, SeasonView& other) {
    // Both views turn together, so that Tab stays with the same games. Order, team, cursor and
    // scroll are kept.
    view.games = view.games == TableGames::season ? TableGames::playoffs : TableGames::season;
    other.games = view.games;
    view.page = 0;
}

}  // namespace

// Takes whole columns from left while they fit the room. For pitching from 0, thirteen columns use
// 56 and HR would make it 60, so the result is 13.
std::size_t last_in_view(SeasonTable table, std::size_t left) {
    const auto columns = season_columns(table);
    std::size_t width = 0, last = left;
    while (last < columns.size() && width + columns[last].width <= season_figure_room) width += columns[last++].width;
    return last;
}

std::vector<std::string> season_lines(const League& league, const SeasonView& view) {
    const std::size_t last = last_in_view(view.table, view.left);
    std::vector<std::string> lines;
    bool heading_written = false;
    for (const SeasonRow& row : ordered_rows(season_rows(league, view.table, view.games), view.order)) {
        // ordered_rows puts the qualified first, so the first row that fails marks the border and
        // one heading is enough. The heading counts as a line in paging, and leads the table when
        // nobody qualifies.
        if (!row.qualified && !heading_written) {
            lines.push_back(not_qualified_text(league, view.table));
            heading_written = true;
        }
        lines.push_back(season_name_text(league, row) + " " + season_figures_text(view.table, row, view.left, last));
    }
    return lines;
}

void run_season(Ctx& ctx) {
    SeasonView view;
    SeasonView other;
    other.table = SeasonTable::pitching;
    other.order = first_order(SeasonTable::pitching);
    for (;;) {
        const std::vector<std::string> lines = season_lines(ctx.league, view);
        const std::size_t pages = pages_of(lines.size());
        // The number of lines can change with any key, so the page is held in range before draw
        // uses it as an offset.
        view.page = std::min(view.page, pages - 1);
        draw(ctx, view, lines);
        const Key k = ctx.io.keyboard.wait();
        const std::size_t columns = season_columns(view.table).size();
        // At the first column this test fails and the key falls through to the bell, as Right does
        // at the last one.
        if (k == key::left && view.cursor > 0) {
            --view.cursor;
        } else if (k == key::right && view.cursor + 1 < columns) {
            ++view.cursor;
        } else if (k == "S" || k == "s") {
            view.order = sorted_by(view.table, view.order, view.cursor);
            view.page = 0;
        } else if (k == "T" || k == "t") {
            // Goes from 0 through team_count and back to 0, which stands for all teams.
            view.order.team = view.order.team >= ctx.league.team_count ? 0 : view.order.team + 1;
            view.page = 0;
        } else if (k == key::tab) {
            switch_table(view, other);
        } else if ((k == "F" || k == "f") && !playoff_scores(ctx.league).empty()) {
            switch_games(view, other);
        } else if (k == extended_key(key::scan_page_up)) {
            view.page = view.page > 0 ? view.page - 1 : 0;
        } else if (k == extended_key(key::scan_page_down)) {
            view.page = std::min(view.page + 1, pages - 1);
        } else if (k == "P" || k == "p") {
            print_season(ctx, view);
            notify(ctx, message_row, "Printout Complete. Strike any key.");
        } else if (k == key::esc) {
            return;
        } else {
            ctx.io.speaker.bell();
        }
        scroll_to_cursor(view);
    }
}

// Prints the columns in view but every page of them, since view.page is not read here.
void print_season(Ctx& ctx, const SeasonView& view) {
    print_season_pages(ctx, view.table == SeasonTable::batting ? "season-batting" : "season-pitching",
                       view_titles(ctx, view), view_captions(view), season_lines(ctx.league, view));
}

void print_season_tables(Ctx& ctx) {
    for (SeasonTable table : {SeasonTable::batting, SeasonTable::pitching}) {
        if (season_rows(ctx.league, table).empty()) continue;
        SeasonView view;
        view.table = table;
        view.order = first_order(table);
        // Each printout starts at the column where the one before stopped. Any column fits the
        // room by itself, so left advances and the loop ends. Batting takes two printouts: columns
        // 0 to 14, then 15 to 20.
        for (view.left = 0; view.left < season_columns(table).size(); view.left = last_in_view(table, view.left))
            print_season(ctx, view);
    }
}

void print_season_pages(Ctx& ctx, std::string_view printout, const std::vector<std::string>& titles,
                        const std::string& captions, const std::vector<std::string>& lines) {
    begin_printout(ctx, printout);
    print_head(ctx, titles, captions);
    if (lines.empty()) print_line(ctx, " None in the league yet.", step::season_line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        print_line(ctx, " " + trim_right(lines[i]), step::season_line);
        // Breaks the page just when more lines follow, so a full last page does not bring an empty
        // one after it. At 45 lines a page, 90 lines break once here, and the feed after the loop
        // ends the second page.
        if ((i + 1) % printed_page_lines == 0 && i + 1 < lines.size()) {
            print_form_feed(ctx, step::season_page_end);
            print_head(ctx, titles, captions);
        }
    }
    print_form_feed(ctx, step::season_end);
    end_printout(ctx, step::season_printout_end);
}

}  // namespace dugout
