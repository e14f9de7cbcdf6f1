#include "tools/sample_league.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/player_record.h"
#include "league/team_file.h"
#include "tools/sample_pitching.h"

namespace dugout {
namespace {

constexpr std::array<const char*, 8> team_names = {"RIVERSIDE RAMS",   "NORTH END OWLS",  "HARBOR HAWKS",
                                                   "MILL CREEK MULES", "OAK PARK ACORNS", "EASTSIDE EAGLES",
                                                   "VALLEY VIPERS",    "LAKESHORE LOONS"};
constexpr int team_count = static_cast<int>(team_names.size());

constexpr std::array<const char*, 40> last_names = {
    "ALVAREZ",  "BAKER",  "CHEN",      "DOYLE",    "EVANS",   "FISCHER",   "GARCIA", "HOLLAND",   "IBARRA",   "JENSEN",
    "KOWALSKI", "LARSON", "MORENO",    "NAKAMURA", "OKAFOR",  "PETERSEN",  "QUINN",  "ROSSI",     "SANTIAGO", "TANAKA",
    "URIBE",    "VARGAS", "WALSH",     "XAVIER",   "YOUNG",   "ZIMMERMAN", "ABBOTT", "BRENNAN",   "CASTILLO", "DELGADO",
    "ESPOSITO", "FLYNN",  "GUNDERSON", "HAYES",    "IVERSON", "JOHANSSON", "KEANE",  "LINDQVIST", "MURPHY",   "NOVAK"};
constexpr const char* initials = "ABCDEFGHJKLMNPRSTW";

constexpr std::array<const char*, sample_rounds> round_dates = {"2026-05-02", "2026-05-09", "2026-05-16", "2026-05-23",
                                                                "2026-05-30", "2026-06-06", "2026-06-13", "2026-06-20"};

// A small generator of our own, so the sample is the same on every machine.
struct Dice {
    std::uint32_t state;
    int roll(int n) {  // 0 .. n - 1
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
    }
    bool chance(int percent) { return roll(100) < percent; }
};

// One player's line of a box score: the eleven figures of the game form and
// R, RBI and SB, each a whole number; then the scoresheet's details: the
// place in the batting order, the position, HBP, SF, SH and CS.
struct BoxLine {
    int player = 0;  // the record number
    std::array<int, 11> figures{};
    int runs = 0, runs_batted_in = 0, stolen_bases = 0;
    int order = 0;
    const char* position = "";
    int hit_by_pitch = 0, sacrifice_flies = 0, sacrifice_hits = 0, caught_stealing = 0;
};

// One team's side of a game.
struct TeamGame {
    int team = 0;
    std::vector<BoxLine> lines;
    int runs() const {
        int sum = 0;
        for (const BoxLine& l : lines) sum += l.runs;
        return sum;
    }
};

// A game of the schedule: its number, its day, the two teams' sides.
struct SampleGame {
    int number = 0;
    const char* date = "";
    TeamGame visitors, home;
    LineScore visitors_innings{}, home_innings{};
};

// The batting of one player's game, plate appearance by plate appearance:
// a walk, or an at-bat that is a hit (of some kind) or an out (perhaps a
// strikeout). Hits never exceed at-bats and the kinds add up to the hits.
void bat(Dice& d, int skill, BoxLine& line) {
    using namespace figure;
    auto& f = line.figures;
    const int plate_appearances = 4 + d.roll(3);
    for (int i = 0; i < plate_appearances; ++i) {
        if (d.chance(9)) {
            ++f[walks];
            continue;
        }
        ++f[at_bats];
        if (!d.chance(22 + skill)) {
            f[strikeouts] += d.chance(22);
            continue;
        }
        ++f[hits];
        const int kind = d.roll(100);
        ++f[kind < 4 ? home_runs : kind < 6 ? triples : kind < 22 ? doubles : singles];
    }
    // Home runs score the batter; a runner on base scores one time in three or so.
    const int on_base = f[hits] - f[home_runs] + f[walks];
    line.runs = f[home_runs];
    for (int i = 0; i < on_base; ++i) line.runs += d.chance(38);
    for (int i = 0; i < f[singles] + f[walks]; ++i) line.stolen_bases += d.chance(12);
    line.runs_batted_in = f[home_runs] + d.roll(2) * (f[home_runs] > 0);
    for (int i = 0; i < f[hits] - f[home_runs]; ++i) line.runs_batted_in += d.chance(30);
}

// No more runs batted in than runs: taken away from the lines holding more
// than their home runs, the last line first.
void keep_runs_batted_in_within_runs(TeamGame& side) {
    int over = -side.runs();
    for (const BoxLine& l : side.lines) over += l.runs_batted_in;
    for (auto l = side.lines.rbegin(); l != side.lines.rend() && over > 0; ++l) {
        const int spare = std::min(over, l->runs_batted_in - l->figures[figure::home_runs]);
        l->runs_batted_in -= spare;
        over -= spare;
    }
}

// The fielding of one side: the outs it made shared among its players, each
// with a few assists and now and then an error, so that putouts and errors
// never exceed the chances.
void field(Dice& d, TeamGame& side, int outs) {
    using namespace figure;
    for (int out = 0; out < outs; ++out)
        ++side.lines[static_cast<std::size_t>(d.roll(static_cast<int>(side.lines.size())))].figures[putouts];
    for (BoxLine& l : side.lines) {
        l.figures[errors] = d.chance(8);
        l.figures[chances] = l.figures[putouts] + d.roll(4) + l.figures[errors];
    }
}

// The league file's players of a team, in its order.
std::vector<int> roster(const League& league, int team) {
    std::vector<int> players;
    for (int i = 1; i <= league.player_count; ++i)
        if (read_player_totals(league.players[static_cast<std::size_t>(i)]).team == static_cast<float>(team))
            players.push_back(i);
    return players;
}

TeamGame batting_side(Dice& d, const League& league, const std::vector<int>& skills, int team) {
    TeamGame side{team, {}};
    for (int player : roster(league, team)) {
        BoxLine line;
        line.player = player;
        bat(d, skills[static_cast<std::size_t>(player)], line);
        side.lines.push_back(line);
    }
    keep_runs_batted_in_within_runs(side);
    return side;
}

// A game level after nine innings goes on until the home team scores: a
// runner who did not score comes home, driven in by the last player with a
// hit. Without such a runner the game stays a tie.
void walk_off(TeamGame& home) {
    using namespace figure;
    auto stranded = std::find_if(home.lines.rbegin(), home.lines.rend(),
                                 [](const BoxLine& l) { return l.runs < l.figures[hits] + l.figures[walks]; });
    if (stranded == home.lines.rend()) return;
    ++stranded->runs;
    auto batter = std::find_if(home.lines.rbegin(), home.lines.rend(),
                               [](const BoxLine& l) { return l.figures[hits] > l.figures[home_runs]; });
    if (batter != home.lines.rend()) ++batter->runs_batted_in;
}

// One game: both teams bat, then each side fields the other's outs: 27, or 24
// for the visitors when the home team, ahead, leaves out its last turn at bat.
SampleGame play(Dice& d, const League& league, const std::vector<int>& skills, int number, const char* date,
                int visitors, int home) {
    SampleGame game{number, date, batting_side(d, league, skills, visitors), batting_side(d, league, skills, home)};
    if (game.home.runs() == game.visitors.runs()) walk_off(game.home);
    field(d, game.visitors, game.home.runs() > game.visitors.runs() ? 24 : 27);
    field(d, game.home, 27);
    return game;
}

// Each team once against the seven others (the circle method: team 8 stays,
// the others turn), then the first round again with home and away changed.
std::vector<std::array<int, 2>> round_pairs(int round) {
    const int turn = round % (team_count - 1);
    std::vector<std::array<int, 2>> pairs = {{turn + 1, team_count}};
    for (int k = 1; k < team_count / 2; ++k)
        pairs.push_back({(turn + k) % (team_count - 1) + 1, (turn - k + team_count - 1) % (team_count - 1) + 1});
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if ((round + static_cast<int>(k)) % 2 == 1) std::swap(pairs[k][0], pairs[k][1]);
    if (round >= team_count - 1)
        for (auto& p : pairs) std::swap(p[0], p[1]);
    return pairs;
}

// A team of five: each player's place in the field, by his place in the order.
constexpr std::array<const char*, 5> positions = {"CF", "SS", "1B", "C", "P"};

// The team's runs spread over its innings; the home team ahead after the
// visitors' ninth leaves out its last half (X).
LineScore innings_of(Dice& d, int runs, bool last_half_left_out) {
    const int batted = last_half_left_out ? 8 : 9;
    LineScore innings(static_cast<std::size_t>(batted), 0);
    for (int run = 0; run < runs; ++run) ++*innings[static_cast<std::size_t>(d.roll(batted))];
    if (last_half_left_out) innings.emplace_back();
    return innings;
}

// What a scoresheet keeps beside the figures, drawn from dice of their own so
// that every figure of the season stays what it was.
void add_scoresheet_details(Dice& d, SampleGame& game) {
    for (TeamGame* side : {&game.visitors, &game.home}) {
        int order = 0;
        for (BoxLine& l : side->lines) {
            l.order = ++order;
            l.position = positions[static_cast<std::size_t>(order - 1) % positions.size()];
            l.hit_by_pitch = d.chance(6);
            l.sacrifice_flies = l.runs_batted_in > 0 && d.chance(15);
            l.sacrifice_hits = d.chance(5);
            l.caught_stealing = d.chance(7);
        }
    }
    const bool home_ahead = game.home.runs() > game.visitors.runs();
    game.visitors_innings = innings_of(d, game.visitors.runs(), false);
    game.home_innings = innings_of(d, game.home.runs(), home_ahead);
}

std::vector<SampleGame> play_season(Dice& d, const League& league, const std::vector<int>& skills) {
    std::vector<SampleGame> season;
    for (int round = 0; round < sample_rounds; ++round)
        for (const auto& [visitors, home] : round_pairs(round))
            season.push_back(play(d, league, skills, static_cast<int>(season.size()) + 1,
                                  round_dates[static_cast<std::size_t>(round)], visitors, home));
    return season;
}

GameFigures game_figures(const BoxLine& line) {
    GameFigures figures{};
    for (std::size_t k = 0; k < figures.size(); ++k) figures[k] = static_cast<float>(line.figures[k]);
    return figures;
}

// The game's rows of the log, visitors first, each player in league-file
// order, as a box score stores them: the game's date and number, the line's
// box figures (A its chances less its putouts and errors), order and position.
void log_lines(const League& league, const SampleGame& game, std::vector<GameLogRow>& rows) {
    for (const TeamGame* side : {&game.visitors, &game.home})
        for (const BoxLine& line : side->lines) {
            GameLogRow row =
                game_log_row(league.players[static_cast<std::size_t>(line.player)], game_kind, game_figures(line));
            row.entry = static_cast<int>(rows.size()) + 1;
            row.date = game.date;
            row.game = game.number;
            const int assists =
                line.figures[figure::chances] - line.figures[figure::putouts] - line.figures[figure::errors];
            row.box = {static_cast<float>(line.runs),
                       static_cast<float>(line.runs_batted_in),
                       static_cast<float>(line.stolen_bases),
                       static_cast<float>(line.hit_by_pitch),
                       static_cast<float>(line.sacrifice_flies),
                       static_cast<float>(line.sacrifice_hits),
                       static_cast<float>(line.caught_stealing),
                       static_cast<float>(assists)};
            row.order = line.order;
            row.position = line.position;
            rows.push_back(row);
        }
}

GameResult result_of(const SampleGame& game) {
    return {game.number,
            game.date,
            game.visitors.team,
            game.home.team,
            game.visitors.runs(),
            game.home.runs(),
            std::string(result_game_kind),
            0,
            game.visitors_innings,
            game.home_innings};
}

// A file's lines as the program writes them, without their line ends.
std::vector<std::string> file_lines(std::string_view header, const std::vector<std::string>& lines) {
    std::vector<std::string> out = {std::string(header)};
    for (const std::string& line : lines) out.push_back(line.substr(0, line.size() - 2));
    return out;
}

std::string team_number_text(int team) { return std::string(team < 10 ? "0" : "") + std::to_string(team); }

void write_teams(Ctx& ctx) {
    League& league = ctx.league;
    league.league_name = "SAMPLE LEAGUE";
    league.team_count = team_count;
    for (int t = 1; t <= max_teams; ++t)
        league.teams[t] = t <= league.team_count ? blank_filled(team_names[t - 1], 21) : "";
    write_team_file(ctx);
}

// The players with every total 0, and each one's batting skill.
std::vector<int> enrol_players(League& league, Dice& dice) {
    std::vector<int> skills(last_names.size() + 1, 0);
    league.player_count = 0;
    for (std::size_t i = 0; i < last_names.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int team = static_cast<int>(i % team_names.size()) + 1;
        const std::string initial(1, initials[dice.roll(18)]);
        league.players[number] = new_player_record(last_names[i], initial, team_number_text(team), number);
        skills[static_cast<std::size_t>(number)] = dice.roll(12);
        league.player_count = number;
    }
    return skills;
}

// Every player's totals are the sum of its rows, so a load finds the log adding up.
void store_players(Ctx& ctx, const std::vector<GameLogRow>& rows) {
    League& league = ctx.league;
    for (const GameLogRow& row : rows) {
        PlayerRecord& record = league.players[static_cast<std::size_t>(row.record)];
        write_player_totals(record, apply_game(read_player_totals(record), row.figures));
    }
    for (int i = 1; i <= league.player_count; ++i) store_new_player_record(ctx, league.players[i]);
}

void write_season(Ctx& ctx, const std::vector<SampleGame>& season) {
    League& league = ctx.league;
    std::vector<GameLogRow> rows;
    std::vector<GameResult> results;
    for (const SampleGame& game : season) {
        log_lines(league, game, rows);
        results.push_back(result_of(game));
    }
    store_players(ctx, rows);

    std::vector<std::string> log_text, results_text;
    for (const GameLogRow& row : rows) log_text.push_back(game_log_line(row));
    for (const GameResult& result : results) results_text.push_back(result_line(result));
    ctx.io.files.replace_text_file(game_log_name(league.base_name), file_lines(game_log_header, log_text), 0);
    ctx.io.files.replace_text_file(results_name(league.base_name), file_lines(results_header, results_text), 0);

    league.game_log.bytes = static_cast<long long>(game_log_header.size()) + 2;
    for (const std::string& line : log_text) league.game_log.bytes += static_cast<long long>(line.size());
    league.game_log.rows = std::move(rows);
    league.game_log.next_entry = static_cast<int>(league.game_log.rows.size()) + 1;
    league.results.rows = std::move(results);
    league.results.next_game = static_cast<int>(season.size()) + 1;
}

}  // namespace

void write_sample_league(Ctx& ctx) {
    League& league = ctx.league;
    league.base_name = sample_base_name;
    league.file_name = league.base_name + ".ply";
    // Replaced whole: an empty league file first, then each record at its place.
    ctx.io.files.create_if_missing(league.file_name, 0);
    if (ctx.io.files.length(league.file_name, 0) > 0) {
        ctx.io.files.remove(league.file_name, 0);
        ctx.io.files.create_if_missing(league.file_name, 0);
    }
    write_teams(ctx);
    Dice dice{20261223u};
    const std::vector<int> skills = enrol_players(league, dice);
    std::vector<SampleGame> season = play_season(dice, league, skills);
    Dice details{20270104u};
    for (SampleGame& game : season) add_scoresheet_details(details, game);
    write_season(ctx, season);
    write_sample_pitching(ctx);  // the pitchers of the season's box scores
    league.sort_status = 0;
}

}  // namespace dugout
