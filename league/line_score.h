#pragma once
// A team's line score: its runs inning by inning. Held as one optional per
// inning, the runs of the half it batted or, for the home team's last half
// when it did not bat (the game won before it), none: the "X" of a
// scoresheet. No innings at all is a game entered without a line score.
// In the results file and the exports it is one field, the innings parted by
// blanks: "0 1 0 0 2 0 0 0 X".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

using LineScore = std::vector<std::optional<int>>;

// An inning's runs lie from 0 to 99, as a team's runs of the game do; a
// game of more innings than this is no game anybody scores.
inline constexpr int most_inning_runs = 99;
inline constexpr std::size_t most_innings = 30;

// The field's line score, or nullopt when it is none: blanks part the
// innings (any number of them, around them too), each a whole number from
// 0 to 99 or X (x too) as the last of all; at most most_innings. An empty
// field is no line score (an empty LineScore).
std::optional<LineScore> line_score_of(std::string_view text);

// The line score as its field: "0 1 0 X"; empty for none.
std::string line_score_text(const LineScore& innings);

// The runs the innings add up to.
int line_score_runs(const LineScore& innings);

// What is wrong with a game's two line scores against its runs, or nothing:
// either both empty, or both of the same number of innings, each adding up
// to its team's runs, and the visitors batting every half (only the home
// team's last half may be X).
std::optional<std::string> line_score_refusal(const LineScore& visitors, const LineScore& home, int visitors_runs,
                                              int home_runs);

}  // namespace dugout
