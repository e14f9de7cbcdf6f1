/*
 * Turns the arguments after the program's name into a CommandLine, and builds the usage and help
 * texts from the same table of rows. parse_command_line goes from left to right: row_of finds the
 * row an argument names, take checks it and records it in a Parse, and the first command word ends
 * the walk and leaves the remaining arguments to that command. Parsing only answers with a result
 * or nothing; printing the usage is left to the caller. The closing functions act on the parsed
 * line: they settle the printer's destination, write a text out or change the folder, the last two
 * returning an exit status.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/export_command.h"
#include "cli/import_games.h"
#include "cli/season_tools.h"
#include "common/text.h"
#include "common/version.h"

namespace dugout {
namespace {

// Each row names its fields up to the last it uses: the long name, the short
// one (0: none), the value's name ("": none), the help line, then the mode it
// asks for or the field its value fills.
constexpr Option option_table[] = {
    {.name = "directory",
     .short_name = 'C',
     .argument = "DIR",
     .help = "work in folder DIR instead of the current folder",
     .mode = Mode::interactive,
     .value = &CommandLine::directory},
    {.name = "printer",
     .short_name = 0,
     .argument = "DEST",
     .help = "print to DEST: file[:PATH], lp[:QUEUE] or pdf[:FOLDER]",
     .mode = Mode::interactive,
     .value = &CommandLine::printer},
    {.name = "help", .short_name = 'h', .argument = "", .help = "show this text and exit", .mode = Mode::help},
    {.name = "version", .short_name = 0, .argument = "", .help = "show the version and exit", .mode = Mode::version},
    {.name = "export",
     .argument = "NAME",
     .help = "write NAME's CSV files, web page and PDF; print paths",
     .command = true,
     .run = run_export_command},
    {.name = "new-season",
     .argument = "OLD NEW",
     .help = "a new league NEW: OLD's teams and players, totals zero",
     .command = true,
     .run = run_new_season},
    {.name = "import",
     .argument = "NAME FILE.csv",
     .help = "add the players of FILE.csv as ADD A PLAYER would",
     .command = true,
     .run = run_import},
    {.name = "import-games",
     .argument = "NAME FILES",
     .help = "store the games of box score files as B would",
     .command = true,
     .run = run_import_games},
};

// Fixed prose, not built from the table: an option, variable or file renamed elsewhere has to be
// renamed here too.
constexpr std::string_view about_text =
    "Keeps the season statistics of one amateur baseball league in a full-screen\n"
    "terminal of at least 80 columns by 25 rows. League files live in the current\n"
    "folder; printouts are appended to printout.txt there, or go where --printer\n"
    "or the environment variable DUGOUT_PRINTER says.\n";

// What the commands share, after their list.
constexpr std::string_view commands_text =
    "NAME is a league of the current folder (NAME.ply and NAME.tms). export takes\n"
    "--format=csv|html|pdf|all (default all) and --output=DIR (an existing folder);\n"
    "it only reads the league, also while a Dugout has it loaded. import reads rows\n"
    "of last_name,initial,team (a header row optional): one bad row and nothing is\n"
    "added, a player the league or the file holds already being one unless import\n"
    "takes --allow-duplicates; it is refused while a Dugout has the league loaded.\n"
    "import-games takes FILES RESULTS.csv LINES.csv [PITCHING.csv] in the forms\n"
    "export writes (NAME-results.csv, NAME-box-lines.csv, NAME-box-pitching.csv):\n"
    "each game is checked as the box score form checks it, a game refused is named\n"
    "and the others go on; --add-players adds a player the league lacks,\n"
    "--allow-duplicates stores a game the league holds (same date, teams and runs).\n"
    "Each command exits with 0 when done, 1 when a league or file cannot be used,\n"
    "2 for arguments it does not take.\n";

constexpr const char* program_name = "dugout";

// The first row of the wanted kind that matches. Options and command words are looked up apart, so
// "export" finds a row and "--export" does not. The pointer leads into the caller's table, which
// has to outlive it.
const Option* find_row(std::span<const Option> table, bool command, auto matches) {
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const Option& o) { return o.command == command && matches(o); });
    return row == table.end() ? nullptr : &*row;
}

// What has been gathered so far. seen holds the addresses of rows, so a row counts as the same one
// however it was spelled.
struct Parse {
    CommandLine line;
    std::vector<const Option*> seen;
    bool mode_given = false;
};

// One use of a row; false when it breaks a rule: given twice, a value where
// it takes none or none where it takes one, a second mode.
bool take(Parse& p, const Option& row, std::optional<std::string_view> value) {
    // "-C a --directory=b" names one row twice and is refused here, as is "-h --help".
    if (std::find(p.seen.begin(), p.seen.end(), &row) != p.seen.end()) return false;
    p.seen.push_back(&row);
    // Refused when both sides agree: "--help=" carries a value, though an empty one, where none is
    // taken. "--directory=" passes with an empty value, which later means the same as not giving
    // the option.
    if (row.argument.empty() == value.has_value()) return false;
    if (row.mode != Mode::interactive) {
        // Catches two different modes, such as "--help --version"; the same mode twice has already
        // failed above.
        if (p.mode_given) return false;
        p.line.mode = row.mode;
        p.mode_given = true;
    }
    if (value && row.value != nullptr) p.line.*row.value = std::string(*value);
    return true;
}

// The row an argument names, and the value it carries within itself
// ("--directory=DIR", "-CDIR"); nullptr when it names none.
const Option* row_of(std::span<const Option> table, std::string_view arg, std::optional<std::string_view>& value) {
    if (arg.size() > 2 && arg.starts_with("--")) {
        std::string_view name = arg.substr(2);
        // Only the first '=' divides name from value, so "--printer=file:a=b" gives the value
        // "file:a=b".
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        return find_row(table, false, [&](const Option& o) { return o.name == name; });
    }
    // A lone "-" or "--" fails both option tests and is looked up as a command word, which finds
    // nothing in the program's table. A row without a short form holds 0 and cannot match a
    // character of an argument.
    if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') {
        const Option* row = find_row(table, false, [&](const Option& o) { return o.short_name == arg[1]; });
        if (row != nullptr && arg.size() > 2) {
            if (row->argument.empty()) return nullptr;  // no bundled flags
            // Everything after the letter is the value, an '=' included: "-C=x" means the folder
            // "=x".
            value = arg.substr(2);
        }
        return row;
    }
    return find_row(table, true, [&](const Option& o) { return o.name == arg; });
}

// How an option is written in the usage lines: its short form if it has one.
std::string usage_spelling(const Option& o) {
    std::string out = o.short_name != 0 ? std::string{'-', o.short_name} : "--" + std::string(o.name);
    if (!o.argument.empty()) out += (o.short_name != 0 ? " " : "=") + std::string(o.argument);
    return out;
}

// The left column of the help text: "-C, --directory=DIR", "    --version",
// "export NAME".
std::string help_spelling(const Option& o) {
    if (o.command)
        return o.argument.empty() ? std::string(o.name) : std::string(o.name) + " " + std::string(o.argument);
    // Four blanks stand in for "-C, ", so the long names line up whether or not there is a short
    // one.
    std::string out = o.short_name != 0 ? std::string{'-', o.short_name, ',', ' '} : "    ";
    out += "--" + std::string(o.name);
    if (!o.argument.empty()) out += "=" + std::string(o.argument);
    return out;
}

}  // namespace

std::span<const Option> program_options() { return option_table; }

// Example: "-C games export spring --format=csv" stores "games" as the directory, then meets
// export and returns with the operands "spring" and "--format=csv". Those are not checked here;
// judging them is the command's work.
std::optional<CommandLine> parse_command_line(std::span<const std::string_view> args, std::span<const Option> table) {
    Parse p;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string_view> value;
        const Option* row = row_of(table, args[i], value);
        if (row == nullptr) return std::nullopt;
        if (row->command) {
            // The options before the word are the program's; the rest are the command's.
            if (p.mode_given) return std::nullopt;
            p.line.mode = Mode::command;
            p.line.command = row->run;
            // When the command word is the last argument, the range is empty and so are the
            // operands.
            p.line.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            return p.line;
        }
        // The value was not within the argument, so the next one is taken whole, even if it looks
        // like an option: "-C -h" names the folder "-h". The index moves on so that the value is
        // not parsed again.
        if (!row->argument.empty() && !value) {
            if (i + 1 == args.size()) return std::nullopt;
            value = args[++i];
        }
        if (!take(p, *row, value)) return std::nullopt;
    }
    return p.line;
}

// With the program's table the first line is "usage: dugout [-C DIR] [--printer=DEST] [-h | --help
// | --version]". One line per command follows with the same options but no modes, since a mode
// before a command word is refused. Seven blanks there match the length of "usage: ".
std::string usage_text(std::span<const Option> table) {
    std::string options;
    std::vector<std::string> modes;
    for (const Option& o : table) {
        if (o.command) continue;
        if (!o.argument.empty()) options += " [" + usage_spelling(o) + "]";
        if (o.mode == Mode::interactive) continue;
        if (o.short_name != 0) modes.push_back(std::string{'-', o.short_name});
        modes.push_back("--" + std::string(o.name));
    }
    std::string out = "usage: " + std::string(program_name) + options;
    // The first mode opens the bracket and the others follow a bar; without modes no bracket is
    // opened, so the next line closes none.
    for (std::size_t i = 0; i < modes.size(); ++i) out += (i == 0 ? " [" : " | ") + modes[i];
    out += modes.empty() ? "\n" : "]\n";
    for (const Option& o : table)
        if (o.command) out += "       " + std::string(program_name) + options + " " + help_spelling(o) + "\n";
    return out;
}

std::string help_text(std::span<const Option> table) {
    // Options and commands are set as two lists, each with its own column width. In the program's
    // table the widest left sides are "-C, --directory=DIR" with 19 characters and "import-games
    // NAME FILES" with 23.
    auto rows = [&](bool commands) {
        std::size_t width = 0;
        for (const Option& o : table)
            if (o.command == commands) width = std::max(width, help_spelling(o).size());
        std::string out;
        for (const Option& o : table) {
            if (o.command != commands) continue;
            std::string left = help_spelling(o);
            // width is the longest spelling of this list, so resize only adds blanks and cuts
            // nothing off.
            left.resize(width, ' ');
            out += "  " + left + "  " + std::string(o.help) + "\n";
        }
        return out;
    };
    std::string out = usage_text(table) + "\n" + std::string(about_text) + "\nOptions:\n" + rows(false);
    // A table without command rows gets neither the heading nor the prose about commands.
    if (const std::string commands = rows(true); !commands.empty())
        out += "\nCommands:\n" + commands + "\n" + std::string(commands_text);
    return out;
}

std::string version_text() { return std::string(program_name) + " " + std::string(program_version) + "\n"; }

// An empty --printer= counts as not given and lets the environment decide; a variable that is set
// but empty counts as unset.
std::string printer_destination(const CommandLine& line, const char* from_environment) {
    if (!line.printer.empty()) return line.printer;
    return from_environment != nullptr && *from_environment != '\0' ? from_environment : "file";
}

int write_out(std::string_view text) {
    // A closed pipe is a write error to report, not a signal to die of.
    std::signal(SIGPIPE, SIG_IGN);
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Text may still sit in the stream's buffer after fwrite, so a full disk may only show at the
    // flush. ferror also catches a write that failed before it.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const int error = errno;
    std::fprintf(stderr, "%s: write error%s%s\n", program_name, error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return 1;
}

int enter_directory(const std::string& folder) {
    if (folder.empty() || ::chdir(folder.c_str()) == 0) return 0;
    // Kept at once, because the calls that build the message may change errno.
    const int error = errno;
    std::fprintf(stderr, "%s: cannot change to folder \"%s\": %s\n", program_name, escaped_controls(folder).c_str(),
                 std::strerror(error));
    return 2;
}

}  // namespace dugout
