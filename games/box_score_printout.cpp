#include "games/box_score_printout.h"

#include <span>
#include <string>
#include <unordered_map>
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

// The heading's two lines and a blank after them; the blank lines between
// two games on one page.
constexpr int heading_lines = 3, games_gap = 2;

// The heading, at the top of a page under its margin of 3 blank lines, or
// under the game before.
void print_heading(Ctx& ctx, const GameResult& game, bool top_of_page = true) {
    if (top_of_page) print_blank_lines(ctx, 3, step::box_top_blanks);
    print_centred(ctx, box_score_heading(ctx.league, game));
    print_centred(ctx, clock_date(game.date));
    print_line(ctx, "", step::box_heading);
}

// One game's box score from where the page stands: under the game before
// when the whole of it fits in what is left of the page, else on a page of
// its own (on_page 0: none begun yet), each further page under the heading
// again.
void print_game(Ctx& ctx, const GameResult& game, const BoxScoreText& box, int& on_page) {
    const std::vector<std::string> lines = box_score_lines(box);
    const int needed = games_gap + heading_lines + static_cast<int>(lines.size());
    if (on_page > 0 && on_page + needed <= printed_page_lines) {
        print_blank_lines(ctx, games_gap, step::box_games_gap);
        print_heading(ctx, game, false);
        on_page += games_gap + heading_lines;
    } else {
        if (on_page > 0) print_form_feed(ctx, step::box_page_end);
        print_heading(ctx, game);
        on_page = heading_lines;
    }
    for (const std::string& text : lines) {
        if (on_page == printed_page_lines) {
            print_form_feed(ctx, step::box_page_end);
            print_heading(ctx, game);
            on_page = heading_lines;
        }
        print_line(ctx, text.empty() ? "" : " " + utf8_to_cp437(text), step::box_line);
        ++on_page;
    }
}

// The game's text from its rows that stand, the log's and the pitching lines'.
BoxScoreText text_of(const League& league, const GameResult& game, const std::vector<std::size_t>& lines,
                     const std::vector<std::size_t>& pitchers) {
    // The team names are the league file's; the box score text is UTF-8 as the log keeps names.
    return box_score_text(
        game, box_score_side(league, lines, pitchers, game.visitors, cp437_to_utf8(team_name(league, game.visitors))),
        box_score_side(league, lines, pitchers, game.home, cp437_to_utf8(team_name(league, game.home))));
}

}  // namespace

BoxScoreText stored_box_score_text(const League& league, const GameResult& game) {
    return text_of(league, game, game_lines(league.game_log, game.game),
                   game_pitching_rows(league.pitching.rows, game.game));
}

std::string box_score_heading(const League& league, const GameResult& game) {
    return team_name(league, game.visitors) + " " + std::to_string(game.visitors_runs) + " at " +
           team_name(league, game.home) + " " + std::to_string(game.home_runs);
}

void print_box_score(Ctx& ctx, const GameResult& game) {
    const GameResult* one = &game;
    print_box_scores(ctx, std::span(&one, 1));
}

void print_box_scores(Ctx& ctx, std::span<const GameResult* const> games) {
    // Each game's rows found in one pass over each file, not one a game.
    const auto lines = lines_by_game(ctx.league.game_log);
    const auto pitching = pitching_by_game(ctx.league.pitching.rows);
    begin_printout(ctx, "box score");
    int on_page = 0;
    for (const GameResult* game : games)
        print_game(ctx, *game,
                   text_of(ctx.league, *game, rows_of_game(lines, game->game), rows_of_game(pitching, game->game)),
                   on_page);
    if (on_page > 0) print_form_feed(ctx, step::box_end);
    end_printout(ctx, step::box_printout_end);
}

}  // namespace dugout
