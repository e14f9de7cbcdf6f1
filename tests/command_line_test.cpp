// The command line: parsing and the texts, both from one table of options.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace dugout {
namespace {

// One row of the parsing table: the arguments go in, and the other fields say what must come out.
// A row that leaves out mode and directory expects the interactive mode and an empty folder. In a
// refused row those two are never compared, so their defaults mean nothing there.
struct ParseCase {
    // The views own no text; they may outlive the initializer because they point to string
    // literals.
    std::vector<std::string_view> args;
    bool valid;
    Mode mode = Mode::interactive;
    std::string directory = "";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. A failing row then prints as a command line, for example dugout '-C' 'club'.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "dugout";
    for (auto a : c.args) *os << " '" << a << "'";
}

class Parsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, GivesTheModeAndTheFolderOrRefuses) {
    const ParseCase& c = GetParam();
    const std::optional<CommandLine> line = parse_command_line(c.args);
    ASSERT_EQ(line.has_value(), c.valid);
    // Past the assertion, an empty result means the row expected a refusal; returning here keeps
    // the lines below from dereferencing it.
    if (!line) return;
    EXPECT_EQ(line->mode, c.mode);
    EXPECT_EQ(line->directory, c.directory);
}

// A second mode option is refused even when it repeats the first, as in -h --help, while -C
// combines with a mode in either order.
const ParseCase parse_cases[] = {
    {{}, true},
    {{"--help"}, true, Mode::help},
    {{"-h"}, true, Mode::help},
    {{"--version"}, true, Mode::version},
    {{"-C", "club"}, true, Mode::interactive, "club"},
    {{"-Cclub"}, true, Mode::interactive, "club"},
    {{"--directory=club"}, true, Mode::interactive, "club"},
    {{"--directory", "club"}, true, Mode::interactive, "club"},
    {{"--directory="}, true, Mode::interactive, ""},
    {{"-C", "-h"}, true, Mode::interactive, "-h"},  // the value of -C, whatever it looks like
    {{"-C", "club", "--version"}, true, Mode::version, "club"},
    {{"--help", "-C", "club"}, true, Mode::help, "club"},
    // Refused: unknown, misspelt, incomplete, repeated, or two modes at once.
    {{"--bogus"}, false},
    {{"league.ply"}, false},
    {{"-"}, false},
    {{"--"}, false},
    {{"-v"}, false},
    {{"--Help"}, false},
    {{"--hel"}, false},
    {{"-C"}, false},
    {{"--directory"}, false},
    {{"--help=yes"}, false},
    {{"-hC", "club"}, false},
    {{"-C", "a", "-C", "b"}, false},
    {{"--version", "--help"}, false},
    {{"-h", "--help"}, false},
};

// Each row becomes a test of its own, numbered by its position, so a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(CommandLine, Parsing, ::testing::ValuesIn(parse_cases));

TEST(CommandLine, ThePrinterFromTheOptionElseTheEnvironmentElseTheFile) {
    // Turns a refused command line into the text "refused", so that one comparison covers both
    // outcomes.
    const auto destination = [](std::vector<std::string_view> args, const char* environment) {
        const std::optional<CommandLine> line = parse_command_line(args);
        return line ? printer_destination(*line, environment) : std::string("refused");
    };
    EXPECT_EQ(destination({}, nullptr), "file");
    // An empty environment value counts as an unset one.
    EXPECT_EQ(destination({}, ""), "file");
    EXPECT_EQ(destination({}, "lp:office"), "lp:office");
    EXPECT_EQ(destination({"--printer=pdf:out"}, "lp:office"), "pdf:out");
    EXPECT_EQ(destination({"--printer", "lp"}, nullptr), "lp");
    EXPECT_EQ(destination({"--printer"}, nullptr), "refused");
}

TEST(CommandLine, UsageAndHelpComeFromTheTable) {
    EXPECT_EQ(usage_text(), "usage: dugout [-C DIR] [--printer=DEST] [-h | --help | --version]\n");
    const std::string help = help_text();
    // Searching backwards from position 0 can match only there, so this checks that the help
    // starts with the usage and a blank line.
    EXPECT_EQ(help.rfind(usage_text() + "\n", 0), 0u) << help;
    const std::string options =
        "\nOptions:\n"
        "  -C, --directory=DIR  work in folder DIR instead of the current folder\n"
        "      --printer=DEST   print to DEST: file[:PATH], lp[:QUEUE] or pdf[:FOLDER]\n"
        "  -h, --help           show this text and exit\n"
        "      --version        show the version and exit\n";
    // Without this check a shorter help would make the unsigned subtraction below wrap round, and
    // substr would throw.
    ASSERT_GE(help.size(), options.size());
    EXPECT_EQ(help.substr(help.size() - options.size()), options) << help;
}

// Options and subcommands still to come are one row each: a long-only option
// with a value and a command with an operand show in the usage and the help,
// and parse, with no other change.
TEST(CommandLine, ALaterOptionOrCommandIsOneRow) {
    // The printer and export rows both put their value in directory, and export borrows
    // Mode::version, so the checks below can read the results from existing members.
    const Option table[] = {
        {.name = "printer",
         .short_name = 0,
         .argument = "DEST",
         .help = "print to DEST",
         .mode = Mode::interactive,
         .value = &CommandLine::directory},
        {.name = "help", .short_name = 'h', .argument = "", .help = "show this text and exit", .mode = Mode::help},
        {.name = "export",
         .short_name = 0,
         .argument = "NAME",
         .help = "write league NAME out",
         .mode = Mode::version,
         .value = &CommandLine::directory,
         .command = true},
    };
    EXPECT_EQ(usage_text(table),
              "usage: dugout [--printer=DEST] [-h | --help]\n"
              "       dugout [--printer=DEST] export NAME\n");
    const std::string help = help_text(table);
    // Options and commands share one description column, two spaces past the widest entry:
    // --printer=DEST ends at 20 characters, so every description starts after 22.
    EXPECT_NE(help.find("\nOptions:\n"
                        "      --printer=DEST  print to DEST\n"
                        "  -h, --help          show this text and exit\n"
                        "\nCommands:\n"
                        "  export NAME         write league NAME out\n"),
              std::string::npos)
        << help;

    const std::vector<std::string_view> printer = {"--printer=lp0"};
    ASSERT_TRUE(parse_command_line(printer, table));
    EXPECT_EQ(parse_command_line(printer, table)->directory, "lp0");
    const std::vector<std::string_view> command = {"export", "CITY"};
    ASSERT_TRUE(parse_command_line(command, table));
    EXPECT_EQ(parse_command_line(command, table)->mode, Mode::version);
    EXPECT_EQ(parse_command_line(command, table)->directory, "CITY");
    // The first list names its type because the element type cannot be deduced from bare braces.
    // -C is refused here since this table has no such row, and export fails without its operand,
    // with dashes or given twice.
    for (std::vector<std::string_view> bad : {std::vector<std::string_view>{"export"}, {"--export", "CITY"},
                                             {"-C", "x"}, {"--printer"}, {"export", "A", "export", "B"}})
        EXPECT_FALSE(parse_command_line(bad, table)) << bad[0];
}

}  // namespace
}  // namespace dugout
