/*
 * Runs the schedule screen as a loop that draws everything, waits for a key and acts on it. The
 * screen's state is its view, its list of games and the highlighted place in that list. Games are
 * never changed in place: a move, a cancellation or a new game is appended to the schedule as a
 * row, and the list is then built again from the schedule and the results. That refresh has to
 * follow each append, since the list is a copy worked out beforehand.
 */
#include "games/schedule_screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/calendar.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "forms/form_run.h"
#include "games/key_map.h"
#include "games/schedule_printout.h"
#include "league/box_scores.h"
#include "league/game_log.h"
#include "league/league.h"
#include "league/steps.h"
#include "screens/screen_library.h"
#include "stats/clinch.h"

namespace dugout {
namespace {

constexpr std::size_t line_width = 78;
// The page counter fills columns 72 to 78 and the name of the view columns 70 to 77.
constexpr int page_row = 16, page_column = 72, view_row = 2, view_column = 70;

enum class Action { up, down, page_up, page_down, move_game, cancel, add, turn, print, back, none };

const KeyAction<Action> key_actions[] = {
    {key::up, Action::up},
    {key::down, Action::down},
    {extended_key(key::scan_page_up), Action::page_up},
    {extended_key(key::scan_page_down), Action::page_down},
    {"V", Action::move_game},
    {"C", Action::cancel},
    {"A", Action::add},
    {"F", Action::turn},
    {"P", Action::print},
    {key::esc, Action::back},
    {"M", Action::back},
};

// A key outside the table gives `none`, which the loop answers with the bell.
Action action_of(const Key& k) { return action_of<Action>(key_actions, k, Action::none); }

struct ScheduleScreen {
    bool playoffs = false;  // the playoffs' standings and games instead of the season's
    std::vector<ScheduledGame> games;
    // A place in `games`, not a game's number; 0 when the list is empty.
    std::size_t highlight = 0;
};

// Destroys the old list, so a pointer to one of its games must not be used afterwards. The
// highlight keeps its place, held to the last game if the list got shorter, and may thus rest on
// another game than before.
void refresh(Ctx& ctx, ScheduleScreen& s) {
    s.games.clear();
    for (const ScheduledGame& g : scheduled_games(ctx.league.schedule, ctx.league.results))
        if (!s.playoffs || g.row->kind == playoff_kind) s.games.push_back(g);
    s.highlight = std::min(s.highlight, s.games.empty() ? 0 : s.games.size() - 1);
}

// The first game still to play, or the last of all.
std::size_t first_to_play(const ScheduleScreen& s) {
    for (std::size_t i = 0; i < s.games.size(); ++i)
        if (s.games[i].to_play()) return i;
    return s.games.empty() ? 0 : s.games.size() - 1;
}

// The season's view lists playoff and exhibition games too, but its figures come from the season's
// scores and games alone. For the playoffs the games left are counted here from the listed ones,
// as season_games_remaining counts for the season.
void draw_standings(Ctx& ctx, const ScheduleScreen& s) {
    const std::vector<GameScore> scores = s.playoffs ? playoff_scores(ctx.league) : season_scores(ctx.league);
    const std::vector<Standing> table = standings(scores, ctx.league.team_count, ctx.league.settings.ties);
    std::vector<int> remaining = season_games_remaining(s.games, ctx.league.team_count);
    if (s.playoffs) {
        // Keeps the length, which allows for indexing by team number, and clears the season's
        // figures. Two playoff games to play between teams 2 and 5 then give each of them 2.
        remaining.assign(remaining.size(), 0);
        for (const ScheduledGame& g : s.games)
            if (g.to_play())
                for (int team : {g.row->visitors, g.row->home})
                    if (team >= 1 && team <= ctx.league.team_count) ++remaining[static_cast<std::size_t>(team)];
    }
    const bool clinched = !s.playoffs && leader_clinched(table, remaining);
    for (std::size_t i = 0; i < table.size() && i < static_cast<std::size_t>(max_teams); ++i)
        write_at(ctx, 3 + static_cast<int>(i), 2, colours::resting,
                 schedule_standing_line(ctx, table.front(), table[i],
                                        remaining[static_cast<std::size_t>(table[i].team)], clinched && i == 0));
    // Both names are 8 characters wide, so they end in the same column.
    write_at(ctx, view_row, view_column, colours::bright, s.playoffs ? "PLAYOFFS" : "  SEASON");
}

void draw(Ctx& ctx, const ScheduleScreen& s) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::schedule);
    draw_standings(ctx, s);
    if (s.games.empty()) {
        show_message(ctx, first_schedule_game_row,
                     s.playoffs ? "No playoff game scheduled: A adds one." : "No game scheduled: A adds one.");
        ctx.io.console.set_colour(colours::resting);
        return;
    }
    // The page follows from the highlight alone, so moving past an edge turns it. With 23 games
    // and the highlight at 12, page 2 counted from 0 shows places 10 to 14, and the counter reads
    // "3/5".
    const std::size_t per_page = schedule_games_per_page, page = s.highlight / per_page;
    const std::size_t first = page * per_page, last = std::min(first + per_page, s.games.size());
    for (std::size_t i = first; i < last; ++i)
        write_at(ctx, first_schedule_game_row + static_cast<int>(i - first), 2,
                 i == s.highlight ? colours::reverse : colours::resting, scheduled_game_line(ctx, s.games[i]));
    const std::size_t pages = (s.games.size() + per_page - 1) / per_page;
    if (pages > 1)
        write_at(ctx, page_row, page_column, colours::resting,
                 right_aligned(std::to_string(page + 1) + "/" + std::to_string(pages), 7));
    ctx.io.console.set_colour(colours::resting);
}

