#pragma once
// A player's numbers and one game's figures, as plain numbers: what the
// statistics work on, whatever record, form or file they came from.
#include <array>
#include <cstddef>
#include <optional>

namespace dugout {

// One player's numbers, all single precision, the counts whole.
struct PlayerTotals {
    float team = 0;
    float at_bats = 0, hits = 0, home_runs = 0, singles = 0, doubles = 0, triples = 0, walks = 0;
    float strikeouts = 0, chances = 0, putouts = 0, errors = 0;
    float average = 0, on_base = 0, fielding = 0;  // computed, never read back
};

// The eleven figures of one game, in the order of the game form's fields.
using GameFigures = std::array<float, 11>;

// Each figure's place in GameFigures.
namespace figure {
inline constexpr std::size_t at_bats = 0, hits = 1, home_runs = 2, singles = 3, doubles = 4, triples = 5, walks = 6,
                             strikeouts = 7, chances = 8, putouts = 9, errors = 10;
}  // namespace figure

// The figures a box score line adds beside the eleven, none of them kept in
// the record, each absent where it was not typed (or the line is older than
// the figure): runs, runs batted in, stolen bases, then hit by pitch,
// sacrifice flies, sacrifice hits, caught stealing and assists.
using BoxFigures = std::array<std::optional<float>, 8>;

namespace box_figure {
inline constexpr std::size_t runs = 0, runs_batted_in = 1, stolen_bases = 2, hit_by_pitch = 3, sacrifice_flies = 4,
                             sacrifice_hits = 5, caught_stealing = 6, assists = 7;
// The first three came with the box scores; the others later.
inline constexpr std::size_t first_count = 3;
}  // namespace box_figure

// The total each figure of a game adds to, in the same order.
inline constexpr std::array<float PlayerTotals::*, 11> game_totals = {
    &PlayerTotals::at_bats, &PlayerTotals::hits,    &PlayerTotals::home_runs, &PlayerTotals::singles,
    &PlayerTotals::doubles, &PlayerTotals::triples, &PlayerTotals::walks,     &PlayerTotals::strikeouts,
    &PlayerTotals::chances, &PlayerTotals::putouts, &PlayerTotals::errors};

}  // namespace dugout
