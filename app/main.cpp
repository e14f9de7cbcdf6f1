// Dugout: season statistics of one amateur baseball league.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "exports/export_command.h"
#include "exports/season_tools.h"
#include "platform/posix_files.h"
#include "platform/system_devices.h"
#include "platform/terminal.h"
#include "platform/terminal_signals.h"

namespace {

using namespace dugout;

constexpr const char* version_text = "dugout 1.0.0";
constexpr const char* usage_text = "usage: dugout [--help | --version]";
constexpr const char* help_text =
    "\n"
    "Keeps the season statistics of one amateur baseball league in a full-screen\n"
    "terminal of at least 80 columns by 25 rows. League files live in the current\n"
    "folder; printouts are appended to printout.txt there.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Commands for the league NAME of the current folder (NAME.ply, NAME.tms):\n"
    "  export NAME [--format=csv|html|pdf|all] [--output=DIR]\n"
    "             write NAME-players.csv, NAME-teams.csv, NAME-games.csv (when\n"
    "             the league keeps a game log) and the web page NAME.html into\n"
    "             DIR (default: the current folder) and print their paths; the\n"
    "             league is only read, even while a Dugout has it loaded\n"
    "  new-season OLD NEW\n"
    "             a new league NEW with OLD's name, teams and players, every\n"
    "             total zero; OLD stays as it is, NEW must not exist\n"
    "  import NAME FILE.csv\n"
    "             add the players of FILE.csv (rows last_name,initial,team, a\n"
    "             header row optional) as ADD A PLAYER would; one bad row and\n"
    "             nothing is added; refused while a Dugout has NAME loaded\n"
    "The commands exit with 0 when done, 1 when the league or a file cannot be\n"
    "used, 2 for arguments they do not take.\n";

// The command words: the integrator moves them into the option table.
struct Subcommand {
    const char* word;
    int (*run)(const std::vector<std::string>& args);
};
constexpr Subcommand subcommands[] = {
    {"export", run_export_command},
    {"new-season", run_new_season},
    {"import", run_import},
};

ProgramEnd internal_error(const char* what) {
    return ProgramEnd{1, {std::string("Dugout stopped: internal error (") + what + ")"}};
}

// Runs the program until it ends; every way of ending becomes a ProgramEnd.
ProgramEnd run_to_end(Ctx& ctx, AppState& state) {
    try {
        run_program(ctx, state);
    } catch (const ProgramEnd& end) {
        return end;
    } catch (const Failure& failure) {
        try {
            end_on_failure(ctx, failure);
        } catch (const ProgramEnd& end) {
            return end;
        }
    } catch (const std::exception& e) {
        return internal_error(e.what());
    } catch (...) {
        return internal_error("unknown exception");
    }
    return internal_error("the main loop returned");
}

int run_interactive() {
    int status = 0;
    int signal = 0;
    try {
        Terminal terminal;
        SystemClock clock;
        PosixFiles files(".");
        FilePrinter printer("printout.txt");
        Platform io{terminal.console(), terminal, terminal, clock, files, printer};
        AppState state;
        Ctx ctx{state.league, io};
        const ProgramEnd end = run_to_end(ctx, state);
        terminal.finish(end.notice);
        status = end.status;
        signal = terminal.ending_signal();
    } catch (const TerminalUnavailable& e) {
        std::fprintf(stderr, "dugout: %s\n", e.what());
        return 1;
    }
    // Ended by a signal: end as that signal would have, now that the terminal
    // is restored, so that a calling shell sees what happened. SIGQUIT exits
    // with its status instead of leaving a core dump.
    if (signal != 0 && signal != SIGQUIT) end_by_signal(signal);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2)
        for (const Subcommand& c : subcommands)
            if (std::strcmp(argv[1], c.word) == 0) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts(version_text);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("%s\n%s", usage_text, help_text);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "%s\n", usage_text);
        return 2;
    }
    return run_interactive();
}
