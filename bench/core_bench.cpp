// The core operations through the test double, timed with Google Benchmark:
// loading a full league (also with a game log of 20,000 rows), sorting it by
// every key, storing a game, undoing and editing one, storing box scores
// (with their pitchers too), the standings, the pitching list and the two
// season tables (and a sort of one) of a season, printing each report into memory and a long run of keys on the
// game form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_league.h"
#include "bench/figure_table.h"
#include "common/calendar.h"
#include "forms/form_engine.h"
#include "games/box_score.h"
#include "games/box_score_changes.h"
#include "games/box_score_pitching.h"
#include "games/schedule_offer.h"
#include "league/box_score_change.h"
#include "league/box_scores.h"
#include "league/game_changes.h"
#include "league/pitchers.h"
#include "league/player_record.h"
#include "league/schedule_maker.h"
#include "league/season_tables.h"
#include "league/steps.h"
#include "players/player_forms.h"
#include "reports/pitching_list.h"
#include "reports/player_list.h"
#include "reports/team_roster.h"
#include "reports/team_summaries.h"
#include "season/season_table.h"
#include "setup/select_league.h"
#include "sort/sort_menu.h"
#include "sort/sort_table.h"
#include "tests/support/test_platform.h"

namespace dugout::bench {
namespace {

constexpr const char* operation_goal = "< 1 ms";
constexpr const char* sort_goal = "< 0.2 ms";
constexpr const char* logged_load_goal = "< 20 ms";
constexpr const char* box_score_goal = "< 2 ms";
constexpr int log_rows = 20000;
constexpr int season_games = 2000;
constexpr double min_seconds = 0.2;  // per benchmark: steady figures, and `make bench` stays short

// The test double with the bench league loaded in memory; with files, also
// written into its folder.
struct Bench {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    explicit Bench(bool with_files) {
        if (with_files)
            write_bench_league(ctx);
        else
            fill_bench_league(league);
    }
};

// One pass of a procedure driven by scripted keys; false, with the benchmark
// marked failed, when it asks for more keys than the script holds.
template <typename Procedure>
bool scripted_pass(benchmark::State& state, Procedure procedure, Ctx& ctx) {
    try {
        procedure(ctx);
        return true;
    } catch (const ScriptEnd&) {
        state.SkipWithError("the key script ran out");
        return false;
    }
}

void load_league(benchmark::State& state) {
    Bench b(true);
    for (auto _ : state) {
        b.tp.keyboard.type_text(std::string(bench_base_name) + "\r");
        if (!scripted_pass(state, select_league_file, b.ctx)) return;
    }
    if (b.league.player_count != max_players || b.league.team_count != max_teams)
        state.SkipWithError("league not loaded");
}

// The league with a season of 20,000 rows in its game log.
struct LoggedBench {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    LoggedBench() { write_bench_league_with_log(ctx, log_rows); }
};

void load_league_with_log(benchmark::State& state) {
    LoggedBench b;
    for (auto _ : state) {
        b.tp.keyboard.type_text(std::string(bench_base_name) + "\r");
        if (!scripted_pass(state, select_league_file, b.ctx)) return;
    }
    if (b.league.game_log.rows.size() != static_cast<std::size_t>(log_rows))
        state.SkipWithError("the log did not add up as written");
}

// Each pass undoes another game of the log, the oldest not undone first.
void undo_logged_game(benchmark::State& state) {
    LoggedBench b;
    std::vector<GameLogRow> games;
    for (const GameLogRow& row : b.league.game_log.rows)
        if (row.kind == game_kind && !is_undone(b.league.game_log, row)) games.push_back(row);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == games.size()) return state.SkipWithError("no game left to undo");
        const GameLogRow& game = games[next++];
        undo_game(b.ctx, b.league.players[static_cast<std::size_t>(game.record)], game);
    }
}

