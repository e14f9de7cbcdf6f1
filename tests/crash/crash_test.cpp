// The real program killed with SIGKILL at random moments of a scripted
// session: create a league, name its teams, add players, add games, undo one
// and edit another on the games screen, correct a player, rename a team,
// store box scores with their pitchers, edit one and undo another whole.
// After every kill the files are whole and hold every change whose
// confirmation the program had acknowledged on the screen; the game log may
// lag behind the league file by the rows of the step, and once the league is
// loaded again every record's rows add up to its totals.
//
// The session goes step by step: keys are typed, then the test waits for the
// screen's reaction before the next step. A run picks a step at random, types
// its keys, waits a random time and kills the program. So the files must be as
// they stood after the step before or as they stand after the step, nothing
// else. The random choices come from a seed printed with every failure:
//   DUGOUT_CRASH_SEED=<seed> DUGOUT_CRASH_RUN=<run> replays one run
//   DUGOUT_CRASH_RUNS, DUGOUT_CRASH_SECONDS bound the number of runs and time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/main_loop.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/pty_session.h"

namespace dugout::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int reaction_limit_ms = 15000;

struct Step {
    std::string keys;
    std::string reaction;  // text on the screen once the program has done the step
    std::string stored;    // text the league's files hold from then on, if the step changed them
    // A change of the box scores: several records, the log and the results
    // at once, whole or not at all only once the league is loaded again.
    bool box_score = false;
};

