#include "games/box_score_draft_offer.h"

#include <algorithm>

#include "common/prompts.h"
#include "games/box_score_draft.h"
#include "league/game_results.h"
#include "league/league.h"

namespace dugout {
namespace {

constexpr int offer_row = 10, notice_row = 11, question_row = 12;
constexpr std::size_t widest_line = 76;

// "A box score of 05-16-1956, YANKEES at INDIANS, is not stored yet.", or
// "An edit of game 12 of ...", the names cut short when it would not fit its row.
std::string draft_line(Ctx& ctx, const BoxScore& box) {
    std::string visitors = box.visitors ? team_name(ctx.league, box.visitors) : "no team yet";
    std::string home = box.home ? team_name(ctx.league, box.home) : "no team yet";
    const std::string what =
        box.edited_game > 0 ? "An edit of game " + std::to_string(box.edited_game) + " of " : "A box score of ";
    auto line = [&] { return what + box.date + ", " + visitors + " at " + home + ", is not stored yet."; };
    while (line().size() > widest_line && (visitors.size() > 1 || home.size() > 1)) {
        std::string& longer = visitors.size() >= home.size() ? visitors : home;
        longer.pop_back();
    }
    return line();
}

bool game_stands(const League& league, int game) {
    const std::vector<const GameResult*> standing = games_that_stand(league.results);
    return std::any_of(standing.begin(), standing.end(), [&](const GameResult* r) { return r->game == game; });
}

}  // namespace

DraftOffer offer_draft(Ctx& ctx) {
    std::string damaged;
    std::optional<BoxScore> draft = read_draft(ctx, damaged);
    if (!damaged.empty()) {
        clear_screen(ctx);
        error_tone(ctx);
        notify(ctx, offer_row, damaged + " Strike any key.");
    }
    if (!draft) return {};
    clear_screen(ctx);
    show_message(ctx, offer_row, draft_line(ctx, *draft));
    // Its game taken back meanwhile: there is nothing left to replace, and
    // going on as a new game keeps what was typed (the store still asks).
    const int edited = draft->edited_game;
    const bool gone = edited > 0 && !game_stands(ctx.league, edited);
    if (gone)
        show_message(ctx, notice_row,
                     "Game " + std::to_string(edited) + " no longer stands: Y goes on with it as a new game.");
    else if (edited > 0 && standing_rows_mark(ctx.league, edited) != draft->edited_rows)
        show_message(ctx, notice_row,
                     "Game " + std::to_string(edited) + " was changed since: Y replaces that change with this edit.");
    // Esc leaves it for later, as N does.
    const char answer = ask_question(ctx, question_row, "Go on with it? (Y/N/D)", "YyNnDd\x1b");
    if (answer == 'Y') {
        draft->regulation_innings = ctx.league.settings.innings_per_game;
        if (gone) draft->edited_game = 0;
        return {DraftChoice::go_on, *draft};
    }
    if (answer != 'D') return {DraftChoice::later, {}};
    remove_draft(ctx, *draft);
    return {DraftChoice::discarded, {}};
}

}  // namespace dugout
