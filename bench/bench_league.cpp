/*
 * Makes a league of figures worked out by formula from player and game numbers, with no random
 * source, so repeated runs give the same records. The writers start with fill_bench_league, which
 * sets names, teams and records in memory, and then put the league file, the team file and the
 * player records on disk in that order. The two writers with a log also build its rows, sum them
 * into totals of their own and write those over the figures that fill_bench_league had put in the
 * records, so records and log agree. Log and result text is gathered in memory and appended last,
 * in one call a file.
 */
#include "bench/bench_league.h"

#include <array>
#include <string>
#include <vector>

#include "league/game_log.h"
#include "league/game_results.h"
#include "league/player_record.h"
#include "league/team_file.h"

namespace dugout::bench {
namespace {

// Team t takes entry t - 1, so the list must hold at least max_teams names.
constexpr std::array<const char*, 12> team_names = {
    "RIVERSIDE RAMS", "NORTH END OWLS",  "HARBOR HAWKS",  "MILL CREEK MULES", "OAK PARK ACORNS",  "EASTSIDE EAGLES",
    "VALLEY VIPERS",  "LAKESHORE LOONS", "HILLTOP HARES", "SOUTH BAY SEALS",  "PINE RIDGE PUMAS", "CANAL ST CRANES"};

// Twenty names for 220 players: each name comes up eleven times and is told apart by the initials
// A to K that bench_player gives it.
constexpr std::array<const char*, 20> last_names = {
    "ALVAREZ",  "BAKER",  "CHEN",   "DOYLE",    "EVANS",  "FISCHER",  "GARCIA", "HOLLAND", "IBARRA",   "JENSEN",
    "KOWALSKI", "LARSON", "MORENO", "NAKAMURA", "OKAFOR", "PETERSEN", "QUINN",  "ROSSI",   "SANTIAGO", "TANAKA"};

// One game's figures in the order of the game form; the hits stay within the
// at-bats and the hit types add up, so every total is one the program could
// have reached itself.
std::array<float, 11> game_of(int player, int game) {
    const int at_bats = 2 + (player + game) % 4;
    // The remainder by at_bats + 1 runs from 0 to at_bats, so the hits can equal the at-bats but
    // not pass them. Player 1 in game 8 has 2 + 9 % 4 = 3 at-bats and (7 + 24) % 4 = 3 hits.
    const int hits = (player * 7 + game * 3) % (at_bats + 1);
    const int home_runs = (player + game) % 9 == 0 && hits > 0 ? 1 : 0;
    // A double is taken only when two hits or more are left after the home run, which leaves at
    // least one single and keeps the singles from going negative. The 3 hits of player 1 in game 8
    // split into one home run, one double and one single.
    const int doubles = hits - home_runs > 1 ? 1 : 0;
    const int singles = hits - home_runs - doubles;
    const int chances = 1 + (player + 2 * game) % 6;
    const int errors = (player * game) % 11 == 0 ? 1 : 0;
    // There is at least one chance and at most one error, so the putouts cannot fall below zero.
    const int putouts = chances - errors;
    // The sixth figure stays zero, so home runs, singles and doubles alone must add up to the
    // hits.
    return {static_cast<float>(at_bats),   static_cast<float>(hits),
            static_cast<float>(home_runs), static_cast<float>(singles),
            static_cast<float>(doubles),   0.0f,
            static_cast<float>(game % 3),  static_cast<float>((player + game) % 3),
            static_cast<float>(chances),   static_cast<float>(putouts),
            static_cast<float>(errors)};
}

// Plays 10 to 20 games, 10 + n % 11, onto the totals of a new record and writes them back once at
// the end. Player 220 gets 10 games, player 10 gets 20.
PlayerRecord record_of(int n) {
    const BenchPlayer p = bench_player(n);
    PlayerRecord record = new_player_record(p.last_name, p.initial, p.team_no, n);
    PlayerTotals totals = read_player_totals(record);
    const int games = 10 + n % 11;
    for (int g = 1; g <= games; ++g) totals = apply_game(totals, game_of(n, g));
    write_player_totals(record, totals);
    return record;
}

}  // namespace

// Teams go round by record number while the initial moves on after twenty players. Player 21 has i
// = 20: the first name again, ALVAREZ, with initial B, on team 20 % 12 + 1 = 9, written "09".
// Changing the team rule here means changing bench_team_players too.
BenchPlayer bench_player(int n) {
    const int i = n - 1;
    const int team = i % max_teams + 1;
    return {last_names[static_cast<std::size_t>(i) % last_names.size()],
            std::string(1, static_cast<char>('A' + i / static_cast<int>(last_names.size()))),
            (team < 10 ? "0" : "") + std::to_string(team)};
}

void fill_bench_league(League& league) {
    league.base_name = bench_base_name;
    league.file_name = league.base_name + ".ply";
    league.league_name = bench_league_name;
    league.team_count = max_teams;
    // Names are padded with blanks, then cut, so each is exactly 21 characters whatever its length
    // in the table.
    for (int t = 1; t <= max_teams; ++t)
        league.teams[t] =
            (std::string(team_names[static_cast<std::size_t>(t) - 1]) + std::string(21, ' ')).substr(0, 21);
    league.player_count = max_players;
    for (int n = 1; n <= max_players; ++n) league.players[n] = record_of(n);
    league.sort_status = 0;
}

void write_bench_league(Ctx& ctx) {
    fill_bench_league(ctx.league);
    ctx.io.files.create_if_missing(ctx.league.file_name, 0);
    write_team_file(ctx);
    for (int n = 1; n <= max_players; ++n) store_new_player_record(ctx, ctx.league.players[n]);
}

// The log rows in ctx.league must be empty on entry, because the look back to a player's row
// before takes entry e to be at index e - 1.
void write_bench_league_with_log(Ctx& ctx, int rows) {
    fill_bench_league(ctx.league);
    League& league = ctx.league;
    std::vector<GameLogRow>& log = league.game_log.rows;
    // These start from zero rather than from the records, whose games from fill_bench_league have
    // no rows in the log.
    std::array<PlayerTotals, max_players + 1> totals{};
    std::array<int, max_players + 1> rounds{};
    std::string text;
    for (int entry = 1; entry <= rows; ++entry) {
        // The players take turns; every tenth row of a player undoes the game of its row before.
        const int n = (entry - 1) % max_players + 1;
        const PlayerRecord& record = league.players[static_cast<std::size_t>(n)];
        const int round = ++rounds[static_cast<std::size_t>(n)];
        GameLogRow row = game_log_row(record, game_kind, game_of(n, round));
        if (round % 10 == 0) {
            // A player's turn comes every max_players rows, so the row before is that many entries
            // back. Player 1's tenth row is entry 1981 and undoes index 1760, entry 1761, its
            // ninth game. The reference is used up before the push_back below, which may move the
            // rows.
            const GameLogRow& before = log[static_cast<std::size_t>(entry - 1 - max_players)];
            row = game_log_row(record, undo_kind, negated(before.figures), before.entry);
        }
        row.entry = entry;
        row.date = "2026-12-23";
        // An undo row goes through the same sum with negated figures, so it cancels its game in
        // the totals.
        totals[static_cast<std::size_t>(n)] = apply_game(totals[static_cast<std::size_t>(n)], row.figures);
        text += game_log_line(row);
        log.push_back(row);
    }
    for (int n = 1; n <= max_players; ++n) write_player_totals(league.players[n], totals[static_cast<std::size_t>(n)]);
    league.game_log.next_entry = rows + 1;
    ctx.io.files.create_if_missing(league.file_name, 0);
    write_team_file(ctx);
    for (int n = 1; n <= max_players; ++n) store_new_player_record(ctx, league.players[n]);
    ctx.io.files.append_lines(game_log_name(league.base_name), std::string(game_log_header) + "\r\n", text, 0);
}

// Steps by max_teams from the team's own number, the inverse of the team rule in bench_player.
// With 220 players, teams 1 to 4 have 19 players and the others 18.
std::vector<int> bench_team_players(int team) {
    std::vector<int> players;
    for (int n = team; n <= max_players; n += max_teams) players.push_back(n);
    return players;
}

void write_bench_league_with_season(Ctx& ctx, int games) {
    fill_bench_league(ctx.league);
    League& league = ctx.league;
    std::array<PlayerTotals, max_players + 1> totals{};
    std::array<int, max_players + 1> rounds{};
    std::string log_text, results_text;
    int entry = 0;
    for (int g = 1; g <= games; ++g) {
        const int visitors = (g - 1) % max_teams + 1;
        // The home team lies 1 to 11 places after the visitors on the ring of twelve, so a team
        // never meets itself. Game 1 is team 1 at team 2; game 13 has team 1 visiting again, now
        // at team 3.
        const int home = (visitors + g / max_teams % (max_teams - 1)) % max_teams + 1;
        // A dozen games a day from April 1st, each day of the calendar (2,000
        // games end in September, whose months all have a 30th).
        const int day = (g - 1) / 12;
        // Months are counted as 30 days and the zero before the month is dropped from October on.
        // Game 2000 has day 166, which gives 2026-09-17.
        const std::string date = "2026-" + std::string(day / 30 < 6 ? "0" : "") + std::to_string(4 + day / 30) + "-" +
                                 std::string(day % 30 + 1 < 10 ? "0" : "") + std::to_string(day % 30 + 1);
        int runs[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const std::vector<int> players = bench_team_players(side == 0 ? visitors : home);
            for (int k = 0; k < 5; ++k) {
                // Five neighbouring places on a roster of 18 or 19 are five different players, and
                // the next game goes on from there. In game 1 team 1 sends places 5 to 9: players
                // 61, 73, 85, 97 and 109.
                const int n = players[static_cast<std::size_t>((g * 5 + k) % static_cast<int>(players.size()))];
                const GameFigures figures = game_of(n, ++rounds[static_cast<std::size_t>(n)]);
                GameLogRow row = game_log_row(league.players[static_cast<std::size_t>(n)], game_kind, figures);
                row.entry = ++entry;
                row.date = date;
                row.game = g;
                // Players of one team are twelve numbers apart, so n + g leaves the same remainder
                // by 3 for all five and a side scores either 5 runs or none. Game 1 ends 0 to 5.
                const float scored = static_cast<float>((n + g) % 3 == 0 ? 1 : 0);
                row.box = {scored, figures[figure::hits] > 0 ? 1.0f : 0.0f, 0.0f};
                runs[side] += static_cast<int>(scored);
                totals[static_cast<std::size_t>(n)] = apply_game(totals[static_cast<std::size_t>(n)], figures);
                log_text += game_log_line(row);
            }
        }
        results_text += result_line({g, date, visitors, home, runs[0], runs[1], std::string(result_game_kind), 0});
    }
    for (int n = 1; n <= max_players; ++n) write_player_totals(league.players[n], totals[static_cast<std::size_t>(n)]);
    ctx.io.files.create_if_missing(league.file_name, 0);
    write_team_file(ctx);
    for (int n = 1; n <= max_players; ++n) store_new_player_record(ctx, league.players[n]);
    // The rows exist only as text here; they are not put into ctx.league, which gets them when the
    // league is loaded.
    ctx.io.files.append_lines(game_log_name(league.base_name), std::string(game_log_header) + "\r\n", log_text, 0);
    ctx.io.files.append_lines(results_name(league.base_name), std::string(results_header) + "\r\n", results_text, 0);
}

}  // namespace dugout::bench