const std::vector<Step> session = {
    {"", "No Sorting in Effect", ""},
    {"4", "These are your league files:", ""},
    {"CRASH\r", "Create a new league file called CRASH.ply? (Y/N)", ""},
    {"y", "Strike any key when you're ready.", "LEAGUE NOT NAMED\r\n 1 \r\n \r\n"},
    {"x", "LEAGUE AND TEAM NAMES", ""},
    {"CRASH TEST LEAGU\rTIGERS\rLIONS\rBEARS\x1b", "Is this information correct? (Y/N)", ""},
    {"y", "TEAMS FOR CRASH TEST LEAGU STORED. HIT ANY KEY FOR MENU", "CRASH TEST LEAGU\r\n 3 \r\nTIGERS   "},
    {"x", "File: CRASH.ply Players: 0 Teams: 3", ""},
    {"1SMITH\rJ01\x1b", "ADD THIS PLAYER TO THE TIGERS ROSTER? (Y/N)", ""},
    {"y", "J SMITH HAS BEEN ADDED. ADD ANOTHER? (Y/N)", "SMITH          J 01   0   0 0.000"},
    {"yJONES\rK02\x1b", "ADD THIS PLAYER TO THE LIONS ROSTER? (Y/N)", ""},
    {"y", "K JONES HAS BEEN ADDED. ADD ANOTHER? (Y/N)", "JONES          K 02   0   0 0.000"},
    {"yBROWN\rL03\x1b", "ADD THIS PLAYER TO THE BEARS ROSTER? (Y/N)", ""},
    {"y", "L BROWN HAS BEEN ADDED. ADD ANOTHER? (Y/N)", "BROWN          L 03   0   0 0.000"},
    {"n", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"2SMITH\rJ\x1b", "Do you want J SMITH on the TIGERS? (Y/N)", ""},
    {"y4\r2\r02\r\r\r1\r\x1b", "Is this information correct? (Y/N)", ""},
    {"y", "Update another player? (Y/N)", "SMITH          J 01   4   2  .500"},
    {"yJONES\rK\x1b", "Do you want K JONES on the LIONS? (Y/N)", ""},
    {"y3\r1\r01\r\x1b", "Is this information correct? (Y/N)", ""},
    {"y", "Update another player? (Y/N)", "JONES          K 02   3   1  .333"},
    {"n", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"GSMITH\rJ\x1b", "Do you want J SMITH on the TIGERS? (Y/N)", ""},
    {"y", "U undo", ""},
    {"u", "Undo this game? (Y/N)", ""},
    {"y", "undone", "SMITH          J 01   0   0 0.000"},
    {"m", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"GJONES\rK\x1b", "Do you want K JONES on the LIONS? (Y/N)", ""},
    {"y", "U undo", ""},
    {"e", "at bats", ""},
    {"5\r2\r0"
     "2\r\x1b",
     "Is this information correct? (Y/N)", ""},
    {"y", "fixes 2", "JONES          K 02   5   2  .400"},
    {"m", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"7", "Do you want to Correct a Player's Name or Team? (Y/N)", ""},
    {"yBROWN\rL\x1b", "Do you want L BROWN on the BEARS? (Y/N)", ""},
    {"yBROWNE\rM02\x1b", "STORE CORRECTED PLAYER DATA? (Y/N)", ""},
    {"y", "M BROWNE HAS BEEN STORED. CORRECT ANOTHER? (Y/N)", "BROWNE         M 02   0   0 0.000"},
    {"n", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"3\rPANTHERS\x1b", "Is this information correct? (Y/N)", ""},
    {"y", "TEAMS FOR CRASH TEST LEAGU STORED. HIT ANY KEY FOR MENU", "\r\nPANTHERS   "},
    {"x", "File: CRASH.ply Players: 3 Teams: 3", ""},
    // A box score: PANTHERS 3 at LIONS 2, SMITH's line (Shift-Tab back and
    // Tab on through it, ended by its key) and his pitching, the win; JONES's
    // line and his pitching, the loss; BROWNE, offered next, does not play.
    {"B", "BOX SCORE", ""},
    {"\r1\r3\r2\r2\x1b"
     "\r\r4\r3\r2\033[Z\t.\x1b"
     "1\r9\r5\r2\r2\r1\r4\r0\r\r\rW\x1b"
     "\r\r3\r2\r1.\x1b"
     "1\r8\r2\r3\r3\r0\r5\r0\r\r\rL\x1b",
     "Store this game? (Y/N/D)", ""},
    {"y", "Game 1 stored. Enter another box score? (Y/N)", "1,2,3,2,game,", true},
    {"n", "File: CRASH.ply Players: 3 Teams: 3", ""},
    // LIONS 1 at BEARS 0, JONES's line of no at-bat and his shutout; the
    // BEARS have no player, so no pitcher either.
    {"B\r2\r1\r3\r0\x1b"
     "\r\r0\r1.\x1b"
     "1\r9\r0\r0\r0\r0\r9\r0\r\r\rW\x1b",
     "Store this game? (Y/N/D)", ""},
    {"y", "Game 2 stored. Enter another box score? (Y/N)", "2,3,1,0,game,", true},
    {"n", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"R", "RESULTS", ""},
    // The newest game edited (JONES's RBI typed, his pitching kept), then the
    // first undone whole.
    {"e\x1b\t\t\t\t\t\t1\x1b\x1b", "Store this game? (Y/N/D)", ""},
    {"y", "RESULTS", "2,3,1,0,game,2", true},
    {"\033[Au", "Undo this game? (Y/N)", ""},
    {"y", "PANTHERS                 0   0   0   0", ",undo,1", true},
    {"m", "File: CRASH.ply Players: 3 Teams: 3", ""},
    {"8", "Do you want to quit? (Y/N)", ""},
    {"y", "Hope Springs Eternal", ""},
};

// The step after which the session's first part, without box scores, is done.
std::size_t last_step_before_box_scores() {
    std::size_t i = 0;
    while (i < session.size() && session[i].keys != "B") ++i;
    return i - 1;
}

// The league's two files as they are; a missing one is absent. A temporary
// file beside them is not part of the league (the next write removes it).
using LeagueFiles = std::map<std::string, std::string>;

LeagueFiles league_files(const TempFolder& folder) {
    LeagueFiles files;
    for (const char* name : {"CRASH.ply", "CRASH.tms"})
        if (auto bytes = folder.read(name)) files[name] = *bytes;
    return files;
}

