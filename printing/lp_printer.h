#pragma once
// The system's print queue: each printout becomes one job of the CUPS client
// `lp`, its text converted from code page 437 to UTF-8.
#include <string>
#include <string_view>

#include "platform/devices.h"

namespace dugout {

// The job text lp gets for a printout's bytes: the printed pages joined by
// form feeds, each line in UTF-8 and ended by LF. A form feed at the very end
// leaves no empty page, so no blank sheet comes out after the job.
std::string print_job_text(std::string_view bytes);

// Sends are only collected; the printout is handed to `lp [-d QUEUE] -t
// TITLE` (started without a shell, the job on its standard input) when it
// ends. A job that cannot be queued raises a Failure at the step of the end,
// its detail what lp said: 68 (device unavailable) when there is no lp or no
// such destination, 24 (device timeout) when lp does not finish in time, 25
// (device fault) for anything else lp refuses. Bytes sent outside a printout
// join the next one, so nothing sent is lost.
class LpPrinter : public Printer {
public:
    // An empty queue leaves the choice to lp (LPDEST, PRINTER, the default).
    explicit LpPrinter(std::string queue = {}, int time_limit_ms = 60000)
        : queue_(std::move(queue)), time_limit_ms_(time_limit_ms) {}
    void send(std::string_view bytes, int step) override;
    void begin_printout(std::string_view title) override;
    void end_printout(int step) override;
    bool failure_ends_program() const override { return false; }

private:
    std::string queue_;
    int time_limit_ms_;
    std::string title_ = "dugout";
    std::string collected_;
};

}  // namespace dugout
