#pragma once
// The league's printouts as one document: the full player list, every team's
// roster, the team batting summary, the team fielding summary, the standings
// and results, when the league has pitchers the pitching list, and the
// season's batting and pitching tables (each in as many parts as its
// columns take) and their leaders, exactly
// as the printer gets them, one printout the PDF destination turns into
// NAME.pdf (one PDF page a printed page, the form feeds as page breaks).
#include <string>

#include "league/league.h"
#include "platform/devices.h"
#include "platform/files.h"

namespace dugout {

std::string pdf_name(const std::string& base_name);

// Prints the league's printouts into the printer as one printout titled with
// the league's base name, the players in the league file's order; the clock
// gives the printouts' date. Nothing is asked and nothing is heard. Raises
// the Failure of the printer.
void print_league_document(const League& league, Clock& clock, Files& files, Printer& printer, int end_step);

}  // namespace dugout
