#include "sort/sort_table.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/numbers.h"

namespace dugout {
namespace {

enum class Direction { ascending, descending };

std::string_view slice(const PlayerRecord& record, const SortKey& key) {
    return std::string_view(record).substr(static_cast<std::size_t>(key.start - 1),
                                           static_cast<std::size_t>(key.length));
}

// The number a slice holds in thousandths, read without a conversion so
// that a sort stays well within its time: a figure's three decimals are all
// the record holds.
long long thousandths(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    long long whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) whole = whole * 10 + (text[i] - '0');
    long long part = 0;
    int places = 0;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9' && places < 3; ++i, ++places)
            part = part * 10 + (text[i] - '0');
    for (; places < 3; ++places) part *= 10;
    const long long value = whole * 1000 + part;
    return negative ? -value : value;
}

// One sort's table, key and direction. A number key's numbers are read once,
// one an entry, and kept beside the entries as they are exchanged, so that a
// comparison reads no text.
struct Sorting {
    PlayerTable& players;
    const SortKey& key;
    Direction direction;
    std::array<long long, max_players + 1> numbers{};

    Sorting(PlayerTable& table, int n, const SortKey& sort_key, Direction d)
        : players(table), key(sort_key), direction(d) {
        if (key.compare == SortCompare::number)
            for (int i = 1; i <= n; ++i) numbers[static_cast<std::size_t>(i)] = thousandths(slice(players[i], key));
    }

    // char_traits<char> compares as unsigned char, so a blank sorts below the
    // point, the point below the digits and the digits below the letters, and
    // code page 437 letters above 127 sort after plain ASCII.
    int compared(int earlier, int later) const {
        if (key.compare == SortCompare::text) return slice(players[earlier], key).compare(slice(players[later], key));
        const long long a = numbers[static_cast<std::size_t>(earlier)], b = numbers[static_cast<std::size_t>(later)];
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    bool out_of_order(int earlier, int later) const {
        const int order = compared(earlier, later);
        return direction == Direction::ascending ? order > 0 : order < 0;
    }

    void exchange(int a, int b) {
        std::swap(players[a], players[b]);
        std::swap(numbers[static_cast<std::size_t>(a)], numbers[static_cast<std::size_t>(b)]);
    }
};

// Passes at one gap until a pass makes no exchange; each pass stops at the
// last exchange of the pass before, less the gap.
void sort_stage(Sorting& sorting, int n, double gap) {
    double limit = n - gap;
    for (;;) {
        int last = 0;
        const double pass_limit = limit;
        for (int row = 1; row <= pass_limit; ++row) {
            const int partner = static_cast<int>(round_half_even(row + gap));
            if (sorting.out_of_order(row, partner)) {
                sorting.exchange(row, partner);
                last = row;
            }
        }
        if (last == 0) return;
        limit = last - gap;
    }
}

void gap_sort(PlayerTable& players, int n, const SortKey& key, Direction direction) {
    Sorting sorting(players, n, key, direction);
    for (double gap = n / 2.0; gap > 0; gap = next_gap(gap)) sort_stage(sorting, n, gap);
}

}  // namespace

double next_gap(double gap) { return std::floor(static_cast<double>(round_half_even(gap)) / 2.0); }

void sort_table_ascending(PlayerTable& players, int n, const SortKey& key) {
    gap_sort(players, n, key, Direction::ascending);
}

void sort_table_descending(PlayerTable& players, int n, const SortKey& key) {
    gap_sort(players, n, key, Direction::descending);
}

}  // namespace dugout