// The game log as it is; empty when there is none.
std::string game_log(const TempFolder& folder) { return folder.read("CRASH.gms").value_or(""); }
// The results as they are; empty when there are none.
std::string results(const TempFolder& folder) { return folder.read("CRASH.res").value_or(""); }
// The pitching lines as they are; empty when there are none.
std::string pitching(const TempFolder& folder) { return folder.read("CRASH.pit").value_or(""); }

// The rows of a results or pitching text read as its format says: whole
// lines after the header, a last line without its line end left out.
std::vector<std::string> result_rows(const std::string& res) {
    std::vector<std::string> rows;
    std::size_t at = 0;
    for (std::size_t end; (end = res.find("\r\n", at)) != std::string::npos; at = end + 2)
        if (at > 0) rows.push_back(res.substr(at, end - at));
    return rows;
}

std::string describe(const LeagueFiles& files) {
    std::ostringstream out;
    for (const auto& [name, bytes] : files) {
        out << name << " (" << bytes.size() << " bytes): ";
        for (unsigned char c : bytes) {
            if (c == '\r')
                out << "\\r";
            else if (c == '\n')
                out << "\\n";
            else if (c < 32 || c > 126)
                out << "\\x" << std::hex << int(c) << std::dec;
            else
                out << c;
        }
        out << "\n";
    }
    return files.empty() ? "no league files\n" : out.str();
}

// What is wrong with the files as files, read as their formats say, without
// the program's own code: "" when nothing is.
std::string format_problems(const LeagueFiles& files) {
    std::ostringstream out;
    if (auto ply = files.find("CRASH.ply"); ply != files.end()) {
        const std::string& bytes = ply->second;
        if (bytes.size() % 78 != 0) out << "league file length " << bytes.size() << " is no multiple of 78; ";
        for (std::size_t at = 0, n = 1; at + 78 <= bytes.size(); at += 78, ++n)
            if (static_cast<unsigned char>(bytes[at + 77]) != 32 + n)
                out << "record " << n << " has a wrong column 78; ";
    }
    if (auto tms = files.find("CRASH.tms"); tms != files.end()) {
        std::vector<std::string> lines;
        const std::string& text = tms->second;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                out << "team file ends without CR LF; ";
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        for (const auto& line : lines)
            if (line.find('\n') != std::string::npos) out << "a line feed without CR; ";
        if (lines.size() < 2) {
            out << "team file without its count; ";
        } else {
            const int count = std::atoi(lines[1].c_str());
            if (lines[1] != " " + std::to_string(count) + " " || count < 0 || count > 12)
                out << "count line '" << lines[1] << "'; ";
            else if (lines.size() != static_cast<std::size_t>(count) + 2)
                out << "team file of " << lines.size() << " lines for " << count << " teams; ";
        }
    }
    return out.str();
}

// The program's own loader takes the files in a fresh state; afterwards the
// league file is as it was and every record's rows of the log add up to its
// totals, so that a second load finds nothing to append. A box score's change
// cut short is settled by the load: the league file and the results then
// hold the whole change (as after the step) or none of it (as before).
struct Reference {
    const LeagueFiles& files;
    const std::string& results;
    const std::string& pitching;
};

