// Every file and printer operation of a command made to fail in turn: for
// N = 1, 2, ... operation N fails, once and then for good, until the command
// runs through. After each run the program has ended with the failure's code
// and text as the handling in force says, and the folder holds exactly what it
// held after operation N - 1 of a run without faults: every change confirmed
// before the fault, whole, and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <map>
#include <regex>
#include <type_traits>

#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "league/pitching_file.h"
#include "league/steps.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_log_check.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

// Every name in the folder with its bytes; a folder shows as "<folder>".
using FolderState = std::map<std::string, std::string>;

FolderState folder_state(const TempFolder& folder) {
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        state[name] = entry.is_directory() ? "<folder>" : folder.read(name).value_or("<unreadable>");
    }
    return state;
}

// Notes how many file operations had run each time the program waited for
// the user: what the folder held then is what the user had been told.
class NotingKeyboard : public Keyboard {
public:
    NotingKeyboard(Keyboard& inner, const FaultyFiles& files) : inner_(inner), files_(files) {}
    std::optional<Key> poll() override { return inner_.poll(); }
    Key wait() override {
        operations_at_wait.push_back(files_.calls.size());
        return inner_.wait();
    }
    std::vector<std::size_t> operations_at_wait;

private:
    Keyboard& inner_;
    const FaultyFiles& files_;
};

// One run of the program from start-up, every key queued before it starts.
struct Session {
    TestPlatform tp;
    NotingKeyboard keyboard{tp.keyboard, tp.files};
    Platform io{tp.console, keyboard, tp.speaker, tp.clock, tp.files, tp.printer};
    AppState state;
    Ctx ctx{state.league, io};
    std::optional<ProgramEnd> ended;
    std::vector<FolderState> after;  // the folder after each file operation
    bool snapshots = true;           // off where reading the folder would fail itself

    Session(const FolderState& files_before, const std::string& keys) {
        for (const auto& [name, bytes] : files_before) tp.folder.write(name, bytes);
        tp.keyboard.type_text(keys);
        tp.files.after_each = [this](const FileCall&) {
            if (snapshots) after.push_back(folder_state(tp.folder));
        };
    }
    // The step of each file operation, in order.
    std::vector<int> file_steps() const {
        std::vector<int> steps;
        for (const FileCall& call : tp.files.calls) steps.push_back(call.step);
        return steps;
    }
    void play() {
        try {
            run_program(ctx, state);
        } catch (const ScriptEnd&) {
        } catch (const ProgramEnd& end) {
            ended = end;
        }
    }
};

// The operating-system errors of the faults, with the code and text each
// must be reported as.
struct Cause {
    const char* name;
    int err;
    int code;
    const char* text;
};
const Cause file_causes[] = {
    {"no space", ENOSPC, 61, "Disk full"},
    {"I/O error", EIO, 57, "Device I/O error"},
    {"permission denied", EACCES, 70, "Permission denied"},
    {"read-only file system", EROFS, 70, "Permission denied"},
    {"too many open files", EMFILE, 67, "Too many files"},
    {"a folder where a file should be", EISDIR, 75, "Path/File access error"},
};
const Cause printer_causes[] = {
    {"printer not answering", 0, 24, "Device timeout"},
    {"printer fault", 0, 25, "Device fault"},
    {"out of paper", 0, 27, "Out of paper"},
};

// The detail a failure after part of a change was written carries: what the
// next load does; empty when nothing of the change was written.
std::string detail_of(const FileCall& failed) {
    if (failed.op == FileOp::append_lines && failed.step == step::log_game)
        return "The game is in the season totals; EAST.gms will be brought up to date at the next load.";
    if (failed.op == FileOp::append_lines && failed.step == step::store_box_score_pitching)
        return "Not stored: its rows in EAST.gms are cut off at the next load.";
    if (failed.op == FileOp::append_lines && failed.step == step::store_box_score_result)
        return "Not stored: its rows in EAST.gms and EAST.pit are cut off at the next load.";
    if (failed.op == FileOp::write_records && failed.step == step::store_box_score_record)
        return "Stored in EAST.res; the players' records are completed at the next load.";
    return "";
}

