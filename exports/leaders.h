#pragma once
// The league leaders of the web page: the best five players in batting
// average, on-base percentage, home runs and fielding percentage, and any
// tied with the fifth.
#include <string_view>
#include <vector>

#include "exports/league_rows.h"

namespace dugout {

// A figure counts only with enough behind it: 10 at-bats for the batting
// figures, 10 chances for the fielding one. Home runs count from the first.
inline constexpr int leader_minimum = 10;
inline constexpr std::size_t leaders_shown = 5;

struct LeaderRule {
    std::string_view title;
    Col figure;
    Col qualifier;  // the count that must reach `minimum`
    int minimum;
    std::string_view note;  // what qualifies, for the reader
};

inline constexpr LeaderRule leader_rules[] = {
    {"Batting average", Col::average, Col::at_bats, leader_minimum, "at least 10 at-bats"},
    {"On-base percentage", Col::on_base, Col::at_bats, leader_minimum, "at least 10 at-bats"},
    {"Home runs", Col::home_runs, Col::home_runs, 1, "at least 1 home run"},
    {"Fielding percentage", Col::fielding, Col::chances, leader_minimum, "at least 10 chances"},
};

// The qualifying players, best first: higher figure, then more of the
// qualifying count, then the league file's order; five, and all tied with
// the fifth.
std::vector<const PlayerRow*> leaders(const std::vector<PlayerRow>& players, const LeaderRule& rule);

}  // namespace dugout
