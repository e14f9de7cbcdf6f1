#pragma once
// The league's web page: one self-contained HTML file (inline CSS and SVG,
// no file or network beyond itself), readable with scripts off; a small inline
// script only makes the tables sortable.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

// The page as lines of UTF-8 text; date_text is the day it is written
// ("12-23-2026").
std::vector<std::string> league_page(const League& league, const std::string& date_text);

}  // namespace dugout
