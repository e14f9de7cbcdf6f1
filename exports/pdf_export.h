#pragma once
// The league's printouts as one PDF file, NAME.pdf: the full player list,
// every team's roster, the team batting summary and the team fielding
// summary, exactly as the printer gets them, through the PDF printer (one PDF
// page a printed page, the form feeds as page breaks).
#include <string>

#include "league/league.h"
#include "platform/devices.h"

namespace dugout {

std::string pdf_name(const std::string& base_name);

// Writes NAME.pdf into the folder (a path), replacing an earlier one whole:
// the file appears only once it is complete. The players are printed in the
// league file's order; the clock gives the printouts' date. Raises the
// Failure of what fails, with the file in its detail.
void write_pdf_export(const League& league, Clock& clock, const std::string& folder);

}  // namespace dugout