// Each pass edits the newest game of player 1, the one the edit before made.
void edit_logged_game(benchmark::State& state) {
    LoggedBench b;
    const std::array<GameFigures, 2> figures = {{{4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1}, {3, 1, 0, 1, 0, 0, 0, 1, 2, 2, 0}}};
    GameLogRow game;
    for (const GameLogRow& row : b.league.game_log.rows)
        if (row.record == 1 && row.kind == game_kind) game = row;
    int pass = 0;
    for (auto _ : state) {
        edit_game(b.ctx, b.league.players[1], game, figures[static_cast<std::size_t>(pass++ % 2)]);
        game = b.league.game_log.rows.back();
    }
}

// The league with a season of 2,000 box scores (20,000 log rows), loaded.
struct SeasonBench {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    SeasonBench() {
        write_bench_league_with_season(ctx, season_games);
        tp.keyboard.type_text(std::string(bench_base_name) + "\r");
        select_league_file(ctx);
    }
};

void load_league_with_season(benchmark::State& state) {
    SeasonBench b;
    for (auto _ : state) {
        b.tp.keyboard.type_text(std::string(bench_base_name) + "\r");
        if (!scripted_pass(state, select_league_file, b.ctx)) return;
    }
    if (b.league.game_log.rows.size() != static_cast<std::size_t>(season_games) * 10 ||
        b.league.results.rows.size() != static_cast<std::size_t>(season_games))
        state.SkipWithError(("the season did not load as written: " + std::to_string(b.league.game_log.rows.size()) +
                             " rows, " + std::to_string(b.league.results.rows.size()) + " results")
                                .c_str());
}

void standings_of_season(benchmark::State& state) {
    SeasonBench b;
    for (auto _ : state) {
        std::vector<Standing> table = league_standings(b.league);
        benchmark::DoNotOptimize(table);
    }
    if (league_standings(b.league).front().games == 0) state.SkipWithError("no game in the standings");
}

// A season of 12 teams meeting 4 times (264 games) made and appended to a
// new NAME.sch, flushed; each pass starts from no schedule.
void make_season_schedule(benchmark::State& state) {
    Bench b(true);
    const ScheduleRequest request{12, 4, *day_of_date("2026-05-02"), {6, 3}, "18:30", "RIVERSIDE PARK"};
    int pass = 0;
    for (auto _ : state) {
        // A new file each pass: the files remember the one appended to, as a loaded league's.
        state.PauseTiming();
        const std::string name = "S" + std::to_string(pass++);
        b.league.schedule = {};
        state.ResumeTiming();
        append_schedule(b.ctx.io.files, b.league.schedule, name, made_schedule(request), step::store_schedule);
        state.PauseTiming();
        b.ctx.io.files.remove(schedule_name(name), 0);
        state.ResumeTiming();
    }
    if (b.league.schedule.rows.size() != 264) state.SkipWithError("not 264 games");
}

// The games B offers from a schedule of 2,000 games, 1,000 of them played by
// the season's results (the schedule worked out from the files as loaded).
void offer_of_long_schedule(benchmark::State& state) {
    SeasonBench b;
    std::vector<const GameResult*> played = games_that_stand(b.league.results);
    Schedule& schedule = b.league.schedule;
    for (int i = 0; i < 2000; ++i) {
        ScheduleRow row;
        row.entry = i + 1;
        if (i < 1000 && static_cast<std::size_t>(i) < played.size()) {
            row.date = played[static_cast<std::size_t>(i)]->date;
            row.visitors = played[static_cast<std::size_t>(i)]->visitors;
            row.home = played[static_cast<std::size_t>(i)]->home;
        } else {
            row.date = date_of_day(*day_of_date("2026-12-01") + i / 6);
            row.visitors = 1 + i % 11;
            row.home = 12;
        }
        schedule.rows.push_back(row);
    }
    std::size_t offered = 0;
    for (auto _ : state) {
        const std::vector<ScheduledGame> games = scheduled_games(schedule, b.league.results);
        offered = games_to_offer(games, "2027-12-31").size();
        benchmark::DoNotOptimize(offered);
    }
    if (offered != offered_games) state.SkipWithError("not the nine games offered");
}