std::string load_problems(const LeagueFiles& files, const std::string& log, const std::string& res,
                          const std::string& pit, const Reference* before, const Reference* after) {
    if (!files.count("CRASH.tms")) return "";
    Harness h;
    for (const auto& [name, bytes] : files) h.tp.folder.write(name, bytes);
    if (!log.empty()) h.tp.folder.write("CRASH.gms", log);
    if (!res.empty()) h.tp.folder.write("CRASH.res", res);
    if (!pit.empty()) h.tp.folder.write("CRASH.pit", pit);
    h.keys("4CRASH\r");
    h.run_program();
    if (h.ended) return "loading ended the program: " + h.ended->notice.at(0);
    if (h.league.file_name != "CRASH.ply") return "the league did not load";
    if (h.league.player_count != static_cast<int>(files.at("CRASH.ply").size() / 78))
        return "players missing after loading";
    const LeagueFiles loaded = league_files(h.tp.folder);
    const std::vector<std::string> loaded_results = result_rows(results(h.tp.folder));
    const std::vector<std::string> loaded_pitching = result_rows(pitching(h.tp.folder));
    if (before && after) {
        const bool none = loaded == before->files && loaded_results == result_rows(before->results) &&
                          loaded_pitching == result_rows(before->pitching);
        const bool whole = loaded == after->files && loaded_results == result_rows(after->results) &&
                           loaded_pitching == result_rows(after->pitching);
        if (!none && !whole) return "after loading, the box score's change is there in part";
    } else if (loaded != files) {
        return "loading changed the league files";
    } else if (loaded_pitching != result_rows(pit)) {
        return "loading changed the pitching lines";
    }
    const std::string loaded_log = game_log(h.tp.folder);
    if (const std::string wrong = log_mismatches(loaded.at("CRASH.ply"), loaded_log); !wrong.empty())
        return "after loading, the log does not add up: " + wrong;
    if (const std::string wrong = carried_rows_taking_away(log, loaded_log); !wrong.empty()) return wrong;
    Harness again;
    for (const auto& [name, bytes] : loaded) again.tp.folder.write(name, bytes);
    if (!loaded_log.empty()) again.tp.folder.write("CRASH.gms", loaded_log);
    if (const std::string r = results(h.tp.folder); !r.empty()) again.tp.folder.write("CRASH.res", r);
    const std::string loaded_pit = pitching(h.tp.folder);
    if (!loaded_pit.empty()) again.tp.folder.write("CRASH.pit", loaded_pit);
    again.keys("4CRASH\r");
    again.run_program();
    if (game_log(again.tp.folder) != loaded_log) return "a second load appended to the log";
    if (league_files(again.tp.folder) != loaded) return "a second load changed the league files";
    if (pitching(again.tp.folder) != loaded_pit) return "a second load changed the pitching lines";
    return "";
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

long long environment_number(const char* name, long long fallback) {
    const char* value = environment(name);
    return value ? std::atoll(value) : fallback;
}

class CrashSession {
public:
    // The files after each step of a session that nobody kills.
    void record_reference() {
        TempFolder folder;
        PtySession program(DUGOUT_BINARY, folder.path(), "xterm");
        for (std::size_t i = 0; i < session.size(); ++i) {
            const Step& s = session[i];
            ASSERT_FALSE(i > 0 && program.screen().contains(s.reaction))
                << "step " << i << ": '" << s.reaction << "' is on the screen before its keys:\n"
                << program.screen().dump();
            program.send(s.keys);
            ASSERT_TRUE(program.wait_for(s.reaction, reaction_limit_ms))
                << "step " << i << ": no '" << s.reaction << "':\n"
                << program.screen().dump();
            after_step_.push_back(league_files(folder));
            log_after_step_.push_back(game_log(folder));
            results_after_step_.push_back(results(folder));
            pitching_after_step_.push_back(pitching(folder));
            ASSERT_EQ(format_problems(after_step_.back()), "") << "after step " << i;
            if (after_step_.back().count("CRASH.ply")) {
                EXPECT_EQ(log_mismatches(after_step_.back().at("CRASH.ply"), log_after_step_.back()), "")
                    << "after step " << i;
            }
            // What the screen has just acknowledged is on disk already.
            bool held = s.stored.empty() || results_after_step_.back().find(s.stored) != std::string::npos ||
                        pitching_after_step_.back().find(s.stored) != std::string::npos;
            for (const auto& [name, bytes] : after_step_.back())
                held = held || bytes.find(s.stored) != std::string::npos;
            EXPECT_TRUE(held) << "step " << i << " acknowledged '" << s.stored << "' before storing it:\n"
                              << describe(after_step_.back());
        }
        EXPECT_EQ(program.wait_exit(reaction_limit_ms), 0);
        const LeagueFiles& last = after_step_.back();
        ASSERT_EQ(last.at("CRASH.ply").size(), 3u * 78u);
        EXPECT_EQ(last.at("CRASH.ply").substr(0, 36), "SMITH          J 01   0   0 0.000  0");
        EXPECT_EQ(last.at("CRASH.ply").substr(78, 36), "JONES          K 02   5   2  .400  0");
        // Two games, the first undone, the second edited: five rows.
        EXPECT_EQ(log_lines(log_after_step_[last_step_before_box_scores()]).size(), 5u);
        // Three box scores, the first undone, the second edited into the third.
        const std::vector<std::string> rows = result_rows(results_after_step_.back());
        ASSERT_EQ(rows.size(), 4u);
        const std::pair<std::string, std::string> ends[] = {{"1,", ",1,2,3,2,game,,,"},
                                                            {"2,", ",2,3,1,0,game,,,"},
                                                            {"3,", ",2,3,1,0,game,2,,"},
                                                            {"4,", ",1,2,3,2,undo,1,,"}};
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(rows[i].starts_with(ends[i].first) && rows[i].ends_with(ends[i].second)) << rows[i];
        // Their pitchers: two of the first game, one of the second, its edit
        // taking it back and writing it again, the first game's two undone.
        const std::vector<std::string> pitched = result_rows(pitching_after_step_.back());
        ASSERT_EQ(pitched.size(), 7u);
        const std::pair<std::string, std::string> pitched_ends[] = {
            {"1,", ",1,1,SMITH,J,1,27,5,2,2,1,4,0,W,1,game,,,"},
            {"2,", ",1,2,JONES,K,2,24,2,3,3,0,5,0,L,1,game,,,"},
            {"3,", ",2,2,JONES,K,2,27,0,0,0,0,9,0,W,1,game,,,"},
            {"4,", ",3,2,JONES,K,2,-27,0,0,0,0,-9,0,W,1,undo,3,,"},
            {"5,", ",3,2,JONES,K,2,27,0,0,0,0,9,0,W,1,game,,,"},
            {"6,", ",4,1,SMITH,J,1,-27,-5,-2,-2,-1,-4,0,W,1,undo,1,,"},
            {"7,", ",4,2,JONES,K,2,-24,-2,-3,-3,0,-5,0,L,1,undo,2,,"}};
        for (std::size_t i = 0; i < pitched.size(); ++i)
            EXPECT_TRUE(pitched[i].starts_with(pitched_ends[i].first) && pitched[i].ends_with(pitched_ends[i].second))
                << pitched[i];
        EXPECT_EQ(last.at("CRASH.ply").substr(156, 19), "BROWNE         M 02");
        EXPECT_EQ(last.at("CRASH.tms").substr(0, 25), "CRASH TEST LEAGU\r\n 3 \r\nPA");
    }

    // One run: the steps before `kill_step` done, then its keys, a pause and
    // SIGKILL. "" when the files are as they must be.
    std::string run(std::uint64_t seed, long long number) const {
        std::mt19937_64 random(seed ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(number + 1)));
        const std::size_t kill_step = std::uniform_int_distribution<std::size_t>(0, session.size() - 1)(random);
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        const int pause_us = kind == 0 ? 0 : std::uniform_int_distribution<int>(0, kind == 1 ? 3000 : 60000)(random);

        std::ostringstream where;
        where << "seed " << seed << " run " << number << ": killed " << pause_us << " us after the keys of step "
              << kill_step << " ('" << session[kill_step].reaction << "')";
        TempFolder folder;
        PtySession program(DUGOUT_BINARY, folder.path(), "xterm");
        for (std::size_t i = 0; i < kill_step; ++i) {
            program.send(session[i].keys);
            if (!program.wait_for(session[i].reaction, reaction_limit_ms))
                return where.str() + ": step " + std::to_string(i) + " showed no reaction:\n" + program.screen().dump();
        }
        program.send(session[kill_step].keys);
        if (pause_us < 5000)
            std::this_thread::sleep_for(std::chrono::microseconds(pause_us));
        else
            program.read_for(pause_us / 1000);
        program.kill();

        const LeagueFiles files = league_files(folder);
        const std::string log = game_log(folder), res = results(folder), pit = pitching(folder);
        const LeagueFiles none;
        const std::string nothing;
        const LeagueFiles& before = kill_step == 0 ? none : after_step_[kill_step - 1];
        const std::string& log_before = kill_step == 0 ? nothing : log_after_step_[kill_step - 1];
        const std::string& res_before = kill_step == 0 ? nothing : results_after_step_[kill_step - 1];
        const std::string& pit_before = kill_step == 0 ? nothing : pitching_after_step_[kill_step - 1];
        const bool box_score = session[kill_step].box_score;
        std::string problems = format_problems(files);
        // A box score's change writes several records: the load settles it.
        if (!box_score && files != before && files != after_step_[kill_step])
            problems += "the files are neither as after the step before nor as after the step; ";
        // The log and the results only grow, by what the step appends, perhaps cut short.
        if (!log.starts_with(log_before) || !log_after_step_[kill_step].starts_with(log))
            problems += "the log is neither as after the step before nor on its way to after the step; ";
        if (!res.starts_with(res_before) || !results_after_step_[kill_step].starts_with(res))
            problems += "the results are neither as after the step before nor on their way to after the step; ";
        if (!pit.starts_with(pit_before) || !pitching_after_step_[kill_step].starts_with(pit))
            problems += "the pitching lines are neither as after the step before nor on their way to after the step; ";
        const Reference was{before, res_before, pit_before},
            will_be{after_step_[kill_step], results_after_step_[kill_step], pitching_after_step_[kill_step]};
        if (problems.empty())
            problems = load_problems(files, log, res, pit, box_score ? &was : nullptr, box_score ? &will_be : nullptr);
        if (problems.empty()) return "";
        return where.str() + ": " + problems + "\nfound:\n" + describe(files) +
               describe({{"CRASH.gms", log}, {"CRASH.res", res}, {"CRASH.pit", pit}}) + "after the step before:\n" +
               describe(before) + "after the step:\n" + describe(after_step_[kill_step]);
    }

private:
    std::vector<LeagueFiles> after_step_;
    std::vector<std::string> log_after_step_;
    std::vector<std::string> results_after_step_;
    std::vector<std::string> pitching_after_step_;
};

