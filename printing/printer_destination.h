#pragma once
// The printer a destination names, as given on the command line or in the
// environment.
#include <memory>
#include <string>
#include <string_view>

#include "platform/devices.h"

namespace dugout {

inline constexpr std::string_view default_printer_file = "printout.txt";

// "file[:PATH]" appends to the printer file (printout.txt without a path),
// "lp[:QUEUE]" hands each printout to the print queue (lp's default without a
// queue), "pdf[:FOLDER]" writes each printout as a PDF file into the folder
// (the current one without a folder), made by the PDF maker at `pdf_helper`
// (see printing/pdf_helper.h). Anything else raises std::invalid_argument
// with a message that names it and the forms allowed.
std::unique_ptr<Printer> make_printer(std::string_view destination, const std::string& pdf_helper);

}  // namespace dugout
