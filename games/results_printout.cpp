/*
 * Prints the standings and then the games that stand, splitting the games over pages.
 * print_results_header opens the first page and each further one, while print_results keeps the
 * count of lines below it that decides when a page is full.
 */
#include "games/results_printout.h"

#include "common/numbers.h"
#include "games/results_screen.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"

namespace dugout {
namespace {

void print_results_header(Ctx& ctx) {
    print_blank_lines(ctx, 3, step::results_top_blanks);
    print_centred(ctx, "Standings and results of " + trim_right(ctx.league.league_name));
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, "", step::results_gap);
    print_line(ctx, " " + printed_rule, step::results_rule_above);
    print_line(ctx, " " + trim_right(standings_captions), step::results_standings_captions);
    print_line(ctx, " " + printed_rule, step::results_rule_below);
}

}  // namespace

void print_results(Ctx& ctx) {
    begin_printout(ctx, "results");
    print_results_header(ctx);
    const std::vector<Standing> table = league_standings(ctx.league);
    for (const Standing& s : table)
        print_line(ctx, " " + trim_right(standing_line(ctx, table.front(), s)), step::results_standing_line);
    print_line(ctx, "", step::results_games_gap);
    print_line(ctx, " " + trim_right(results_captions), step::results_games_captions);
    // The count starts with the standings, the gap and the games' captions: 8 teams make 10, which
    // leaves 35 of 45 lines for games.
    int on_page = static_cast<int>(table.size()) + 2;
    for (const GameResult* game : games_that_stand(ctx.league.results)) {
        // Tested before a game is printed, so a page filled by the last game is not followed by
        // one with captions alone.
        if (on_page == printed_page_lines) {
            print_form_feed(ctx, step::results_page_end);
            print_results_header(ctx);
            print_line(ctx, " " + trim_right(results_captions), step::results_games_captions);
            // A further page has only the games' captions so far, which leaves room for 44 games.
            on_page = 1;
        }
        print_line(ctx, " " + trim_right(result_text(ctx, *game)), step::results_game_line);
        ++on_page;
    }
    print_form_feed(ctx, step::results_end);
    end_printout(ctx, step::results_printout_end);
}

}  // namespace dugout
