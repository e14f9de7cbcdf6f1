/*
 * Writes the loaded league's exports to the current folder and lists them on the screen as it
 * goes. The files are first composed in full, then written one by one, and the PDF is made last.
 * The first failure ends the work with a message; files written before it are left in place. The
 * closing prompt and the wait for a key follow in either case.
 */
#include "app/export_key.h"

#include <vector>

#include "cli/pdf_file.h"
#include "common/prompts.h"
#include "exports/box_files.h"
#include "exports/calendar_file.h"
#include "exports/export_files.h"
#include "exports/pdf_export.h"
#include "league/game_log.h"
#include "league/league.h"
#include "platform/failure.h"

namespace dugout {
namespace {

constexpr int title_row = 6;
// Names run down from here. After n lines the PDF's name is on row 8 + n and the closing sentence
// on row 10 + n, so more than 12 lines would reach the prompt on row 23. That is why some names
// share a line.
constexpr int first_name_row = 8;
constexpr int closing_row = 23;

void show_failure(Ctx& ctx, int row, const std::string& what, const Failure& failure) {
    attention_tone(ctx);
    show_message(ctx, row, what + ": " + failure_text(failure.code));
}

// row is the next free row. A failure is shown at row + 1, which leaves a blank line below the
// names already written.
void write_all(Ctx& ctx, const std::string& pdf_helper) {
    std::vector<ExportFile> files;
    try {
        // Composed before anything is written, so a failure here leaves the folder's files as they
        // were.
        files = league_exports(ctx.io.files, ctx.league, ctx.io.clock.date_text(), ExportFormats{});
    } catch (const Failure& failure) {
        show_failure(ctx, first_name_row, "Could not read " + game_log_name(ctx.league.base_name), failure);
        return;
    }
    int row = first_name_row;
    // The teams' calendars, up to twelve, share one line, so every name fits the screen.
    int team_calendars = 0;
    std::string shown_last;
    auto show_team_calendars = [&] {
        if (team_calendars == 0) return;
        const std::string& base = ctx.league.base_name;
        show_message(ctx, row++,
                     team_calendars == 1
                         ? team_calendar_name(base, 1)
                         : team_calendar_name(base, 1) + " to " + team_calendar_name(base, team_calendars));
        team_calendars = 0;
    };
    for (const ExportFile& file : files) {
        try {
            write_export(ctx.io.files, file);
        } catch (const Failure& failure) {
            // Calendars already written are still waiting for their shared line and have to be
            // named before the failure.
            show_team_calendars();
            show_failure(ctx, row + 1, "Could not write " + file.name, failure);
            return;
        }
        // Matches only the next number in turn: calendars 1, 2 and 3 are counted silently, then
        // shown as one line from the first name to the third.
        if (file.name == team_calendar_name(ctx.league.base_name, team_calendars + 1)) {
            ++team_calendars;
            continue;
        }
        show_team_calendars();
        // The box score files share a line too: the three files import-games reads stay together.
        if (file.name == box_pitching_csv_name(ctx.league.base_name) && row > first_name_row &&
            shown_last == box_lines_csv_name(ctx.league.base_name)) {
            // row has already moved on, so row - 1 is the line that names the box lines file.
            show_message(ctx, row - 1, shown_last + " and " + file.name);
            continue;
        }
        show_message(ctx, row++, file.name);
        shown_last = file.name;
    }
    // Needed when the list ends with calendars, as no later file would then bring their line out.
    show_team_calendars();
    // The PDF printouts go where the printer's PDF files go by default: the
    // folder Dugout works in.
    try {
        write_pdf_export(ctx.league, ctx.io.clock, ".", pdf_helper);
    } catch (const Failure& failure) {
        show_failure(ctx, row + 1, "Could not write " + pdf_name(ctx.league.base_name), failure);
        return;
    }
    show_message(ctx, row++, pdf_name(ctx.league.base_name));
    show_message(ctx, row + 1, "Written to the folder of the league files.");
}

}  // namespace

void export_loaded_league(Ctx& ctx, const std::string& pdf_helper) {
    clear_screen(ctx);
    show_message(ctx, title_row, "Writing the exports of " + ctx.league.file_name);
    write_all(ctx, pdf_helper);
    show_message(ctx, closing_row, "Strike any key to return to Main Menu");
    wait_for_key(ctx);
}

}  // namespace dugout
