#pragma once
// The rules of a box score's lines and line score as they are typed: the
// player offered for the next line, a line ended where it stands, the
// positions a line may name, and the line score against the runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/box_score.h"

namespace dugout {

struct League;

// Whether the text names a position or a change of them: 1-9 or P C 1B 2B 3B
// SS LF CF RF DH PH PR EH, several joined by "-" ("CF-LF"); blank is none.
bool is_position(std::string_view text);

// The next line as it is offered: the player after the last line's in the
// roster who has no line yet (the first such for a team's first line; no
// player when every one has a line), and the batting-order place after the
// last line's when it has one (up to the ninth).
BoxLine offered_line(const League& league, const std::vector<int>& roster, const std::vector<BoxLine>& lines);
// The field an offered line is taken up at: the first it does not fill.
int offered_start(const BoxLine& line);

// A line ended where it stands: each figure not typed is 0.
void fill_rest(FieldValues& cells);
// Whether a line ended before holds only 0 after the field: Enter there ends it again.
bool done_after(const FieldValues& cells, int field);

// A figure column's sum over the lines.
float team_sum(const std::vector<BoxLine>& lines, std::string_view caption);

// The line score: whether any inning is typed, the innings the game had
// (the regulation innings, or more as played), and why it can't stand,
// naming the team and both figures, with the field to put the cursor on.
bool has_line_score(const BoxScore& box);
int innings_played(const BoxScore& box);
std::optional<std::string> inning_problem(std::string_view value, bool home);
struct LineScoreRefusal {
    std::string message;
    int field;       // the game field refused (a team's RUNS), or 0 for an inning
    int inning = 0;  // the home team's inning refused, from 1
};
std::optional<LineScoreRefusal> line_score_refusal(const League& league, const BoxScore& box);
// A team's runs in the innings (X as 0).
int line_score_runs(const BoxScore& box, int side);

}  // namespace dugout
