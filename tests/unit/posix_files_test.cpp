// The real files layer: failure codes from the operating system, whole-record
// writes and the atomic replacement of a text file.
#include "storage/posix_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>

#include "platform/failure.h"
#include "storage/disk.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

// The calls into PosixFiles are given this one step number, so code_of can check that a Failure
// carries back the step of the call that raised it.
constexpr int step_no = 299;

// Turns an outcome into a number to compare: the code of the Failure thrown, or 0 when the
// operation returned. A test that expects a code therefore also fails when nothing is thrown.
// Other exception types pass through to the caller.
int code_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Failure& f) {
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function returning int
        // cannot do.
        EXPECT_EQ(f.step, step_no);
        return f.code;
    }
    return 0;
}

// A fresh folder and the files layer working in it. tmp must stay declared before files, because
// files is initialised from tmp.path() and members are made in the order of declaration.
struct Folder {
    TempFolder tmp;
    PosixFiles files{tmp.path()};
};

TEST(PosixFiles, RecordsAreReadAndWrittenByNumber) {
    Folder f;
    // The records are 78 bytes long. The byte 0x82 lies outside ASCII, so c coming back equal
    // shows that bytes pass through untranslated.
    const std::string a(78, 'a'), b(78, 'b'), c(78, '\x82');
    // 78 + 78 + 4 = 160 bytes: two whole records and a tail that belongs to none.
    f.tmp.write("L.ply", a + b + "tail");
    // Records are numbered from 1, so record 2 covers bytes 78 to 155 and its neighbours must stay
    // as they are.
    f.files.write_record("L.ply", 2, c, step_no);
    // Record 3 starts at byte 156, just where the tail begins; its 78 bytes cover the four stray
    // ones and the file ends at 234.
    f.files.append_record("L.ply", 3, a, step_no);  // over the stray tail, at the end
    EXPECT_EQ(f.tmp.read("L.ply"), a + c + a);
    EXPECT_EQ(f.files.read_record("L.ply", 2, 78, step_no), c);
    EXPECT_EQ(f.files.length("L.ply", step_no), 3 * 78);
    // One past the last record is a read past the end; number 0 is no record number at all and has
    // a code of its own.
    EXPECT_EQ(code_of([&] { f.files.read_record("L.ply", 4, 78, step_no); }), code::input_past_end);
    EXPECT_EQ(code_of([&] { f.files.write_record("L.ply", 0, a, step_no); }), code::bad_file_name_or_number);

    // 159 bytes: three records are asked for, but the third has only 3 of its 78 bytes and is left
    // out, neither padded nor reported as a failure.
    f.tmp.write("M.ply", a + b + "xyz");
    EXPECT_EQ(f.files.read_records("M.ply", 78, 3, step_no), (std::vector<std::string>{a, b}));
}

TEST(PosixFiles, SeveralRecordsAreWrittenTogetherOrNotAtAll) {
    Folder f;
    const std::string a(78, 'a'), b(78, 'b'), c(78, 'c'), x(78, 'x'), y(78, 'y');
    f.tmp.write("L.ply", a + b + c);
    // The list need not be in record order: 3 comes before 1, and record 2, not named, keeps its
    // b.
    f.files.write_records("L.ply", {{3, x}, {1, y}}, step_no);
    EXPECT_EQ(f.tmp.read("L.ply"), y + b + x);
    // A record the file does not hold: none of them is written.
    EXPECT_EQ(code_of([&] { f.files.write_records("L.ply", {{2, a}, {4, a}}, step_no); }), code::input_past_end);
    EXPECT_EQ(code_of([&] {
                  f.files.write_records("L.ply", {{2, a}, {0, a}}, step_no);
              }),
              code::bad_file_name_or_number);
    // Record 2 stands first in both refused lists and would be valid alone. That it still holds b
    // shows that the numbers are checked before the first byte is written.
    EXPECT_EQ(f.tmp.read("L.ply"), y + b + x);
    // An empty list is no failure and changes nothing.
    f.files.write_records("L.ply", {}, step_no);
    EXPECT_EQ(f.tmp.read("L.ply"), y + b + x);
}

