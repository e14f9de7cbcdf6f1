// Dugout: season statistics of one amateur baseball league.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/failure_handling.h"
#include "app/main_loop.h"
#include "common/text.h"
#include "printing/pdf_helper.h"
#include "printing/printer_destination.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"
#include "terminal/terminal.h"
#include "terminal/terminal_signals.h"

namespace {

using namespace dugout;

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

int run_interactive(Printer& printer, const std::string& pdf_helper) {
    int status = 0;
    int signal = 0;
    try {
        Terminal terminal;
        SystemClock clock;
        PosixFiles files(".");
        Platform io{terminal.console(), terminal, terminal, clock, files, printer};
        AppState state;
        state.pdf_helper = pdf_helper;
        Ctx ctx{state.league, io};
        const ProgramEnd end = run_to_end(ctx, state);
        terminal.finish(end.notice);
        status = end.status;
        signal = terminal.ending_signal();
    } catch (const TerminalUnavailable& e) {
        std::fprintf(stderr, "dugout: %s\n", escaped_controls(e.what()).c_str());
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
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<CommandLine> line = parse_command_line(args);
    if (!line) {
        std::fputs(usage_text().c_str(), stderr);
        return 2;
    }
    // Found before -C changes the folder, in case argv[0] is all there is to go by.
    const std::string pdf_helper = find_pdf_helper(argv[0]);
    if (const int status = enter_directory(line->directory)) return status;
    switch (line->mode) {
        case Mode::help: return write_out(help_text());
        case Mode::version: return write_out(version_text());
        case Mode::command: {
            SystemClock clock;
            return line->command(line->operands, ToolIo{".", clock, std::cout, std::cerr, pdf_helper});
        }
        case Mode::interactive: break;
    }
    std::unique_ptr<Printer> printer;
    try {
        printer = make_printer(printer_destination(*line, std::getenv("DUGOUT_PRINTER")), pdf_helper);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "dugout: %s\n", escaped_controls(e.what()).c_str());
        return 2;
    }
    return run_interactive(*printer, pdf_helper);
}
