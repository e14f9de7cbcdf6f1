/*
 * Ties the entry of box scores to the league's schedule, once before a box score is filled in and
 * once before it is stored. The first step lists games still to play and copies the chosen one's
 * date and teams into the box; the second asks the kind of a game that matches none of them. Both
 * work the games out afresh from the schedule and the results, so nothing is kept between them.
 */
#include "games/schedule_offer.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/game_log.h"
#include "league/league.h"
#include "league/steps.h"

namespace dugout {
namespace {

// Nine games at most take rows 6 to 14, clear of the help on row 17.
constexpr int title_row = 3, first_row = 6, help_row = 17;

std::string offer_line(const Ctx& ctx, std::size_t key, const ScheduledGame& g) {
    const ScheduleRow& r = *g.row;
    std::string line = "  " + std::to_string(key) + "  " + clock_date(r.date) + "  " + blank_filled(r.time, 5) + "  ";
    line += team_name(ctx.league, r.visitors) + " at " + team_name(ctx.league, r.home);
    if (r.kind != season_kind) line += " (" + r.kind + ")";
    if (!r.field.empty()) line += ", " + r.field;
    return blank_filled(line, 78);
}

}  // namespace

// Walks from the back, so `games` must come in date order for the cut at nine to drop the oldest.
// Dates as YYYY-MM-DD compare as text in calendar order. The pointers lead into `games`, which
// must outlive them.
std::vector<const ScheduledGame*> games_to_offer(const std::vector<ScheduledGame>& games, std::string_view today) {
    std::vector<const ScheduledGame*> offered;
    for (auto g = games.rbegin(); g != games.rend() && offered.size() < offered_games; ++g)
        if (g->to_play() && g->row->date <= today) offered.push_back(&*g);
    return offered;
}

Offer offer_scheduled_game(Ctx& ctx, BoxScore& box) {
    const std::vector<ScheduledGame> games = scheduled_games(ctx.league.schedule, ctx.league.results);
    const std::vector<const ScheduledGame*> offered = games_to_offer(games, iso_date(ctx.io.clock.date_text()));
    if (offered.empty()) return Offer::unscheduled;
    clear_screen(ctx);
    show_message(ctx, title_row, "SCHEDULED GAMES NOT PLAYED YET");
    for (std::size_t i = 0; i < offered.size(); ++i)
        write_at(ctx, first_row + static_cast<int>(i), 2, colours::resting, offer_line(ctx, i + 1, *offered[i]));
    show_message(
        ctx, help_row,
        "1-" + std::to_string(offered.size()) + " enters that game   Enter a game not on the schedule   Esc the menu");
    std::string keys = "\r\x1b";
    for (std::size_t i = 0; i < offered.size(); ++i) keys += static_cast<char>('1' + i);
    const char chosen = ask_choice(ctx, keys);
    if (chosen == '\x1b') return Offer::leave;
    if (chosen == '\r') return Offer::unscheduled;
    // Keys count from '1' and places from 0: key 3 takes place 2.
    const ScheduleRow& row = *offered[static_cast<std::size_t>(chosen - '1')]->row;
    box.date = clock_date(row.date);
    box.visitors = row.visitors;
    box.home = row.home;
    box.game_given = true;
    return Offer::chosen;
}

void schedule_unscheduled_game(Ctx& ctx, const BoxScore& box) {
    if (ctx.league.schedule.rows.empty()) return;
    const std::string date = iso_date(box.date);
    // A played game does not match, so a second game of the same teams on one day is asked about
    // unless the schedule holds another to play.
    for (const ScheduledGame& g : scheduled_games(ctx.league.schedule, ctx.league.results))
        if (g.to_play() && g.row->date == date && g.row->visitors == box.visitors && g.row->home == box.home) return;
    const char kind =
        ask_question(ctx, message_row, "Not a scheduled game: S season, P playoff or X exhibition?", "SsPpXx");
    if (kind == 'S') return;  // a game the schedule does not hold counts for the season
    ScheduleRow row;
    row.date = date;
    row.visitors = box.visitors;
    row.home = box.home;
    row.kind = std::string(kind == 'P' ? playoff_kind : exhibition_kind);
    append_schedule(ctx.io.files, ctx.league.schedule, ctx.league.base_name, {std::move(row)}, step::store_schedule);
}

}  // namespace dugout
