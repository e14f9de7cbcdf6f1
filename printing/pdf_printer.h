#pragma once
// PDF files as the printer: each printout becomes one file of US Letter pages
// in a folder (see printing/pdf_page.h), drawn by the program dugout-pdf.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "printing/pdf_page.h"

namespace dugout {

// The file name of a printout: the title (letters, digits, '-' and '_' kept,
// anything else a '-'), the local time as YYYYMMDD-HHMMSS, "-N" for the N-th
// of that name, ".pdf": "player-list-20261224-101502.pdf".
std::string pdf_file_name(std::string_view title, std::time_t when, int nth);

// Sends are only collected; when the printout ends a file of a name not yet
// taken is claimed (never over another), the printout is handed to the PDF
// maker (the program at `helper`, run as lp is run: without a shell, the
// printout on a pipe, within the time limit), and the PDF it gives back is
// written into the file: one PDF page per printed page, a page longer than the
// sheet going on over the next. A failure raises a Failure at the step of the
// end and leaves no partial file: a file that cannot be written has the code
// of its error and a detail naming the file and the error; a PDF maker that
// is missing is 68 (device unavailable), one that fails 25 (device fault) with
// what it said, one that does not finish in time 24 (device timeout). Bytes
// sent outside a printout join the next one.
class PdfPrinter : public Printer {
public:
    using Now = std::function<std::time_t()>;
    PdfPrinter(std::string folder, std::string helper, Now now = {}, int time_limit_ms = 60000);
    void send(std::string_view bytes, int step) override;
    void begin_printout(std::string_view title) override;
    void end_printout(int step) override;
    bool failure_ends_program() const override { return false; }

private:
    std::string folder_;
    std::string helper_;
    Now now_;
    int time_limit_ms_;
    std::string title_ = "printout";
    std::string collected_;
};

}  // namespace dugout