TEST(PosixFiles, AShortWriteIsAFailureAndLeavesNoTornRecord) {
    Folder f;
    const std::string a(78, 'a'), b(78, 'b');
    f.tmp.write("L.ply", a);
    {
        // The append runs from byte 78 to 156, so 22 bytes of the record fit under the limit and
        // the rest do not. The block ends the limit before the file is looked at again.
        FileSizeLimit limit(100);  // record 2 would end at 156
        EXPECT_EQ(code_of([&] { f.files.append_record("L.ply", 2, b, step_no); }), code::disk_full);
    }
    // The part that fitted must be cut off again: left there, it would be a torn record behind the
    // whole one.
    EXPECT_EQ(f.tmp.read("L.ply"), a);
}

TEST(PosixFiles, WritingARecordNeedsTheFile) {
    Folder f;
    EXPECT_EQ(code_of([&] { f.files.write_record("GONE.ply", 3, std::string(78, 'x'), step_no); }),
              code::file_not_found);
    // The write must open the file without creating it; otherwise a mistaken name would leave an
    // empty file behind the failure.
    EXPECT_FALSE(f.tmp.exists("GONE.ply"));
}

TEST(PosixFiles, ReplacedTextFileHoldsExactlyTheNewLines) {
    Folder f;
    f.tmp.write("L.tms", "OLD LEAGUE\r\n 3 \r\nA\r\nB\r\nC\r\n");
    // The new text has 19 bytes and the old one 26, so any old bytes left at the end would show.
    // Blanks inside the lines are kept, and each line gets CR LF.
    f.files.replace_text_file("L.tms", {"NEW", " 1 ", "EAGLES "}, step_no);
    EXPECT_EQ(f.tmp.read("L.tms"), "NEW\r\n 1 \r\nEAGLES \r\n");
    // The new text is written as L.tms.tmp and then renamed, so after a success that name is gone.
    EXPECT_FALSE(f.tmp.exists("L.tms.tmp"));
}

// The failure of a rewrite that found NAME.tmp there: its code, "" when it
// was written.
std::string refusal_of(PosixFiles& files, const std::string& name) {
    try {
        files.replace_text_file(name, {"NEW"}, step_no);
    } catch (const Failure& e) {
        // The code is checked here for all callers; the detail is returned because they compare
        // its wording.
        EXPECT_EQ(e.code, code::path_file_access_error);
        return e.detail;
    }
    return "";
}

// NAME.tmp is made as a lock file is: one already there is another writer's
// (or a dead one's), never removed nor renamed into place.
TEST(PosixFiles, ATemporaryFileAlreadyThereStopsTheRewriteAndBothFilesStay) {
    Folder f;
    const std::string old = "OLD LEAGUE\r\n 0 \r\n", theirs = "half of another writer's file";
    f.tmp.write("L.tms", old);
    f.tmp.write("L.tms.tmp", theirs);
    EXPECT_EQ(refusal_of(f.files, "L.tms"),
              "L.tms.tmp is in the way: another program may be writing L.tms; remove L.tms.tmp if none is.");
    EXPECT_EQ(f.tmp.read("L.tms"), old);
    // The other writer's bytes are still there, so the temporary file is made only where none
    // exists and never opened to be emptied.
    EXPECT_EQ(f.tmp.read("L.tms.tmp"), theirs);
}

// Two writers of one file at once: the second, coming while the first
// writes, finds the first's NAME.tmp and stops; the file renamed into place
// is the first's, whole.
TEST(PosixFiles, TwoRewritesOfOneFileAtOnceNeverRenameEachOthersFile) {
    // A disk that runs one function just before its next write and otherwise behaves as Disk does.
    // It puts the second writer into the middle of the first one's rewrite without threads, so the
    // order is the same in every run.
    struct SecondWriterMidway : Disk {
        std::function<void()> midway;
        ssize_t pwrite(int fd, const char* data, std::size_t size, off_t offset) override {
            // exchange empties midway before the function runs, so it runs once even if the first
            // writer needs several writes. The function taken out lives until the end of the
            // statement.
            if (midway) std::exchange(midway, nullptr)();
            return Disk::pwrite(fd, data, size, offset);
        }
    } disk;
    TempFolder tmp;
    tmp.write("X.csv", "old\r\n");
    // Only the first writer goes through the hooked disk; the second uses the default one, so its
    // own writes cannot start midway.
    PosixFiles first(tmp.path(), disk), second(tmp.path());
    std::string refused;
    // By the time this runs the first writer has made X.csv.tmp but written nothing to it, so the
    // second must be stopped by the name alone.
    disk.midway = [&] { refused = refusal_of(second, "X.csv"); };
    first.replace_text_file("X.csv", {"first", "whole"}, step_no);
    EXPECT_NE(refused.find("X.csv.tmp is in the way"), std::string::npos) << refused;
    // The second writer's line NEW is nowhere in the file, and the old text is wholly gone.
    EXPECT_EQ(tmp.read("X.csv"), "first\r\nwhole\r\n");
    EXPECT_FALSE(tmp.exists("X.csv.tmp"));
}

