// The calls not every system has (compat/system.h), as the build has them:
// Linux's own in the normal build, the plain POSIX ones in a DUGOUT_PORTABLE
// build, each held to the same behaviour.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "compat/system.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

TEST(Compat, TheBuildHasTheOneItChose) { EXPECT_STREQ(compat::name(), DUGOUT_COMPAT_NAME); }

TEST(Compat, APipeWhoseEndsCloseOnExec) {
    int fds[2];
    ASSERT_EQ(compat::open_pipe(fds), 0);
    // FD_CLOEXEC belongs to each descriptor and not to the pipe, so it is read with F_GETFD from
    // both ends.
    for (int fd : fds) EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    char c = 0;
    EXPECT_EQ(::read(fds[0], &c, 1), 1);
    EXPECT_EQ(c, 'x');
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST(Compat, FlushingAFilesData) {
    TempFolder folder;
    const int fd = ::open(folder.file("f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    EXPECT_EQ(compat::flush_data(fd), 0);
    ::close(fd);
    // The number was closed just above and nothing has been opened since, so the call must fail as
    // a system call does: -1, with the reason in errno.
    EXPECT_EQ(compat::flush_data(fd), -1);
    EXPECT_EQ(errno, EBADF);
}

sigset_t current_mask() {
    // With no new mask given, pthread_sigmask changes nothing and only fills in the mask in force.
    sigset_t mask;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return mask;
}

TEST(Compat, PollingSaysWhichIsReadyAndWaitsNoLongerThanTold) {
    int data[2], ended[2], room[2];
    ASSERT_EQ(compat::open_pipe(data), 0);
    ASSERT_EQ(compat::open_pipe(ended), 0);
    ASSERT_EQ(compat::open_pipe(room), 0);
    // 20,000,000 ns is 20 ms: long enough to be a real wait, short enough to let it run out.
    const timespec short_wait{0, 20000000};
    pollfd none[] = {{data[0], POLLIN, 0}};
    EXPECT_EQ(compat::poll_during(none, 1, &short_wait, current_mask()), 0) << "nothing to read";
    ASSERT_EQ(::write(data[1], "x", 1), 1);
    ::close(ended[1]);
    // An empty pipe has room at its write end, and poll passes over an entry whose descriptor is
    // negative. The result counts ready entries, so three of these four.
    pollfd fds[] = {{data[0], POLLIN, 0}, {ended[0], POLLIN, 0}, {room[1], POLLOUT, 0}, {-1, POLLIN, 0}};
    EXPECT_EQ(compat::poll_during(fds, 4, &short_wait, current_mask()), 3);
    EXPECT_NE(fds[0].revents & POLLIN, 0);
    // Systems differ in whether a closed write end shows as POLLIN, POLLHUP or both, so any event
    // will do here.
    EXPECT_NE(fds[1].revents, 0) << "an end of file is news";
    EXPECT_NE(fds[2].revents & POLLOUT, 0);
    EXPECT_EQ(fds[3].revents, 0);
    for (int fd : {data[0], data[1], ended[0], room[0], room[1]}) ::close(fd);
}

// The handler may write only what is allowed in a signal handler: a volatile sig_atomic_t.
volatile sig_atomic_t caught = 0;
void catch_it(int) { caught = caught + 1; }

// A signal kept off the process until the wait: it ends the wait as soon as
// the wait lets it in, even when it came before.
TEST(Compat, ASignalThatTheWaitLetsInEndsIt) {
    struct sigaction action {
    }, before{};
    action.sa_handler = catch_it;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR1, &action, &before);
    sigset_t usr1, outside;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &usr1, &outside);
    caught = 0;
    ::raise(SIGUSR1);
    EXPECT_EQ(caught, 0) << "blocked";
    // The wait gets the mask from before the block, with SIGUSR1 taken out in case it was blocked
    // there already.
    sigset_t during = outside;
    sigdelset(&during, SIGUSR1);
    // Only an upper bound: if the signal were not let in, the wait would return 0 after 30 s and
    // the test would fail instead of hanging.
    const timespec long_wait{30, 0};
    EXPECT_EQ(compat::poll_during(nullptr, 0, &long_wait, during), -1);
    EXPECT_EQ(errno, EINTR);
    EXPECT_EQ(caught, 1);
    ::pthread_sigmask(SIG_SETMASK, &outside, nullptr);
    ::sigaction(SIGUSR1, &before, nullptr);
}

TEST(Compat, APendingSignalTakenBackIsNeverDelivered) {
    struct sigaction action {
    }, before{};
    action.sa_handler = catch_it;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR2, &action, &before);
    sigset_t usr2, outside;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    ::pthread_sigmask(SIG_BLOCK, &usr2, &outside);
    caught = 0;
    compat::discard_pending_signal(SIGUSR2);  // none pending: returns at once
    ::raise(SIGUSR2);
    compat::discard_pending_signal(SIGUSR2);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_NE(sigismember(&pending, SIGUSR2), 1);
    ::pthread_sigmask(SIG_SETMASK, &outside, nullptr);
    // A signal still pending would have been delivered when the mask was put back, while catch_it
    // was still installed to count it.
    EXPECT_EQ(caught, 0);
    ::sigaction(SIGUSR2, &before, nullptr);
}

// An environment variable set while it lives.
struct ScopedPath {
    // Member initializers run before the constructor's body, so this copies PATH before setenv
    // replaces it.
    std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit ScopedPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    ~ScopedPath() { ::setenv("PATH", old.c_str(), 1); }
};

TEST(Compat, TheRunningProgramsPath) {
    const std::string self = std::filesystem::canonical(DUGOUT_UNIT_TESTS);
    EXPECT_EQ(compat::running_program_path(DUGOUT_UNIT_TESTS), self);
    const std::filesystem::path path(self);
    // The folder that does not exist comes first, so the search has to go on to the second entry.
    ScopedPath only_its_folder("/nowhere:" + path.parent_path().string());
    EXPECT_EQ(compat::running_program_path(path.filename().c_str()), self) << "found on PATH";
}

}  // namespace
}  // namespace dugout
