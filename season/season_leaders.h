#pragma once
// The leaders of the season tables: the best five in each figure and any
// tied with the fifth, the rates among the players who reach the league's
// qualifier, the counts from 1; for the web page and the league's PDF.
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "season/season_table.h"

namespace dugout {

struct SeasonLeaderRule {
    SeasonTable table;
    std::size_t figure;  // its place in Bat or Pit
    std::string_view title;
    bool rate;  // only the qualified lead in it; a count leads from 1
};

inline constexpr SeasonLeaderRule season_leader_rules[] = {
    {SeasonTable::batting, static_cast<std::size_t>(Bat::R), "Runs", false},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::H), "Hits", false},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::HR), "Home runs", false},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::RBI), "Runs batted in", false},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::SB), "Stolen bases", false},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::AVG), "Batting average", true},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::OBP), "On-base percentage", true},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::SLG), "Slugging percentage", true},
    {SeasonTable::batting, static_cast<std::size_t>(Bat::OPS), "On-base plus slugging", true},
    {SeasonTable::pitching, static_cast<std::size_t>(Pit::W), "Wins", false},
    {SeasonTable::pitching, static_cast<std::size_t>(Pit::SV), "Saves", false},
    {SeasonTable::pitching, static_cast<std::size_t>(Pit::SO), "Strikeouts", false},
    {SeasonTable::pitching, static_cast<std::size_t>(Pit::ERA), "Earned run average", true},
    {SeasonTable::pitching, static_cast<std::size_t>(Pit::WHIP), "WHIP", true},
};
inline constexpr std::size_t season_leaders_shown = 5;

// The rows that lead in the rule's figure, best first (compared exactly,
// then more plate appearances or outs, then by record number): five, and all whose figure reads as the fifth's.
std::vector<const SeasonRow*> season_leaders(const std::vector<SeasonRow>& rows, const SeasonLeaderRule& rule);

// What qualifies for the rule, for the reader: "at least 3.1 plate
// appearances per team game", "at least 1".
std::string leader_note(const League& league, const SeasonLeaderRule& rule);

// The leaders of every rule as printed lines under a head like the season
// tables' printout: each rule's title and what qualifies, then its leaders
// (place, name, team and figure).
std::vector<std::string> season_leader_lines(const League& league);
void print_season_leaders(Ctx& ctx);

}  // namespace dugout
