#pragma once
// The season tables on the web page: their leaders (season/season_leaders.h)
// and the two tables, sortable as the page's other tables.
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "season/season_leaders.h"

namespace dugout {

// The page's sections: the batting leaders, then (when the league has
// pitching lines) the pitching leaders; and the two tables.
std::string season_leader_sections(const League& league, SeasonTable table);
std::string season_table_section(const League& league, SeasonTable table);

}  // namespace dugout