TEST(Crash, KilledAtRandomMomentsTheFilesStayWholeAndConfirmedChangesStay) {
    CrashSession crash;
    crash.record_reference();
    if (HasFatalFailure()) return;

    const std::uint64_t seed = environment("DUGOUT_CRASH_SEED")
                                   ? std::strtoull(environment("DUGOUT_CRASH_SEED"), nullptr, 10)
                                   : std::random_device{}();
    const long long only = environment_number("DUGOUT_CRASH_RUN", -1);
    const long long runs = only >= 0 ? 1 : environment_number("DUGOUT_CRASH_RUNS", 280);
    const auto stop_at = Clock::now() + std::chrono::seconds(environment_number("DUGOUT_CRASH_SECONDS", 100));
    std::printf("crash runs with DUGOUT_CRASH_SEED=%llu\n", static_cast<unsigned long long>(seed));

    // Most of a run is the program's opening pause and the wait for its
    // screens, so several run side by side.
    std::atomic<long long> next{0}, done{0};
    std::mutex failures_mutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        for (;;) {
            const long long n = next++;
            if (n >= runs || Clock::now() >= stop_at) return;
            std::string problem = crash.run(seed, only >= 0 ? only : n);
            ++done;
            if (!problem.empty()) {
                std::lock_guard<std::mutex> lock(failures_mutex);
                failures.push_back(std::move(problem));
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < 6; ++i) workers.emplace_back(worker);
    for (auto& w : workers) w.join();

    std::printf("%lld runs killed, %zu with a fault\n", done.load(), failures.size());
    EXPECT_GT(done.load(), 0);
    for (std::size_t i = 0; i < failures.size() && i < 5; ++i) ADD_FAILURE() << failures[i];
}

}  // namespace
}  // namespace dugout::testing
