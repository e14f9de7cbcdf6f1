#include "sort/sort_table.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "common/numbers.h"

namespace dugout {
namespace {

enum class Direction { ascending, descending };

std::string_view slice(const PlayerRecord& record, int start, int length) {
    return std::string_view(record).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

// char_traits<char> compares as unsigned char, so a blank sorts below the
// point, the point below the digits and the digits below the letters, and
// code page 437 letters above 127 sort after plain ASCII.
bool out_of_order(const PlayerRecord& earlier, const PlayerRecord& later, int start, int length, Direction direction) {
    int order = slice(earlier, start, length).compare(slice(later, start, length));
    return direction == Direction::ascending ? order > 0 : order < 0;
}

// Passes at one gap until a pass makes no exchange; each pass stops at the
// last exchange of the pass before, less the gap.
void sort_stage(PlayerTable& players, int n, double gap, int start, int length, Direction direction) {
    double limit = n - gap;
    for (;;) {
        int last = 0;
        const double pass_limit = limit;
        for (int row = 1; row <= pass_limit; ++row) {
            const int partner = static_cast<int>(round_half_even(row + gap));
            if (out_of_order(players[row], players[partner], start, length, direction)) {
                std::swap(players[row], players[partner]);
                last = row;
            }
        }
        if (last == 0) return;
        limit = last - gap;
    }
}

void gap_sort(PlayerTable& players, int n, int start, int length, Direction direction) {
    for (double gap = n / 2.0; gap > 0; gap = next_gap(gap)) sort_stage(players, n, gap, start, length, direction);
}

}  // namespace

double next_gap(double gap) { return std::floor(static_cast<double>(round_half_even(gap)) / 2.0); }

void sort_table_ascending(PlayerTable& players, int n, int start, int length) {
    gap_sort(players, n, start, length, Direction::ascending);
}

void sort_table_descending(PlayerTable& players, int n, int start, int length) {
    gap_sort(players, n, start, length, Direction::descending);
}

}  // namespace dugout