// The first fifteen players of the team's list, each a line of no at-bat and
// a run.
std::vector<BoxLine> scoring_lines(const League& league, int team) {
    std::vector<BoxLine> lines;
    const std::vector<int> roster = team_roster(league, team, 0);
    for (std::size_t i = 0; i < 15 && i < roster.size(); ++i) {
        BoxLine line = blank_line(roster[i], &league);
        line.cells[static_cast<std::size_t>(column_of_caption("AB"))] = " 0";
        line.cells[static_cast<std::size_t>(column_of_caption("R"))] = " 1";
        lines.push_back(line);
    }
    return lines;
}

// Each pass stores another box score of the first two teams, fifteen lines
// each, on the season's league: the rows, the result and thirty records. The
// lines hold no at-bat (a run each), so that no total outgrows its column
// however many passes run; the work is that of any box score.
void store_box_score(benchmark::State& state) {
    SeasonBench b;
    BoxScore box{.date = "12-23-2026", .visitors = 1, .home = 2, .visitors_runs = 5, .home_runs = 3};
    for (int team : {1, 2}) {
        box.lines[static_cast<std::size_t>(team)] = scoring_lines(b.league, team);
    }
    const std::size_t rows_before = b.league.game_log.rows.size(), results_before = b.league.results.rows.size();
    for (auto _ : state) write_box_score_change(b.ctx, new_game_change(b.league, box));
    const std::size_t stored = b.league.results.rows.size() - results_before;
    if (stored == 0 || b.league.game_log.rows.size() != rows_before + 30 * stored)
        state.SkipWithError("the box scores were not stored with their thirty rows");
}

// The box score above with six pitchers a team besides: twelve rows of
// NAME.pit in the same one change (each pitcher one inning, the first of the
// winners the win, the first of the losers the loss).
void store_box_score_with_pitchers(benchmark::State& state) {
    SeasonBench b;
    BoxScore box{.date = "12-23-2026", .visitors = 1, .home = 2, .visitors_runs = 5, .home_runs = 3};
    for (int team : {1, 2}) {
        box.lines[static_cast<std::size_t>(team)] = scoring_lines(b.league, team);
        std::vector<FieldValues> pitching = blank_pitching();
        for (std::size_t i = 0; i < pitching.size(); ++i) {
            FieldValues& p = pitching[i];
            p[pitcher_field] = " " + std::to_string(i + 1);
            p[innings_field] = " 1.0";
            for (int k = innings_field + 1; k < decision_field; ++k) p[static_cast<std::size_t>(k)] = " 0";
            p[decision_field] = i > 0 ? " " : team == 1 ? "W" : "L";
        }
        box.pitching[static_cast<std::size_t>(team)] = pitching;
    }
    const std::size_t rows_before = b.league.pitching.rows.size(), results_before = b.league.results.rows.size();
    for (auto _ : state) write_box_score_change(b.ctx, new_game_change(b.league, box));
    const std::size_t stored = b.league.results.rows.size() - results_before;
    if (stored == 0 || b.league.pitching.rows.size() != rows_before + 12 * stored)
        state.SkipWithError("the box scores were not stored with their twelve pitching rows");
}

// Two pitchers a team in every game of the season, each team's players
// taking turns, so that all 220 of them pitched: 8,000 rows.
void add_season_pitching(League& league) {
    std::array<std::size_t, max_teams + 1> turn{};
    int entry = 0;
    for (const GameResult& g : league.results.rows) {
        for (int side = 0; side < 2; ++side) {
            const int team = side == 0 ? g.visitors : g.home;
            const int runs = side == 0 ? g.visitors_runs : g.home_runs,
                      against = side == 0 ? g.home_runs : g.visitors_runs;
            const std::vector<int> players = bench_team_players(team);
            for (int k = 0; k < 2; ++k) {
                const int n = players[turn[static_cast<std::size_t>(team)]++ % players.size()];
                const int outs = 12 + n % 10, earned = std::min(n % 4, n % 5);
                const Decision decision = k > 0            ? Decision::none
                                          : runs > against ? Decision::win
                                          : runs < against ? Decision::loss
                                                           : Decision::none;
                const PitchingLine line{
                    n, {k == 0 ? outs : 27 - outs, n % 9, n % 5, earned, n % 3, n % 8, n % 2}, decision, k == 0};
                PitchingRow row = pitching_row(league.players[static_cast<std::size_t>(n)], team, g.game, line);
                row.entry = ++entry;
                row.date = g.date;
                league.pitching.rows.push_back(std::move(row));
            }
        }
    }
}

