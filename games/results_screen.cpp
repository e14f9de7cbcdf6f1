/*
 * Runs the results screen: standings above, a page of games below, and keys that act on the
 * highlighted game. run_results repaints before each key, and its handlers work on one
 * ResultsScreen. That holds pointers to the league's results, filtered by refresh to the playoff
 * games or to the others, so whatever may change the results or the schedule has to be followed by
 * refresh before the list is used again. The text helpers at the end lay out standings, games and
 * the page counter in fixed columns.
 */
#include "games/results_screen.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "games/box_score_changes.h"
#include "games/box_score_entry.h"
#include "games/box_score_view.h"
#include "games/key_map.h"
#include "games/schedule_screen.h"
#include "league/box_score_change.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/league.h"
#include "league/scheduled_games.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr std::size_t line_width = 78;  // columns 2 to 79
// The page counter, right of the home runs' caption "R" (column 71), a
// blank between them.
constexpr int page_row = 16, page_column = 72;
// From column 72 the counter ends at column 78, inside the line that runs to 79.
constexpr std::size_t page_width = 7;

enum class Action { up, down, page_up, page_down, show, undo, edit, pitching, schedule, turn, print, back, none };

const KeyAction<Action> key_actions[] = {
    {key::up, Action::up},
    {key::down, Action::down},
    {extended_key(key::scan_page_up), Action::page_up},
    {extended_key(key::scan_page_down), Action::page_down},
    {key::enter, Action::show},
    {"U", Action::undo},
    {"E", Action::edit},
    {"K", Action::pitching},
    {"S", Action::schedule},
    {"F", Action::turn},
    {"P", Action::print},
    {key::esc, Action::back},
    {"M", Action::back},
};

Action action_of(const Key& k) { return action_of<Action>(key_actions, k, Action::none); }

// A league with playoff games lists them apart: the help row names F, which
// turns to their own list under the playoffs' standings and back.
constexpr int help_row = 23, help_column = 2, view_row = 1, view_column = 66;
constexpr ColourPair help_colours{colour::yellow, colour::black};
constexpr std::string_view season_help =
    " \x18 \x19 PgUp PgDn  Enter box  U undo  E edit  K pitching  F playoff  P print  Esc";
constexpr std::string_view playoff_help =
    " \x18 \x19 PgUp PgDn  Enter box  U undo  E edit  K pitching  F season  P print  Esc";

// The games are not owned: they point into the league's results and hold only as long as those
// stay in place. The highlight is an index into games, 0 when the list is empty.
struct ResultsScreen {
    std::vector<const GameResult*> games;  // that stand, oldest first: the playoff games or all the others
    std::size_t highlight = 0;
    bool playoffs = false;      // the playoff games' list
    bool has_playoffs = false;  // a playoff game stands
};

// Rebuilds the list for the current value of playoffs, which the caller sets beforehand. The
// highlight is held to the last game, so SIZE_MAX asks for the newest: with 20 games it becomes
// 19.
void refresh(Ctx& ctx, ResultsScreen& s, std::size_t highlight) {
    const ResultKinds kinds = result_kinds(ctx.league.schedule, ctx.league.results);
    s.games.clear();
    s.has_playoffs = false;
    for (const GameResult* r : games_that_stand(ctx.league.results)) {
        const bool playoff = kind_of_game(kinds, r->game) == playoff_kind;
        // Noted for every standing game, listed or not, since the season's list must also know
        // whether there is a playoff list to turn to.
        s.has_playoffs = s.has_playoffs || playoff;
        if (playoff == s.playoffs) s.games.push_back(r);
    }
    s.highlight = std::min(highlight, s.games.empty() ? 0 : s.games.size() - 1);
}

std::vector<Standing> shown_standings(const Ctx& ctx, const ResultsScreen& s) {
    if (!s.playoffs) return league_standings(ctx.league);
    return standings(playoff_scores(ctx.league), ctx.league.team_count, ctx.league.settings.ties);
}

