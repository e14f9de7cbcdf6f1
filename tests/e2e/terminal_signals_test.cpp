// The signal dispositions of the full-screen session, in a child process of
// the test each, so that the test's own dispositions and limits stay as they
// are.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include "platform/failure.h"
#include "platform/posix_files.h"
#include "platform/terminal_signals.h"
#include "platform/test_platform.h"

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
        files.write_record("L.ply", 3, std::string(record_bytes, 'C'), 401);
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
    struct sigaction before {}, during {}, after {};
    ::sigaction(SIGXFSZ, nullptr, &before);
    {
        TerminalSignals signals;
        ::sigaction(SIGXFSZ, nullptr, &during);
    }
    ::sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(during.sa_handler, SIG_IGN);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace dugout
