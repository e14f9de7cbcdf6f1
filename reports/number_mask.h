#pragma once
// The number masks of the reports: "#" for each digit position, a point for
// the decimals, blanks written as they stand ("#### ", " .###", "#.###").
#include <string>
#include <string_view>

namespace dugout {

// The number rounded to the decimals of the mask (an exact half going up, as
// the number reads to seven significant digits) and right-aligned in its digit
// positions. With no position before the point a value below 1 shows only the
// point and decimals (.367). A number too wide for its positions is written
// whole after a percent sign, as wide as it needs: 1 under " .###" gives
// " %1.000", 12345 under "#### " gives "%12345 ".
std::string mask_text(double value, std::string_view mask);

}  // namespace dugout
