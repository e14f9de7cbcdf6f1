#include "league/box_scores.h"

#include <unordered_set>

#include "common/numbers.h"
#include "league/league.h"
#include "league/scheduled_games.h"
#include "league/tables.h"
#include "stats/log_sums.h"

namespace dugout {

std::vector<bool> undone_rows(const GameLog& log) {
    std::unordered_map<int, std::size_t> by_entry;
    for (std::size_t i = 0; i < log.rows.size(); ++i) by_entry.emplace(log.rows[i].entry, i);
    std::vector<bool> undone(log.rows.size(), false);
    for (const GameLogRow& row : log.rows) {
        if (row.kind != undo_kind) continue;
        const auto found = by_entry.find(row.of);
        if (found != by_entry.end() && log.rows[found->second].record == row.record) undone[found->second] = true;
    }
    return undone;
}

std::vector<std::size_t> rows_that_stand(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < log.rows.size(); ++i)
        if (log.rows[i].kind == game_kind && !undone[i]) rows.push_back(i);
    return rows;
}

int team_of_row(const GameLogRow& row) {
    const float team = text_number(row.team);
    return team >= 1 && team <= max_teams && team == static_cast<float>(static_cast<int>(team)) ? static_cast<int>(team)
                                                                                                : 0;
}

std::unordered_map<int, std::vector<std::size_t>> lines_by_game(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    std::unordered_map<int, std::vector<std::size_t>> lines;
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.game > 0 && row.kind == game_kind && !undone[i]) lines[row.game].push_back(i);
    }
    return lines;
}

std::vector<std::size_t> game_lines(const GameLog& log, int game) {
    auto lines = lines_by_game(log);
    const auto found = lines.find(game);
    return found == lines.end() ? std::vector<std::size_t>{} : std::move(found->second);
}

std::vector<PlayerSeason> seasons_by_record(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    std::vector<PlayerSeason> seasons(static_cast<std::size_t>(max_players) + 1);
    std::vector<std::array<long long, 3>> sums(seasons.size());  // hundredths, exact over any number of rows
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.record < 1 || row.record > max_players) continue;
        const auto n = static_cast<std::size_t>(row.record);
        if (row.kind == game_kind && !undone[i]) ++seasons[n].games;
        for (std::size_t k = 0; k < row.box.size(); ++k)
            if (row.box[k]) sums[n][k] += hundredths(*row.box[k]);
    }
    for (std::size_t n = 0; n < seasons.size(); ++n) {
        seasons[n].runs = static_cast<float>(static_cast<double>(sums[n][box_figure::runs]) / 100.0);
        seasons[n].runs_batted_in =
            static_cast<float>(static_cast<double>(sums[n][box_figure::runs_batted_in]) / 100.0);
        seasons[n].stolen_bases = static_cast<float>(static_cast<double>(sums[n][box_figure::stolen_bases]) / 100.0);
    }
    return seasons;
}

std::vector<GameScore> scores_that_stand(const GameResults& results) {
    std::vector<GameScore> scores;
    for (const GameResult* r : games_that_stand(results))
        scores.push_back({r->visitors, r->home, r->visitors_runs, r->home_runs});
    return scores;
}

std::vector<GameScore> season_scores(const League& league) {
    // A playoff or an exhibition game stands apart from the season's table;
    // a game the schedule does not hold counts for the season.
    std::unordered_set<int> apart;
    if (!league.schedule.rows.empty())
        for (const ScheduledGame& g : scheduled_games(league.schedule, league.results))
            if (g.result > 0 && g.row->kind != season_kind) apart.insert(g.result);
    std::vector<GameScore> scores;
    for (const GameResult* r : games_that_stand(league.results))
        if (!apart.count(r->game)) scores.push_back({r->visitors, r->home, r->visitors_runs, r->home_runs});
    return scores;
}

std::vector<GameScore> playoff_scores(const League& league) {
    std::unordered_set<int> playoff;
    for (const ScheduledGame& g : scheduled_games(league.schedule, league.results))
        if (g.result > 0 && g.row->kind == playoff_kind) playoff.insert(g.result);
    std::vector<GameScore> scores;
    for (const GameResult* r : games_that_stand(league.results))
        if (playoff.count(r->game)) scores.push_back({r->visitors, r->home, r->visitors_runs, r->home_runs});
    return scores;
}

std::vector<Standing> league_standings(const League& league) {
    const std::vector<GameScore> scores = season_scores(league);
    return standings(scores, league.team_count);
}

}  // namespace dugout
