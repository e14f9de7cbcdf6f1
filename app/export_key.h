#pragma once
#include <string>

#include "common/context.h"
#include "league/league.h"

namespace dugout {

// The main menu's key X: every export of the loaded league written into the
// current folder (see exports/export_files.h, and NAME.pdf), each file named
// on the screen as it is written. A file that cannot be written is named with the reason;
// the league itself is only read. The PDF is made by the PDF maker at
// `pdf_helper`.
void export_loaded_league(Ctx& ctx, const std::string& pdf_helper);

}  // namespace dugout