// A NAME.tmp left behind is removed only by the holder of the league's lock,
// and only for that league's files: every writer of them holds the lock.
TEST(PosixFiles, AStaleTemporaryFileGoesOnlyUnderItsLeaguesLock) {
    struct Case {
        const char* locked;  // the league file locked, "" for none
        const char* file;
        bool removed;
    };
    // The lock on L.ply covers L.tms and L.gms. It does not cover LL.tms, whose name merely begins
    // with the same letter, so whole league names must be compared. The lock on M.ply gives no
    // right to L's files.
    const Case cases[] = {
        {"L.ply", "L.tms", true},  {"L.ply", "L.gms", true},   {"", "L.tms", false},
        {"M.ply", "L.tms", false}, {"L.ply", "LL.tms", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locked) + " locked, " + c.file);
        Folder f;
        // Both league files exist in every case, so the cases differ only in which one is locked.
        f.tmp.write("L.ply", "");
        f.tmp.write("M.ply", "");
        f.tmp.write(std::string(c.file) + ".tmp", "left by a stopped run");
        if (*c.locked) {
            ASSERT_TRUE(f.files.lock_league(c.locked, step_no));
        }
        f.files.remove_stale_temporary(c.file, step_no);
        EXPECT_EQ(f.tmp.exists(std::string(c.file) + ".tmp"), !c.removed);
        // An empty refusal means the rewrite went through, which it does just when the stale file
        // was removed.
        EXPECT_EQ(refusal_of(f.files, c.file).empty(), c.removed);
        // There was no file of this name before, so a refused rewrite must leave none, not even an
        // empty one.
        EXPECT_EQ(f.tmp.read(c.file), c.removed ? std::optional<std::string>("NEW\r\n") : std::nullopt);
    }
    Folder none;  // none left behind: nothing to do, and no failure
    none.tmp.write("L.ply", "");
    ASSERT_TRUE(none.files.lock_league("L.ply", step_no));
    EXPECT_NO_THROW(none.files.remove_stale_temporary("L.tms", step_no));
}

TEST(PosixFiles, AFailedReplacementLeavesTheOldFileWhole) {
    Folder f;
    const std::string old = "OLD LEAGUE\r\n 0 \r\n";
    f.tmp.write("L.tms", old);
    {
        // The first line alone needs 42 bytes, so the write fails in the temporary file, before
        // the rename could touch the old one.
        FileSizeLimit limit(10);
        EXPECT_EQ(code_of([&] {
                      f.files.replace_text_file("L.tms", {std::string(40, 'N'), " 0 "}, step_no);
                  }),
                  code::disk_full);
    }
    EXPECT_EQ(f.tmp.read("L.tms"), old);
    // A failed rewrite has to remove its own temporary file; left behind, it would be in the way
    // of the next rewrite.
    EXPECT_FALSE(f.tmp.exists("L.tms.tmp"));
}

TEST(PosixFiles, TextLinesEndWithCrLfOrLf) {
    Folder f;
    // CR LF and LF are mixed in one file. Blanks at a line's end are kept, the empty line counts
    // as a line, and so does the last one, which has no line end.
    f.tmp.write("A.tms", "ONE\r\n 2 \nTHREE  \r\n\r\nlast");
    EXPECT_EQ(f.files.read_lines("A.tms", step_no), (std::vector<std::string>{"ONE", " 2 ", "THREE  ", "", "last"}));
}