// Reckons in signed numbers, since a step up from place 0 would wrap round in an unsigned one. An
// empty list gives a last place of -1, raised to 0 because clamp needs its upper bound no lower
// than its lower one. Of 23 games, a page down from place 20 stops at 22.
void move(ScheduleScreen& s, long long by) {
    const long long last = static_cast<long long>(s.games.size()) - 1;
    s.highlight =
        static_cast<std::size_t>(std::clamp(static_cast<long long>(s.highlight) + by, 0LL, std::max(last, 0LL)));
}

// A line typed after the prompt on the message row.
std::string typed(Ctx& ctx, std::string_view prompt, int max_length) {
    // Blanks the whole row first, so that nothing of a longer message stays behind the prompt.
    write_at(ctx, message_row, 2, colours::resting, std::string(line_width, ' '));
    write_at(ctx, message_row, 2, colours::resting, prompt);
    ctx.io.console.locate(message_row, 2 + static_cast<int>(prompt.size()));
    std::string line = read_line(ctx, max_length);
    ctx.io.console.show_cursor(false);
    return std::string(trimmed(line));
}

void refuse(Ctx& ctx, std::string_view why) {
    error_tone(ctx);
    notify(ctx, message_row, std::string(why) + " Strike any key.");
}

// A date typed as MM-DD-YYYY, as YYYY-MM-DD; nothing when none was typed or
// it is no date (refused with a message).
std::optional<std::string> typed_date(Ctx& ctx, std::string_view prompt) {
    const std::string text = typed(ctx, prompt, 10);
    if (text.empty()) return std::nullopt;
    const std::string iso = iso_date(text);
    // The refusal returns nothing itself; the comma makes the empty value the result. The other
    // refusals below use the same form.
    if (!day_of_date(iso)) return refuse(ctx, "A date is a real one, as MM-DD-YYYY."), std::nullopt;
    return iso;
}

