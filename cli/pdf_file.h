#pragma once
// NAME.pdf written into a folder: the league's printouts through the PDF
// destination, the file appearing under its name only once it is whole.
#include <string>

#include "league/league.h"
#include "platform/devices.h"

namespace dugout {

// Writes NAME.pdf into the folder (a path), replacing an earlier one whole,
// through the PDF maker at `pdf_helper`. The players are printed in the
// league file's order; the clock gives the printouts' date. Raises the
// Failure of what fails, with the file in its detail.
void write_pdf_export(const League& league, Clock& clock, const std::string& folder, const std::string& pdf_helper);

}  // namespace dugout
