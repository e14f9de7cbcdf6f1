#pragma once
// The printed stream of the reports: lines ended by CR LF, columns reached by
// blanks, a page ended by a form-feed line (character 12, then CR LF). Each
// line goes to the printer as one send, with the step of the place that
// prints it, so a failure names that place.
#include <string>
#include <string_view>

#include "common/context.h"

namespace dugout {

inline const std::string printed_rule(78, '=');
inline constexpr std::string_view list_column_header =
    "LAST NAME     FI TM  AB  HIT  AVG HR  1B 2B 3B  BB  OBP  SO  CH  PO   ER  FPC";
inline constexpr int printer_width = 80;

void print_line(Ctx& ctx, std::string_view text, int step);
// Lines each holding a single blank.
void print_blank_lines(Ctx& ctx, int count, int step);
void print_form_feed(Ctx& ctx, int step);
// One whole printout (one print job, one PDF file) lies between these two;
// the title names it. Ending it hands it over, so a failure is raised there
// with the step given. A failure of a destination that fails only the
// printout (Printer::failure_ends_program) is shown instead, with its reason
// on the bottom row and the low tone; after a key the printout is abandoned
// (PrintoutAbandoned), so the menu the report was chosen from comes back and
// the program goes on.
void begin_printout(Ctx& ctx, std::string_view title);
void end_printout(Ctx& ctx, int step);

// Raised once a failed printout has been shown: the report menu, or the main
// menu for a printout started elsewhere, takes it up and shows itself again.
struct PrintoutAbandoned {};
// Blanks appended until the next character lands in the column (counted
// from 1); nothing when the line already reaches it.
void move_to_column(std::string& line, int column);

// The text from column floor((80 - length) / 2), then the line end.
void print_centred(Ctx& ctx, std::string_view text);

// The head of a printed list: title, subtitle, the sort line after a sort, and
// the column header between two rules. 10 lines, 11 with the sort line.
void print_list_header(Ctx& ctx, std::string_view title, std::string_view subtitle);

}  // namespace dugout
