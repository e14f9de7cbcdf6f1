#include "exports/game_series.h"

#include <algorithm>
#include <unordered_map>

#include "league/box_scores.h"
#include "stats/batting.h"

namespace dugout {
namespace {

// Where a game stands in its player's season.
struct Place {
    std::string date;
    int entry = 0;
};

bool before(const Place& a, const Place& b) { return a.date != b.date ? a.date < b.date : a.entry < b.entry; }

struct Counted {
    std::size_t row;
    Place place;
};

std::unordered_map<int, std::string> game_dates(const GameResults& results) {
    std::unordered_map<int, std::string> dates;
    for (const GameResult& r : results.rows)
        if (r.kind == result_game_kind) dates.emplace(r.game, r.date);
    return dates;
}

constexpr std::size_t none = static_cast<std::size_t>(-1);

// The row an undo or an edit names, the entry `of` of the same record, as
// undone_rows matches them; `none` when the log holds no such row.
std::size_t named_row(const GameLog& log, const std::unordered_map<int, std::size_t>& by_entry, std::size_t i) {
    const GameLogRow& row = log.rows[i];
    if (row.of <= 0) return none;
    const auto found = by_entry.find(row.of);
    if (found == by_entry.end() || log.rows[found->second].record != row.record) return none;
    return found->second;
}

// Each row's place: a correction made on the games screen (same game, or
// none) takes the place of the game it corrects; any other row is placed by
// its game's date, or its own.
std::vector<Place> places(const League& league, const std::unordered_map<int, std::size_t>& by_entry) {
    const GameLog& log = league.game_log;
    const std::unordered_map<int, std::string> dates = game_dates(league.results);
    std::vector<Place> out(log.rows.size());
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        const std::size_t corrected = row.kind == game_kind ? named_row(log, by_entry, i) : none;
        if (corrected < i && (row.game == 0 || row.game == log.rows[corrected].game)) {
            out[i] = out[corrected];
            continue;
        }
        const auto date = row.game > 0 ? dates.find(row.game) : dates.end();
        out[i] = {date != dates.end() ? date->second : row.date, row.entry};
    }
    return out;
}

}  // namespace

std::vector<GameSeries> game_series_by_record(const League& league) {
    const GameLog& log = league.game_log;
    std::unordered_map<int, std::size_t> by_entry;
    for (std::size_t i = 0; i < log.rows.size(); ++i) by_entry.emplace(log.rows[i].entry, i);
    const std::vector<bool> undone = undone_rows(log);
    const std::vector<Place> place = places(league, by_entry);

    const std::size_t records = static_cast<std::size_t>(max_players) + 1;
    std::vector<std::vector<Counted>> games(records);
    std::vector<float> start_at_bats(records, 0), start_hits(records, 0);
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.record < 1 || row.record > max_players || undone[i]) continue;
        const auto n = static_cast<std::size_t>(row.record);
        if (row.kind == game_kind) {
            games[n].push_back({i, place[i]});
        } else if (row.kind == carried_kind || named_row(log, by_entry, i) == none) {
            // Totals carried in, or an undo of nothing the log holds: part of where the season starts.
            start_at_bats[n] += row.figures[figure::at_bats];
            start_hits[n] += row.figures[figure::hits];
        }
    }

    std::vector<GameSeries> series(records);
    for (std::size_t n = 1; n < records; ++n) {
        std::stable_sort(games[n].begin(), games[n].end(),
                         [](const Counted& a, const Counted& b) { return before(a.place, b.place); });
        float at_bats = start_at_bats[n], hits = start_hits[n];
        GameSeries& s = series[n];
        s.has_start = at_bats > 0;
        s.start = batting_average(hits, at_bats);
        for (const Counted& g : games[n]) {
            at_bats += log.rows[g.row].figures[figure::at_bats];
            hits += log.rows[g.row].figures[figure::hits];
            s.games.push_back({g.place.date, batting_average(hits, at_bats)});
        }
    }
    return series;
}

}  // namespace dugout
