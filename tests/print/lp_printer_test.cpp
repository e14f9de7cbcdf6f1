// Print jobs through a real CUPS scheduler that the test starts itself, and
// the jobs that cannot be queued.
#include "printing/lp_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "cups_scheduler.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "printed_reports.h"
#include "printing/printer_destination.h"
#include "reports/steps.h"

namespace dugout::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto job_limit = 30s;

// What a queue should get for a report's stream, read the simple way a
// report writes it: a line "\f" is a page break (none after the last page),
// any other line its text in UTF-8 ended by LF.
std::string expected_job(const std::string& stream) {
    std::string out;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t end = stream.find("\r\n", at);
        const std::string line = stream.substr(at, end - at);
        at = end == std::string::npos ? stream.size() : end + 2;
        out += line == "\f" ? std::string("\f") : cp437_to_utf8(line) + "\n";
    }
    if (!out.empty() && out.back() == '\f') out.pop_back();
    return out;
}

// An environment variable set (or unset) while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PrintQueue : public ::testing::TestWithParam<PrintedReport> {};

TEST_P(PrintQueue, EachPrintoutIsOneJobOfItsTextInUtf8) {
    const PrintedReport& report = GetParam();
    CupsScheduler cups;
    cups.add_queue("DUGOUT");
    const std::unique_ptr<Printer> printer = make_printer("lp:DUGOUT", test_pdf_helper);
    const ReportPrint run = print_report(report, *printer);

    const std::optional<CapturedJob> job = cups.wait_for_job(job_limit);
    ASSERT_TRUE(job.has_value()) << "no job arrived\n" << cups.log();
    EXPECT_EQ(job->title, report.title);
    EXPECT_EQ(job->text, expected_job(run.stream));
    EXPECT_EQ(static_cast<int>(std::count(job->text.begin(), job->text.end(), '\f')), report.pages - 1);
    EXPECT_NE(job->text.find(report.heading), std::string::npos);
    EXPECT_EQ(cups.received_jobs(), 1u);
    const std::string listed = cups_command({"lpstat", "-W", "all", "-o", "DUGOUT"});
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1) << listed;
}

INSTANTIATE_TEST_SUITE_P(Reports, PrintQueue, ::testing::ValuesIn(printed_reports),
                         report_test_name<::testing::TestParamInfo<PrintedReport>>);

TEST(PrintJob, CodePageLettersAndBoxDrawingArriveAsUtf8) {
    CupsScheduler cups;
    cups.add_queue("DUGOUT");
    LpPrinter printer("DUGOUT");
    print_report(printed_reports[1], printer);  // team 1: CAFÉ ╔═╗, with MÜLLER
    const std::optional<CapturedJob> job = cups.wait_for_job(job_limit);
    ASSERT_TRUE(job.has_value()) << cups.log();
    const std::string team_line = std::string(23, ' ') + "TEAM NO. 1: CAFÉ ╔═╗ 12-23-2026";
    EXPECT_NE(job->text.find("\n" + team_line + "\n"), std::string::npos);
    EXPECT_NE(job->text.find("\n MÜLLER         É  1 "), std::string::npos);
}

// A job that cannot be queued: a printer failure at the step of the end of
// the printout, with what lp said.
TEST(PrintJob, OneThatCannotBeQueuedIsAPrinterFailureWithLpsWords) {
    struct Case {
        const char* name;
        std::string destination;
        int code;
        std::string said;
    };
    const Case cases[] = {
        {"no such queue", "lp:NOSUCH", code::device_unavailable, "does not exist"},
        {"no queue named and no default", "lp", code::device_unavailable, "No default destination"},
        {"a queue that refuses jobs", "lp:CLOSED", code::device_fault, "\"CLOSED\" is not accepting jobs"},
    };
    CupsScheduler cups;
    cups.add_queue("DUGOUT");
    cups.add_queue("CLOSED", false);
    ScopedVariable no_lpdest("LPDEST", nullptr), no_printer("PRINTER", nullptr);
    for (const Case& c : cases) {
        const std::unique_ptr<Printer> printer = make_printer(c.destination, test_pdf_helper);
        try {
            print_report(printed_reports[0], *printer);
            ADD_FAILURE() << c.name << ": the job was queued";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.name;
            EXPECT_EQ(f.step, step::player_list_printout_end) << c.name;
            EXPECT_TRUE(f.detail.starts_with("lp: ")) << c.name << ": " << f.detail;
            EXPECT_NE(f.detail.find(c.said), std::string::npos) << c.name << ": " << f.detail;
        }
    }
    EXPECT_EQ(cups.received_jobs(), 0u);
}

TEST(PrintJob, NoLpOnThePathIsDeviceUnavailable) {
    TempFolder empty;
    ScopedVariable path("PATH", empty.path().c_str());
    LpPrinter printer;
    try {
        print_report(printed_reports[3], printer);
        ADD_FAILURE() << "printed without lp";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::device_unavailable);
        EXPECT_EQ(f.step, step::batting_printout_end);
        EXPECT_EQ(f.detail, "lp: command not found");
    }
}

// An lp that never finishes (a scheduler that hangs) must not hang Dugout:
// a stand-in that sleeps, since no real scheduler hangs on request.
TEST(PrintJob, AnLpThatDoesNotFinishInTimeIsADeviceTimeout) {
    TempFolder bin;
    bin.write("lp", "#!/bin/sh\nexec sleep 30\n");
    ::chmod(bin.file("lp").c_str(), 0755);
    ScopedVariable path("PATH", (bin.path() + ":/usr/bin:/bin").c_str());
    LpPrinter printer("DUGOUT", 300);
    printer.begin_printout("player-list");
    printer.send("A\r\n", 610);
    try {
        printer.end_printout(613);
        ADD_FAILURE() << "lp finished";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::device_timeout);
        EXPECT_EQ(f.step, 613);
        EXPECT_EQ(f.detail, "lp did not finish in time");
    }
}

// One that closes its output and runs on (its job handed to something that
// hangs) is waited for no longer than one that keeps it open.
TEST(PrintJob, AnLpThatClosesItsOutputAndRunsOnIsADeviceTimeout) {
    TempFolder bin;
    bin.write("lp", "#!/bin/sh\nexec >&- 2>&-\nexec sleep 30\n");
    ::chmod(bin.file("lp").c_str(), 0755);
    ScopedVariable path("PATH", (bin.path() + ":/usr/bin:/bin").c_str());
    LpPrinter printer("DUGOUT", 1000);
    printer.begin_printout("player-list");
    printer.send("A\r\n", 610);
    try {
        printer.end_printout(613);
        ADD_FAILURE() << "lp finished";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, code::device_timeout);
        EXPECT_EQ(f.step, 613);
        EXPECT_EQ(f.detail, "lp did not finish in time");
    }
}

}  // namespace
}  // namespace dugout::testing
