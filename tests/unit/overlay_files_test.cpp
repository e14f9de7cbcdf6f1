// The overlay of a folder answers every operation as the folder itself would
// have after the same operations, and the folder under it never changes.
#include "platform/overlay_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/failure.h"
#include "season_fixture.h"
#include "storage/posix_files.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

// Three records of 78 characters, each of a single letter, so that a record in the wrong place is
// seen at once in a failed comparison.
const std::string record_a(78, 'A'), record_b(78, 'B'), record_c(78, 'C');

// Both kinds of unfinished write are here from the start: EAST.ply is 160 bytes, two whole records
// and four bytes of a third, and EAST.gms ends in a line without its end. It is built from the
// records above, so it must stay below them.
const FolderState start = {
    {"EAST.ply", record_a + record_b + "TORN"},
    {"EAST.gms", "header\r\nrow 1\r\nrow 2 torn"},
    {"EAST.tms", "EAST\r\n 1 \r\nTIGERS\n"},
    {"notes.txt", "not a league"},
};

// An operation and what it answered: its result, or the failure it raised.
using Op = std::function<std::string(Files&)>;

// Turns a result and a failure into the same kind of text, so one comparison covers both. A
// failure counts as equal when its code and its detail agree; its step is not looked at.
std::string answer(Files& files, const Op& op) {
    try {
        return op(files);
    } catch (const Failure& f) {
        return "failure " + std::to_string(f.code) + " " + f.detail;
    }
}

// The brackets keep the borders between the parts: "ab","c" gives [ab][c], and "a","bc" gives
// [a][bc].
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += "[" + p + "]";
    return text;
}

// Operations that several scripts share. They change nothing, and stand after the writes to show
// what those left behind.
const Op read_ply = [](Files& f) { return joined(f.read_records("EAST.ply", 78, 10, 1)); };
const Op ply_length = [](Files& f) { return std::to_string(f.length("EAST.ply", 1)); };
const Op read_log = [](Files& f) { return f.read_text("EAST.gms", 1000, 1); };
const Op log_lines = [](Files& f) { return joined(f.read_lines("EAST.gms", 1)); };

// The operations run in order on the same files, so each one finds what those before it left. The
// name becomes part of the test's name.
struct Script {
    const char* name;
    std::vector<Op> ops;
};

// A call without a result is followed by "ok" through the comma operator, so going through and
// being refused give different answers.
const Script scripts[] = {
    {"RecordsWrittenInPlace",
     {[](Files& f) { return (f.write_record("EAST.ply", 2, record_c, 1), "ok"); },
      [](Files& f) {
          return (f.write_records("EAST.ply", {{1, record_b}, {2, record_a}}, 1), "ok");
      },
      read_ply, [](Files& f) { return f.read_record("EAST.ply", 2, 78, 1); }, ply_length}},
    {"ARecordPastTheEndIsRefusedWhole",
     {[](Files& f) {
          // Record 1 is there, but of record 3 there are just the four torn bytes. The reading at
          // the end of the script shows whether record 1 was written before the refusal.
          return (f.write_records("EAST.ply", {{1, record_c}, {3, record_c}}, 1), "ok");
      },
      [](Files& f) { return (f.write_record("EAST.ply", 0, record_c, 1), "ok"); },
      [](Files& f) { return f.read_record("EAST.ply", 3, 78, 1); },
      [](Files& f) { return (f.check_record("EAST.ply", 3, 78, 1), "ok"); },
      [](Files& f) { return (f.check_record("EAST.ply", 2, 78, 1), "ok"); }, read_ply}},
    {"ARecordAppendedOverTheTornOne",
     {[](Files& f) { return (f.append_record("EAST.ply", 4, record_c, 1), "ok"); },
      [](Files& f) { return (f.append_record("EAST.ply", 2, record_c, 1), "ok"); },
      [](Files& f) { return (f.append_record("EAST.ply", 3, record_c, 1), "ok"); }, read_ply, ply_length}},
    {"LinesAppendedWhereTheTornLineBegan",
     {[](Files& f) { return (f.append_lines("EAST.gms", "header\r\n", "row 3\r\n", 1), "ok"); }, read_log, log_lines,
      [](Files& f) { return (f.check_append("EAST.gms", 1), "ok"); }}},
    {"AMissingFileMadeWithItsFirstLine",
     {[](Files& f) { return f.read_text("EAST.res", 1000, 1); },
      [](Files& f) { return f.load_text("EAST.res", 1000, 1); },
      [](Files& f) { return (f.append_lines("EAST.res", "head\r\n", "game 1\r\n", 1), "ok"); },
      [](Files& f) { return f.read_text("EAST.res", 1000, 1); }, [](Files& f) { return f.read_text("EAST.res", 5, 1); },
      [](Files& f) { return joined(f.list("EAST.*", 1)); }}},
    {"ReplacedRemovedAndMade",
     {[](Files& f) {
          // From here notes.txt is removed, opened, removed again, read and made anew. The folder
          // below still has it all the while, so the overlay must remember that it is gone and not
          // fall back on the folder's copy.
          return (f.replace_text_file("EAST.gms", {"one", "two"}, 1), "ok");
      },
      read_log, log_lines, [](Files& f) { return (f.remove("notes.txt", 1), "ok"); },
      [](Files& f) { return (f.open_for_reading("notes.txt", 1), "ok"); },
      [](Files& f) { return (f.remove("notes.txt", 1), "ok"); },
      [](Files& f) { return f.read_text("notes.txt", 1000, 1); },
      [](Files& f) { return std::string(f.create_if_missing("notes.txt", 1) ? "made" : "there"); },
      [](Files& f) { return std::string(f.create_if_missing("WEST.ply", 1) ? "made" : "there"); },
      [](Files& f) { return std::string(f.create_if_missing("EAST.ply", 1) ? "made" : "there"); },
      [](Files& f) { return joined(f.list("*.ply", 1)); }, [](Files& f) { return joined(f.list("*.txt", 1)); },
      [](Files& f) { return std::to_string(f.length("notes.txt", 1)); },
      [](Files& f) { return (f.write_record("gone.ply", 1, record_a, 1), "ok"); },
      [](Files& f) { return std::to_string(f.length("gone.ply", 1)); }}},
};