// The pitching list of the season's league shown: every pitcher's season,
// the order, the lines and the first page painted, then Esc.
void pitching_list_of_season(benchmark::State& state) {
    SeasonBench b;
    add_season_pitching(b.league);
    for (auto _ : state) {
        b.tp.keyboard.type(key::esc);
        if (!scripted_pass(state, run_pitching_list, b.ctx)) return;
    }
    if (league_pitchers(b.league).size() != static_cast<std::size_t>(max_players))
        state.SkipWithError("not every player pitched");
}

// Both season tables of the season's league: every player's batting from
// the 20,000 log rows and every pitcher's season with its complete games.
void season_tables_of_season(benchmark::State& state) {
    SeasonBench b;
    add_season_pitching(b.league);
    for (auto _ : state) {
        std::vector<SeasonRow> batting = season_batting_rows(b.league), pitching = season_pitching_rows(b.league);
        benchmark::DoNotOptimize(batting);
        benchmark::DoNotOptimize(pitching);
    }
    if (season_batting_rows(b.league).size() != static_cast<std::size_t>(max_players) ||
        season_pitching_rows(b.league).size() != static_cast<std::size_t>(max_players))
        state.SkipWithError("not every player in both tables");
}

// One sort of the batting table by OPS, the column with the dearest
// comparison (two fractions crossed in 128 bits), the rows copied each pass.
void season_table_sort(benchmark::State& state) {
    SeasonBench b;
    const std::vector<SeasonRow> rows = season_batting_rows(b.league);
    const SeasonOrder order =
        sorted_by(SeasonTable::batting, first_order(SeasonTable::batting), static_cast<std::size_t>(Bat::OPS));
    for (auto _ : state) {
        std::vector<SeasonRow> sorted = ordered_rows(rows, order);
        benchmark::DoNotOptimize(sorted);
    }
}

// Each pass starts from the table as generated; copying the bytes back into
// strings of the same size costs no allocation (measured on its own below).
void restore(PlayerTable& table, const PlayerTable& from) {
    for (int i = 1; i <= max_players; ++i) table[i].replace(0, from[i].size(), from[i]);
}

void sort_players(benchmark::State& state, int choice, bool descending) {
    Bench b(false);
    const PlayerTable unsorted = b.league.players;
    const SortKey k = sort_keys()[static_cast<std::size_t>(choice) - 1];
    for (auto _ : state) {
        restore(b.league.players, unsorted);
        if (descending)
            sort_table_descending(b.league.players, max_players, k);
        else
            sort_table_ascending(b.league.players, max_players, k);
        benchmark::ClobberMemory();
    }
}

void restore_only(benchmark::State& state) {
    Bench b(false);
    const PlayerTable unsorted = b.league.players;
    for (auto _ : state) {
        restore(b.league.players, unsorted);
        benchmark::ClobberMemory();
    }
}

void sort_sorted(benchmark::State& state, bool descending) {
    Bench b(false);
    const SortKey k = sort_keys()[0];
    auto sort = descending ? sort_table_descending : sort_table_ascending;
    sort(b.league.players, max_players, k);
    for (auto _ : state) {
        sort(b.league.players, max_players, k);
        benchmark::ClobberMemory();
    }
}

void apply_and_store_game(benchmark::State& state) {
    Bench b(true);
    const PlayerRecord original = b.league.players[1];
    const std::array<float, 11> game{4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1};
    for (auto _ : state) {
        PlayerRecord& record = b.league.players[1];
        record.replace(0, original.size(), original);  // the totals never run past their columns
        write_player_totals(record, apply_game(read_player_totals(record), game));
        store_game(b.ctx, record, game);
    }
}

