/*
 * Derives pitching lines from the league's game log and results in memory, so both must be filled
 * before write_sample_pitching is called. For each game that stands, the log rows are summed into
 * one Side per team, and pitch then sets each side's fielding against the other's batting. The
 * counts are split between a starter and a reliever by fixed arithmetic with no dice, so the same
 * log gives the same lines. The finished rows go to the pitching file and then into the league.
 */
#include "tools/sample_pitching.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "league/box_scores.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/record_layout.h"

namespace dugout {
namespace {

constexpr int win_outs = 15;  // five innings: a starter's win
constexpr int save_margin = 3;

// What one team did at bat in a game: the counts its pitchers faced.
struct Batting {
    int hits = 0, walks = 0, strikeouts = 0, home_runs = 0;
};

// One team's part in a game: players, putouts and errors serve when it fields, batting when its
// opponents pitch to it.
struct Side {
    int team = 0;
    std::vector<int> players;  // by record number, in the order of the log
    int putouts = 0, errors = 0;
    Batting batting;
};

Side side_of(const League& league, const std::vector<std::size_t>& lines, int team) {
    Side side;
    side.team = team;
    for (std::size_t i : lines) {
        const GameLogRow& row = league.game_log.rows[i];
        // The game's rows hold both teams, so the other team's are passed over here.
        if (team_of_row(row) != team) continue;
        side.players.push_back(row.record);
        side.putouts += static_cast<int>(row.figures[figure::putouts]);
        side.errors += static_cast<int>(row.figures[figure::errors]);
        side.batting.hits += static_cast<int>(row.figures[figure::hits]);
        side.batting.walks += static_cast<int>(row.figures[figure::walks]);
        side.batting.strikeouts += static_cast<int>(row.figures[figure::strikeouts]);
        side.batting.home_runs += static_cast<int>(row.figures[figure::home_runs]);
    }
    return side;
}

// Two thirds of a count for the starter, the rest for the reliever.
std::array<int, 2> shared(int count, bool reliever) {
    // Integer division rounds the starter's part down and the reliever takes the remainder, so the
    // two always add up to count: 5 gives 3 and 2, and a single hit gives 0 and 1.
    const int first = reliever ? count * 2 / 3 : count;
    return {first, count - first};
}

struct Decisions {
    Decision starter = Decision::none, reliever = Decision::none;
};

Decisions decisions_of(int runs, int against, int starter_outs, bool reliever) {
    if (runs < against) return {Decision::loss, Decision::none};
    if (runs == against) return {};
    // A lone pitcher takes the win however few outs he has. With a reliever behind him, 5-2 also
    // earns a save, while 6-2 does not.
    if (starter_outs >= win_outs || !reliever) {
        return {Decision::win, runs - against <= save_margin && reliever ? Decision::save : Decision::none};
    }
    return {Decision::none, Decision::win};
}

// The pitchers of the fielding side facing the batting side.
void pitch(const League& league, const GameResult& game, const Side& fielding, const Side& batting, int runs,
           int against, int& turn, std::vector<PitchingRow>& rows) {
    if (fielding.players.empty()) return;
    const bool visitors = fielding.team == game.visitors;
    const int total_outs = fielding.putouts > 0                              ? fielding.putouts
                           : visitors && game.home_runs > game.visitors_runs ? 24
                                                                             : 27;
    const bool reliever = fielding.players.size() > 1;
    // The turn moves on by one per game, so with five players the reliever of one game starts the
    // next, and the sixth game comes back to the first player.
    const std::size_t first = static_cast<std::size_t>(turn++) % fielding.players.size();
    const std::array<int, 2> pitchers = {fielding.players[first],
                                         fielding.players[(first + 1) % fielding.players.size()]};
    // Whole innings for the starter where the outs allow.
    const int starter_outs = reliever ? std::max(total_outs * 2 / 3 / 3 * 3, std::min(total_outs, 3)) : total_outs;
    const std::array<int, 2> outs_of = {starter_outs, total_outs - starter_outs};
    const int earned = std::max(0, against - fielding.errors);
    const auto r = shared(against, reliever), h = shared(batting.batting.hits, reliever),
               bb = shared(batting.batting.walks, reliever), so = shared(batting.batting.strikeouts, reliever),
               hr = shared(batting.batting.home_runs, reliever);
    // With 7 runs against and 2 errors, 5 are earned: runs split 4 and 3, earned runs 3 and 2.
    // Neither pitcher can have more earned runs than runs.
    std::array<int, 2> er = {std::min(r[0], reliever ? earned * 2 / 3 : earned), 0};
    er[1] = std::min(earned - er[0], r[1]);
    const Decisions d = decisions_of(runs, against, starter_outs, reliever);
    for (std::size_t k = 0; k < (reliever ? 2u : 1u); ++k) {
        const PlayerRecord* record = player_numbered(league, pitchers[k]);
        if (!record) continue;
        const PitchingLine line{
            pitchers[k], {outs_of[k], h[k], r[k], er[k], bb[k], so[k], hr[k]}, k == 0 ? d.starter : d.reliever, k == 0};
        PitchingRow row = pitching_row(*record, fielding.team, game.game, line);
        row.entry = static_cast<int>(rows.size()) + 1;
        row.date = game.date;
        rows.push_back(std::move(row));
    }
}

}  // namespace

std::vector<PitchingRow> season_pitching(const League& league) {
    std::vector<PitchingRow> rows;
    const auto lines = lines_by_game(league.game_log);
    std::unordered_map<int, int> turns;  // each team's games so far
    for (const GameResult* game : games_that_stand(league.results)) {
        const std::vector<std::size_t>& of_game = rows_of_game(lines, game->game);
        // Both sides are summed before either pitches, since each call needs the opponents'
        // batting.
        const Side visitors = side_of(league, of_game, game->visitors), home = side_of(league, of_game, game->home);
        pitch(league, *game, visitors, home, game->visitors_runs, game->home_runs, turns[game->visitors], rows);
        pitch(league, *game, home, visitors, game->home_runs, game->visitors_runs, turns[game->home], rows);
    }
    return rows;
}

void write_sample_pitching(Ctx& ctx) {
    League& league = ctx.league;
    std::vector<PitchingRow> rows = season_pitching(league);
    league.pitching = {};
    // Without rows the league's pitching stays empty and no file is written.
    if (rows.empty()) return;
    std::vector<std::string> lines = {std::string(pitching_header)};
    long long bytes = static_cast<long long>(pitching_header.size()) + 2;
    for (const PitchingRow& row : rows) {
        const std::string line = pitching_line(row);
        // Counted with its two-character line end, which is cut off before the line is handed to
        // replace_text_file; the 2 added above is the header's.
        bytes += static_cast<long long>(line.size());
        lines.push_back(line.substr(0, line.size() - 2));
    }
    ctx.io.files.replace_text_file(pitching_name(league.base_name), lines, 0);
    league.pitching.next_entry = static_cast<int>(rows.size()) + 1;
    league.pitching.bytes = bytes;
    // Moved last, because the entry number above still needs the row count.
    league.pitching.rows = std::move(rows);
}

}  // namespace dugout
