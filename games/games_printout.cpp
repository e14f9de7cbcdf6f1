/*
 * Prints a player's log rows page by page from the lines the view already holds. The header is
 * printed before the first row and again after each page break, and carries the season line and
 * the captions with it. Printing starts with begin_printout and must reach end_printout after the
 * last form feed.
 */
#include "games/games_printout.h"

#include "common/numbers.h"
#include "games/player_games.h"
#include "league/league.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"

namespace dugout {
namespace {

void print_games_header(Ctx& ctx, const PlayerRecord& record) {
    print_blank_lines(ctx, 3, step::games_top_blanks);
    print_centred(ctx, games_title(ctx, record));
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, "", step::games_gap);
    print_line(ctx, " " + printed_rule, step::games_rule_above);
    print_line(ctx, " " + std::string(list_column_header), step::games_columns);
    print_line(ctx, " " + printed_rule, step::games_rule_below);
    print_line(ctx, " " + std::string(shown_part(record)), step::games_season_line);
    print_line(ctx, "", step::games_season_gap);
    print_line(ctx, " " + game_captions(), step::games_captions);
}

}  // namespace

std::string games_title(const Ctx& ctx, const PlayerRecord& record) {
    const std::string player =
        std::string(column_text(record, Col::initial)) + " " + trim_right(typed_last_name(record));
    // A team that has no slot is looked up as slot 0. When the name comes back empty, the title
    // stops after the player: "Games of J SMITH".
    const std::string team = team_name(ctx.league, team_slot(read_player_totals(record).team).value_or(0));
    return "Games of " + player + (team.empty() ? "" : " on the " + team);
}

void print_player_games(Ctx& ctx, const PlayerRecord& record, const GamesView& view) {
    begin_printout(ctx, "player-games");
    print_games_header(ctx, record);
    // Only rows count towards the page, not the header's lines. The break waits until another row
    // follows, so 45 rows make one page and 46 make two, and no page holds a header alone after a
    // full one. A view without rows still prints one page with its header.
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        print_line(ctx, " " + trim_right(view.lines[i]), step::games_line);
        if ((i + 1) % printed_page_lines == 0 && i + 1 < view.lines.size()) {
            print_form_feed(ctx, step::games_page_end);
            print_games_header(ctx, record);
        }
    }
    print_form_feed(ctx, step::games_end);
    end_printout(ctx, step::games_printout_end);
}

}  // namespace dugout
