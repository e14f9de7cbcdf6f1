#pragma once
// Text for HTML and SVG: escaping, and the figures as a reader of baseball
// statistics expects them (".250", "1.000").
#include <string>
#include <string_view>

namespace dugout {

// &, <, >, " and ' as character references; everything else as it stands.
std::string html_escaped(std::string_view utf8);

// A plain decimal figure ("0.250", "-0.500", "1.000") without the zero
// before the point: ".250", "-.500", "1.000".
std::string shown_figure(std::string_view decimal);

}  // namespace dugout
