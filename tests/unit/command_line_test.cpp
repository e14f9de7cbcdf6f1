// The command line: parsing and the texts, both from one table of options.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/support/test_platform.h"

namespace dugout {
namespace {

// One row of the parsing table. A refused row needs only its arguments and false, since the mode
// and folder are compared only when the parse succeeds. The defaults are what a line without
// options must give, so the row {{}, true} checks interactive mode and an empty folder.
struct ParseCase {
    std::vector<std::string_view> args;
    bool valid;
    Mode mode = Mode::interactive;
    std::string directory = "";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. The quotes keep argument boundaries visible: the row with -C and club prints as
// dugout '-C' 'club', the joined form as dugout '-Cclub'.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "dugout";
    for (auto a : c.args) *os << " '" << a << "'";
}

class Parsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, GivesTheModeAndTheFolderOrRefuses) {
    const ParseCase& c = GetParam();
    const std::optional<CommandLine> line = parse_command_line(c.args);
    // ASSERT rather than EXPECT: a line wrongly refused ends the test here. A row refused as
    // expected passes this check and leaves at the return below, so the empty optional is never
    // dereferenced.
    ASSERT_EQ(line.has_value(), c.valid);
    if (!line) return;
    EXPECT_EQ(line->mode, c.mode);
    EXPECT_EQ(line->directory, c.directory);
}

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

// The instances are named by their index in the table, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(CommandLine, Parsing, ::testing::ValuesIn(parse_cases));

TEST(CommandLine, ThePrinterFromTheOptionElseTheEnvironmentElseTheFile) {
    // Runs the parse and the choice of printer together. The word "refused" keeps a rejected line
    // apart from one that falls back to "file".
    const auto destination = [](std::vector<std::string_view> args, const char* environment) {
        const std::optional<CommandLine> line = parse_command_line(args);
        return line ? printer_destination(*line, environment) : std::string("refused");
    };
    EXPECT_EQ(destination({}, nullptr), "file");
    // An environment value that is set but empty counts as unset.
    EXPECT_EQ(destination({}, ""), "file");
    EXPECT_EQ(destination({}, "lp:office"), "lp:office");
    EXPECT_EQ(destination({"--printer=pdf:out"}, "lp:office"), "pdf:out");
    EXPECT_EQ(destination({"--printer", "lp"}, nullptr), "lp");
    EXPECT_EQ(destination({"--printer"}, nullptr), "refused");
}

TEST(CommandLine, UsageAndHelpComeFromTheTable) {
    // The options that choose a mode stand in the first line only; the command lines repeat just
    // those that take a value.
    EXPECT_EQ(usage_text(),
              "usage: dugout [-C DIR] [--printer=DEST] [-h | --help | --version]\n"
              "       dugout [-C DIR] [--printer=DEST] export NAME\n"
              "       dugout [-C DIR] [--printer=DEST] new-season OLD NEW\n"
              "       dugout [-C DIR] [--printer=DEST] import NAME FILE.csv\n"
              "       dugout [-C DIR] [--printer=DEST] import-games NAME FILES\n");
    const std::string help = help_text();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // help begins with the usage text and a blank line.
    EXPECT_EQ(help.rfind(usage_text() + "\n", 0), 0u) << help;
    // The widest entry of each list sets its help column, so a longer option or command moves the
    // whole block.
    const std::string options =
        "\nOptions:\n"
        "  -C, --directory=DIR  work in folder DIR instead of the current folder\n"
        "      --printer=DEST   print to DEST: file[:PATH], lp[:QUEUE] or pdf[:FOLDER]\n"
        "  -h, --help           show this text and exit\n"
        "      --version        show the version and exit\n"
        "\nCommands:\n"
        "  export NAME              write NAME's CSV files, web page and PDF; print paths\n"
        "  new-season OLD NEW       a new league NEW: OLD's teams and players, totals zero\n"
        "  import NAME FILE.csv     add the players of FILE.csv as ADD A PLAYER would\n"
        "  import-games NAME FILES  store the games of box score files as B would\n";
    EXPECT_NE(help.find(options), std::string::npos) << help;
    // The commands' own options, after the list.
    for (const char* option : {"--format=csv|html|pdf|all", "--output=DIR", "--allow-duplicates", "--add-players"})
        EXPECT_NE(help.find(option, help.find("Commands:")), std::string::npos) << option;
}

// A command is one row: its word, what its arguments are called, its help
// and its procedure. The options before the word are the program's, every
// argument after it is the command's own, whatever it looks like.
int count_operands(const std::vector<std::string>& operands, const ToolIo&) {
    // Returning the count lets the test see through the status that this procedure ran and got the
    // operands.
    return static_cast<int>(operands.size());
}

TEST(CommandLine, ACommandIsOneRowAndTakesTheArgumentsAfterIt) {
    // A small table of the test's own, so the expected texts below do not change with the
    // program's options. The directory row names the CommandLine member that receives its
    // argument.
    const Option table[] = {
        {.name = "directory",
         .short_name = 'C',
         .argument = "DIR",
         .help = "work in DIR",
         .value = &CommandLine::directory},
        {.name = "help", .short_name = 'h', .argument = "", .help = "show this text and exit", .mode = Mode::help},
        {.name = "export", .argument = "NAME", .help = "write league NAME out", .command = true, .run = count_operands},
    };
    EXPECT_EQ(usage_text(table),
              "usage: dugout [-C DIR] [-h | --help]\n"
              "       dugout [-C DIR] export NAME\n");
    const std::string help = help_text(table);
    EXPECT_NE(help.find("\nOptions:\n"
                        "  -C, --directory=DIR  work in DIR\n"
                        "  -h, --help           show this text and exit\n"
                        "\nCommands:\n"
                        "  export NAME  write league NAME out\n"),
              std::string::npos)
        << help;

    // The -h after the command word must stay an operand; read as an option it would ask for help
    // mode.
    const std::vector<std::string_view> args = {"-C", "club", "export", "CITY", "--format=csv", "-h"};
    const std::optional<CommandLine> line = parse_command_line(args, table);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->mode, Mode::command);
    EXPECT_EQ(line->directory, "club");
    EXPECT_EQ(line->operands, (std::vector<std::string>{"CITY", "--format=csv", "-h"}));
    FixedClock clock;
    std::ostringstream out, err;
    // Three operands follow the word export, hence the status 3.
    EXPECT_EQ(line->command(line->operands, ToolIo{".", clock, out, err}), 3);
    const std::vector<std::string_view> no_operands = {"export"};
    ASSERT_TRUE(parse_command_line(no_operands, table)) << "the command itself judges its arguments";
    // The element type is deduced from the first list, so only that one spells it out. Refused
    // here are a command word written as an option, a mode together with a command, and an unknown
    // word before the command.
    for (std::vector<std::string_view> bad :
         {std::vector<std::string_view>{"--export", "CITY"}, {"-h", "export", "CITY"}, {"CITY", "export"}})
        EXPECT_FALSE(parse_command_line(bad, table)) << bad[0];
}

}  // namespace
}  // namespace dugout
