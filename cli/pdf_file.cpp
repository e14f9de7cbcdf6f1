/*
 * Prints the league into a scratch folder and moves the finished PDF to its final name as the last
 * step.
 */
#include "cli/pdf_file.h"

#include <ctime>

#include "cli/steps.h"
#include "exports/pdf_export.h"
#include "printing/pdf_printer.h"
#include "storage/posix_files.h"
#include "storage/scratch_folder.h"

namespace dugout {

void write_pdf_export(const League& league, Clock& clock, const std::string& folder, const std::string& pdf_helper) {
    ScratchFolder scratch(folder, step::export_pdf_scratch);
    // Read once and handed to the printer as a fixed time, because move_out has to form the same
    // file name from it.
    const std::time_t when = std::time(nullptr);
    PdfPrinter pdf(scratch.path(), pdf_helper, [when] { return when; });
    PosixFiles files(folder);
    print_league_document(league, clock, files, pdf, step::export_pdf_end);
    scratch.move_out(pdf_file_name(league.base_name, when, 1), folder + "/" + pdf_name(league.base_name),
                     step::export_pdf_move);
}

}  // namespace dugout