// Brings a Script to the test below. The plain tests further down share the suite's name but take
// no script.
class Overlay : public ::testing::TestWithParam<Script> {};

TEST_P(Overlay, AnswersAsTheFolderWouldAndLeavesItAsItWas) {
    // Two folders with the same start: one takes the operations directly, the other lies under the
    // overlay. What the first answers is the expected value, so no script spells out its results.
    TempFolder real, under;
    write_folder(real, start);
    write_folder(under, start);
    PosixFiles real_files(real.path()), under_files(under.path());
    OverlayFiles overlay(under_files);
    for (std::size_t i = 0; i < GetParam().ops.size(); ++i) {
        const Op& op = GetParam().ops[i];
        // Each operation runs once on either side, in step; running it again would change what the
        // later ones find.
        const std::string expected = answer(real_files, op);
        EXPECT_EQ(answer(overlay, op), expected) << "operation " << i + 1;
    }
    // Checked after the whole script, so no write, removal or new file may have gone through to
    // the folder.
    EXPECT_EQ(folder_state(under), start);
}

// The script's name ends the test's name, which is why the names are unique and have no blanks.
INSTANTIATE_TEST_SUITE_P(Scripts, Overlay, ::testing::ValuesIn(scripts), [](const auto& p) { return p.param.name; });

TEST(Overlay, TakesNoLockAndLeavesTheFoldersLockAlone) {
    TempFolder folder;
    write_folder(folder, start);
    // Two separate openings of one folder, as two programs would have it: the first takes the
    // lock, the second lies under the overlay.
    PosixFiles dugout(folder.path()), reader(folder.path());
    ASSERT_TRUE(dugout.lock_league("EAST.ply", 1));
    OverlayFiles overlay(reader);
    EXPECT_TRUE(overlay.lock_league("EAST.ply", 1));
    overlay.write_record("EAST.ply", 1, record_c, 1);  // though another holds the lock: memory only
    EXPECT_EQ(overlay.read_record("EAST.ply", 1, 78, 1), record_c);
    // Must not reach the files below: the next line asks through the same reader and still finds
    // the lock held.
    overlay.unlock_league();
    EXPECT_FALSE(reader.lock_league("EAST.ply", 1)) << "the Dugout still holds its lock";
    EXPECT_EQ(folder_state(folder), start);
}

// A star takes any run of characters, an empty one too, and a question mark exactly one. A dot at
// the start of a name has to be written in the pattern, so "*.ply" passes over ".ply" and ".*"
// finds it.
TEST(Overlay, NamesMatchAsTheFolderListsThem) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{"*.ply", "EAST.ply", true},
                                           {"*.ply", "EAST.ply.tmp", false},
                                           {"*.ply", ".ply", false},
                                           {".*", ".ply", true},
                                           {"E?ST.*", "EAST.gms", true},
                                           {"E?ST.*", "ESTS.gms", false},
                                           {"*", "", true},
                                           {"a*b*c", "aXbYbZc", true},
                                           {"a*b*c", "aXbYbZ", false}})
        EXPECT_EQ(name_matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace dugout::testing
