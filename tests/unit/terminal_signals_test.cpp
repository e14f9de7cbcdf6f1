// The signal dispositions of the full-screen session, in a child process of
// the test each, so that the test's own dispositions and limits stay as they
// are.
#include "terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/ending_signal.h"
#include "platform/failure.h"
#include "platform/program_end.h"
#include "storage/posix_files.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

constexpr int record_bytes = 78;

// A file-size limit that a record crosses: the write must fail as a full disk
// and put the file back, not end the process by SIGXFSZ half way through.
int store_record_across_a_size_limit(const std::string& folder) {
    TerminalSignals signals;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 200;  // two records fit, the third is cut at 44 bytes
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    PosixFiles files(folder);
    try {
        files.append_record("L.ply", 3, std::string(record_bytes, 'C'), 401);
    } catch (const Failure& f) {
        return f.code == code::disk_full && f.step == 401 ? 0 : 2;
    }
    return 3;
}

TEST(TerminalSignals, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    TempFolder folder;
    const std::string two_records = std::string(record_bytes, 'A') + std::string(record_bytes, 'B');
    folder.write("L.ply", two_records);
    EXPECT_EXIT(std::_Exit(store_record_across_a_size_limit(folder.path())), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("L.ply"), two_records) << "no torn record";
}

TEST(TerminalSignals, TheFileSizeSignalIsGivenBackAfterwards) {
    struct sigaction before {
    }, during{}, after{};
    ::sigaction(SIGXFSZ, nullptr, &before);
    {
        TerminalSignals signals;
        ::sigaction(SIGXFSZ, nullptr, &during);
    }
    ::sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(during.sa_handler, SIG_IGN);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// A read that waits for ever (an empty pipe) stands for a file or printer
// operation that waits: SIGTERM must end it as the key wait would, not be
// taken for a reason to wait again. The signal is sent until the read has
// given up, so one that comes before the read has begun cannot be missed.
int interrupted_wait_ends_by_signal() {
    TerminalSignals signals;
    ::alarm(10);  // a swallowed signal fails the test instead of hanging it
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return 4;
    const pthread_t reader = ::pthread_self();
    std::atomic<bool> done{false};
    std::thread sender([&] {
        while (!done) {
            ::pthread_kill(reader, SIGTERM);
            ::usleep(20000);
        }
    });
    int result = 3;
    try {
        char byte;
        ssize_t n;
        do {
            n = ::read(pipe_ends[0], &byte, 1);
        } while (n < 0 && retry_after_signal(errno));
    } catch (const ProgramEnd& end) {
        const bool right = end.status == 128 + SIGTERM &&
                           end.notice == std::vector<std::string>{"Dugout ended by signal 15"} &&
                           signal_that_ended() == SIGTERM;
        result = right ? 0 : 2;
    }
    done = true;
    sender.join();
    return result;
}

TEST(TerminalSignals, AnEndingSignalEndsAWaitingFileOperation) {
    EXPECT_EXIT(std::_Exit(interrupted_wait_ends_by_signal()), ::testing::ExitedWithCode(0), "");
}

TEST(TerminalSignals, OnlyAnEndingSignalStopsTheRetryOfAnInterruptedCall) {
    forget_ending_signal();
    EXPECT_TRUE(retry_after_signal(EINTR));  // a resize, say: made again
    EXPECT_FALSE(retry_after_signal(EIO));
    note_ending_signal(SIGHUP);
    EXPECT_FALSE(retry_after_signal(EIO));
    EXPECT_THROW(retry_after_signal(EINTR), ProgramEnd);
    EXPECT_EQ(signal_that_ended(), SIGHUP);
    forget_ending_signal();
}

}  // namespace
}  // namespace dugout
