/*
 * Generates a season of box scores and leaves it both on disk and in memory. Records without games
 * are made first and the rosters read from them; play_game then adds the lines and the result of
 * each game to a Season, and undo_games appends the games taken back. Only when all rows have
 * their final entry numbers are they summed into the records and turned into text. The rows and
 * results are moved into the league at the very end, after the last use of the Season.
 */
#include "bench/bench_season.h"

#include <array>
#include <string>
#include <vector>

#include "bench/bench_league.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/player_record.h"
#include "league/team_file.h"

namespace dugout::bench {
namespace {

// A line's figures: the hits within the at-bats, the kinds adding up to them,
// putouts and errors within the chances; the runs, runs batted in and stolen
// bases few enough that a side's runs stay a score (0 to 99).
GameLogRow line_of(const PlayerRecord& record, int player, int game) {
    const int at_bats = 2 + (player + game) % 4;
    const int hits = (player * 7 + game * 3) % (at_bats + 1);
    // A home run needs a hit, and the double below needs two more hits besides it, so the singles
    // worked out in the figures are never negative.
    const int home_runs = (player + game) % 9 == 0 && hits > 0 ? 1 : 0;
    const int doubles = hits - home_runs > 1 ? 1 : 0;
    const int chances = 1 + (player + 2 * game) % 6;
    const int errors = (player * game) % 11 == 0 ? 1 : 0;
    const GameFigures figures = {static_cast<float>(at_bats),   static_cast<float>(hits),
                                 static_cast<float>(home_runs), static_cast<float>(hits - home_runs - doubles),
                                 static_cast<float>(doubles),   0.0f,
                                 static_cast<float>(game % 3),  static_cast<float>((player + game) % 3),
                                 static_cast<float>(chances),   static_cast<float>(chances - errors),
                                 static_cast<float>(errors)};
    GameLogRow row = game_log_row(record, game_kind, figures);
    // A line scores at most one run, so a side's runs cannot pass its number of lines. Player 1 in
    // game 8 has three hits, one of them a home run: one run, two batted in and, as 9 % 7 is not
    // 0, no stolen base.
    row.box = {static_cast<float>(hits > 0 ? 1 : 0), static_cast<float>(home_runs + (hits > 1 ? 1 : 0)),
               static_cast<float>((player + game) % 7 == 0 ? 1 : 0)};
    return row;
}

// The league file's players of each team, in its order.
std::array<std::vector<int>, max_teams + 1> rosters(const League& league) {
    // Indexed by team number, with place 0 there only so that team 1 is at 1. The teams are read
    // from the records, so these must be made before the call.
    std::array<std::vector<int>, max_teams + 1> out;
    for (int n = 1; n <= league.player_count; ++n)
        out[static_cast<std::size_t>(read_player_totals(league.players[n]).team)].push_back(n);
    return out;
}

// The games spread over the 13 Saturdays from April 4, 2026, in the order of their numbers.
std::string iso_day(int game) {
    static constexpr std::array<const char*, 13> april_to_june = {
        "2026-04-04", "2026-04-11", "2026-04-18", "2026-04-25", "2026-05-02", "2026-05-09", "2026-05-16",
        "2026-05-23", "2026-05-30", "2026-06-06", "2026-06-13", "2026-06-20", "2026-06-27"};
    // Multiplying before dividing spreads games 1 to 1999 over the 13 days in rising order: game
    // 153 gives 1989 / 2000 = 0, April 4, and game 154 gives 2002 / 2000 = 1, April 11. Game 1960
    // falls on the last day; the remainder keeps the index in the table from game 2000 on.
    return april_to_june[static_cast<std::size_t>(game) * april_to_june.size() / 2000 % april_to_june.size()];
}

// The games are played in order from 1, so the result of game g is at index g - 1; undo_games
// relies on that and only appends.
struct Season {
    std::vector<GameLogRow> rows;
    std::vector<GameResult> results;
};

// Needs rosters that are not empty, and lines_a_side no larger than the smallest of them, or a
// player would get two lines in one game.
void play_game(const League& league, const std::array<std::vector<int>, max_teams + 1>& teams, int game,
               int lines_a_side, Season& season) {
    const int visitors = game % max_teams + 1;
    const int home = (visitors + game / max_teams % (max_teams - 1)) % max_teams + 1;  // never the visitors
    GameResult result{game, iso_day(game), visitors, home, 0, 0, std::string(result_game_kind), 0};
    for (int side : {visitors, home}) {
        const std::vector<int>& roster = teams[static_cast<std::size_t>(side)];
        int runs = 0;
        for (int k = 0; k < lines_a_side; ++k) {
            const int player = roster[static_cast<std::size_t>(game * lines_a_side + k) % roster.size()];
            GameLogRow row = line_of(league.players[player], player, game);
            row.date = result.date;
            row.game = game;
            // The score is summed from the lines themselves, so the result agrees with the box
            // score. line_of fills all three box figures, which makes reading the value here
            // valid.
            runs += static_cast<int>(*row.box[box_figure::runs]);
            season.rows.push_back(row);
        }
        (side == visitors ? result.visitors_runs : result.home_runs) = runs;
    }
    season.results.push_back(result);
}

// Every games / undone-th game taken back: its result and each of its lines.
void undo_games(const SeasonSize& size, Season& season) {
    // Also keeps the division below from dividing by zero. A size with more games undone than
    // played would make the step 0 and game 0 has no result, so undone must not exceed games.
    if (size.undone == 0) return;
    // For 1,960 games and 40 undone the step is 49: games 49, 98 and so on up to 1960 are taken
    // back.
    const int every = size.games / size.undone;
    // A copy, because the loop below appends to season.rows, which may move its elements, and
    // because the undo rows bear the same game number and must not be undone in turn.
    const std::vector<GameLogRow> played = season.rows;
    for (int u = 1; u <= size.undone; ++u) {
        const int game = u * every;
        GameResult undo = season.results[static_cast<std::size_t>(game) - 1];
        undo.kind = std::string(result_undo_kind);
        undo.of = game;
        // An undo takes the next free number among the results, 1961 for the first of the export
        // season, while its rows keep the number of the game they undo.
        undo.game = static_cast<int>(season.results.size()) + 1;
        undo.date = "2026-07-01";
        season.results.push_back(undo);
        for (const GameLogRow& line : played) {
            if (line.game != game) continue;
            GameLogRow row = line;
            row.kind = std::string(undo_kind);
            // Points at the entry of the line taken back, so the played rows must be numbered
            // before this runs.
            row.of = line.entry;
            row.figures = negated(line.figures);
            row.box = negated(line.box);
            row.date = undo.date;
            season.rows.push_back(row);
        }
    }
}

}  // namespace

void write_bench_season(Ctx& ctx, const SeasonSize& size) {
    League& league = ctx.league;
    fill_bench_league(league);
    for (int n = 1; n <= max_players; ++n) {
        const BenchPlayer p = bench_player(n);
        // Replaces the records of fill_bench_league, which hold 10 to 20 games each, with ones
        // that have no games; otherwise the totals would be more than the sum of the log rows.
        league.players[n] = new_player_record(p.last_name, p.initial, p.team_no, n);
    }
    const auto teams = rosters(league);
    Season season;
    for (int game = 1; game <= size.games; ++game) play_game(league, teams, game, size.lines_a_side, season);
    // Numbered twice: undo_games needs the entries of the played rows, and the rows it appends
    // still carry copies of those until the second pass. The undo rows come last, so the second
    // pass leaves the played rows' numbers as they were.
    for (std::size_t i = 0; i < season.rows.size(); ++i) season.rows[i].entry = static_cast<int>(i) + 1;
    undo_games(size, season);
    for (std::size_t i = 0; i < season.rows.size(); ++i) season.rows[i].entry = static_cast<int>(i) + 1;

    std::string log, results;
    for (const GameLogRow& row : season.rows) {
        PlayerRecord& record = league.players[static_cast<std::size_t>(row.record)];
        // Undo rows are applied like the others; their negated figures take the game out of the
        // record again.
        write_player_totals(record, apply_game(read_player_totals(record), row.figures));
        log += game_log_line(row);
    }
    for (const GameResult& result : season.results) results += result_line(result);
    ctx.io.files.create_if_missing(league.file_name, 0);
    write_team_file(ctx);
    for (int n = 1; n <= max_players; ++n) store_new_player_record(ctx, league.players[n]);
    ctx.io.files.append_lines(game_log_name(league.base_name), std::string(game_log_header) + "\r\n", log, 0);
    ctx.io.files.append_lines(results_name(league.base_name), std::string(results_header) + "\r\n", results, 0);
    league.game_log.rows = std::move(season.rows);
    // Counted from the rows in their new place, since season.rows has been moved from. The export
    // season has 19,600 lines and 400 undo rows, so the next entry is 20001.
    league.game_log.next_entry = static_cast<int>(league.game_log.rows.size()) + 1;
    league.results.rows = std::move(season.results);
    league.results.next_game = static_cast<int>(league.results.rows.size()) + 1;
}

}  // namespace dugout::bench
