#pragma once
// The command line. One constant table of options gives both the parsing and
// the --help text, so a new option, or a subcommand, is one row of it (and the
// field of CommandLine it fills, or the Mode it asks for).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tool_io.h"

namespace dugout {

// What the program is asked to do.
enum class Mode { interactive, help, version, command };

// A command that works on a league's files without the terminal; it gets
// the arguments after its word and what it works with (main's folder,
// clock, standard output and error, the PDF maker), and gives the exit
// status.
using CommandRun = int (*)(const std::vector<std::string>& operands, const ToolIo& io);

struct CommandLine {
    Mode mode = Mode::interactive;
    std::string directory;              // -C DIR: the folder to start in; empty: stay
    std::string printer;                // --printer=DEST; empty: DUGOUT_PRINTER, else the printer file
    CommandRun command = nullptr;       // Mode::command: the command chosen
    std::vector<std::string> operands;  // and every argument after its word
};

// One row of the table. A row with an argument fills its value field; a row
// whose mode is not interactive asks for that mode (one mode at most per
// command line). A command row is a plain word ("export"): the arguments
// after it are its own, `argument` names them in the help.
struct Option {
    std::string_view name;      // the long name without "--", or the command word
    char short_name = 0;        // 0: none
    std::string_view argument;  // the value's name in the help text ("DIR"); empty: none
    std::string_view help;
    Mode mode = Mode::interactive;
    std::string CommandLine::*value = nullptr;
    bool command = false;
    CommandRun run = nullptr;  // a command row's procedure
};

// The program's own table.
std::span<const Option> program_options();

// "dugout 1.0.0" and a line end.
std::string version_text();

// The arguments after the program's name; nothing when they are not a valid
// command line (an unknown or repeated option, a missing value, two modes).
std::optional<CommandLine> parse_command_line(std::span<const std::string_view> args,
                                              std::span<const Option> table = program_options());

// "usage: dugout ..." lines, each ended by a newline.
std::string usage_text(std::span<const Option> table = program_options());
// The usage, what the program is, and one line per option and command.
std::string help_text(std::span<const Option> table = program_options());

// Where printouts go: the option's destination, else the environment
// variable's (DUGOUT_PRINTER, when set and not empty), else the printer file.
std::string printer_destination(const CommandLine& line, const char* from_environment);

// Writes the text to standard output as a whole: 0, or 1 with a message on
// standard error when it could not be written (a full disk, a closed pipe).
int write_out(std::string_view text);
// Changes to the folder of -C: 0, or 2 with a message on standard error.
int enter_directory(const std::string& folder);

}  // namespace dugout
