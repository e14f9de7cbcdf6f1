#pragma once
// The printout of one stored game's box score, which its view offers, and
// the text the view and the printout share.
#include <span>
#include <string>

#include "common/context.h"
#include "league/game_results.h"
#include "reports/box_score_text.h"

namespace dugout {

// The stored game as a newspaper prints it (reports/box_score_text.h), from
// the league's lines and pitching lines of the game that stand.
BoxScoreText stored_box_score_text(const League& league, const GameResult& game);

// The heading's first line, in the league file's bytes: "TIGERS 7 at LIONS 5".
std::string box_score_heading(const League& league, const GameResult& game);

// The game as a newspaper prints it under a heading of the teams, their runs
// and the day: 45 lines to a page, each further page under the heading again;
// the last page ended by a form feed.
void print_box_score(Ctx& ctx, const GameResult& game);

// Games' box scores one after another in one printout, as a newspaper runs
// them: the next game under the one before, two blank lines between, when
// the whole of it fits in what is left of the page; else on the next page.
// A game longer than a page begins a page and breaks as one printed alone.
void print_box_scores(Ctx& ctx, std::span<const GameResult* const> games);

}  // namespace dugout
