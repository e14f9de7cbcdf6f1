// Writes the sample league SAMPLE.ply / SAMPLE.tms into the current folder.
#include <cstdio>

#include "league/league.h"
#include "platform/failure.h"
#include "printing/file_printer.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"
#include "tools/sample_league.h"

namespace {

// The sample is written without a terminal: no key is ever asked for.
struct NoConsole : dugout::CellConsole {};
struct NoKeys : dugout::Keyboard {
    std::optional<dugout::Key> poll() override { return std::nullopt; }
    dugout::Key wait() override { return dugout::key::enter; }
};
struct NoSpeaker : dugout::Speaker {
    void tone(int, int) override {}
    void bell() override {}
};

}  // namespace

int main() {
    using namespace dugout;
    NoConsole console;
    NoKeys keys;
    NoSpeaker speaker;
    SystemClock clock;
    PosixFiles files(".");
    FilePrinter printer("printout.txt");
    Platform io{console, keys, speaker, clock, files, printer};
    League league;
    Ctx ctx{league, io};
    try {
        write_sample_league(ctx);
    } catch (const Failure& f) {
        std::fprintf(stderr, "make_sample_league: %s\n", failure_text(f.code));
        return 1;
    }
    std::printf("Wrote SAMPLE.ply (%d players) and SAMPLE.tms (%d teams)\n", league.player_count, league.team_count);
    return 0;
}
