#pragma once
// A stored game's box score as a newspaper prints it, in lines of plain
// text for a fixed-width face: the line score with R H E, each team's lines
// in batting order with positions (a substitute indented under the place he
// took), the totals, the notes (2B, 3B, HR, SB, CS, SF, SH, HBP with the
// names) and the pitchers in the order they pitched with their decisions.
// The screen, the printout, NAME.pdf and the web page all show these lines.
#include <cstddef>
#include <string>
#include <vector>

#include "league/game_log.h"
#include "league/game_results.h"
#include "league/pitching_file.h"

namespace dugout {

// One team of the game: its name as shown and its rows that stand, in the
// order stored.
struct BoxScoreSide {
    std::string name;
    std::vector<const GameLogRow*> lines;
    std::vector<const PitchingRow*> pitchers;
};

struct League;

// A team's side of a game from the league's rows: of the game's log rows and
// pitching rows that stand (league/box_scores.h's lines_by_game,
// league/pitching_file.h's pitching_by_game), those of the team.
BoxScoreSide box_score_side(const League& league, const std::vector<std::size_t>& log_rows,
                            const std::vector<std::size_t>& pitching_rows, int team, std::string name);

struct BoxScoreText {
    std::vector<std::string> line_score;  // a head, then the visitors' row and the home team's
    struct Team {
        std::vector<std::string> batting;   // a head, the lines, the totals
        std::string notes;                  // "2B: MARTIN, MANTLE. HR: MANTLE (2)."; empty for none
        std::vector<std::string> pitching;  // a head and the pitchers; none without a pitching line
    };
    Team visitors, home;
};

// The lines in batting order: by place, a line without one after all those
// with one, lines of one place (and those without) in their stored order.
std::vector<const GameLogRow*> in_batting_order(std::vector<const GameLogRow*> lines);

// The notes of a team's lines: each kind with the players who had one, in
// batting order, a count after the name when it is more than one.
std::string box_score_notes(const std::vector<const GameLogRow*>& lines);

BoxScoreText box_score_text(const GameResult& result, const BoxScoreSide& visitors, const BoxScoreSide& home);

// Every line of the box score in the order shown: the line score, then each
// team's batting, notes and pitching, a blank line between the parts.
std::vector<std::string> box_score_lines(const BoxScoreText& box);

}  // namespace dugout