// A report with its keys, printed into the captured stream.
void print_report(benchmark::State& state, void (*report)(Ctx&), std::string keys) {
    Bench b(false);
    for (auto _ : state) {
        b.tp.printer.out.clear();
        b.tp.keyboard.type_text(keys);
        if (!scripted_pass(state, report, b.ctx)) return;
    }
    if (b.tp.printer.out.empty() || b.tp.keyboard.remaining() != 0)
        state.SkipWithError("the report did not print with its keys");
}

// 1,000 keys on the game form: each round types a valid game field by field
// (the game rules run when HIT and 3B are left, and hold); then the cursor
// goes down and up between the first fields, and Esc ends the form.
constexpr std::size_t script_length = 1000;
const std::array<float, 11> script_game{5, 3, 1, 1, 1, 0, 2, 1, 4, 3, 1};

std::vector<Key> one_game_round() {
    std::vector<Key> keys;
    for (std::size_t k = 0; k < script_game.size(); ++k) {
        keys.push_back(std::to_string(static_cast<int>(script_game[k])));
        // A digit fills a one-position field and moves on by itself.
        if (game_fields[k].length > 1) keys.push_back(key::enter);
    }
    return keys;
}

std::vector<Key> game_form_script() {
    const std::vector<Key> round = one_game_round();
    const std::size_t before_esc = script_length - 1;
    std::vector<Key> keys;
    while (keys.size() + round.size() <= before_esc) keys.insert(keys.end(), round.begin(), round.end());
    while (keys.size() + 2 <= before_esc) {
        keys.push_back(key::down);
        keys.push_back(key::up);
    }
    while (keys.size() < before_esc) keys.push_back(key::right);
    keys.push_back(key::esc);
    return keys;
}

void game_form_keys(benchmark::State& state) {
    Bench b(false);
    const std::vector<Key> script = game_form_script();
    GameEntry game{.record_copy = std::string(shown_part(b.league.players[1]))};
    for (auto _ : state) {
        state.PauseTiming();
        for (const Key& k : script) b.tp.keyboard.type(k);
        state.ResumeTiming();
        if (!scripted_pass(
                state, [&game](Ctx& ctx) { run_form(ctx, game_screen, game, true); }, b.ctx))
            return;
    }
    if (script.size() != script_length || b.tp.keyboard.remaining() != 0 || game.game_figures != script_game)
        state.SkipWithError("the key script did not end the form with its figures");
}

// A row of the table: the benchmarks behind it (one, or the ascending and the
// descending sort) and its goal. A row without benchmarks heads a section.
struct Figure {
    std::string label;
    std::vector<std::string> benchmarks;
    std::string goal;
};

struct Measured {
    double cpu_ms = 0;
    double wall_ms = 0;
    std::string error;
};

class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Measured& m = results[run.run_name.function_name];
            m.cpu_ms = run.GetAdjustedCPUTime() / 1000.0;  // registered in microseconds
            m.wall_ms = run.GetAdjustedRealTime() / 1000.0;
            if (run.error_occurred) m.error = run.error_message;
        }
    }
    std::map<std::string, Measured> results;
};

template <typename... Args>
std::string add(const std::string& name, Args&&... args) {
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(min_seconds);
    return name;
}