TEST(PosixFiles, ListsMatchingNamesSorted) {
    Folder f;
    // B.ply is made before A.ply, so the sorted result cannot come from the order of creation.
    for (const char* name : {"B.ply", "A.ply", "A.tms", "notes.txt"}) f.tmp.write(name, "");
    EXPECT_EQ(f.files.list("*.ply", step_no), (std::vector<std::string>{"A.ply", "B.ply"}));
    // No match is a failure and not an empty list, so callers must be ready for it.
    EXPECT_EQ(code_of([&] { f.files.list("*.xyz", step_no); }), code::file_not_found);
}

TEST(PosixFiles, CreateIfMissingTellsWhetherItMadeTheFile) {
    Folder f;
    EXPECT_TRUE(f.files.create_if_missing("N.ply", step_no));
    EXPECT_EQ(f.tmp.read("N.ply"), "");
    f.tmp.write("N.ply", std::string(78, 'r'));
    // The name exists, so the answer is false and the 78 bytes stay: the call must not truncate
    // what it finds.
    EXPECT_FALSE(f.files.create_if_missing("N.ply", step_no));
    EXPECT_EQ(f.tmp.read("N.ply"), std::string(78, 'r'));
}

TEST(PosixFiles, AFolderWhereAFileIsWanted) {
    Folder f;
    ASSERT_EQ(::mkdir(f.tmp.file("D.ply").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(f.tmp.file("D.tms").c_str(), 0755), 0);
    const std::vector<std::function<void()>> operations = {
        [&] { f.files.open_for_reading("D.tms", step_no); },
        [&] { f.files.read_lines("D.tms", step_no); },
        [&] { f.files.replace_text_file("D.tms", {"X"}, step_no); },
        [&] { f.files.create_if_missing("D.ply", step_no); },
        [&] { f.files.length("D.ply", step_no); },
        [&] { f.files.read_records("D.ply", 78, 1, step_no); },
        [&] { f.files.write_record("D.ply", 1, std::string(78, 'x'), step_no); },
        [&] { f.files.remove("D.ply", step_no); },
    };
    // The operations are lambdas without names, so the message gives the place in the list,
    // counted from 0.
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_EQ(code_of(operations[i]), code::path_file_access_error) << "operation " << i;
    // However far the rewrite of D.tms gets before it meets the folder, it leaves no temporary
    // file.
    EXPECT_FALSE(f.tmp.exists("D.tms.tmp"));
}

// Names that are not regular files: every operation ends with "Path/File
// access error" at once, never waiting on the thing or reading it without end.
// Run in a child process with an alarm, so that an operation that waits fails
// the test instead of hanging it; the child tells what went wrong on stderr.
int each_operation_refuses(const std::string& folder, const std::string& name) {
    ::alarm(5);
    PosixFiles files(folder);
    // Each operation carries its name, because the line on stderr is all that tells which one went
    // wrong in the child.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"open_for_reading", [&] { files.open_for_reading(name, step_no); }},
        {"read_lines", [&] { files.read_lines(name, step_no); }},
        {"create_if_missing", [&] { files.create_if_missing(name, step_no); }},
        {"length", [&] { files.length(name, step_no); }},
        {"read_record", [&] { files.read_record(name, 1, 78, step_no); }},
        {"read_records", [&] { files.read_records(name, 78, 221, step_no); }},
        {"write_record", [&] { files.write_record(name, 1, std::string(78, 'x'), step_no); }},
        {"write_records",
         [&] {
             files.write_records(name, {{1, std::string(78, 'x')}}, step_no);
         }},
        {"lock_league", [&] { files.lock_league(name, step_no); }},
    };
    int wrong = 0;
    for (const auto& [what, operation] : operations) {
        const int got = code_of(operation);
        // Compared by hand and counted: a failed EXPECT in the child does not reach the parent's
        // results, while the exit status does.
        if (got != code::path_file_access_error) {
            std::cerr << name << ": " << what << " gave " << got << "\n";
            ++wrong;
        }
    }
    return wrong;
}

// bind makes the name in the file system, and the name stays after the descriptor is closed, which
// is all the test needs.
void make_socket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to fit in sun_path. At most its size less one is copied into the zeroed
    // structure, so the text ends with a zero byte.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

