/*
 * Turns a destination text into the printer object that serves it, filling in a default file or
 * folder when no place is given.
 */
#include "printing/printer_destination.h"

#include <stdexcept>
#include <string>

#include "printing/file_printer.h"
#include "printing/lp_printer.h"
#include "printing/pdf_printer.h"

namespace dugout {

std::unique_ptr<Printer> make_printer(std::string_view destination, const std::string& pdf_helper) {
    const std::size_t colon = destination.find(':');
    // The first colon splits, so "pdf:/tmp/a:b" gives the kind "pdf" and the place "/tmp/a:b".
    // Without a colon the whole text is the kind, and "lp:" means the same as "lp".
    const std::string_view kind = destination.substr(0, colon);
    const std::string where(colon == std::string_view::npos ? std::string_view() : destination.substr(colon + 1));
    if (kind == "file") return std::make_unique<FilePrinter>(where.empty() ? std::string(default_printer_file) : where);
    if (kind == "lp") return std::make_unique<LpPrinter>(where);
    if (kind == "pdf") return std::make_unique<PdfPrinter>(where.empty() ? "." : where, pdf_helper);
    throw std::invalid_argument("unknown printer destination \"" + std::string(destination) +
                                "\" (use file[:PATH], lp[:QUEUE] or pdf[:FOLDER])");
}

}  // namespace dugout
