// The printer file: printouts appended, failures raised at the step of the send.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/failure.h"
#include "platform/system_devices.h"
#include "platform/test_platform.h"

namespace dugout {
namespace {

TEST(FilePrinter, AppendsEverySendAndEveryPrintout) {
    TempFolder folder;
    folder.write("printout.txt", "earlier printout\r\n\f\r\n");
    {
        // The block ends this printer's life before the next one is made on the same path, so the
        // text must survive both a new printer and a file that already has content.
        FilePrinter printer(folder.file("printout.txt"));
        printer.send(" \r\n", 602);
        printer.send("\f\r\n", 612);
    }
    FilePrinter again(folder.file("printout.txt"));
    again.send("next\r\n", 602);
    EXPECT_EQ(folder.read("printout.txt"), "earlier printout\r\n\f\r\n \r\n\f\r\nnext\r\n");
}

TEST(FilePrinter, FailuresCarryTheCodeOfTheErrorAndTheStep) {
    TempFolder folder;
    // A folder under the file's own name cannot be opened for writing, whatever rights the user
    // has.
    std::filesystem::create_directory(folder.file("printout.txt"));
    struct Case {
        std::string path;
        int code;
    };
    std::vector<Case> cases = {{folder.file("printout.txt"), code::path_file_access_error},
                               {folder.file("missing/printout.txt"), code::file_not_found}};
    // On Linux each write to /dev/full fails for want of space. Systems without it skip this case.
    if (std::filesystem::exists("/dev/full")) cases.push_back({"/dev/full", code::disk_full});
    for (const Case& c : cases) {
        // Made outside the try, so a Failure thrown here would fail the test: it has to come from
        // the send, with the send's step.
        FilePrinter printer(c.path);
        try {
            printer.send("line\r\n", 636);
            ADD_FAILURE() << c.path << " took the line";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.path;
            EXPECT_EQ(f.step, 636) << c.path;
        }
    }
}

}  // namespace
}  // namespace dugout
