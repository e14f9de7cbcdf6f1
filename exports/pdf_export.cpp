#include "exports/pdf_export.h"

#include <ctime>
#include <stdexcept>

#include "exports/league_rows.h"
#include "exports/steps.h"
#include "platform/console.h"
#include "platform/pdf_printer.h"
#include "platform/posix_files.h"
#include "platform/scratch_folder.h"
#include "reports/player_list.h"
#include "reports/team_roster.h"
#include "reports/team_summaries.h"
#include "reports/team_totals.h"

namespace dugout {
namespace {

// The printouts run without a user: nothing is asked, nothing is heard.
class NoKeyboard : public Keyboard {
public:
    std::optional<Key> poll() override { return std::nullopt; }
    Key wait() override { throw std::logic_error("a printout for the exports waited for a key"); }
};

class NoSpeaker : public Speaker {
public:
    void tone(int, int) override {}
    void bell() override {}
};

// The reports' printouts all go into the one printout this is inside of.
class OnePrintout : public Printer {
public:
    explicit OnePrintout(Printer& inner) : inner_(inner) {}
    void send(std::string_view bytes, int step) override { inner_.send(bytes, step); }

private:
    Printer& inner_;
};

TeamTotalsTable summed_teams(const League& league) {
    TeamTotalsTable totals{};
    for (int i = 1; i <= league.player_count; ++i) add_to_team_totals(totals, league.players[static_cast<std::size_t>(i)]);
    work_out_team_figures(totals);
    return totals;
}

void print_reports(Ctx& ctx) {
    print_player_pages(ctx);
    print_rosters(ctx);
    const TeamTotalsTable totals = summed_teams(ctx.league);
    print_batting_summary(ctx, totals);
    print_fielding_summary(ctx, totals);
}

}  // namespace

std::string pdf_name(const std::string& base_name) { return base_name + ".pdf"; }

void write_pdf_export(const League& league, Clock& clock, const std::string& folder) {
    ScratchFolder scratch(folder, step::export_pdf_scratch);
    const std::time_t when = std::time(nullptr);
    PdfPrinter pdf(scratch.path(), [when] { return when; });
    OnePrintout printer(pdf);
    CellConsole console;
    NoKeyboard keyboard;
    NoSpeaker speaker;
    PosixFiles files(folder);
    Platform io{console, keyboard, speaker, clock, files, printer};
    League in_order = in_file_order(league);
    Ctx ctx{in_order, io};
    pdf.begin_printout(league.base_name);
    print_reports(ctx);
    pdf.end_printout(step::export_pdf_end);
    scratch.move_out(pdf_file_name(league.base_name, when, 1), folder + "/" + pdf_name(league.base_name),
                     step::export_pdf_move);
}

}  // namespace dugout
