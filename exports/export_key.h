#pragma once
#include <string>

#include "common/context.h"
#include "league/league.h"

namespace dugout {

// What writes NAME.pdf into a folder (exports/pdf_export.h). The PDF printer
// is built apart from the commands, so the program hands it over at start;
// without it the key writes the other exports only.
using PdfExportWriter = void (*)(const League& league, Clock& clock, const std::string& folder);
void set_pdf_export_writer(PdfExportWriter writer);

// The main menu's key X: every export of the loaded league written into the
// current folder (see exports/export_files.h; NAME.pdf too once a writer is
// set), each file named on the screen
// as it is written. A file that cannot be written is named with the reason;
// the league itself is only read.
void export_loaded_league(Ctx& ctx);

}  // namespace dugout
