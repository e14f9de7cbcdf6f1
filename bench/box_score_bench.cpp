// The keys a box score costs: the game of tests/data/box-1956-05-16 typed
// through the built program on an 80x25 pseudo-terminal, key by key as a
// person types it (tests/support/box_1956_keys.h lists them), and the files
// it wrote read back against the published figures.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/figure_table.h"
#include "league/game_log.h"
#include "league/pitching_file.h"
#include "tests/support/box_1956_data.h"
#include "tests/support/box_1956_keys.h"
#include "tests/support/pty_session.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_platform.h"

namespace dugout::bench {
namespace {

using testing::PtySession;

// Both limits, in milliseconds, go to every read_until call here, so a slower program or machine
// is allowed for in this one place.
constexpr int quiet_ms = 150;
constexpr int limit_ms = 5000;
// The keys the box score form took for this game before its lines were
// typed in scoresheet order: every player's line of the league, field by field.
constexpr std::size_t keys_before = 749;

// Writes the league the program will load, so it must run before the session starts. Record
// numbers follow the order of the roster from 1, and the "0" put before the team makes a two-digit
// text only for teams 1 to 9.
void write_league(const TempFolder& folder) {
    std::string ply;
    int n = 0;
    for (const testing::RosterPlayer& p : testing::box_1956_players)
        ply += testing::player(std::string(p.last), std::string(p.initial), "0" + std::to_string(p.team), {}, ++n);
    folder.write("AL56.ply", ply);
    folder.write("AL56.tms", "AMERICAN\r\n 2 \r\n" + testing::team_name("YANKEES") + "\r\n" +
                                 testing::team_name("INDIANS") + "\r\n");
}

// Stops the whole run when the expected text does not come, since keys sent after that would land
// on some other screen. The words in `what` end up in the message that main prints.
void wait_for(PtySession& s, std::string_view text, const char* what) {
    if (!s.read_until(text, quiet_ms, limit_ms).complete) throw std::runtime_error(std::string("no answer: ") + what);
}

// A blank cell of the published tables counts as zero; text that is no number makes std::stof
// throw, which ends the run.
float number(const std::string& text) { return text.empty() ? 0 : std::stof(text); }

// How many of the lines and of the pitchers stored hold the published figures.
std::pair<int, int> stored_as_published(const TempFolder& folder, const std::string& data) {
    // A file that cannot be read counts as empty text, so a game that was not stored shows up as a
    // low count rather than as an error.
    const auto log = parse_game_log(folder.read("AL56.gms").value_or(""));
    const auto lines = testing::box_1956_rows(data, "box-lines.csv");
    int good_lines = 0;
    // Compares by position, so the order of storing matters: a row out of its place counts as
    // wrong even with the right figures. The shorter list ends the loop, and published lines
    // without a row are simply not counted.
    for (std::size_t i = 0; i < lines.size() && i < log.size(); ++i) {
        const auto& want = lines[i];
        const GameFigures& f = log[i].figures;
        const bool same = log[i].last_name == want.at("last_name") && f[figure::at_bats] == number(want.at("AB")) &&
                          f[figure::hits] == number(want.at("H")) && f[figure::home_runs] == number(want.at("HR")) &&
                          f[figure::doubles] == number(want.at("2B")) && f[figure::triples] == number(want.at("3B")) &&
                          f[figure::walks] == number(want.at("BB")) && f[figure::strikeouts] == number(want.at("SO")) &&
                          log[i].box[box_figure::runs] == number(want.at("R")) &&
                          log[i].box[box_figure::runs_batted_in] == number(want.at("RBI")) &&
                          log[i].box[box_figure::stolen_bases] == number(want.at("SB"));
        good_lines += same ? 1 : 0;
    }
    int highest = 0;
    const auto pitching = parse_pitching(folder.read("AL56.pit").value_or(""), highest);
    const auto pitchers = testing::box_1956_rows(data, "box-pitching.csv");
    int good_pitchers = 0;
    for (std::size_t i = 0; i < pitchers.size() && i < pitching.size(); ++i) {
        const auto& want = pitchers[i];
        const PitchingFigures& f = pitching[i].figures;
        const std::string ip = want.at("IP");
        // Innings are written with the odd outs after the point: "8.2" is 3 * 8 + 2 = 26 outs. The
        // point must be there, as in "9.0"; a bare "8" would be read as both parts and give 32.
        const int outs = 3 * std::stoi(ip.substr(0, ip.find('.'))) + std::stoi(ip.substr(ip.find('.') + 1));
        const bool same = pitching[i].last_name == want.at("last_name") && f.outs == outs &&
                          f.hits == number(want.at("H")) && f.runs == number(want.at("R")) &&
                          f.earned_runs == number(want.at("ER")) && f.walks == number(want.at("BB")) &&
                          f.strikeouts == number(want.at("SO")) && f.home_runs == number(want.at("HR")) &&
                          decision_text(pitching[i].decision) == want.at("decision");
        good_pitchers += same ? 1 : 0;
    }
    return {good_lines, good_pitchers};
}

// Loads the league, types the box score and returns to the main menu before it reads any file
// back. Each wait must succeed before the next keys go out, because the program takes them on
// whatever screen it is showing.
void run(const std::string& program, const std::string& data) {
    TempFolder folder;
    write_league(folder);
    PtySession s(program, folder.path(), "xterm");
    wait_for(s, "QUIT THE PROGRAM", "the main menu");
    s.send("4AL56\r");
    wait_for(s, "Players: 25", "the league loaded");
    // Counting starts after the league is loaded, so neither the keys of "4AL56" nor the "n" at
    // the end belong to the figure.
    std::size_t keys = 0;
    for (std::string_view step : testing::box_1956_keys) {
        if (!s.send(step)) throw std::runtime_error("the terminal took no keys");
        // Adds the length of the step in characters sent, so a step of several typed characters
        // counts as that many keys. A step must not be empty, since its last character is looked
        // at below.
        keys += step.size();
        // After Esc the terminal waits, so that the next key is not read as Alt and a key.
        if (step.back() == '\x1b') s.read_until("", quiet_ms, limit_ms);
    }
    wait_for(s, "Enter another box score?", "the game stored");
    s.send("n");
    // Back at the menu the program has finished with the box score form, and only then are its
    // files compared.
    wait_for(s, "QUIT THE PROGRAM", "the main menu again");
    const auto [lines, pitchers] = stored_as_published(folder, data);
    print_section("A box score typed (the game of tests/data/box-1956-05-16, through the terminal)");
    // The division drops the remainder: 749 / 2 gives a goal of 374. The goals are printed beside
    // the figures and not checked here, so a missed one does not change the exit status.
    print_figure("keys from B to the Y that stores it", std::to_string(keys) + " keys",
                 "<= " + std::to_string(keys_before / 2) + " (half the " + std::to_string(keys_before) + " before)");
    print_figure("lines stored with the published figures", std::to_string(lines) + " of 25", "25 of 25");
    print_figure("pitchers stored with the published figures", std::to_string(pitchers) + " of 6", "6 of 6");
}

}  // namespace
}  // namespace dugout::bench

// Ends with 2 when the arguments are wrong, 1 when the run threw, such as after a wait without an
// answer, and 0 when all the figures were printed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dugout_box_score_bench PATH-TO-DUGOUT DATA-FOLDER\n");
        return 2;
    }
    try {
        dugout::bench::run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dugout_box_score_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