// `file`: the file a real fault happened to, which the notice names before
// the failure's text (an injected fault names none).
void expect_ended_by(const Session& run, const Cause& cause, int step, bool general, const std::string& detail = "",
                     const std::string& file = "") {
    ASSERT_TRUE(run.ended.has_value()) << "the program did not end";
    EXPECT_EQ(run.ended->status, 1);
    EXPECT_STREQ(failure_text(cause.code), cause.text);
    const std::string code = std::to_string(cause.code), where = std::to_string(step);
    const std::string screen = run.tp.screen();
    if (general) {
        const std::vector<std::string> lines = {"ERROR NUMBER  " + code, "In Line  " + where};
        EXPECT_EQ(run.ended->notice, lines);
        // The screen does not scroll: at the bottom row the second line is
        // written over the first. The notice left on the terminal keeps both.
        const int row = run.tp.console.cursor_row();
        EXPECT_EQ(run.tp.console.text_at(row, 1, static_cast<int>(lines[1].size())), lines[1]);
        if (row < screen_rows) {
            EXPECT_EQ(run.tp.console.text_at(row - 1, 1, static_cast<int>(lines[0].size())), lines[0]);
        }
    } else {
        const std::string failure = "Failure " + code + " at step " + where;
        std::vector<std::string> notice = run.ended->notice;
        // A change that could not be written whole after part of it was:
        // the notice says where it stands, never a bare failure.
        if (!detail.empty()) {
            ASSERT_EQ(notice.size(), 2u);
            EXPECT_EQ(notice[1], detail);
            notice.pop_back();
        }
        const std::string text = (file.empty() ? "" : file + ": ") + cause.text;
        EXPECT_EQ(notice, std::vector<std::string>{"Dugout has stopped: " + text + " (" + failure + ")"});
        EXPECT_NE(run.tp.row(10).find("Dugout has stopped: " + text), std::string::npos);
        EXPECT_NE(run.tp.row(12).find(failure), std::string::npos);
        EXPECT_EQ(screen.find("ERROR NUMBER"), std::string::npos);
    }
}

// A league of two teams and two players; two records at least, so a failing
// test of its team file still loads it. Its game log explains its totals.
std::string east_players() {
    return player("ADAMS", "A", "01", {3, 1, 0, 1}, 1) + player("SMITH", "J", "02", {4, 2, 0, 2}, 2);
}
const std::string east_log =
    "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB,order,position,"
    "HBP,SF,SH,CS,A\r\n"
    "1,2026-12-20,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n"
    "2,2026-12-20,2,SMITH,J,02,4,2,0,2,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n";
const FolderState east = {
    {"EAST.ply", east_players()},
    {"EAST.tms", "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n"},
    {"EAST.gms", east_log},
};
// The same league from before the game log.
FolderState east_before_the_log() {
    FolderState old = east;
    old.erase("EAST.gms");
    return old;
}
// Its log in the form written before the box scores, which a load brings forward.
FolderState east_with_an_earlier_log() {
    FolderState earlier = east;
    earlier["EAST.gms"] =
        "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of\r\n"
        "1,2026-12-20,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,\r\n"
        "2,2026-12-20,2,SMITH,J,02,4,2,0,2,0,0,0,0,0,0,0,game,\r\n";
    return earlier;
}
// A box score stored: the TIGERS 7 at the LIONS 5, a line of each player.
FolderState east_with_a_game() {
    FolderState game = east;
    game["EAST.ply"] = player("ADAMS", "A", "01", {7, 3, 0, 3}, 1) + player("SMITH", "J", "02", {7, 3, 0, 3}, 2);
    game["EAST.gms"] = east_log + "3,2026-12-21,1,ADAMS,A,01,4,2,0,2,0,0,0,0,0,0,0,game,,1,1,1,,,,,,,,\r\n" +
                       "4,2026-12-21,2,SMITH,J,02,3,1,0,1,0,0,0,0,0,0,0,game,,1,,,,,,,,,,\r\n";
    game["EAST.res"] =
        "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n1,2026-12-21,1,2,7,5,"
        "game,,,\r\n";
    game["EAST.pit"] =
        "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n"
        "1,2026-12-21,1,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n"
        "2,2026-12-21,1,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n";
    return game;
}
// Its log ended by a line that a write never finished.
FolderState east_with_a_torn_log() {
    FolderState torn = east;
    torn["EAST.gms"] += "3,2026-12-21,1,ADAMS,A,01,4,";
    return torn;
}
FolderState east_and_west() {
    FolderState both = east;
    both["WEST.ply"] = east_players() + player("BAKER", "B", "01", {}, 3);
    both["WEST.tms"] = "WEST\r\n 1 \r\n" + team_name("BEARS") + "\r\n";
    return both;
}

