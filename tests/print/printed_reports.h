#pragma once
// Every printout a user can ask for, driven through the test double with a
// printer of the test's choosing; the capture printer sees the same bytes, so
// a test can hold what a destination made against the stream it was given.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "games/games_printout.h"
#include "games/player_games.h"
#include "games/results_printout.h"
#include "reports/pitching_list.h"
#include "reports/player_list.h"
#include "reports/steps.h"
#include "reports/team_roster.h"
#include "reports/team_summaries.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {

struct PrintedReport {
    const char* title;  // as the report names its printout
    void (*command)(Ctx&);
    const char* keys;
    int pages;                            // sheets it prints for the league below
    int end_step;                         // of the end of its printout
    const char* heading = "CITY LEAGUE";  // a text its header shows
};

// Batting and fielding summaries are offered one after the other; each run
// prints one of them.
inline const PrintedReport printed_reports[] = {
    {"player-list", print_player_list, "P ", 2, step::player_list_printout_end},
    {"team-roster", show_team_roster, "1\ry n", 1, step::roster_printout_end},
    {"all-rosters", print_all_rosters, "y  ", 3, step::all_rosters_printout_end},
    {"batting-summary", run_team_summaries, "y n", 1, step::batting_printout_end},
    {"fielding-summary", run_team_summaries, "ny  ", 1, step::fielding_printout_end},
    {"player-games", [](Ctx& ctx) { run_player_games(ctx, print_player_games); },
     "P001\rA\x1by"
     "P "
     "\x1b",
     1, step::games_printout_end, "Games of A P001"},
    // The R screen's P prints it; here it is called as the R screen calls it.
    {"results", print_results, "", 2, step::results_printout_end, "Standings and results of CITY LEAGUE"},
    {"pitching-list", run_pitching_list, "P \x1b", 2, step::pitching_printout_end, "Pitching: CITY LEAGUE"},
};

inline void PrintTo(const PrintedReport& r, std::ostream* os) { *os << r.title; }

// "player-list" as a test's name: "player_list".
template <class Info>
std::string report_test_name(const Info& info) {
    std::string name = info.param.title;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// 50 players, so the full list takes two sheets; code page 437 letters and
// box drawing in the names, so the conversion shows; 50 games, so the
// standings and results take two sheets too.
inline void load_print_league(League& league) {
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= 49; ++i) {
        const std::string n = std::to_string(i);
        const std::string team = " " + std::to_string(i % 3 + 1);
        players.push_back(player("P" + std::string(3 - n.size(), '0') + n, "A", team,
                                 {float(i % 9 + 3), float(i % 4), 0, float(i % 4), 0, 0, 1, 2, 5, 4, float(i % 2)}, i));
    }
    players.push_back(player("M\x9aLLER", "\x90", " 1", {4, 2, 1, 1, 0, 0}, 50));
    load_league(league, "CITY LEAGUE", {"CAF\x90 \xC9\xCD\xBB", "REDS", "TIGERS"}, players);
    for (int game = 1; game <= 50; ++game) {
        const std::string day = std::to_string(game % 28 + 1);
        league.results.rows.push_back({game, "2026-06-" + std::string(2 - day.size(), '0') + day, game % 3 + 1,
                                       (game + 1) % 3 + 1, game % 7, game % 5, "game", 0});
    }
    // A game's line for every player, so the pitching list takes two sheets too.
    for (int i = 1; i <= 50; ++i)
        league.pitching.rows.push_back({i,
                                        "2026-06-14",
                                        1,
                                        i,
                                        "P",
                                        "A",
                                        "1",
                                        {3 + i % 5, i % 4, i % 3, i % 3, 1, 2, 0},
                                        Decision::none,
                                        true,
                                        "game",
                                        0});
}

// Passes everything on to both printers.
class TeePrinter : public Printer {
public:
    TeePrinter(Printer& capture, Printer& target) : capture_(capture), target_(target) {}
    void send(std::string_view bytes, int step) override {
        capture_.send(bytes, step);
        target_.send(bytes, step);
    }
    void begin_printout(std::string_view title) override {
        titles.emplace_back(title);
        target_.begin_printout(title);
    }
    void end_printout(int step) override {
        end_steps.push_back(step);
        target_.end_printout(step);
    }
    std::vector<std::string> titles;
    std::vector<int> end_steps;

private:
    Printer& capture_;
    Printer& target_;
};

struct ReportPrint {
    std::string stream;  // the bytes the report sent
    std::vector<std::string> titles;
    std::vector<int> end_steps;
};

// Runs the report with `printer` as the printer; a Failure it raises goes on
// to the caller.
inline ReportPrint print_report(const PrintedReport& report, Printer& printer) {
    Harness h;
    load_print_league(h.league);
    TeePrinter tee(h.tp.printer, printer);
    Platform io{h.tp.console, h.tp.keyboard, h.tp.speaker, h.tp.clock, h.tp.files, tee};
    Ctx ctx{h.league, io};
    h.keys(report.keys);
    try {
        report.command(ctx);
    } catch (const ScriptEnd&) {
    }
    return {h.tp.printer.out, tee.titles, tee.end_steps};
}

}  // namespace dugout::testing
