/*
 * Runs the report printers one after another against a copy of the league in file order, all
 * inside one printout. The reports write to a OnePrintout, which hands their bytes to the real
 * printer, while print_league_document alone begins and ends the printout there.
 */
#include "exports/pdf_export.h"

#include "exports/league_rows.h"
#include "games/box_score_printout.h"
#include "games/results_printout.h"
#include "games/schedule_printout.h"
#include "league/pitchers.h"
#include "league/team_totals.h"
#include "platform/headless.h"
#include "reports/pitching_list.h"
#include "reports/player_list.h"
#include "reports/team_roster.h"
#include "reports/team_summaries.h"
#include "season/season_leaders.h"
#include "season/season_screen.h"

namespace dugout {
namespace {

// The reports' printouts all go into the one printout this is inside of.
class OnePrintout : public Printer {
public:
    // Only send is passed on, so a begin or end called on this object doesn't reach the inner
    // printer and can't split the document. The inner printer must outlive it.
    explicit OnePrintout(Printer& inner) : inner_(inner) {}
    void send(std::string_view bytes, int step) override { inner_.send(bytes, step); }

private:
    Printer& inner_;
};

void print_reports(Ctx& ctx) {
    print_player_pages(ctx);
    print_rosters(ctx);
    // Both summaries take the same totals, worked out once.
    const TeamTotalsTable totals = league_team_totals(ctx.league);
    print_batting_summary(ctx, totals);
    print_fielding_summary(ctx, totals);
    print_results(ctx);
    // Each game that stands as a newspaper prints it, in the order played.
    print_box_scores(ctx, games_that_stand(ctx.league.results));
    if (!league_pitchers(ctx.league).empty()) print_pitching_list(ctx);
    print_season_tables(ctx);
    print_season_leaders(ctx);
    if (!ctx.league.schedule.rows.empty()) print_schedule(ctx);
}

}  // namespace

std::string pdf_name(const std::string& base_name) { return base_name + ".pdf"; }

void print_league_document(const League& league, Clock& clock, Files& files, Printer& printer, int end_step) {
    OnePrintout one(printer);
    HeadlessPlatform headless(clock, files, one);
    // The reports read the players as they lie, so the order is set before the first one runs.
    League in_order = in_file_order(league);
    Ctx ctx{in_order, headless.io};
    printer.begin_printout(league.base_name);
    print_reports(ctx);
    printer.end_printout(end_step);
}

}  // namespace dugout
