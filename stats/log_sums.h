#pragma once
// Sums of the game log's rows, kept in exact hundredths: a log of any length
// adds up to the season totals without the drift of single precision.
#include <array>

#include "stats/player_totals.h"

namespace dugout {

using FigureSums = std::array<long long, 11>;  // hundredths, in the order of GameFigures

// A figure in hundredths, the exact unit of every sum of the log.
long long hundredths(float value);

FigureSums sums_of(const GameFigures& figures);
GameFigures figures_of(const FigureSums& sums);

// Adds (sign 1) or takes away (sign -1) the sums.
void add_sums(FigureSums& into, const FigureSums& more, int sign = 1);

// The figures with their signs turned (a 0 stays 0, never -0).
GameFigures negated(const GameFigures& figures);
// The same for a box score's figures; an absent one stays absent.
BoxFigures negated(const BoxFigures& figures);

}  // namespace dugout