TEST(PosixFiles, NamesThatAreNotRegularFiles) {
    Folder f;
    // Nobody has this FIFO open, so a plain open for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(f.tmp.file("FIFO.ply").c_str(), 0644), 0);
    // A FIFO that another program holds open for writing: a read would wait for it.
    ASSERT_EQ(::mkfifo(f.tmp.file("OPEN.ply").c_str(), 0644), 0);
    // O_RDWR lets this open return at once on a FIFO, where O_WRONLY would wait for a reader.
    const int writer = ::open(f.tmp.file("OPEN.ply").c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    // A link to a device that never ends: what counts is the kind of the link's target, and it
    // must be known before any reading.
    ASSERT_EQ(::symlink("/dev/zero", f.tmp.file("ZERO.ply").c_str()), 0);
    make_socket(f.tmp.file("SOCK.ply"));
    ASSERT_EQ(::mkdir(f.tmp.file("DIR.ply").c_str(), 0755), 0);
    // Each name gets its own child, whose exit status is the count of wrong answers. A child
    // stopped by the alarm ends by a signal and not with status 0, so waiting fails the test too.
    for (const char* name : {"FIFO.ply", "OPEN.ply", "ZERO.ply", "SOCK.ply", "DIR.ply"})
        EXPECT_EXIT(std::_Exit(each_operation_refuses(f.tmp.path(), name)), ::testing::ExitedWithCode(0), "") << name;
    ::close(writer);
}

TEST(PosixFiles, ASymlinkToARegularFileIsThatFile) {
    Folder f;
    const std::string a(78, 'a'), b(78, 'b');
    f.tmp.write("REAL.ply", a + b);
    // A relative target is looked up from the link's own folder, so this is the REAL.ply beside
    // it.
    ASSERT_EQ(::symlink("REAL.ply", f.tmp.file("LINK.ply").c_str()), 0);
    EXPECT_TRUE(f.files.lock_league("LINK.ply", step_no));
    EXPECT_EQ(f.files.read_records("LINK.ply", 78, 221, step_no), (std::vector<std::string>{a, b}));
    // The write must follow the link: record 2 changes in REAL.ply, and the link is not replaced
    // by a file of its own.
    f.files.write_record("LINK.ply", 2, a, step_no);
    EXPECT_EQ(f.tmp.read("REAL.ply"), a + a);
}

TEST(PosixFiles, ReadingRecordsStopsAtTheMostAsked) {
    Folder f;
    std::string text;
    for (char c = 'a'; c <= 'e'; ++c) text += std::string(78, c);
    f.tmp.write("L.ply", text);
    EXPECT_EQ(f.files.read_records("L.ply", 78, 3, step_no),
              (std::vector<std::string>{std::string(78, 'a'), std::string(78, 'b'), std::string(78, 'c')}));
    // The number asked for is a bound, not a demand: nine are asked for and the five there come
    // back.
    EXPECT_EQ(f.files.read_records("L.ply", 78, 9, step_no).size(), 5u);
}

TEST(PosixFiles, MissingFilesFoldersAndRefusedNames) {
    Folder f;
    EXPECT_EQ(code_of([&] { f.files.length("NONE.ply", step_no); }), code::file_not_found);
    EXPECT_EQ(code_of([&] { f.files.read_lines("NONE.tms", step_no); }), code::file_not_found);
    EXPECT_EQ(code_of([&] { f.files.remove("NONE.ply", step_no); }), code::file_not_found);
    // The name has 304 characters, more than the 255 that common file systems allow, so the system
    // itself refuses it.
    EXPECT_EQ(code_of([&] { f.files.create_if_missing(std::string(300, 'n') + ".ply", step_no); }),
              code::bad_file_name);

    // The system gives ENOENT for a missing file and for a missing folder alike, so the files
    // layer has to tell the two apart itself.
    PosixFiles gone(f.tmp.file("no-such-folder"));
    EXPECT_EQ(code_of([&] { gone.list("*.ply", step_no); }), code::path_not_found);
    EXPECT_EQ(code_of([&] { gone.length("A.ply", step_no); }), code::path_not_found);
    EXPECT_EQ(code_of([&] { gone.create_if_missing("A.ply", step_no); }), code::path_not_found);
}

TEST(PosixFiles, LinesAreAppendedAfterTheLastWholeLine) {
    struct Case {
        const char* name;
        std::string before;  // "<none>": no file
        std::string after;
    };
    const std::string head = "H\r\n", text = "c\r\nd\r\n";
    // The heading is written only when no whole line is there. A file holding just a torn line is
    // cut to nothing and so gets the heading; one whose lines end with LF keeps its own first line
    // as it is. The 9000 bytes make the search for the last line end go far back.
    const std::vector<Case> cases = {
        {"no file: it starts with the first line", "<none>", head + text},
        {"an empty file", "", head + text},
        {"nothing but a torn line", "entry,da", head + text},
        {"whole lines", head + "a\r\n", head + "a\r\n" + text},
        {"a torn last line is cut off", head + "a\r\nb,2,3", head + "a\r\n" + text},
        {"a torn line longer than what comes", head + std::string(9000, 'x'), head + text},
        {"lines ended by LF alone", "H\na\n", "H\na\n" + text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        if (c.before != "<none>") f.tmp.write("L.gms", c.before);
        f.files.append_lines("L.gms", head, text, step_no);
        EXPECT_EQ(f.tmp.read("L.gms"), c.after);
    }
}

TEST(PosixFiles, AnAppendCutShortLeavesTheFileAsItWas) {
    const std::string head = "H\r\n", torn = "a\r\nb,2,3";
    {
        Folder f;
        f.tmp.write("L.gms", head + torn);
        // 3 + 8 + 4 = 15 bytes are allowed. The whole lines end at byte 6, so the 12 new bytes
        // would end at 18: part of them fits, over the torn line, and those bytes must be put back
        // as they were.
        FileSizeLimit limit(head.size() + torn.size() + 4);
        EXPECT_EQ(code_of([&] { f.files.append_lines("L.gms", head, "cccccccccc\r\n", step_no); }), code::disk_full);
        EXPECT_EQ(f.tmp.read("L.gms"), head + torn);  // the torn line too: nothing was appended
    }
    {
        Folder f;
        // Even the heading, 3 bytes long, does not fit.
        FileSizeLimit limit(2);
        EXPECT_EQ(code_of([&] { f.files.append_lines("N.gms", head, "c\r\n", step_no); }), code::disk_full);
        EXPECT_FALSE(f.tmp.exists("N.gms"));  // the file made for the lines is gone again
    }
}

TEST(PosixFiles, AWholeTextAndAMissingOne) {
    Folder f;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // Its 5 bytes are just the bound asked for below.
    f.tmp.write("L.gms", std::string("a\r\n\0\xff", 5));
    EXPECT_EQ(f.files.read_text("L.gms", 5, step_no), std::string("a\r\n\0\xff", 5));
    // A missing text reads as empty, unlike read_lines, which fails with file_not_found.
    EXPECT_EQ(f.files.read_text("NONE.gms", 5, step_no), "");
    ASSERT_EQ(::mkdir(f.tmp.file("DIR.gms").c_str(), 0755), 0);
    EXPECT_EQ(code_of([&] { f.files.read_text("DIR.gms", 5, step_no); }), code::path_file_access_error);
    EXPECT_EQ(code_of([&] { f.files.append_lines("DIR.gms", "H\r\n", "a\r\n", step_no); }),
              code::path_file_access_error);
    // Only the file may be missing: without its folder the read is a failure, not an empty text.
    PosixFiles gone(f.tmp.file("no-such-folder"));
    EXPECT_EQ(code_of([&] { gone.read_text("A.gms", 5, step_no); }), code::path_not_found);
}

// A text file longer than the bound is refused whole, read or loaded, and
// names itself; the bound itself is read.
TEST(PosixFiles, ATextLongerThanTheBoundIsRefused) {
    Folder f;
    // Six bytes, one more than the first bound and just the second.
    f.tmp.write("L.gms", std::string(6, '\n'));
    for (const bool load : {false, true}) {
        try {
            load ? f.files.load_text("L.gms", 5, step_no) : f.files.read_text("L.gms", 5, step_no);
            // Reached only when the call returned, which would mean a text over the bound was
            // accepted.
            ADD_FAILURE() << "read";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, code::subscript_out_of_range);
            EXPECT_EQ(failure.step, step_no);
            EXPECT_EQ(failure.detail, "L.gms is larger than 5 bytes, more than Dugout reads.");
        }
        EXPECT_EQ(load ? f.files.load_text("L.gms", 6, step_no) : f.files.read_text("L.gms", 6, step_no),
                  std::string(6, '\n'));
    }
}

// A log read at the load and then replaced, removed or made by another
// program takes no append: nothing lands in the other program's file.
TEST(PosixFiles, AnAppendRefusesALogReplacedSinceItWasRead) {
    struct Case {
        const char* name;
        bool there_at_read;
        std::function<void(TempFolder&)> change;
        std::optional<std::string> left;  // the file at the name afterwards
        const char* what;                 // the detail's word for it
    };
    const std::string head = "H\r\n", ours = head + "a\r\n";
    const std::vector<Case> cases = {
        {"renamed over", true,
         [&](TempFolder& t) {
             // The copy is written under another name and renamed, so L.gms becomes a different
             // file, not the same one with new contents.
             t.write("COPY.gms", head + "theirs\r\n");
             std::filesystem::rename(t.file("COPY.gms"), t.file("L.gms"));
         },
         head + "theirs\r\n", "replaced"},
        {"removed", true, [](TempFolder& t) { std::filesystem::remove(t.file("L.gms")); }, std::nullopt, "removed"},
        {"made by another program", false, [&](TempFolder& t) { t.write("L.gms", head + "theirs\r\n"); },
         head + "theirs\r\n", "replaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        if (c.there_at_read) f.tmp.write("L.gms", ours);
        // The load fixes which file later appends may go to. In the third case it finds none, and
        // that absence is remembered too: a file found there later counts as replaced.
        f.files.load_text("L.gms", 100, step_no);
        c.change(f.tmp);
        // A plain read (an export's copy) adopts nothing: the check and the append still refuse.
        f.files.read_text("L.gms", 100, step_no);
        const std::string detail =
            std::string("Not stored: L.gms was ") + c.what + " by another program since it was loaded.";
        // First the check alone, then the append itself; both must refuse with the same words, so
        // an append is guarded even where no check came before it.
        for (const bool append : {false, true}) {
            try {
                if (append)
                    f.files.append_lines("L.gms", head, "b\r\n", step_no);
                else
                    f.files.check_append("L.gms", step_no);
                ADD_FAILURE() << "the append went through";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.code, code::path_file_access_error);
                EXPECT_EQ(failure.detail, detail);
            }
        }
        // The other program's file has gained no line, and a removed log has not been made again.
        EXPECT_EQ(f.tmp.read("L.gms"), c.left);
    }
    Folder f;  // its own appends, the first making the file, are no replacement
    f.files.load_text("L.gms", 100, step_no);
    // The load found no file and this append makes one. It must then be known as the layer's own,
    // or the next append would be refused as going to a replaced file.
    f.files.append_lines("L.gms", head, "a\r\n", step_no);
    f.files.append_lines("L.gms", head, "b\r\n", step_no);
    EXPECT_EQ(f.tmp.read("L.gms"), head + "a\r\nb\r\n");
}

TEST(FailureCodes, ChosenFromTheSystemError) {
    struct Case {
        int err;
        int code;
    };
    // The codes are written as numbers, so a changed constant shows up here. Several errors share
    // a code: ENOSPC, EFBIG and EDQUOT all give 61, and EFBIG is what a write beyond the process's
    // file size limit reports.
    for (auto [err, expected] : std::vector<Case>{{ENOENT, 53},
                                                  {EACCES, 70},
                                                  {EPERM, 70},
                                                  {EROFS, 70},
                                                  {ENOSPC, 61},
                                                  {EFBIG, 61},
                                                  {EDQUOT, 61},
                                                  {EIO, 57},
                                                  {EMFILE, 67},
                                                  {ENFILE, 67},
                                                  {ENAMETOOLONG, 64},
                                                  {EISDIR, 75},
                                                  {ENOTDIR, 76}})
        EXPECT_EQ(failure_code_for_errno(err), expected) << "errno " << err;
}

}  // namespace
}  // namespace dugout::testing
