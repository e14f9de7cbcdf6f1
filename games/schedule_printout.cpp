/*
 * Prints the schedule in one pass: the standings of each division and of the league, then the
 * games line by line. The games left are worked out once for the whole league and serve every
 * table. A running count of lines decides where a page ends; it takes in the tables and the games'
 * captions but not the header, which each page repeats.
 */
#include "games/schedule_printout.h"

#include "common/numbers.h"
#include "games/schedule_screen.h"
#include "games/steps.h"
#include "league/box_scores.h"
#include "league/divisions.h"
#include "league/league.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "stats/clinch.h"

namespace dugout {
namespace {

void print_schedule_header(Ctx& ctx) {
    print_blank_lines(ctx, 3, step::schedule_top_blanks);
    print_centred(ctx, "Schedule of " + trim_right(ctx.league.league_name));
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, "", step::schedule_gap);
    print_line(ctx, " " + printed_rule, step::schedule_rule_above);
    print_line(ctx, " " + std::string(schedule_standings_captions), step::schedule_standings_captions);
    print_line(ctx, " " + printed_rule, step::schedule_rule_below);
}

// The table's lines; how many.
int print_table(Ctx& ctx, const std::vector<Standing>& table, const std::vector<int>& remaining) {
    // `remaining` is indexed by team number, not by place in the table, so a division's table can
    // share the league's list.
    const bool clinched = leader_clinched(table, remaining);
    for (std::size_t i = 0; i < table.size(); ++i)
        print_line(ctx,
                   " " + trim_right(schedule_standing_line(ctx, table.front(), table[i],
                                                           remaining[static_cast<std::size_t>(table[i].team)],
                                                           clinched && i == 0)),
                   step::schedule_standing_line);
    return static_cast<int>(table.size());
}

}  // namespace

void print_schedule(Ctx& ctx) {
    begin_printout(ctx, "schedule");
    print_schedule_header(ctx);
    const std::vector<ScheduledGame> games = scheduled_games(ctx.league.schedule, ctx.league.results);
    const std::vector<Standing> table = league_standings(ctx.league);
    const std::vector<int> remaining = season_games_remaining(games, ctx.league.team_count);
    int on_page = 0;
    // Each division's table with its games behind, then the league's.
    for (const Division& division : ctx.league.divisions) {
        print_line(ctx, " " + division.name, step::schedule_standing_line);
        // The 2 are the division's name above its table and the blank line below it.
        on_page += 2 + print_table(ctx, division_table(table, division), remaining);
        print_line(ctx, "", step::schedule_games_gap);
    }
    if (!ctx.league.divisions.empty()) print_line(ctx, " LEAGUE", step::schedule_standing_line);
    // The 2 are the blank line and the games' captions, and LEAGUE takes one more. Eight teams
    // without divisions make 10 lines, which leaves 35 games on a page of 45.
    on_page += print_table(ctx, table, remaining) + 2 + (ctx.league.divisions.empty() ? 0 : 1);
    print_line(ctx, "", step::schedule_games_gap);
    print_line(ctx, " " + std::string(schedule_games_captions), step::schedule_games_captions);
    // The page is tested before a game's line, not after it, so a last game that just fills a page
    // starts no empty one.
    for (const ScheduledGame& g : games) {
        if (on_page == printed_page_lines) {
            print_form_feed(ctx, step::schedule_page_end);
            print_schedule_header(ctx);
            print_line(ctx, " " + std::string(schedule_games_captions), step::schedule_games_captions);
            // The captions count as the first line: 44 games follow on a later page of 45.
            on_page = 1;
        }
        print_line(ctx, " " + trim_right(scheduled_game_line(ctx, g)), step::schedule_game_line);
        ++on_page;
    }
    print_form_feed(ctx, step::schedule_end);
    end_printout(ctx, step::schedule_printout_end);
}

}  // namespace dugout
