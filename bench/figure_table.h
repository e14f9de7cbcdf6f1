#pragma once
// A row of the table that `make bench` prints: what was measured, the
// figure, and the goal it is held against, separated by tabs
// (bench/run_bench.sh lines them up).
#include <cstdio>
#include <string>
#include <string_view>

namespace dugout::bench {

inline void print_figure(std::string_view what, std::string_view measured, std::string_view goal = "") {
    std::printf("%.*s\t%.*s\t%.*s\n", static_cast<int>(what.size()), what.data(), static_cast<int>(measured.size()),
                measured.data(), static_cast<int>(goal.size()), goal.data());
    std::fflush(stdout);
}

// A heading line inside the table.
inline void print_section(std::string_view title) { print_figure(title, "", ""); }

inline std::string fixed(double value, int decimals, std::string_view unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f %.*s", decimals, value, static_cast<int>(unit.size()), unit.data());
    return buf;
}

}  // namespace dugout::bench