// The time and field of a game, typed; false when one is refused.
bool typed_time_and_field(Ctx& ctx, ScheduleRow& row) {
    row.time = typed(ctx, "Time (HH:MM, Enter for none): ", 5);
    if (const char* p = time_problem(row.time)) return refuse(ctx, std::string(p) + "."), false;
    row.field = typed(ctx, "Field (Enter for none): ", static_cast<int>(max_field_length));
    if (const char* p = field_problem(row.field)) return refuse(ctx, std::string(p) + "."), false;
    return true;
}

std::optional<int> typed_team(Ctx& ctx, std::string_view prompt) {
    const std::string text = typed(ctx, prompt, 2);
    const float number = text_number(text);
    // An empty line is refused like a wrong number, so it is no way to leave the question quietly.
    if (text.empty() || !names_a_team(ctx.league, number) || number < 1)
        return refuse(ctx, "That is no team of the league."), std::nullopt;
    return static_cast<int>(number);
}

// Each change of this screen reaches the schedule here, after its question was answered with yes.
void store(Ctx& ctx, ScheduleRow row) {
    append_schedule(ctx.io.files, ctx.league.schedule, ctx.league.base_name, {std::move(row)}, step::store_schedule);
}

// Gives the highlighted game if it is still open to change, or null once the reason has been
// shown. The pointer leads into the screen's list and holds only until the next refresh.
const ScheduledGame* to_change(Ctx& ctx, const ScheduleScreen& s) {
    if (s.games.empty()) return refuse(ctx, "There is no game to change."), nullptr;
    const ScheduledGame& g = s.games[s.highlight];
    if (g.result > 0) return refuse(ctx, "This game was played: the results screen changes it."), nullptr;
    if (g.cancelled()) return refuse(ctx, "This game is cancelled."), nullptr;
    return &g;
}

void move_highlighted(Ctx& ctx, ScheduleScreen& s) {
    const ScheduledGame* g = to_change(ctx, s);
    if (g == nullptr) return;
    ScheduleRow row = *g->row;
    const auto date = typed_date(ctx, "Move to the date (MM-DD-YYYY, Enter to keep it): ");
    if (date) row.date = *date;
    if (!typed_time_and_field(ctx, row)) return;
    // The new row names the entry of the row it takes the place of, the one the game has shown
    // until now.
    row.of = g->row->entry;
    if (!ask_yes_no(ctx, message_row,
                    "Move game " + std::to_string(g->game) + " to " + clock_date(row.date) + "? (Y/N)"))
        return;
    // Kept apart because the refresh destroys the game `g` points to. The new date can shift the
    // game within the list, so the highlight finds it again by this number.
    const int game = g->game;
    store(ctx, std::move(row));
    refresh(ctx, s);
    for (std::size_t i = 0; i < s.games.size(); ++i)
        if (s.games[i].game == game) s.highlight = i;
}

void cancel_highlighted(Ctx& ctx, ScheduleScreen& s) {
    const ScheduledGame* g = to_change(ctx, s);
    if (g == nullptr || !ask_yes_no(ctx, message_row, "Cancel game " + std::to_string(g->game) + "? (Y/N)")) return;
    // Copies the whole row, so the cancelled game keeps its date, teams and kind on its line.
    ScheduleRow row = *g->row;
    row.status = std::string(cancelled_status);
    row.of = g->row->entry;
    store(ctx, std::move(row));
    refresh(ctx, s);
}

// Fills a row of its own, so leaving at any question before the last leaves the schedule as it
// was. The date and the teams come first, as each of them can end the entry.
void add_game(Ctx& ctx, ScheduleScreen& s) {
    if (ctx.league.team_count < 2) return refuse(ctx, "A game needs two teams in the league.");
    ScheduleRow row;
    const auto date = typed_date(ctx, "Date of the new game (MM-DD-YYYY): ");
    if (!date) return;
    row.date = *date;
    const auto visitors = typed_team(ctx, "VISITORS (team number): ");
    if (!visitors) return;
    const auto home = typed_team(ctx, "HOME (team number): ");
    if (!home) return;
    if (*visitors == *home) return refuse(ctx, "VISITORS and HOME must be two teams.");
    row.visitors = *visitors;
    row.home = *home;
    const char kind = ask_question(ctx, message_row, "S season, P playoff or X exhibition game?", "SsPpXx");
    row.kind = std::string(kind == 'P' ? playoff_kind : kind == 'X' ? exhibition_kind : season_kind);
    if (!typed_time_and_field(ctx, row)) return;
    if (!ask_yes_no(ctx, message_row, "Add this game on " + clock_date(row.date) + "? (Y/N)")) return;
    store(ctx, std::move(row));
    refresh(ctx, s);
}

}  // namespace

