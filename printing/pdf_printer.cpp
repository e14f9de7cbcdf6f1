/*
 * Collects the bytes of a printout and, when it ends, has a separate program draw them as a PDF
 * stored under a new name in a folder. Sending only appends to a buffer; end_printout does the
 * work in order: claim a file, run the child, check its run, write its output. The claimed file
 * belongs to a PdfFile, whose destructor deletes it unless the last step set keep, so a Failure
 * thrown midway leaves no partial file.
 */
#include "printing/pdf_printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "printing/child_process.h"
#include "printing/printout_pages.h"

namespace dugout {
namespace {

constexpr int most_files_of_one_name = 1000;
// A league's whole document is well under a megabyte; a PDF maker that says
// more than this is at fault.
constexpr std::size_t largest_pdf = std::size_t{64} << 20;

// The file being written: claimed under its name, removed again unless kept.
struct PdfFile {
    std::string path;
    int fd = -1;
    bool keep = false;
    ~PdfFile() {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.empty()) ::unlink(path.c_str());
    }
};

// O_EXCL makes the test for a free name and the creation one step, so an existing file is never
// opened. Only EEXIST moves on to the next name: the first try has no number, the second ends in
// "-2.pdf".
void claim_file(PdfFile& file, const std::string& folder, std::string_view title, std::time_t when, int step) {
    for (int nth = 1; nth <= most_files_of_one_name; ++nth) {
        const std::string path = folder + "/" + pdf_file_name(title, when, nth);
        file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file.fd >= 0) {
            // Set only once the file is ours: with the path of a failed open, the destructor would
            // delete somebody else's file.
            file.path = path;
            return;
        }
        // No such name in a folder means no such folder.
        const int err = errno;
        if (err != EEXIST)
            throw Failure(err == ENOENT ? code::path_not_found : failure_code_for_errno(err), step,
                          path + ": " + std::strerror(err));
    }
    throw Failure(failure_code_for_errno(EEXIST), step, folder + ": too many PDF files named " + std::string(title));
}

[[noreturn]] void raise_file_error(const PdfFile& file, int err, int step) {
    throw Failure(failure_code_for_errno(err), step, file.path + ": " + std::strerror(err));
}

void write_file(PdfFile& file, std::string_view bytes, int step) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a full disk, since trying again could loop forever.
        if (n <= 0) raise_file_error(file, n < 0 ? errno : ENOSPC, step);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Given up before the close, so that the destructor does not close the same number again when
    // a close error throws.
    const int fd = file.fd;
    file.fd = -1;
    // A late write error (a full disk) can show only at close.
    if (::close(fd) != 0 && errno != EINTR) raise_file_error(file, errno, step);
}

// The PDF maker's run as a failure, when it did not give a whole PDF.
void check_helper_run(const ChildRun& run, const std::string& helper, int step) {
    const std::string name = pdf_helper_name;
    // A status of 0, its starting value, reads as a clean exit, so a child that never started must
    // be caught before the status is looked at.
    if (run.spawn_error != 0)
        throw Failure(code::device_unavailable, step, helper + ": " + std::strerror(run.spawn_error));
    if (run.timed_out) throw Failure(code::device_timeout, step, name + " did not finish in time");
    const std::string said = one_line(run.errors);
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
        if (!said.empty()) throw Failure(code::device_fault, step, name + ": " + said);
        if (WIFSIGNALED(run.status))
            throw Failure(code::device_fault, step, name + " ended by signal " + std::to_string(WTERMSIG(run.status)));
        throw Failure(code::device_fault, step, name + " exit status " + std::to_string(WEXITSTATUS(run.status)));
    }
    if (run.output_cut) throw Failure(code::device_fault, step, name + ": a PDF larger than Dugout takes");
    if (run.output.empty()) throw Failure(code::device_fault, step, name + " gave no PDF");
}

}  // namespace

std::string pdf_file_name(std::string_view title, std::time_t when, int nth) {
    std::string name;
    // Each byte outside the kept set becomes its own '-', slashes too, so a title cannot lead into
    // another folder.
    for (char c : title) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '-';
    if (name.empty()) name = "printout";
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
    name += stamp;
    if (nth > 1) name += "-" + std::to_string(nth);
    return name + ".pdf";
}

PdfPrinter::PdfPrinter(std::string folder, std::string helper, Now now, int time_limit_ms)
    : folder_(std::move(folder)), helper_(std::move(helper)), now_(std::move(now)), time_limit_ms_(time_limit_ms) {
    // With an empty folder the path would start at "/", the root.
    if (folder_.empty()) folder_ = ".";
    if (!now_) now_ = [] { return std::time(nullptr); };
}

void PdfPrinter::send(std::string_view bytes, int /*step*/) { collected_.append(bytes); }

void PdfPrinter::begin_printout(std::string_view title) { title_ = title.empty() ? "printout" : std::string(title); }

void PdfPrinter::end_printout(int step) {
    // Buffer and title are reset before the steps that raise a Failure, so a failed printout does
    // not come out again with the next one.
    const std::string printout = std::move(collected_);
    const std::string title = title_;
    collected_.clear();
    title_ = "printout";
    if (printout_pages(printout, pdf_page::lines).empty()) return;  // nothing was printed: no file
    PdfFile file;
    // Claimed before the child runs, so a folder that cannot be written to fails without the wait
    // for a PDF.
    claim_file(file, folder_, title, now_(), step);
    const ChildRequest request{.argv = {helper_, title},
                               .env = current_environment(),
                               .input = printout,
                               .time_limit_ms = time_limit_ms_,
                               .output_kept = largest_pdf};
    const ChildRun run = run_child(request, step);
    check_helper_run(run, helper_, step);
    write_file(file, run.output, step);
    file.keep = true;
}

}  // namespace dugout
