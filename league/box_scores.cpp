/*
 * Works out which rows of the game log and which results still count, and derives from them each
 * game's lines, the players' season figures and the standings. The log's readers take their flags
 * from undone_rows, one per row by index, so the flags and the indexes handed back fit the log
 * only until its rows change. Scores come from the results instead: games_that_stand picks them,
 * scores_of_kind keeps one kind, and league_standings ranks the season's. Nothing is kept between
 * calls, and only drop_results_of_other_teams changes what it is given.
 */
#include "league/box_scores.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "league/league.h"
#include "league/numbered_file.h"
#include "league/scheduled_games.h"
#include "league/tables.h"
#include "stats/log_sums.h"

namespace dugout {

RowKey log_row_key(const GameLogRow& row) { return {row.entry, row.record}; }

// The key pairs the undo's `of` with its own record, so an undo reaches only a row of the same
// record: of 12 on record 7 reverses entry 12 of record 7 and no other record's.
std::optional<RowKey> row_undone_by(const GameLogRow& row) {
    return row.kind == undo_kind ? std::optional<RowKey>(RowKey{row.of, row.record}) : std::nullopt;
}

std::vector<bool> undone_rows(const GameLog& log) { return undone_rows_of(log.rows, log_row_key, row_undone_by); }

std::vector<std::size_t> rows_that_stand(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < log.rows.size(); ++i)
        if (log.rows[i].kind == game_kind && !undone[i]) rows.push_back(i);
    return rows;
}

int team_of_row(const GameLogRow& row) {
    // The range is tested before the cast, since casting a float too large for an int is
    // undefined. A team of 2.5 passes the range, becomes 2 in the cast, differs from itself and
    // gives 0.
    const float team = text_number(row.team);
    return team >= 1 && team <= max_teams && team == static_cast<float>(static_cast<int>(team)) ? static_cast<int>(team)
                                                                                                : 0;
}

void drop_results_of_other_teams(GameResults& results, const GameLog& log) {
    std::unordered_map<int, std::vector<int>> teams;  // by game number: the team of each line
    // A row with `of` set replaces an earlier one and is left out. Undo rows are not consulted
    // here, so a line taken back later still counts as one of its game's lines.
    for (const GameLogRow& row : log.rows)
        if (row.game > 0 && row.kind == game_kind && row.of == 0) teams[row.game].push_back(team_of_row(row));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < results.rows.size(); ++i) {
        const GameResult& r = results.rows[i];
        // A result of another kind, or a game the log has no lines for, gets the end iterator and
        // is kept.
        const auto lines = r.kind == result_game_kind ? teams.find(r.game) : teams.end();
        const bool other = lines != teams.end() && std::any_of(lines->second.begin(), lines->second.end(),
                                                               [&](int t) { return t != r.visitors && t != r.home; });
        if (other) {
            // row_lines may be shorter than rows, so the line number goes into the note only when
            // there is one.
            const std::string where =
                i < results.row_lines.size() ? "line " + std::to_string(results.row_lines[i]) + ": " : "";
            results.damaged.push_back(where + "game " + std::to_string(r.game) + " has lines of another team");
            continue;
        }
        // Kept rows slide down over dropped ones, their line numbers with them, so both lists stay
        // in step: with row 1 of 0 to 2 dropped, row 2 moves to place 1. The test spares a row a
        // move onto itself.
        if (kept != i) results.rows[kept] = std::move(results.rows[i]);
        if (i < results.row_lines.size()) results.row_lines[kept] = results.row_lines[i];
        ++kept;
    }
    results.rows.resize(kept);
    // Taking the smaller size keeps a short row_lines from being padded with zeros.
    results.row_lines.resize(std::min(kept, results.row_lines.size()));
}

// A corrected line carries its game's number and is not undone, so it takes the place of the line
// it replaces, at its own later index in the log.
std::unordered_map<int, std::vector<std::size_t>> lines_by_game(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    std::unordered_map<int, std::vector<std::size_t>> lines;
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.game > 0 && row.kind == game_kind && !undone[i]) lines[row.game].push_back(i);
    }
    return lines;
}

// Goes through the whole log for one game; a caller that needs several games should build
// lines_by_game once and look them up with rows_of_game.
std::vector<std::size_t> game_lines(const GameLog& log, int game) {
    auto lines = lines_by_game(log);
    const auto found = lines.find(game);
    return found == lines.end() ? std::vector<std::size_t>{} : std::move(found->second);
}

const std::vector<std::size_t>& rows_of_game(const std::unordered_map<int, std::vector<std::size_t>>& by_game,
                                             int game) {
    // The empty list is static so that the reference returned for a missing game stays valid. A
    // reference to a found list lasts only as long as the caller's map, so the map must not be a
    // temporary.
    static const std::vector<std::size_t> none;
    const auto found = by_game.find(game);
    return found == by_game.end() ? none : found->second;
}

std::vector<PlayerSeason> seasons_by_record(const GameLog& log) {
    const std::vector<bool> undone = undone_rows(log);
    // One place more than there are players lets a record number be the index; place 0 is never
    // filled and stays at zero.
    std::vector<PlayerSeason> seasons(static_cast<std::size_t>(max_players) + 1);
    std::vector<std::array<long long, std::tuple_size_v<BoxFigures>>> sums(
        seasons.size());  // hundredths, exact over any number of rows
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
        const GameLogRow& row = log.rows[i];
        if (row.record < 1 || row.record > max_players) continue;
        const auto n = static_cast<std::size_t>(row.record);
        if (row.kind == game_kind && !undone[i]) ++seasons[n].games;
        // Figures are summed over undone rows and undo rows alike, because the two cancel;
        // skipping just one of them would count a game wrongly. A line with 2 runs, its undo and a
        // corrected line with 3 add 200, -200 and 300 hundredths, which makes 3 runs, while the
        // games count is 1.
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

namespace {

// The scores of the games that stand of one kind, in the order played.
std::vector<GameScore> scores_of_kind(const League& league, std::string_view kind) {
    // The kinds are worked out once, before the loop, and looked up by game number for each
    // result.
    const ResultKinds kinds = result_kinds(league.schedule, league.results);
    std::vector<GameScore> scores;
    for (const GameResult* r : games_that_stand(league.results))
        if (kind_of_game(kinds, r->game) == kind)
            scores.push_back({r->visitors, r->home, r->visitors_runs, r->home_runs});
    return scores;
}

}  // namespace

// A playoff or an exhibition game stands apart from the season's table; a
// game the schedule does not hold counts for the season.
std::vector<GameScore> season_scores(const League& league) { return scores_of_kind(league, season_kind); }

std::vector<GameScore> playoff_scores(const League& league) { return scores_of_kind(league, playoff_kind); }

std::vector<Standing> league_standings(const League& league) {
    const std::vector<GameScore> scores = season_scores(league);
    return standings(scores, league.team_count, league.settings.ties);
}

}  // namespace dugout