void draw_playoff_marks(Ctx& ctx, const ResultsScreen& s) {
    // The second test matters when the last playoff game is undone while its list is up: the help
    // row must still name F, the way back.
    if (!s.has_playoffs && !s.playoffs) return;
    // The playoff help is 77 characters, one short of the line, and is filled to 78 so that it
    // covers the row as fully as the season help does.
    write_at(ctx, help_row, help_column, help_colours,
             s.playoffs ? blank_filled(std::string(playoff_help), line_width) : std::string(season_help));
    if (s.playoffs) write_at(ctx, view_row, view_column, colours::bright, " PLAYOFFS ");
}

// F works while a playoff game stands or the playoff list is showing; otherwise it only rings the
// bell. The flag is switched before refresh, which filters by it, and the other list opens at its
// newest game.
void turn(Ctx& ctx, ResultsScreen& s) {
    if (!s.has_playoffs && !s.playoffs) {
        ctx.io.speaker.bell();
        return;
    }
    s.playoffs = !s.playoffs;
    refresh(ctx, s, SIZE_MAX);
}

void draw(Ctx& ctx, const ResultsScreen& s) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::results);
    draw_playoff_marks(ctx, s);
    const std::vector<Standing> table = shown_standings(ctx, s);
    // The first team of the table is the leader the others' games behind are reckoned from. Teams
    // past max_teams are not painted.
    for (std::size_t i = 0; i < table.size() && i < static_cast<std::size_t>(max_teams); ++i)
        write_at(ctx, first_standing_row + static_cast<int>(i), 2, colours::resting,
                 standing_line(ctx, table.front(), table[i]));
    if (s.games.empty()) {
        show_message(ctx, first_result_row,
                     s.playoffs ? "No playoff game stands: F shows the others."
                                : "No game yet: B on the main menu enters a box score.");
        return;
    }
    // The page follows from the highlight alone. If a page held 5 games, highlight 12 of 14 games
    // would be on page 2 counted from 0, showing games 10 to 13, and the counter would read 3/3.
    const std::size_t per_page = results_per_page, page = s.highlight / per_page;
    const std::size_t first = page * per_page, last = std::min(first + per_page, s.games.size());
    for (std::size_t i = first; i < last; ++i)
        write_at(ctx, first_result_row + static_cast<int>(i - first), 2,
                 i == s.highlight ? colours::reverse : colours::resting, result_text(ctx, *s.games[i]));
    const std::size_t pages = (s.games.size() + per_page - 1) / per_page;
    if (pages > 1) write_at(ctx, page_row, page_column, colours::resting, page_counter_text(page + 1, pages));
    ctx.io.console.set_colour(colours::resting);
}

// Signed, so a step up from 0 is held at 0 rather than wrapping; an empty list keeps the highlight
// at 0.
void move(ResultsScreen& s, long long by) {
    const long long last = static_cast<long long>(s.games.size()) - 1;
    s.highlight =
        static_cast<std::size_t>(std::clamp(static_cast<long long>(s.highlight) + by, 0LL, std::max(last, 0LL)));
}

// Must come before the highlight is used as an index, because an empty list has no game at 0. True
// means the user has been told and the caller stops.
bool refused_without_game(Ctx& ctx, const ResultsScreen& s, std::string_view what) {
    if (!s.games.empty()) return false;
    error_tone(ctx);
    show_message(ctx, message_row, "There is no game to " + std::string(what) + ". Strike any key.");
    wait_for_key(ctx);
    return true;
}

void undo_highlighted(Ctx& ctx, ResultsScreen& s) {
    if (refused_without_game(ctx, s, "undo") || !ask_yes_no(ctx, message_row, "Undo this game? (Y/N)")) return;
    // The change is worked out in full and tested before anything is written, so a refused undo
    // leaves the league as it was.
    const BoxScoreChange change = undo_game_change(ctx.league, *s.games[s.highlight], ctx.io.clock.date_text());
    if (const auto refusal = change_refusal(ctx.league, change)) {
        error_tone(ctx);
        notify(ctx, message_row, "Not stored: " + *refusal + " Strike any key.");
        return;
    }
    write_box_score_change(ctx, change);
    // The old pointers may no longer hold. The place is kept, or the last game taken when the list
    // has become shorter than that.
    refresh(ctx, s, s.highlight);
}

