#pragma once
// The web page's pitching: the link in its sections' list, the pitching
// leaders and the table of every pitcher, and a team's pitchers in a game's
// box score; each a piece of the page's HTML in its classes and markup, and
// nothing when the league has no pitching line.
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

namespace dugout {

// "<li><a href=\"#pitching\">Pitching</a></li>" when the league has a pitcher.
std::string pitching_nav_item(const League& league);

// The sections "Pitching leaders" (id pitching-leaders) and "Pitching" (id
// pitching): the best five, and any tied with the fifth, in ERA, WHIP, SO,
// W and SV; every pitcher with his season figures in the pitching list's
// order, its columns sortable as the other tables' are.
std::string pitching_sections(const League& league);

// One team's pitchers of a game as a table (caption "Pitching", then the
// team's name): pitcher, IP, H, R, ER, BB, SO, HR, DEC, in the order they
// pitched; nothing when the team has no pitching line in the game.
std::string box_score_pitching(const League& league, int game, int team);
// The same from the game's rows that stand: a page of every game's box score
// reads the pitching lines once (league/pitching_file.h's pitching_by_game)
// and hands each game its rows.
std::string box_score_pitching(const League& league, const std::vector<std::size_t>& game_rows, int team);

}  // namespace dugout
