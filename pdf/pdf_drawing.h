#pragma once
// The printed pages drawn as a PDF with cairo: one PDF page a printed page,
// the lines set in DejaVu Sans Mono (embedded) so that code page 437 glyphs,
// box drawing included, look as they do on the screen.
#include <string>
#include <string_view>
#include <vector>

#include "printing/printout_pages.h"

namespace dugout {

// Writes the PDF of the pages to the file descriptor, the title in its
// metadata. Returns an empty text when it was written whole, otherwise what
// went wrong (the write error, or the PDF library's).
std::string write_pdf(int fd, std::string_view title, const std::vector<PrintedPage>& pages);

}  // namespace dugout
