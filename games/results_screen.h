#pragma once
// The results screen "RESULTS" of the main menu's "R": the standings above,
// the games that stand below, newest last, one of them highlighted; Up and
// Down (PgUp, PgDn by pages) choose one, Enter shows its box score, "U"
// undoes the whole game, "E" edits it on the box score screen, "K" shows the
// pitching list, "S" the schedule (games/schedule_screen.h), "P" prints the
// standings and the results, Esc or "M" go back to the main menu. A league
// with playoff games lists them apart: "F" shows them under the playoffs'
// standings, and again the other games.
#include <string>
#include <string_view>

#include "common/context.h"
#include "league/game_results.h"
#include "stats/standings.h"

namespace dugout {

// The captions of the standings (row 2, from column 2) and of the games
// (row 16), as the screen paints them and the printout prints them.
inline constexpr std::string_view standings_captions =
    " No TEAM                     G   W   L   T    PCT     GB    RS   RA  STRK";
inline constexpr std::string_view results_captions =
    "  GAME DATE        VISITORS               R   HOME                   R";

inline constexpr int first_standing_row = 3;  // rows 3 to 14, one a team
inline constexpr int first_result_row = 17;   // rows 17 to 21
inline constexpr int results_per_page = 5;

// A team's standing as its line: number, name, G, W, L, T, PCT, GB, RS, RA,
// STRK under their captions; 78 characters. Each figure keeps a blank before
// it; one too wide for its column (1,000 wins) shows as asterisks.
std::string standing_line(const Ctx& ctx, const Standing& leader, const Standing& team);
// A game as its line: number, date (MM-DD-YYYY), the visitors and their
// runs, the home team and theirs under their captions; 78 characters, the
// same rule for a figure too wide.
std::string result_text(const Ctx& ctx, const GameResult& game);
// The results' page counter, 7 characters right of the "R" caption: a blank,
// then "12/40"; from 100 pages, where page and count would not fit, the page
// alone ("100"), which the largest results file (some 7,500 pages) leaves room for.
std::string page_counter_text(std::size_t page, std::size_t pages);

// Prints the standings and the results: the reports know the printer.
using PrintResults = void (*)(Ctx& ctx);
// The pitching list, which the reports keep with its printout; without it
// "K" is no key of the screen.
using ShowPitching = void (*)(Ctx& ctx);

void run_results(Ctx& ctx, PrintResults print, ShowPitching pitching = nullptr);

}  // namespace dugout
