#include "printing/lp_printer.h"

#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "printing/child_process.h"
#include "printing/printout_pages.h"

namespace dugout {
namespace {

// lp's words for a destination that is not there (with its messages in
// English: the child runs in the C locale).
constexpr std::string_view missing_destination[] = {"does not exist", "no default destination", "unknown destination"};

// The environment for lp: ours, with messages in the C locale so that its
// words can be read.
std::vector<std::string> lp_environment() {
    std::vector<std::string> env;
    for (std::string& entry : current_environment()) {
        if (entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") || entry.starts_with("LANG=") ||
            entry.starts_with("LANGUAGE="))
            continue;
        env.push_back(std::move(entry));
    }
    env.emplace_back("LC_ALL=C");
    return env;
}

bool names_missing_destination(std::string_view said) {
    std::string lower(said);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view words : missing_destination)
        if (lower.find(words) != std::string::npos) return true;
    return false;
}

void check_lp_run(const ChildRun& run, int step) {
    if (run.spawn_error == ENOENT) throw Failure(code::device_unavailable, step, "lp: command not found");
    if (run.spawn_error != 0)
        throw Failure(code::device_unavailable, step, std::string("lp: ") + std::strerror(run.spawn_error));
    if (run.timed_out) throw Failure(code::device_timeout, step, "lp did not finish in time");
    const std::string said = one_line(run.output);
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) return;
    if (names_missing_destination(said)) throw Failure(code::device_unavailable, step, said);
    if (!said.empty()) throw Failure(code::device_fault, step, said);
    if (WIFSIGNALED(run.status))
        throw Failure(code::device_fault, step, "lp ended by signal " + std::to_string(WTERMSIG(run.status)));
    throw Failure(code::device_fault, step, "lp exit status " + std::to_string(WEXITSTATUS(run.status)));
}

}  // namespace

std::string print_job_text(std::string_view bytes) {
    std::string text;
    const std::vector<PrintedPage> pages = printout_pages(bytes);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) text += '\f';
        for (const std::string& line : pages[i]) text += cp437_to_utf8(line) + "\n";
    }
    return text;
}

void LpPrinter::send(std::string_view bytes, int /*step*/) { collected_.append(bytes); }

void LpPrinter::begin_printout(std::string_view title) { title_ = title.empty() ? "dugout" : std::string(title); }

void LpPrinter::end_printout(int step) {
    const std::string job = print_job_text(collected_);
    collected_.clear();
    std::vector<std::string> args{"lp"};
    if (!queue_.empty()) args.insert(args.end(), {"-d", queue_});
    args.insert(args.end(), {"-t", title_});
    title_ = "dugout";
    if (job.empty()) return;  // nothing was printed: no job, no blank sheet
    // lp says a line or two, on either of its outputs; more is not kept.
    const ChildRequest request{.argv = std::move(args),
                               .env = lp_environment(),
                               .input = job,
                               .time_limit_ms = time_limit_ms_,
                               .errors_with_output = true};
    check_lp_run(run_child(request, step), step);
}

}  // namespace dugout
