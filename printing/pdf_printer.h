#pragma once
// PDF files as the printer: each printout becomes one file of US Letter pages
// in a folder, its lines set in DejaVu Sans Mono (embedded) so that code page
// 437 glyphs, box drawing included, look as they do on the screen.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/devices.h"

namespace dugout {

// The page: US Letter, 80 columns of 10-point type (6.02 points each) in the
// middle, a margin of 11 columns on the left; 6 lines to the inch, half an
// inch above and below: 60 lines, more than the longest page a report prints
// (56).
namespace pdf_page {
inline constexpr double width = 612;   // points, 8.5 in
inline constexpr double height = 792;  // 11 in
inline constexpr double font_size = 10;
inline constexpr int left_columns = 11;
inline constexpr double line_pitch = 12;
inline constexpr double top_margin = 36;
inline constexpr int lines = 60;
inline constexpr const char* font = "DejaVu Sans Mono";
}  // namespace pdf_page

// The file name of a printout: the title (letters, digits, '-' and '_' kept,
// anything else a '-'), the local time as YYYYMMDD-HHMMSS, "-N" for the N-th
// of that name, ".pdf": "player-list-20261224-101502.pdf".
std::string pdf_file_name(std::string_view title, std::time_t when, int nth);

// Sends are only collected; when the printout ends it is written to a file of
// a name not yet taken (never over another), one PDF page per printed page,
// a page longer than the sheet going on over the next. A failure to write
// raises a Failure at the step of the end with the code of its error (25 for
// a fault of the PDF library) and leaves no partial file; its detail names
// the file and the error. Bytes sent outside a printout join the next one.
class PdfPrinter : public Printer {
public:
    using Now = std::function<std::time_t()>;
    explicit PdfPrinter(std::string folder, Now now = {});
    void send(std::string_view bytes, int step) override;
    void begin_printout(std::string_view title) override;
    void end_printout(int step) override;

private:
    std::string folder_;
    Now now_;
    std::string title_ = "printout";
    std::string collected_;
};

}  // namespace dugout