void edit_highlighted(Ctx& ctx, ResultsScreen& s) {
    if (refused_without_game(ctx, s, "edit")) return;
    // A copy, because editing may change the results that the pointer leads into.
    const GameResult game = *s.games[s.highlight];
    // The game stored: the corrected one, or a draft gone on with instead.
    const int stored = edit_stored_game(ctx, game);
    // With 0 there is no game to look for, so the list and the highlight stay.
    if (stored == 0) return;
    // The highlight starts at the first game and moves to the stored one, found by its number. It
    // stays on the first when that game is not in the list shown, such as a playoff game while the
    // season is up.
    refresh(ctx, s, 0);
    for (std::size_t i = 0; i < s.games.size(); ++i)
        if (s.games[i]->game == stored) s.highlight = i;
}

}  // namespace

std::string standing_line(const Ctx& ctx, const Standing& leader, const Standing& t) {
    std::string line =
        " " + right_aligned(std::to_string(t.team), 2) + " " + blank_filled(team_name(ctx.league, t.team), 21);
    // The cells up to the runs allowed, with the two blanks after them, take 69 characters, which
    // leaves 9 of the 78 for the streak.
    line += column_cell(std::to_string(t.games), 5) + column_cell(std::to_string(t.wins), 4) +
            column_cell(std::to_string(t.losses), 4) + column_cell(std::to_string(t.ties), 4);
    line += column_cell(percentage_text(t, ctx.league.settings.ties), 7) + column_cell(games_behind_text(leader, t), 7);
    line += column_cell(std::to_string(t.runs_scored), 6) + column_cell(std::to_string(t.runs_allowed), 5);
    line += "  " + streak_text(t);
    return blank_filled(line, line_width);
}

std::string result_text(const Ctx& ctx, const GameResult& g) {
    std::string line = column_cell(std::to_string(g.game), 6) + " " + blank_filled(clock_date(g.date), 10) + "  ";
    // The cells take 70 characters in all; the rest is filled with blanks, so the reverse video of
    // the highlight spans the whole line.
    line += blank_filled(team_name(ctx.league, g.visitors), 21) + column_cell(std::to_string(g.visitors_runs), 3);
    line += "   " + blank_filled(team_name(ctx.league, g.home), 21) + column_cell(std::to_string(g.home_runs), 3);
    return blank_filled(line, line_width);
}

// The pair is shown only when shorter than the field, so that a blank stays before it: "12/345"
// fits, but "100/120" fills all 7 places and is cut to "100".
std::string page_counter_text(std::size_t page, std::size_t pages) {
    const std::string both = std::to_string(page) + "/" + std::to_string(pages);
    return column_cell(both.size() < page_width ? both : std::to_string(page), page_width);
}

void run_results(Ctx& ctx, PrintResults print, ShowPitching pitching) {
    ResultsScreen s;
    refresh(ctx, s, SIZE_MAX);
    for (;;) {
        draw(ctx, s);
        switch (action_of(ctx.io.keyboard.wait())) {
            case Action::up: move(s, -1); break;
            case Action::down: move(s, 1); break;
            case Action::page_up: move(s, -results_per_page); break;
            case Action::page_down: move(s, results_per_page); break;
            case Action::show:
                // The test comes first so that the highlight is not used on an empty list.
                if (!refused_without_game(ctx, s, "show")) show_box_score(ctx, *s.games[s.highlight]);
                break;
            case Action::undo: undo_highlighted(ctx, s); break;
            case Action::edit: edit_highlighted(ctx, s); break;
            case Action::pitching:
                // The caller may pass no pitching screen; K then rings the bell like a key without
                // an action.
                if (pitching)
                    pitching(ctx);
                else
                    ctx.io.speaker.bell();
                break;
            case Action::schedule:
                run_schedule_screen(ctx);
                // The schedule helps decide which games are playoff games, so the list is sorted
                // out anew on return.
                refresh(ctx, s, s.highlight);
                break;
            case Action::turn: turn(ctx, s); break;
            case Action::print:
                print(ctx);
                notify(ctx, message_row, "Printout Complete. Strike any key.");
                break;
            case Action::back: return;
            case Action::none: ctx.io.speaker.bell(); break;
        }
    }
}

}  // namespace dugout
