#pragma once
// The league leaders of the web page: the best five players in batting
// average, on-base percentage, slugging, OPS, home runs, runs batted in and
// fielding percentage, and any tied with the fifth.
#include <string_view>
#include <vector>

#include "exports/league_rows.h"

namespace dugout {

// A figure counts only with enough behind it: 10 at-bats for the batting
// figures, 10 chances for the fielding one. Home runs and runs batted in
// count from the first.
inline constexpr int leader_minimum = 10;
inline constexpr std::size_t leaders_shown = 5;

struct LeaderRule {
    std::string_view title;
    RowFigure figure;
    RowFigure qualifier;  // the count that must reach `minimum`
    int minimum;
    std::string_view note;  // what qualifies, for the reader
};

inline constexpr LeaderRule leader_rules[] = {
    {"Batting average", figure_of(Col::average), figure_of(Col::at_bats), leader_minimum, "at least 10 at-bats"},
    {"On-base percentage", figure_of(Col::on_base), figure_of(Col::at_bats), leader_minimum, "at least 10 at-bats"},
    {"Slugging percentage", figure_of(Extra::slugging), figure_of(Col::at_bats), leader_minimum, "at least 10 at-bats"},
    {"On-base plus slugging", figure_of(Extra::on_base_plus_slugging), figure_of(Col::at_bats), leader_minimum,
     "at least 10 at-bats"},
    {"Home runs", figure_of(Col::home_runs), figure_of(Col::home_runs), 1, "at least 1 home run"},
    {"Runs batted in", figure_of(Extra::runs_batted_in), figure_of(Extra::runs_batted_in), 1,
     "at least 1 run batted in"},
    {"Fielding percentage", figure_of(Col::fielding), figure_of(Col::chances), leader_minimum, "at least 10 chances"},
};

// The qualifying players, best first: higher figure, then more of the
// qualifying count, then the league file's order; five, and all tied with
// the fifth.
std::vector<const PlayerRow*> leaders(const std::vector<PlayerRow>& players, const LeaderRule& rule);

}  // namespace dugout
