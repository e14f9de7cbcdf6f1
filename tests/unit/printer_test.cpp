// The printer file: printouts appended, failures raised at the step of the send.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/failure.h"
#include "printing/file_printer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

TEST(FilePrinter, AppendsEverySendAndEveryPrintout) {
    TempFolder folder;
    folder.write("printout.txt", "earlier printout\r\n\f\r\n");
    {
        FilePrinter printer(folder.file("printout.txt"));
        printer.send(" \r\n", 602);
        printer.send("\f\r\n", 612);
    }
    FilePrinter again(folder.file("printout.txt"));
    again.send("next\r\n", 602);
    EXPECT_EQ(folder.read("printout.txt"), "earlier printout\r\n\f\r\n \r\n\f\r\nnext\r\n");
}

TEST(FilePrinter, FailuresCarryTheCodeOfTheErrorTheStepAndTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("printout.txt"));
    struct Case {
        std::string path;
        int code;
    };
    std::vector<Case> cases = {{folder.file("printout.txt"), code::path_file_access_error},
                               {folder.file("missing/printout.txt"), code::file_not_found}};
    for (const Case& c : cases) {
        FilePrinter printer(c.path);
        try {
            printer.send("line\r\n", 636);
            ADD_FAILURE() << c.path << " took the line";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.path;
            EXPECT_EQ(f.step, 636) << c.path;
            EXPECT_EQ(f.file, c.path);
        }
    }
}

TEST(FilePrinter, AFullDiskIsDiskFull) {
    TempFolder folder;
    FilePrinter printer(folder.file("printout.txt"));
    dugout::testing::FileSizeLimit limit(3);  // the line is cut after 3 bytes, then refused
    try {
        printer.send("line\r\n", 636);
        ADD_FAILURE() << "the line went past the limit";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::disk_full);
    }
}

// A printer file that is a FIFO (without a reader, or with one that does not
// read) or a device: "Device unavailable" at once, never a wait. In a child
// process with an alarm, so that a wait fails the test instead of hanging it.
int each_send_refused(const std::vector<std::string>& paths) {
    ::alarm(5);
    int wrong = 0;
    for (const std::string& path : paths) {
        try {
            FilePrinter(path).send(std::string(1 << 20, 'x'), 636);  // more than a pipe holds
            ++wrong;
        } catch (const Failure& f) {
            if (f.code != code::device_unavailable || f.step != 636 || f.file != path) ++wrong;
        }
    }
    return wrong;
}

TEST(FilePrinter, AFifoOrADeviceIsNoPrinter) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("lonely.txt").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(folder.file("stuck.txt").c_str(), 0644), 0);
    const int reader = ::open(folder.file("stuck.txt").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::symlink("/dev/null", folder.file("null.txt").c_str()), 0);
    const std::vector<std::string> paths = {folder.file("lonely.txt"), folder.file("stuck.txt"),
                                            folder.file("null.txt")};
    EXPECT_EXIT(std::_Exit(each_send_refused(paths)), ::testing::ExitedWithCode(0), "");
    ::close(reader);
}

}  // namespace
}  // namespace dugout
