#include "games/box_score_printout.h"

#include <string>
#include <vector>

#include "common/date.h"
#include "games/steps.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "league/pitching_file.h"
#include "platform/cp437.h"
#include "reports/box_score_text.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"

namespace dugout {
namespace {

// The heading's two lines and a blank after them.
constexpr int heading_lines = 3;

void print_heading(Ctx& ctx, const GameResult& game) {
    print_blank_lines(ctx, 3, step::box_top_blanks);
    print_centred(ctx, box_score_heading(ctx.league, game));
    print_centred(ctx, clock_date(game.date));
    print_line(ctx, "", step::box_heading);
}

}  // namespace

BoxScoreText stored_box_score_text(const League& league, const GameResult& game) {
    const std::vector<std::size_t> lines = game_lines(league.game_log, game.game),
                                   pitchers = game_pitching_rows(league.pitching.rows, game.game);
    // The team names are the league file's; the box score text is UTF-8 as the log keeps names.
    return box_score_text(
        game, box_score_side(league, lines, pitchers, game.visitors, cp437_to_utf8(team_name(league, game.visitors))),
        box_score_side(league, lines, pitchers, game.home, cp437_to_utf8(team_name(league, game.home))));
}

std::string box_score_heading(const League& league, const GameResult& game) {
    return team_name(league, game.visitors) + " " + std::to_string(game.visitors_runs) + " at " +
           team_name(league, game.home) + " " + std::to_string(game.home_runs);
}

void print_box_score(Ctx& ctx, const GameResult& game) {
    const BoxScoreText box = stored_box_score_text(ctx.league, game);
    begin_printout(ctx, "box score");
    print_heading(ctx, game);
    int on_page = heading_lines;
    for (const std::string& text : box_score_lines(box)) {
        if (on_page == printed_page_lines) {
            print_form_feed(ctx, step::box_page_end);
            print_heading(ctx, game);
            on_page = heading_lines;
        }
        print_line(ctx, text.empty() ? "" : " " + utf8_to_cp437(text), step::box_line);
        ++on_page;
    }
    print_form_feed(ctx, step::box_end);
    end_printout(ctx, step::box_printout_end);
}

}  // namespace dugout
