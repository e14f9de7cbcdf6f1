// Dugout: season statistics of one amateur baseball league.
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/main_loop.h"
#include "platform/posix_files.h"
#include "platform/system_devices.h"
#include "platform/terminal.h"

namespace {

constexpr const char* version_text = "dugout 1.0.0";
constexpr const char* usage_text = "usage: dugout [--help | --version]";

int run_interactive() {
    using namespace dugout;
    Terminal terminal;
    SystemClock clock;
    PosixFiles files(".");
    FilePrinter printer("printout.txt");
    Platform io{terminal.console(), terminal, terminal, clock, files, printer};
    AppState state;
    Ctx ctx{state, io};
    try {
        run_program(ctx);
    } catch (const ProgramEnd& end) {
        terminal.finish(end.notice);
        return end.status;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts(version_text);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("%s\n\nKeeps the season statistics of one amateur baseball league in a full-screen\n"
                    "terminal. League files live in the current folder; printouts are appended to\n"
                    "printout.txt there.\n",
                    usage_text);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "%s\n", usage_text);
        return 2;
    }
    return run_interactive();
}
