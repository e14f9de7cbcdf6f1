#pragma once
// A stored game's box score shown, read only, as a newspaper prints it: the
// screen "BOX SCORE" of Enter on the results screen.
#include <cstddef>
#include <string>
#include <vector>

#include "common/context.h"
#include "league/game_results.h"
#include "reports/box_score_text.h"

namespace dugout {

// The rows of the box score between the frame's rules, and their columns:
// a blank inside the frame, as the printout keeps one at the margin.
inline constexpr int box_view_first_row = 5, box_view_rows = 17, box_view_column = 3;
inline constexpr std::size_t box_view_width = 77;  // columns 3 to 79

// The lines shown, in code page 437 bytes, none wider than `width`: every line
// of the box score in its order (reports/box_score_text.h), a wider one broken
// at its last blank that leaves it short enough, the rest on lines of their own
// two blanks in (cut where no blank helps). A game without a single line
// of either team shows its line score and says so.
std::vector<std::string> box_view_lines(const BoxScoreText& box, std::size_t width = box_view_width);

// The game's teams and runs and the day above the lines, a screenful of
// them, moved a line (Up, Down), a screenful (PgUp, PgDn) or to either end
// (Home, End); P prints the box score (games/box_score_printout.h); Esc or
// M goes back; any other key rings.
void show_box_score(Ctx& ctx, const GameResult& game);

}  // namespace dugout
