// Writes the sample league SAMPLE.ply, SAMPLE.tms, SAMPLE.gms and SAMPLE.res
// into the current folder.
#include <cstdio>

#include "league/league.h"
#include "platform/failure.h"
#include "platform/headless.h"
#include "printing/file_printer.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"
#include "tools/sample_league.h"

int main() {
    using namespace dugout;
    // Written without a terminal: no key is ever asked for.
    SystemClock clock;
    PosixFiles files(".");
    FilePrinter printer("printout.txt");
    HeadlessPlatform headless(clock, files, printer);
    League league;
    Ctx ctx{league, headless.io};
    try {
        write_sample_league(ctx);
    } catch (const Failure& f) {
        std::fprintf(stderr, "make_sample_league: %s\n", failure_text(f.code));
        return 1;
    }
    std::printf(
        "Wrote SAMPLE.ply (%d players), SAMPLE.tms (%d teams), SAMPLE.gms (%zu rows), SAMPLE.res (%zu games), "
        "SAMPLE.pit (%zu pitching lines) and SAMPLE.sch (%zu scheduled games)\n",
        league.player_count, league.team_count, league.game_log.rows.size(), league.results.rows.size(),
        league.pitching.rows.size(), league.schedule.rows.size());
    return 0;
}
