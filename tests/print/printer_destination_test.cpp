// The printer a destination names.
#include "printing/printer_destination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "printing/file_printer.h"
#include "printing/lp_printer.h"
#include "printing/pdf_printer.h"
#include "tests/support/test_platform.h"

namespace dugout {
namespace {

// The working folder changed while it lives, so relative defaults land in a
// folder of the test.
class InFolder {
public:
    // The old folder is read in the initialiser list, before the body changes it. If `path` is no
    // folder, the constructor throws, the destructor does not run, and the working folder stays as
    // it was.
    explicit InFolder(const std::string& path) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    // An absolute path, as current_path() returns one, so going back works from whatever folder is
    // current by then.
    std::filesystem::path old_;
};

// One whole printout in the order begin, send, end. The cases below look for its file only once
// end_printout has returned.
void print_one_line(Printer& printer) {
    printer.begin_printout("player-list");
    printer.send("ONE LINE\r\n", 610);
    printer.end_printout(613);
}

std::size_t pdf_count(const std::string& folder) {
    std::size_t n = 0;
    // Each comparison adds 0 or 1. The walk does not go into subfolders, so a PDF in "out" does
    // not count for ".".
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".pdf";
    return n;
}

TEST(PrinterDestination, FileAndPdfWriteWhereTheyAreTold) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("out"));
    // Declared after `folder`, so it is destroyed first: the working folder is put back before the
    // temporary folder's own destructor runs.
    InFolder here(folder.path());
    struct Case {
        std::string destination;
        std::string printout_file;  // "" for PDF
        std::string pdf_folder;
    };
    // A colon with nothing after it must give the same default as no colon at all: printout.txt
    // for file, the working folder for pdf.
    const Case cases[] = {{"file", "printout.txt", ""},
                          {"file:", "printout.txt", ""},
                          {"file:" + folder.file("other.txt"), "other.txt", ""},
                          {"pdf", "", "."},
                          {"pdf:", "", "."},
                          {"pdf:" + folder.file("out"), "", "out"}};
    for (const Case& c : cases) {
        const std::unique_ptr<Printer> printer = make_printer(c.destination, test_pdf_helper);
        // ASSERT leaves the test here on a null printer, since the lines below dereference it.
        ASSERT_TRUE(printer) << c.destination;
        if (!c.printout_file.empty()) {
            EXPECT_NE(dynamic_cast<FilePrinter*>(printer.get()), nullptr) << c.destination;
            // The file printer appends, and "file" and "file:" share printout.txt. Without the
            // removal the second case would read the line twice. Removing a file that is not there
            // is no error.
            std::filesystem::remove(folder.file(c.printout_file));
            print_one_line(*printer);
            EXPECT_EQ(folder.read(c.printout_file), "ONE LINE\r\n") << c.destination;
        } else {
            EXPECT_NE(dynamic_cast<PdfPrinter*>(printer.get()), nullptr) << c.destination;
            // "pdf" and "pdf:" write to the same folder, so the second starts with a PDF already
            // there; only the growth by one is checked.
            const std::size_t before = pdf_count(folder.file(c.pdf_folder));
            print_one_line(*printer);
            EXPECT_EQ(pdf_count(folder.file(c.pdf_folder)), before + 1) << c.destination;
        }
    }
}

// The printer file's failures end the program; a print queue's or PDF
// files' fail only the printout.
TEST(PrinterDestination, OnlyThePrinterFilesFailuresEndTheProgram) {
    // The temporary printer lives to the end of the full expression, so the call on it is valid.
    // Nothing is printed here.
    for (const char* destination : {"file", "file:other.txt"})
        EXPECT_TRUE(make_printer(destination, test_pdf_helper)->failure_ends_program()) << destination;
    for (const char* destination : {"lp", "lp:OFFICE", "pdf", "pdf:out"})
        EXPECT_FALSE(make_printer(destination, test_pdf_helper)->failure_ends_program()) << destination;
}

TEST(PrinterDestination, LpWithOrWithoutAQueue) {
    for (const char* destination : {"lp", "lp:", "lp:OFFICE"})
        EXPECT_NE(dynamic_cast<LpPrinter*>(make_printer(destination, test_pdf_helper).get()), nullptr) << destination;
}

TEST(PrinterDestination, AnythingElseIsRefusedWithAMessage) {
    // Near misses: nothing at all, a longer word that starts like a known one, capitals, and a
    // colon with no name before it.
    for (const char* destination : {"", "printer", "lpr:OFFICE", "PDF", "file-out.txt", ":lp", "pdfs:x"}) {
        try {
            make_printer(destination, test_pdf_helper);
            ADD_FAILURE() << destination << " was taken";
        } catch (const std::invalid_argument& e) {
            // The message quotes the destination as given, so the empty one shows as a pair of
            // quotes.
            EXPECT_EQ(std::string(e.what()), "unknown printer destination \"" + std::string(destination) +
                                                 "\" (use file[:PATH], lp[:QUEUE] or pdf[:FOLDER])");
        }
    }
}

}  // namespace
}  // namespace dugout