// The figures up to GR take 61 of the 78 characters: 25 for the number and name, 17 for G to T, 14
// for PCT and GB, 5 for GR. The mark with its two blanks takes 10 of the 17 left.
std::string schedule_standing_line(const Ctx& ctx, const Standing& leader, const Standing& t, int remaining,
                                   bool clinched) {
    std::string line =
        " " + right_aligned(std::to_string(t.team), 2) + " " + blank_filled(team_name(ctx.league, t.team), 21);
    line += right_aligned(std::to_string(t.games), 5) + right_aligned(std::to_string(t.wins), 4) +
            right_aligned(std::to_string(t.losses), 4) + right_aligned(std::to_string(t.ties), 4);
    line +=
        right_aligned(percentage_text(t, ctx.league.settings.ties), 7) + right_aligned(games_behind_text(leader, t), 7);
    line += right_aligned(std::to_string(remaining), 5);
    if (clinched) line += "  " + std::string(clinched_mark);
    return blank_filled(line, line_width);
}

std::string scheduled_game_line(const Ctx& ctx, const ScheduledGame& g) {
    const ScheduleRow& r = *g.row;
    std::string line = right_aligned(std::to_string(g.game), 6) + " " + clock_date(r.date) + "  ";
    // Makes a capital of the kind's first letter, which must be a lower-case one: 'p' gives 'P'.
    line += blank_filled(r.time, 5) + " " + static_cast<char>(r.kind[0] - 'a' + 'A') + " ";
    line += blank_filled(team_name(ctx.league, r.visitors), 17) + " " + blank_filled(team_name(ctx.league, r.home), 17);
    // The later choice wins: the field gives way to "cancelled", and both to the score of a result
    // that is found. The columns before it take 63 characters, which leaves 15; "final 12-10"
    // needs 11.
    std::string status = r.field;
    if (g.cancelled()) status = "cancelled";
    if (const GameResult* played = g.result > 0 ? result_numbered(ctx.league.results, g.result) : nullptr)
        status = "final " + std::to_string(played->visitors_runs) + "-" + std::to_string(played->home_runs);
    return blank_filled(line + " " + status, line_width);
}

void run_schedule_screen(Ctx& ctx) {
    ScheduleScreen s;
    refresh(ctx, s);
    s.highlight = first_to_play(s);
    for (;;) {
        draw(ctx, s);
        switch (action_of(ctx.io.keyboard.wait())) {
            case Action::up: move(s, -1); break;
            case Action::down: move(s, 1); break;
            case Action::page_up: move(s, -schedule_games_per_page); break;
            case Action::page_down: move(s, schedule_games_per_page); break;
            case Action::move_game: move_highlighted(ctx, s); break;
            case Action::cancel: cancel_highlighted(ctx, s); break;
            case Action::add: add_game(ctx, s); break;
            case Action::turn:
                // The two views list different games, so the old place means nothing in the new
                // list and the highlight starts again at the first game to play.
                s.playoffs = !s.playoffs;
                refresh(ctx, s);
                s.highlight = first_to_play(s);
                break;
            case Action::print:
                print_schedule(ctx);
                notify(ctx, message_row, "Printout Complete. Strike any key.");
                break;
            case Action::back: return;
            case Action::none: ctx.io.speaker.bell(); break;
        }
    }
}

}  // namespace dugout
