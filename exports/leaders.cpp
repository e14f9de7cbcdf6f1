/*
 * Filters players by a rule's qualifier, sorts pointers to them and cuts the list. The pointers
 * lead into the caller's vector, which must outlive them unchanged.
 */
#include "exports/leaders.h"

#include <algorithm>

#include "common/numbers.h"

namespace dugout {

std::vector<const PlayerRow*> leaders(const std::vector<PlayerRow>& players, const LeaderRule& rule) {
    std::vector<const PlayerRow*> board;
    for (const PlayerRow& p : players)
        if (value_of(p, rule.qualifier) >= rule.minimum) board.push_back(&p);
    // Figures are compared as shown, three decimals, so equal texts tie.
    auto shown = [&rule](const PlayerRow* p) { return text_number(text_of(*p, rule.figure)); };
    std::stable_sort(board.begin(), board.end(), [&](const PlayerRow* a, const PlayerRow* b) {
        if (shown(a) != shown(b)) return shown(a) > shown(b);
        return value_of(*a, rule.qualifier) > value_of(*b, rule.qualifier);
    });
    // If places five to seven tie, keep grows from 5 to 7; an empty board stops before board[keep
    // - 1] is read.
    std::size_t keep = std::min(board.size(), leaders_shown);
    while (keep > 0 && keep < board.size() && shown(board[keep]) == shown(board[keep - 1])) ++keep;
    board.resize(keep);
    return board;
}

}  // namespace dugout