struct Scenario {
    const char* name;
    FolderState files;
    std::string keys;           // from start-up on; "\x1b" is Esc
    std::string general_after;  // keys after which the general handling is in force; "" for never
    // A change of the box scores writes several records after its commit
    // point: a fault among them leaves the change for the next load to settle.
    bool box_score = false;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

const Scenario file_scenarios[] = {
    {"LoadALeague", east, "4EAST\r", ""},
    {"LoadAnotherLeague", east_and_west(),
     "4EAST\r"
     "4WEST\r",
     ""},
    {"CreateALeagueAndNameItsTeams",
     {},
     "4NEW\ry"
     "x"
     "NORTH COUNTY LGE\r"
     "BEARS\r"
     "WOLVES\x1b"
     "y"
     "x",
     ""},
    {"DeclineANewLeague", east,
     "4EAST\r"
     "4NEW\rn",
     ""},
    {"RenameTheTeams", east,
     "4EAST\r"
     "3WESTERN\r"
     "JAGUARS\x1b"
     "y"
     "x",
     ""},
    {"AddTwoPlayers", east,
     "4EAST\r"
     "1JONES\rK01\x1b"
     "y"
     "y"
     "BROWN\rL02\x1b"
     "y"
     "n",
     ""},
    {"UpdateTwoPlayers", east,
     "4EAST\r"
     "2SMITH\rJ\x1b"
     "y"
     "4\r2\r0"
     "2\r\r\r1\r\x1b"
     "y"
     "y"
     "ADAMS\rA\x1b"
     "y"
     "3\r1\r0"
     "1\r\x1b"
     "y"
     "n",
     ""},
    {"CorrectAPlayer", east,
     "4EAST\r"
     "7ySMITH\rJ\x1b"
     "y"
     "SMYTHE\rK01\x1b"
     "y"
     "n",
     ""},
    {"AddAfterATeamSummary", east,
     "4EAST\r"
     "64nn"
     "1JONES\rK01\x1b"
     "y"
     "n",
     "4EAST\r"
     "64nn"},
    {"LoadALeagueFromBeforeTheLog", east_before_the_log(), "4EAST\r", ""},
    {"LoadALeagueWithALogOfTheEarlierForm", east_with_an_earlier_log(),
     "4EAST\r"
     "2SMITH\rJ\x1b"
     "y"
     "1\r1\r0"
     "1\r\x1b"
     "y"
     "n",
     ""},
    {"UpdateOverATornLog", east_with_a_torn_log(),
     "4EAST\r"
     "2SMITH\rJ\x1b"
     "y"
     "1\r1\r0"
     "1\r\x1b"
     "y"
     "n",
     ""},
    {"UndoAndEditGames", east,
     "4EAST\r"
     "GSMITH\rJ\x1b"
     "y"
     "u"
     "y"
     "m"
     "GADAMS\rA\x1b"
     "y"
     "e"
     "4\r\x1b"
     "y"
     "m",
     ""},
    // The game's fields, ADAMS's line (AB 4, R 1, H 2, RBI 1, the rest 0;
    // the runs question answered) and his pitching, SMITH's line (AB 3, H 1,
    // the rest 0; the runs question again) and his pitching, the question,
    // and no other box score.
    {"StoreABoxScore", east,
     "4EAST\r"
     "B\r1\r7\r2\r5\x1b"
     "\r\r4\r1\r2\r1.\x1b"
     "y"
     "1\r9\r5\r5\r4\r1\r6\r0\r\r\rW\x1b"
     "\r\r3\r\r1.\x1b"
     "y"
     "1\r8\r7\r7\r7\r2\r3\r1\r\r\rL\x1b"
     "y"
     "n",
     "", true},
    {"UndoAWholeGame", east_with_a_game(),
     "4EAST\r"
     "Ruy"
     "m",
     "", true},
    {"EditAGame", east_with_a_game(),
     "4EAST\r"
     "Re\x1b"
     "\r\r\r5\x1by"
     "\x1b"
     "\x1b"
     "\x1b"
     "y"
     "m",
     "", true},
};

// Failures of the listing and of the test of the team file are taken up
// where they happen; every other one ends the program.
bool handled_locally(int step) { return step == step::list_league_files || step == step::test_team_file; }

// The folder without its game logs: the league and team files, which every
// change leaves whole.
FolderState without_logs(FolderState state) {
    std::erase_if(state, [](const auto& file) { return file.first.ends_with(".gms"); });
    // The pitching lines by their rows: a file of its header alone holds as
    // little as no file, which is what a change cut off at the load leaves
    // of one it made.
    for (auto at = state.begin(); at != state.end();) {
        if (!at->first.ends_with(".pit")) {
            ++at;
            continue;
        }
        int highest = 0;
        std::string rows;
        for (const PitchingRow& row : parse_pitching(at->second, highest)) rows += pitching_line(row);
        if (rows.empty()) {
            at = state.erase(at);
        } else {
            at->second = rows;
            ++at;
        }
    }
    return state;
}

// Each league of the folder that has a log, loaded by the program again:
// "" when loading changed no league or team file and afterwards every
// record's rows of the log add up to its totals.
std::string problems_after_loading(const FolderState& files, const FolderState* before = nullptr,
                                   const FolderState* next = nullptr) {
    std::string problems;
    for (const auto& [name, bytes] : files) {
        if (!name.ends_with(".gms")) continue;
        const std::string base = name.substr(0, name.size() - 4);
        if (!files.count(base + ".ply") || !files.count(base + ".tms")) continue;
        Session load(files, "4" + base + "\r");
        load.play();
        if (load.ended) {
            problems += base + ": loading ended the program; ";
            continue;
        }
        FolderState after = folder_state(load.tp.folder);
        if (before && next) {
            // A box score's change settled: there whole, or not at all. Its
            // draft may outlive a store stopped after the commit point; the
            // next B finds its game stored and removes it (box_score_draft_test).
            auto settled = [](FolderState state) {
                state.erase("EAST.box");
                return without_logs(state);
            };
            if (settled(after) != settled(*before) && settled(after) != settled(*next))
                problems += base + ": after loading, a box score's change is there in part; ";
        } else if (without_logs(after) != without_logs(files)) {
            problems += base + ": loading changed its files; ";
        }
        problems += log_mismatches(after[base + ".ply"], after[name]);
        problems += carried_rows_taking_away(bytes, after[name]);
    }
    return problems;
}

std::size_t file_operations_of(const FolderState& files, const std::string& keys) {
    Session run(files, keys);
    run.play();
    return run.tp.files.calls.size();
}

// The folder after the first `ops` operations of a run.
FolderState state_after(const Scenario& s, const Session& run, std::size_t ops) {
    return ops == 0 ? s.files : run.after[ops - 1];
}

// Runs the scenario with operation n failing (for good when persisting).
void check_file_fault(const Scenario& s, const Session& reference, std::size_t general_from, const Cause& cause,
                      bool persisting, std::size_t n) {
    const std::vector<int> steps = reference.file_steps();
    Session run(s.files, s.keys);
    run.tp.files.fail(FileOp::any, failure_code_for_errno(cause.err), static_cast<int>(n - 1),
                      persisting ? INT_MAX : 1);
    run.play();
    if (!persisting && handled_locally(steps[n - 1])) {
        EXPECT_FALSE(run.ended.has_value()) << (run.ended ? run.ended->notice.at(0) : std::string());
        EXPECT_EQ(folder_state(run.tp.folder), folder_state(reference.tp.folder));
        EXPECT_EQ(run.state.league.player_count, reference.state.league.player_count);
        EXPECT_EQ(run.state.league.league_name, reference.state.league.league_name);
        return;
    }
    // A failure that persists runs on through the operations taken up locally.
    std::size_t m = n;
    while (handled_locally(steps[m - 1])) ++m;
    ASSERT_LE(m, steps.size());
    EXPECT_EQ(run.file_steps(), std::vector<int>(steps.begin(), steps.begin() + static_cast<long>(m)));
    const FileCall& failed = run.tp.files.calls.at(m - 1);
    expect_ended_by(run, cause, steps[m - 1], m > general_from, detail_of(failed));
    const FolderState after_fault = folder_state(run.tp.folder);
    EXPECT_EQ(after_fault, state_after(s, reference, m - 1));
    // What the program does between two keys is one change, there all or not
    // at all: the folder is as the user last saw it, or as the user would
    // have seen it next.
    std::size_t before = 0, next = steps.size();
    for (std::size_t ops : reference.keyboard.operations_at_wait) {
        if (ops < m) before = ops;
        if (ops >= m && next == steps.size()) next = ops;
    }
    if (s.box_score) {
        const FolderState was = state_after(s, reference, before), will_be = state_after(s, reference, next);
        EXPECT_EQ(problems_after_loading(after_fault, &was, &will_be), "");
        return;
    }
    // The log is the one file that a change may leave behind the league
    // file: the next load makes it add up again.
    const FolderState files_only = without_logs(after_fault);
    EXPECT_TRUE(files_only == without_logs(state_after(s, reference, before)) ||
                files_only == without_logs(state_after(s, reference, next)))
        << "a change was left half done";
    EXPECT_EQ(problems_after_loading(after_fault), "");
}

class FileFaults : public ::testing::TestWithParam<Scenario> {};

TEST_P(FileFaults, EachOperationFailingInTurn) {
    const Scenario& s = GetParam();
    Session reference(s.files, s.keys);
    reference.play();
    ASSERT_FALSE(reference.ended.has_value());
    ASSERT_EQ(reference.tp.keyboard.remaining(), 0u) << "the keys run past the scenario";
    const std::vector<int> steps = reference.file_steps();
    const std::size_t general_from = s.general_after.empty() ? SIZE_MAX : file_operations_of(s.files, s.general_after);
    for (const Cause& cause : file_causes) {
        for (bool persisting : {false, true}) {
            for (std::size_t n = 1; n <= steps.size(); ++n) {
                SCOPED_TRACE(std::string(cause.name) + (persisting ? ", persisting" : ", once") + ", operation " +
                             std::to_string(n) + " of " + std::to_string(steps.size()) + " (step " +
                             std::to_string(steps[n - 1]) + ")");
                check_file_fault(s, reference, general_from, cause, persisting, n);
                if (HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FileFaults, ::testing::ValuesIn(file_scenarios),
                         [](const auto& p) { return p.param.name; });

TEST(FileFaults, TheScenariosChangeWhatTheySay) {
    Session add(east, file_scenarios[5].keys);
    add.play();
    EXPECT_EQ(add.tp.folder.read("EAST.ply"),
              east_players() + new_player_record("JONES", "K", "01", 3) + new_player_record("BROWN", "L", "02", 4));
    Session create({}, file_scenarios[2].keys);
    create.play();
    EXPECT_EQ(create.tp.folder.read("NEW.tms"),
              "NORTH COUNTY LGE\r\n 2 \r\n" + team_name("BEARS") + "\r\n" + team_name("WOLVES") + "\r\n");
    EXPECT_EQ(create.tp.folder.read("NEW.ply"), "");
    Session correct(east, file_scenarios[7].keys);
    correct.play();
    EXPECT_EQ(correct.tp.folder.read("EAST.ply")->substr(78, 19), "SMYTHE         K 01");
    Session rename(east, file_scenarios[4].keys);
    rename.play();
    EXPECT_EQ(rename.tp.folder.read("EAST.tms"),
              "WESTERN\r\n 2 \r\n" + team_name("JAGUARS") + "\r\n" + team_name("LIONS") + "\r\n");
    Session update(east, file_scenarios[6].keys);
    update.play();
    EXPECT_EQ(update.tp.folder.read("EAST.ply"),
              player("ADAMS", "A", "01", {6, 2, 0, 2}, 1) + player("SMITH", "J", "02", {8, 4, 0, 4, 0, 0, 1}, 2));
    EXPECT_EQ(update.tp.folder.read("EAST.gms"),
              east_log +
                  "3,2026-12-23,2,SMITH,J,02,4,2,0,2,0,0,1,0,0,0,0,game,,,,,,,,,,,,\r\n"
                  "4,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n");

    Session before_the_log(east_before_the_log(), file_scenarios[9].keys);
    before_the_log.play();
    EXPECT_EQ(before_the_log.tp.folder.read("EAST.gms"),
              "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB,order,"
              "position,HBP,SF,SH,CS,A\r\n"
              "1,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,carried,,,,,,,,,,,,\r\n"
              "2,2026-12-23,2,SMITH,J,02,4,2,0,2,0,0,0,0,0,0,0,carried,,,,,,,,,,,,\r\n");
    Session earlier(east_with_an_earlier_log(), file_scenarios[10].keys);
    earlier.play();
    EXPECT_EQ(earlier.tp.folder.read("EAST.gms"),
              east_log + "3,2026-12-23,2,SMITH,J,02,1,1,0,1,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n");
    Session torn(east_with_a_torn_log(), file_scenarios[11].keys);
    torn.play();
    EXPECT_EQ(torn.tp.folder.read("EAST.gms"),
              east_log + "3,2026-12-23,2,SMITH,J,02,1,1,0,1,0,0,0,0,0,0,0,game,,,,,,,,,,,,\r\n");
    Session changes(east, file_scenarios[12].keys);
    changes.play();
    EXPECT_EQ(changes.tp.folder.read("EAST.ply"),
              player("ADAMS", "A", "01", {4, 1, 0, 1}, 1) + new_player_record("SMITH", "J", "02", 2));
    EXPECT_EQ(changes.tp.folder.read("EAST.gms"),
              east_log +
                  "3,2026-12-23,2,SMITH,J,02,-4,-2,0,-2,0,0,0,0,0,0,0,undo,2,,,,,,,,,,,\r\n"
                  "4,2026-12-23,1,ADAMS,A,01,-3,-1,0,-1,0,0,0,0,0,0,0,undo,1,,,,,,,,,,,\r\n"
                  "5,2026-12-23,1,ADAMS,A,01,4,1,0,1,0,0,0,0,0,0,0,game,1,,,,,,,,,,,\r\n");
    // The box scores: a game stored, a whole game undone, a game edited.
    auto scenario = [](std::string_view name) {
        return *std::find_if(std::begin(file_scenarios), std::end(file_scenarios),
                             [&](const Scenario& sc) { return sc.name == name; });
    };
    const std::string results_head =
        "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";
    Session stored(east, scenario("StoreABoxScore").keys);
    stored.play();
    EXPECT_EQ(stored.tp.folder.read("EAST.res"), results_head + "1,2026-12-23,1,2,7,5,game,,,\r\n");
    EXPECT_EQ(stored.tp.folder.read("EAST.ply"),
              player("ADAMS", "A", "01", {7, 3, 0, 3}, 1) + player("SMITH", "J", "02", {7, 3, 0, 3}, 2));
    const std::string pitchers = east_with_a_game().at("EAST.pit");
    EXPECT_EQ(stored.tp.folder.read("EAST.pit"), std::regex_replace(pitchers, std::regex("2026-12-21"), "2026-12-23"));
    Session undone(east_with_a_game(), scenario("UndoAWholeGame").keys);
    undone.play();
    EXPECT_EQ(undone.tp.folder.read("EAST.res"),
              east_with_a_game().at("EAST.res") + "2,2026-12-23,1,2,7,5,undo,1,,\r\n");
    EXPECT_EQ(undone.tp.folder.read("EAST.ply"), east_players());
    const std::string undo_rows =
        "3,2026-12-23,2,1,ADAMS,A,1,-27,-5,-5,-4,-1,-6,0,W,1,undo,1,,\r\n"
        "4,2026-12-23,2,2,SMITH,J,2,-24,-7,-7,-7,-2,-3,-1,L,1,undo,2,,\r\n";
    EXPECT_EQ(undone.tp.folder.read("EAST.pit"), pitchers + undo_rows);
    Session edited(east_with_a_game(), scenario("EditAGame").keys);
    edited.play();
    EXPECT_EQ(edited.tp.folder.read("EAST.res"),
              east_with_a_game().at("EAST.res") + "2,2026-12-21,1,2,7,5,game,1,,\r\n");
    EXPECT_EQ(edited.tp.folder.read("EAST.ply"),
              player("ADAMS", "A", "01", {8, 3, 0, 3}, 1) + player("SMITH", "J", "02", {7, 3, 0, 3}, 2));
    EXPECT_EQ(edited.tp.folder.read("EAST.pit"), pitchers + undo_rows +
                                                     "5,2026-12-21,2,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n"
                                                     "6,2026-12-21,2,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n");
}

// The printer fails at its n-th send; the reports change no file.
struct PrintScenario {
    const char* name;
    std::string keys;
    std::string general_after;
};

void PrintTo(const PrintScenario& s, std::ostream* os) { *os << s.name; }

const PrintScenario print_scenarios[] = {
    {"FullList",
     "4EAST\r"
     "61PP ",
     ""},
    {"OneRoster",
     "4EAST\r"
     "62"
     "1\ry"
     "n",
     ""},
    {"AllRosters",
     "4EAST\r"
     "63y  ",
     ""},
    {"BothSummaries",
     "4EAST\r"
     "64y "
     "y  ",
     "4EAST\r"
     "64y "},
    {"FullListAfterASummary",
     "4EAST\r"
     "64nn"
     "61PP ",
     "4EAST\r"
     "64nn"},
};

std::size_t sends_of(const std::string& keys) {
    Session run(east, keys);
    run.play();
    return run.tp.printer.steps.size();
}

class PrinterFaults : public ::testing::TestWithParam<PrintScenario> {};

TEST_P(PrinterFaults, EachSendFailingInTurn) {
    const PrintScenario& s = GetParam();
    Session reference(east, s.keys);
    reference.play();
    ASSERT_FALSE(reference.ended.has_value());
    ASSERT_FALSE(reference.tp.printer.steps.empty());
    const std::size_t general_from = s.general_after.empty() ? SIZE_MAX : sends_of(s.general_after);
    for (const Cause& cause : printer_causes) {
        for (bool persisting : {false, true}) {
            for (std::size_t n = 1; n <= reference.tp.printer.steps.size(); ++n) {
                SCOPED_TRACE(std::string(cause.name) + (persisting ? ", persisting" : ", once") + ", send " +
                             std::to_string(n));
                Session run(east, s.keys);
                run.tp.printer.fail(cause.code, static_cast<int>(n - 1), persisting ? INT_MAX : 1);
                run.play();
                expect_ended_by(run, cause, reference.tp.printer.steps[n - 1], n > general_from);
                EXPECT_EQ(run.tp.printer.steps.size(), n);
                EXPECT_EQ(folder_state(run.tp.folder), east);
                if (HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, PrinterFaults, ::testing::ValuesIn(print_scenarios),
                         [](const auto& p) { return p.param.name; });

// Real faults of the operating system, where they are cheap to provoke.

// No descriptor can be opened while it lives.
class DescriptorLimit {
public:
    DescriptorLimit() {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = static_cast<rlim_t>(lowest_free());
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &old_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    // The number the next descriptor would get: a limit of it refuses that one.
    static int lowest_free() {
        const int fd = ::dup(0);
        ::close(fd);
        return fd;
    }
    rlimit old_{};
};

TEST(RealFaults, AFullDiskWhileAddingLeavesTheLeagueFileWhole) {
    Session run(east,
                "4EAST\r"
                "1JONES\rK01\x1b"
                "y");
    {
        FileSizeLimit limit(2 * 78 + 30);  // the third record would be cut off after 30 bytes
        run.play();
    }
    expect_ended_by(run, file_causes[0], step::store_player_record, false, "", "EAST.ply");
    EXPECT_EQ(folder_state(run.tp.folder), east);
}

TEST(RealFaults, AFullDiskWhileLoggingAGameKeepsTheGameAndTheLogAsItWas) {
    Session run(east,
                "4EAST\r"
                "2SMITH\rJ\x1b"
                "y"
                "1\r1\r0"
                "1\r\x1b"
                "y");
    {
        FileSizeLimit limit(east_log.size() + 20);  // the game's row would be cut off after 20 bytes
        run.play();
    }
    expect_ended_by(run, file_causes[0], step::log_game, false, detail_of({FileOp::append_lines, step::log_game}),
                    "EAST.gms");
    FolderState expected = east;
    expected["EAST.ply"] = player("ADAMS", "A", "01", {3, 1, 0, 1}, 1) + player("SMITH", "J", "02", {5, 3, 0, 3}, 2);
    EXPECT_EQ(folder_state(run.tp.folder), expected);
    EXPECT_EQ(problems_after_loading(expected), "");
}

TEST(RealFaults, AFullDiskWhileStoringTheTeamsLeavesTheOldTeamFile) {
    Session run(east,
                "4EAST\r"
                "3WESTERN\r"
                "JAGUARS\x1b"
                "y");
    {
        FileSizeLimit limit(20);
        run.play();
    }
    expect_ended_by(run, file_causes[0], step::write_team_file, false, "", "EAST.tms");
    EXPECT_EQ(folder_state(run.tp.folder), east);
}

TEST(RealFaults, AFolderWhereAFileShouldBe) {
    // The team file's new version cannot be made beside it.
    Session teams(east,
                  "4EAST\r"
                  "3WESTERN\r"
                  "JAGUARS\x1b"
                  "y");
    ASSERT_EQ(::mkdir(teams.tp.folder.file("EAST.tms.tmp").c_str(), 0755), 0);
    teams.play();
    expect_ended_by(teams, file_causes[5], step::write_team_file, false, "", "EAST.tms");
    FolderState expected = east;
    expected["EAST.tms.tmp"] = "<folder>";
    EXPECT_EQ(folder_state(teams.tp.folder), expected);

    // The league file is a folder.
    Session league({{"DIR.tms", "DIR\r\n 0 \r\n"}}, "4DIR\r");
    ASSERT_EQ(::mkdir(league.tp.folder.file("DIR.ply").c_str(), 0755), 0);
    league.play();
    expect_ended_by(league, file_causes[5], step::open_league_file, false, "", "DIR.ply");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;  // the sanitizers' own checks need descriptors
#else
constexpr bool sanitized = false;
#endif

TEST(RealFaults, TooManyOpenFilesWhileSelecting) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run without free descriptors";
    Session run(east, "4EAST\r");
    run.snapshots = false;
    {
        DescriptorLimit limit;
        run.play();
    }
    // The listing and the team-file test are taken up; opening the league file is not.
    expect_ended_by(run, file_causes[4], step::open_league_file, false, "", "EAST.ply");
    EXPECT_EQ(folder_state(run.tp.folder), east);
}

}  // namespace
}  // namespace dugout::testing
