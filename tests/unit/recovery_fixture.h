#pragma once
// A league of two teams with two box scores stored, the changes of its box
// scores typed as keys, and the check that a league stopped in the middle of
// a change loads as the whole change or none of it: what the tests of a
// change cut short (a crash, a failing disk, a power cut) share.
#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "league/game_results.h"
#include "league/pitching_file.h"
#include "season_fixture.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {

// Each character of the texts a key, an extended key as it is.
inline std::vector<Key> keys_of(const std::vector<Key>& parts) {
    std::vector<Key> keys;
    for (const Key& part : parts) {
        if (is_extended(part)) {
            keys.push_back(part);
            continue;
        }
        for (char c : part) keys.push_back(Key(1, c));
    }
    return keys;
}

inline const std::vector<Key> load_keys = keys_of({"4EAST\r"});

// A run of the program over the files, the folder noted after each file operation.
struct Session {
    Harness h;
    std::vector<FolderState> after;
    Session(const FolderState& files, const std::vector<Key>& keys) {
        for (const auto& [name, bytes] : files) h.tp.folder.write(name, bytes);
        h.tp.files.after_each = [this](const FileCall&) { after.push_back(folder_state(h.tp.folder)); };
        for (const Key& k : keys) h.key(k);
        h.run_program();
    }
};

// The program over the files with the power cut after disk call `cut_after`
// (0: none).
struct CutRun {
    Harness h;
    bool cut = false;
    CutRun(const FolderState& files, const std::vector<Key>& keys, int cut_after) {
        for (const auto& [name, bytes] : files) h.tp.folder.write(name, bytes);
        for (const Key& k : keys) h.key(k);
        h.tp.disk.start(h.tp.folder.path(), cut_after);
        try {
            h.run_program();
        } catch (const PowerCut&) {
            cut = true;
        }
    }
};

inline std::vector<std::string> result_lines(const std::string& text) {
    int highest = 0;
    std::vector<std::string> lines;
    for (const GameResult& r : parse_results(text, highest)) lines.push_back(result_line(r));
    return lines;
}

inline std::vector<std::string> pitching_lines(const std::string& text) {
    int highest = 0;
    std::vector<std::string> lines;
    for (const PitchingRow& r : parse_pitching(text, highest)) lines.push_back(pitching_line(r));
    return lines;
}

// A file of the folder; "" when it has none.
inline std::string file_in(const FolderState& state, const std::string& name) {
    const auto file = state.find(name);
    return file == state.end() ? "" : file->second;
}

// The folder loaded by the program: "" when it holds the whole change or none,
// and the log every row it held before.
inline std::string problems_of(const FolderState& stopped, const FolderState& before, const FolderState& after) {
    Session load(stopped, load_keys);
    if (load.h.ended) return "the load ended the program: " + load.h.ended->notice.at(0);
    const FolderState loaded = folder_state(load.h.tp.folder);
    const std::string ply = file_in(loaded, "EAST.ply");
    const auto results = result_lines(file_in(loaded, "EAST.res"));
    const auto pitching = pitching_lines(file_in(loaded, "EAST.pit"));
    const auto same = [&](const FolderState& state) {
        return ply == file_in(state, "EAST.ply") && results == result_lines(file_in(state, "EAST.res")) &&
               pitching == pitching_lines(file_in(state, "EAST.pit"));
    };
    std::string problems;
    if (!same(before) && !same(after))
        problems += "the league file, the results and the pitching hold part of the change; ";
    if (const std::string wrong = log_mismatches(ply, file_in(loaded, "EAST.gms")); !wrong.empty())
        problems += "the log does not add up: " + wrong;
    // Carried rows would make a log that lost its rows add up again.
    Session settled(before, load_keys);
    if (!file_in(loaded, "EAST.gms").starts_with(file_in(folder_state(settled.h.tp.folder), "EAST.gms")))
        problems += "the log lost rows it held before the change; ";
    Session again(loaded, load_keys);
    if (folder_state(again.h.tp.folder) != loaded) problems += "a second load changed the files; ";
    return problems;
}

struct Change {
    const char* name;
    std::vector<Key> keys;  // from the start, the change's confirmation last
};

inline void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

inline const Change box_score_changes[] = {
    // A new game: the LIONS 2 at the TIGERS 4. SMITH's line (AB 3, both
    // runs, H 1) and JONES's (every figure 0) for the LIONS, JONES losing it;
    // ADAMS's (AB 2, every run, H 1 a home run) for the TIGERS, ADAMS winning it.
    {"AStoredGame", keys_of({"4EAST\rB\r2\r2\r1\r4\x1b"
                             "\r\r3\r2\r1.."
                             "\x1b"
                             "2\r8\r6\r4\r3\r1\r5\r0\r\r\rL\x1b"
                             "\r\r2\r4\r1\r\r\r\r1."
                             "\x1b"
                             "1\r9\r2\r2\r2\r1\r7\r0\r\r\rW\x1b"
                             "y"})},
    // Game 1 undone whole; edited.
    {"AWholeGameUndone", keys_of({"4EAST\rR", key::up, "uy"})},
    {"AnEditedGame", keys_of({"4EAST\rR", key::up,
                              "e\x1b"
                              "\r\r\r5\x1by\x1b\x1by\x1by"})},
};

}  // namespace dugout::testing
