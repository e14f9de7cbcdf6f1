// The scratch folder of a file that appears whole or not at all: its
// leftovers, after a process was killed while it was in use, go with the
// next one made beside them; one another process uses stays.
#include "storage/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/failure.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// The folder open and locked, as a live process's scratch folder is.
struct HeldLock {
    int fd;
    explicit HeldLock(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { ::close(fd); }
};

// A process that made a scratch folder, wrote half a file into it and was
// killed: the folder it leaves.
std::string killed_while_writing(const std::string& folder) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ScratchFolder scratch(folder, 713);
        std::ofstream(scratch.path() + "/CITY-20261224-101502.pdf") << "%PDF-1.5 half";
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::vector<std::string> left = entries(folder);
    EXPECT_EQ(left.size(), 1u);
    return left.empty() ? std::string() : left[0];
}

TEST(ScratchFolder, TheLeftoverOfAKilledProcessGoesWithTheNextOne) {
    TempFolder folder;
    const std::string left = killed_while_writing(folder.path());
    ASSERT_TRUE(is_scratch_folder_name(left)) << left;
    ASSERT_EQ(entries(folder.file(left)), std::vector<std::string>{"CITY-20261224-101502.pdf"});
    {
        ScratchFolder next(folder.path(), 713);
        EXPECT_EQ(entries(folder.path()), std::vector<std::string>{fs::path(next.path()).filename()});
    }
    EXPECT_TRUE(entries(folder.path()).empty());
}

TEST(ScratchFolder, OnlyOurOwnUnlockedFoldersAreLeftovers) {
    TempFolder folder;
    const std::vector<std::string> kept = {
        ".dugout-abc",      // too short
        ".dugout-AbC1234",  // too long
        ".dugout-AbC-12",   // not letters and digits
        "dugout-AbC123",    // not hidden
        ".dugout-Inner1",   // holds a folder of its own
        ".dugout-InUse1",   // locked by a live process
    };
    for (const std::string& name : kept) fs::create_directory(folder.file(name));
    fs::create_directory(folder.file(".dugout-Inner1/deeper"));
    folder.write(".dugout-File01", "a file of that name, no folder");
    folder.write(".dugout-InUse1/CITY.pdf", "being written");
    fs::create_directory(folder.file(".dugout-Stale1"));
    folder.write(".dugout-Stale1/CITY.pdf", "half");
    fs::create_directory(folder.file(".dugout-Stale2"));
    fs::create_directory(folder.file("elsewhere"));
    folder.write("elsewhere/keep.txt", "not ours");
    fs::create_directory_symlink("elsewhere", folder.file(".dugout-Link01"));
    HeldLock live(folder.file(".dugout-InUse1"));

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {".dugout-File01", ".dugout-Link01", "elsewhere"});
    std::sort(expected.begin(), expected.end());
    {
        ScratchFolder scratch(folder.path(), 713);
        std::vector<std::string> now = entries(folder.path());
        now.erase(std::find(now.begin(), now.end(), fs::path(scratch.path()).filename()));
        EXPECT_EQ(now, expected);
    }
    EXPECT_EQ(entries(folder.path()), expected);
    EXPECT_EQ(folder.read(".dugout-InUse1/CITY.pdf"), "being written");
    EXPECT_EQ(folder.read("elsewhere/keep.txt"), "not ours");
}

// Two exports into one folder at once: neither takes the other's folder.
TEST(ScratchFolder, OneInUseIsNoLeftover) {
    TempFolder folder;
    ScratchFolder first(folder.path(), 713);
    folder.write(fs::path(first.path()).filename().string() + "/CITY.pdf", "being written");
    {
        ScratchFolder second(folder.path(), 713);
        EXPECT_EQ(entries(folder.path()).size(), 2u);
    }
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{fs::path(first.path()).filename()});
    EXPECT_TRUE(fs::exists(first.path() + "/CITY.pdf"));
}

TEST(ScratchFolder, AFolderThatCannotBeMadeInIsAFailure) {
    TempFolder folder;
    try {
        ScratchFolder scratch(folder.file("missing"), 713);
        ADD_FAILURE() << "made";
    } catch (const Failure& f) {
        // No folder to make it in: the path is what is missing.
        EXPECT_EQ(f.code, code::path_not_found);
        EXPECT_EQ(f.step, 713);
    }
}

}  // namespace
}  // namespace dugout
