#pragma once
// The web page's charts as inline SVG: scalable, drawn with the page's own
// colours, each with a title and a description for screen readers.
#include <string>
#include <vector>

#include "exports/league_rows.h"

namespace dugout {

// A horizontal bar for each team's batting average, the best first.
std::string team_average_chart(const std::vector<TeamRow>& teams);

}  // namespace dugout
