#pragma once
// A CUPS scheduler of the test's own: its configuration, spool, logs and
// socket in a temporary folder, and a backend that copies every job it is
// given into a file there. While it lives CUPS_SERVER points lp, lpadmin and
// lpstat at it. Everything it waits for is bounded in time.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_platform.h"

namespace dugout::testing {

struct CapturedJob {
    std::string title;
    std::string text;
};

class CupsScheduler {
public:
    // Starts cupsd and waits until it answers; throws std::runtime_error with
    // its log when it does not.
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // A raw queue whose jobs go to the capturing backend; with `accepting`
    // false it refuses every job.
    void add_queue(const std::string& name, bool accepting = true);
    // The first job the backend received, once it is written whole.
    std::optional<CapturedJob> wait_for_job(std::chrono::milliseconds limit) const;
    // How many jobs the backend has received.
    std::size_t received_jobs() const;
    // What the scheduler logged, for a failure message.
    std::string log() const;

private:
    void write_configuration() const;
    void wait_until_running();
    TempFolder dir_;
    pid_t pid_ = -1;
    std::optional<std::string> old_server_;
};

// Runs a CUPS command; throws std::runtime_error with its output when it
// fails.
std::string cups_command(const std::vector<std::string>& argv);

}  // namespace dugout::testing
