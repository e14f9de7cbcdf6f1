/*
 * Folds the schedule's rows into games, ties the standing results to them and answers questions
 * from that list. first_rows finds each row's game, scheduled_games keeps the latest row of each
 * and sorts, and only then does match_results hand out results, since it relies on that order. The
 * games point into the schedule's rows, so the schedule must stay unchanged while they are used.
 */
#include "league/scheduled_games.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace dugout {
namespace {

// The first row of each row's chain: the game it belongs to.
std::unordered_map<int, int> first_rows(const Schedule& schedule) {
    // One pass is enough, as a row takes the first row already found for the one it changes: with
    // entry 5 of 1 and entry 9 of 5, 9 gets 1. A row naming an entry not met earlier starts a game
    // of its own.
    std::unordered_map<int, int> first;
    for (const ScheduleRow& row : schedule.rows) {
        const auto earlier = row.of > 0 ? first.find(row.of) : first.end();
        first[row.entry] = earlier != first.end() ? earlier->second : row.entry;
    }
    return first;
}

// The game number settles ties, so the order does not depend on the unordered map the games come
// from.
bool played_before(const ScheduledGame& a, const ScheduledGame& b) {
    return std::tie(a.row->date, a.row->time, a.game) < std::tie(b.row->date, b.row->time, b.game);
}

// Each result that stands, in the order played, takes the first game of its
// date and teams not taken yet.
void match_results(std::vector<ScheduledGame>& games, const GameResults& results) {
    // Two games of one date and pairing share a list in sorted order: the first result takes the
    // earlier, the second the later, and a third stays unmatched.
    std::map<std::tuple<std::string_view, int, int>, std::vector<ScheduledGame*>> open;
    for (ScheduledGame& g : games)
        if (!g.cancelled()) open[{g.row->date, g.row->visitors, g.row->home}].push_back(&g);
    for (const GameResult* r : games_that_stand(results)) {
        const auto slot = open.find({r->date, r->visitors, r->home});
        if (slot == open.end()) continue;
        for (ScheduledGame* g : slot->second)
            if (g->result == 0) {
                g->result = r->game;
                break;
            }
    }
}

}  // namespace

std::vector<ScheduledGame> scheduled_games(const Schedule& schedule, const GameResults& results) {
    const std::unordered_map<int, int> first = first_rows(schedule);
    std::unordered_map<int, ScheduledGame> by_game;
    for (const ScheduleRow& row : schedule.rows) {
        const int game = first.at(row.entry);
        // A later row replaces the one in force, so a game of three rows ends on its third with
        // sequence 2.
        auto [slot, fresh] = by_game.try_emplace(game, ScheduledGame{game, &row});
        if (!fresh) {
            slot->second.row = &row;
            ++slot->second.sequence;
        }
    }
    std::vector<ScheduledGame> games;
    games.reserve(by_game.size());
    for (const auto& entry : by_game) games.push_back(entry.second);
    std::sort(games.begin(), games.end(), played_before);
    match_results(games, results);
    return games;
}

std::string_view result_kind(const std::vector<ScheduledGame>& games, int result_game) {
    for (const ScheduledGame& g : games)
        if (g.result == result_game) return g.row->kind;
    return season_kind;
}

ResultKinds result_kinds(const Schedule& schedule, const GameResults& results) {
    ResultKinds kinds;
    if (schedule.rows.empty()) return kinds;
    for (const ScheduledGame& g : scheduled_games(schedule, results))
        if (g.result > 0) kinds.emplace(g.result, g.row->kind);
    return kinds;
}

// The view can point into kinds, so kinds must outlive it.
std::string_view kind_of_game(const ResultKinds& kinds, int game) {
    const auto found = kinds.find(game);
    return found == kinds.end() ? season_kind : std::string_view(found->second);
}

std::vector<int> season_games_remaining(const std::vector<ScheduledGame>& games, int team_count) {
    // A negative team count still gives entry 0.
    std::vector<int> remaining(static_cast<std::size_t>(std::max(team_count, 0)) + 1, 0);
    auto count = [&](int team) {
        if (team >= 1 && team <= team_count) ++remaining[static_cast<std::size_t>(team)];
    };
    for (const ScheduledGame& g : games)
        if (g.to_play() && g.row->kind == season_kind) {
            count(g.row->visitors);
            count(g.row->home);
        }
    return remaining;
}

std::vector<const ScheduledGame*> next_games(const std::vector<ScheduledGame>& games, std::string_view from,
                                             std::size_t limit) {
    std::vector<const ScheduledGame*> coming, overdue;
    for (const ScheduledGame& g : games) {
        if (!g.to_play()) continue;
        if (g.row->date >= from) {
            if (coming.size() < limit) coming.push_back(&g);
        } else {
            overdue.push_back(&g);
        }
    }
    // The games come sorted by date, so walking the overdue ones backwards gives the latest first,
    // and only in the room the coming ones leave.
    for (auto it = overdue.rbegin(); it != overdue.rend() && coming.size() < limit; ++it) coming.push_back(*it);
    return coming;
}

}  // namespace dugout
