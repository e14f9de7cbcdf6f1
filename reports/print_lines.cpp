/*
 * Sends report text to the printer a line at a time; blank lines, form feeds, centred titles and
 * the list head all go through print_line, which adds the line end. A report calls begin_printout
 * first and end_printout last. Code after end_printout runs only when the printout succeeded,
 * since a failure leaves it by an exception either way.
 */
#include "reports/print_lines.h"

#include "common/prompts.h"
#include "league/league.h"
#include "platform/failure.h"
#include "reports/steps.h"

namespace dugout {
namespace {

constexpr std::size_t message_width = 76;  // centred, it starts in column 2

}  // namespace

void print_line(Ctx& ctx, std::string_view text, int step) {
    std::string line(text);
    line += "\r\n";
    ctx.io.printer.send(line, step);
}

void print_blank_lines(Ctx& ctx, int count, int step) {
    for (int i = 0; i < count; ++i) print_line(ctx, " ", step);
}

void print_form_feed(Ctx& ctx, int step) { print_line(ctx, "\f", step); }

void begin_printout(Ctx& ctx, std::string_view title) { ctx.io.printer.begin_printout(title); }

void end_printout(Ctx& ctx, int step) {
    try {
        ctx.io.printer.end_printout(step);
    } catch (const Failure& failure) {
        // Rethrows the same Failure untouched, for the caller's general handling.
        if (ctx.io.printer.failure_ends_program()) throw;
        std::string reason = failure_summary(failure);
        if (!failure.detail.empty()) reason += ": " + failure.detail;
        error_tone(ctx);
        show_message(ctx, message_row, reason.substr(0, message_width));
        wait_for_key(ctx);
        throw PrintoutAbandoned{};
    }
}

// Column 10 pads the line to 9 characters. A column of 1 or less asks for no blanks, and is caught
// before the cast could turn it into a huge size.
void move_to_column(std::string& line, int column) {
    const std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    if (line.size() < before) line.resize(before, ' ');
}

void print_centred(Ctx& ctx, std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::string line;
    // A text of 20 characters starts in column 30, after 29 blanks. One of 80 or more is sent
    // whole from the first column.
    if (length < printer_width) move_to_column(line, (printer_width - length) / 2);
    line += text;
    print_line(ctx, line, step::print_centred);
}

void print_list_header(Ctx& ctx, std::string_view title, std::string_view subtitle) {
    print_blank_lines(ctx, 3, step::header_top_blanks);
    print_centred(ctx, title);
    print_centred(ctx, subtitle);
    if (ctx.league.sort_status == 1) print_centred(ctx, "Sorted " + ctx.league.sort_description);
    print_line(ctx, "", step::header_gap);
    print_line(ctx, " " + printed_rule, step::header_rule_above);
    print_line(ctx, " " + std::string(list_column_header), step::header_columns);
    print_line(ctx, " " + printed_rule, step::header_rule_below);
    print_line(ctx, "", step::header_end);
}

}  // namespace dugout