std::vector<Figure> register_figures() {
    std::vector<Figure> f;
    f.push_back({"Core operations (CPU per operation, through the test double)", {}, ""});
    f.push_back({"load a league of 220 players, 12 teams", {add("load", load_league)}, operation_goal});
    f.push_back({"one game applied and stored, its log row appended",
                 {add("store game", apply_and_store_game)},
                 operation_goal});
    f.push_back({"load a league of 220 players with a log of 20,000 rows",
                 {add("load with log", load_league_with_log)},
                 logged_load_goal});
    f.push_back({"load a league of 220 players, 20,000 log rows and 2,000 results",
                 {add("load with season", load_league_with_season)},
                 logged_load_goal});
    f.push_back({"store a box score of two teams of 15 players (30 rows, the result, 30 records)",
                 {add("store box score", store_box_score)},
                 box_score_goal});
    f.push_back({"the standings of 2,000 games", {add("standings", standings_of_season)}, box_score_goal});
    f.push_back({"a schedule of 12 teams, 4 meetings (264 games) made and appended",
                 {add("make schedule", make_season_schedule)},
                 "< 100 ms"});
    f.push_back({"the games B offers from a schedule of 2,000 games",
                 {add("offer scheduled games", offer_of_long_schedule)},
                 "< 5 ms"});
    f.push_back({"store a box score of two teams of 15 players and 6 pitchers each (12 pitching rows besides)",
                 {add("store box score with pitchers", store_box_score_with_pitchers)},
                 box_score_goal});
    f.push_back({"the pitching list of 220 pitchers and 2,000 games (8,000 pitching rows)",
                 {add("pitching list", pitching_list_of_season)},
                 box_score_goal});
    f.push_back({"both season tables of 220 players, 20,000 log rows and 8,000 pitching rows",
                 {add("season tables", season_tables_of_season)},
                 "< 5 ms"});
    f.push_back({"sort the season's batting table of 220 players (by OPS)",
                 {add("season sort", season_table_sort)},
                 operation_goal});
    f.push_back(
        {"undo a game (the undo row appended, the record stored)", {add("undo", undo_logged_game)}, operation_goal});
    f.push_back(
        {"edit a game (two rows appended, the record stored)", {add("edit", edit_logged_game)}, operation_goal});
    f.push_back(
        {"print the full player list", {add("player list", print_report, print_player_list, "P ")}, operation_goal});
    f.push_back({"print all team rosters", {add("rosters", print_report, print_all_rosters, "Y  ")}, operation_goal});
    f.push_back(
        {"print the team batting summary", {add("batting", print_report, run_team_summaries, "Y N")}, operation_goal});
    f.push_back({"print the team fielding summary",
                 {add("fielding", print_report, run_team_summaries, "NY  ")},
                 operation_goal});
    f.push_back({"game form fed 1,000 keys", {add("game form", game_form_keys)}, operation_goal});
    f.push_back({"Sorting 220 players, ascending / descending (CPU per sort)", {}, ""});
    for (int choice = 1; choice <= sort_key_count; ++choice) {
        const std::string words = sort_choice_words(choice);
        f.push_back(
            {words,
             {add(words + " up", sort_players, choice, false), add(words + " down", sort_players, choice, true)},
             sort_goal});
    }
    f.push_back({"a table already in order, By Name",
                 {add("sorted up", sort_sorted, false), add("sorted down", sort_sorted, true)},
                 sort_goal});
    f.push_back({"  (restoring the table before each sort above)", {add("restore", restore_only)}, ""});
    return f;
}

std::string measured_text(const std::vector<std::string>& names, const std::map<std::string, Measured>& results) {
    std::string text;
    for (const std::string& name : names) {
        const auto found = results.find(name);
        if (found == results.end()) return "not run";
        if (!found->second.error.empty()) return "failed: " + found->second.error;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", found->second.cpu_ms);
        text += (text.empty() ? "" : " / ") + std::string(buf);
    }
    text += " ms";
    // A store waits for the disk: the wall time tells that part.
    const Measured& first = results.at(names.front());
    if (names.size() == 1 && first.wall_ms > 2 * first.cpu_ms) text += " (" + fixed(first.wall_ms, 3, "ms wall") + ")";
    return text;
}

}  // namespace
}  // namespace dugout::bench

int main(int argc, char** argv) {
    using namespace dugout::bench;
    benchmark::Initialize(&argc, argv);
    const std::vector<Figure> figures = register_figures();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Figure& f : figures) {
        if (f.benchmarks.empty())
            print_section(f.label);
        else
            print_figure(f.label, measured_text(f.benchmarks, reporter.results), f.goal);
    }
    return 0;
}
