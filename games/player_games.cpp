/*
 * Shows one player's games and carries out what a key asks of the highlighted one.
 * run_player_games finds the player, builds a GamesView and loops: paint, wait for a key, act. The
 * view is a snapshot whose rows are positions in the league's game log, so a stored undo or edit
 * is followed by refresh. Both changes pass through refused, which lets only a log row in state
 * game go on, and then through stored, which turns a total out of bounds into a message.
 */
#include "games/player_games.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/prompts.h"
#include "games/key_map.h"
#include "league/game_changes.h"
#include "league/league.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "players/find_player.h"
#include "players/player_forms.h"
#include "players/update_player.h"

namespace dugout {
namespace {

enum class Action { up, down, page_up, page_down, columns, undo, edit, print, back, none };

const KeyAction<Action> key_actions[] = {
    {key::up, Action::up},
    {key::down, Action::down},
    {extended_key(key::scan_page_up), Action::page_up},
    {extended_key(key::scan_page_down), Action::page_down},
    {"N", Action::page_down},
    {key::tab, Action::columns},
    {key::shift_tab, Action::columns},
    {"U", Action::undo},
    {"E", Action::edit},
    {"P", Action::print},
    {key::esc, Action::back},
    {"M", Action::back},
};

Action action_of(const Key& k) { return action_of<Action>(key_actions, k, Action::none); }

// Why the highlighted row cannot be undone or edited; nothing when it can.
std::optional<std::string_view> refusal(const GamesView& view, bool editing) {
    // The order of the tests matters: a player without lines gets his own message, and on_log_row
    // has to hold before the highlight may index states, which has no entry for a pitching line.
    if (view.states.empty() && view.pitching_lines.empty())
        return editing ? "This player has no game to edit. Strike any key."
                       : "This player has no game to undo. Strike any key.";
    if (!on_log_row(view)) return "Undo or edit a pitching line with its game on R. Strike any key.";
    switch (view.states[view.highlight]) {
        case RowState::game: return std::nullopt;
        case RowState::undone:
            return editing ? "This game has been undone: it can't be edited. Strike any key."
                           : "This game has been undone already. Strike any key.";
        case RowState::undo: return "This row undoes a game: it can't be undone or edited. Strike any key.";
        case RowState::carried: return "Carried totals are no game: they can't be undone or edited. Strike any key.";
    }
    // Each state returns inside the switch; this line only gives the function an end.
    return std::nullopt;
}

// True means the reason has been shown and a key struck, so the caller must stop there.
bool refused(Ctx& ctx, const GamesView& view, bool editing) {
    const auto why = refusal(view, editing);
    if (!why) return false;
    error_tone(ctx);
    show_message(ctx, message_row, *why);
    wait_for_key(ctx);
    return true;
}

// A change that would leave a total outside its column changes nothing.
template <class Change>
bool stored(Ctx& ctx, Change change) {
    // Only these two exceptions mean a refused change; another one passes on to the caller. The
    // false result keeps the old view, since there is nothing new to show.
    try {
        change();
        return true;
    } catch (const ColumnOverflow& overflow) {
        refuse_overflow(ctx, overflow);
    } catch (const TotalBelowZero& below) {
        notify(ctx, message_row,
               "Not stored: the " + below.column + " season total would fall below 0. Strike any key.");
    }
    return false;
}

struct GamesScreen {
    PlayerRecord& record;
    GamesView view;
    bool box_columns = false;  // the second page of columns: game, opponent, R, RBI, SB
};

// Two steps lead to the row: the highlight picks a place in the view, and that holds the position
// in the log. With rows {4, 9, 15} and highlight 1 it is log row 9. The highlight must be on a log
// row, so call refused first.
const GameLogRow& highlighted(Ctx& ctx, const GamesScreen& s) {
    return ctx.league.game_log.rows[s.view.rows[s.view.highlight]];
}

// The highlight asked for replaces the one the view was built with. It is set last, because the
// count it is held to includes the pitching lines; with no line at all it is 0.
void refresh(Ctx& ctx, GamesScreen& s, std::size_t highlight) {
    s.view = games_view(ctx.league.game_log, record_number_of(s.record));
    add_box_lines(ctx.league, ctx.league.game_log, s.view);
    add_pitching_lines(ctx.league, record_number_of(s.record), s.view);
    const std::size_t count = highlight_count(s.view);
    s.view.highlight = std::min(highlight, count == 0 ? 0 : count - 1);
}

void undo_highlighted(Ctx& ctx, GamesScreen& s) {
    if (refused(ctx, s.view, false) || !ask_yes_no(ctx, message_row, "Undo this game? (Y/N)")) return;
    // A copy, since highlighted returns a reference into the log's rows, which would dangle if the
    // change made that vector grow.
    const GameLogRow game = highlighted(ctx, s);
    if (stored(ctx, [&] { undo_game(ctx, s.record, game); })) refresh(ctx, s, s.view.highlight);
}

void edit_highlighted(Ctx& ctx, GamesScreen& s) {
    if (refused(ctx, s.view, true)) return;
    const GameLogRow game = highlighted(ctx, s);
    // The form works on a copy of the figures, so leaving it without finishing changes neither the
    // log nor the record.
    GameEntry entry{.game_figures = game.figures, .record_copy = std::string(shown_part(s.record))};
    ctx.io.console.clear();
    if (!enter_game(ctx, entry, false)) return;
    // The corrected game is the newest row.
    if (stored(ctx, [&] { edit_game(ctx, s.record, game, entry.game_figures); })) refresh(ctx, s, SIZE_MAX);
}

void print_games(Ctx& ctx, const GamesScreen& s, PrintGames print) {
    print(ctx, s.record, s.view);
    notify(ctx, message_row, "Printout Complete. Strike any key.");
}

void move(GamesScreen& s, long long by) {
    const long long last = static_cast<long long>(highlight_count(s.view)) - 1;
    s.view.highlight =
        static_cast<std::size_t>(std::clamp(static_cast<long long>(s.view.highlight) + by, 0LL, std::max(last, 0LL)));
}

}  // namespace

void run_player_games(Ctx& ctx, PrintGames print) {
    const std::optional<int> chosen = find_player(ctx);
    if (!chosen) return;
    PlayerRecord& record = ctx.league.players[static_cast<std::size_t>(*chosen)];
    // Built here without refresh, so the highlight the view starts with is kept.
    GamesScreen s{record, games_view(ctx.league.game_log, record_number_of(record))};
    add_box_lines(ctx.league, ctx.league.game_log, s.view);
    add_pitching_lines(ctx.league, record_number_of(record), s.view);
    for (;;) {
        draw_games(ctx, s.record, s.view, s.box_columns);
        switch (action_of(ctx.io.keyboard.wait())) {
            case Action::up: move(s, -1); break;
            case Action::down: move(s, 1); break;
            case Action::page_up: move(s, -games_per_page); break;
            case Action::page_down: move(s, games_per_page); break;
            case Action::columns: s.box_columns = !s.box_columns; break;
            case Action::undo: undo_highlighted(ctx, s); break;
            case Action::edit: edit_highlighted(ctx, s); break;
            case Action::print: print_games(ctx, s, print); break;
            case Action::back: return;
            case Action::none: ctx.io.speaker.bell(); break;
        }
    }
}

}  // namespace dugout
