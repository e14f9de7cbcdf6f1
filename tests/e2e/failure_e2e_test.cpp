// Endings the user did not choose: a file the system refuses, and a signal
// while a form is open. Each ends the program with its notice and a non-zero
// status, gives the terminal back, and leaves the league files holding
// exactly what was confirmed before.
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "city_league.h"
#include "e2e_fixture.h"

namespace dugout::e2e {
namespace {

// Menu choice 1 with the name, then the initial and team number, confirmed
// with Y at the roster question.
bool add_player(TmuxPane& pane, const std::string& name, const std::string& initial_and_team, const std::string& team) {
    pane.type("1");
    if (!pane.wait_for_text(9, 68, "00")) return false;
    pane.type(name);
    pane.keys({"Enter"});
    pane.type(initial_and_team);
    pane.keys({"Escape"});
    if (!wait_for_message(pane, 25, "ADD THIS PLAYER TO THE " + team + " ROSTER? (Y/N)")) return false;
    pane.type("y");
    return true;
}

const std::string city_menu_line = file_line("CITY.ply", 3, 2);

bool ended_with(TmuxPane& pane, int status) {
    return pane.wait_for_anywhere("dugout exit status " + std::to_string(status));
}

bool shows(TmuxPane& pane, const std::string& text) { return pane.all_text().find(text) != std::string::npos; }

// A folder where the league file should be: the system refuses to open it.
TEST(Failure, ALeagueFileThatIsAFolderEndsTheProgramWithItsNotice) {
    PaneSetup setup;
    setup.in_shell = true;
    setup.prepare = [](const std::string& folder) { std::filesystem::create_directory(folder + "/BAD.ply"); };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "BAD"));
    ASSERT_TRUE(ended_with(*pane, 1)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout has stopped: BAD.ply: Path/File access error (Failure 75 at step 203)"))
        << pane->all_text();
    expect_terminal_restored(*pane);
    EXPECT_TRUE(std::filesystem::is_directory(pane->folder() + "/BAD.ply"));
    EXPECT_FALSE(std::filesystem::exists(pane->folder() + "/BAD.tms"));
}

struct NotAFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const NotAFile& n, std::ostream* os) { *os << n.name; }

const NotAFile not_files[] = {
    {"Fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }},
    {"DevZero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
};

class NotARegularFile : public ::testing::TestWithParam<NotAFile> {};

// A league file that is a FIFO or a device: refused at once as a file that
// cannot be opened, never a wait or a read without end.
TEST_P(NotARegularFile, AsTheLeagueFileEndsWithPathFileAccessError) {
    PaneSetup setup;
    setup.in_shell = true;
    setup.prepare = [](const std::string& folder) {
        write_file(folder + "/ODD.tms", city_team_file);
        GetParam().make(folder + "/ODD.ply");
    };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "ODD"));
    ASSERT_TRUE(ended_with(*pane, 1)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout has stopped: ODD.ply: Path/File access error (Failure 75 at step 203)"))
        << pane->all_text();
    expect_terminal_restored(*pane);
}

// The printer file as a FIFO or a device: the printer is not there.
TEST_P(NotARegularFile, AsThePrinterFileEndsWithDeviceUnavailable) {
    PaneSetup setup;
    setup.in_shell = true;
    setup.prepare = [](const std::string& folder) {
        write_city_league(folder);
        GetParam().make(folder + "/printout.txt");
    };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
    pane->type("61");
    ASSERT_SCREEN(wait_for_message(*pane, 12, "Report to (S)creen or (P)rinter? (S/P)"));
    pane->type("p");
    ASSERT_TRUE(pane->wait_for_anywhere("Strike \"P\"to Print")) << pane->all_text();
    pane->type("p");
    ASSERT_TRUE(ended_with(*pane, 1)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout has stopped: printout.txt: Device unavailable (Failure 68 at step 6"))
        << pane->all_text();
    expect_terminal_restored(*pane);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile, ::testing::ValuesIn(not_files),
                         [](const ::testing::TestParamInfo<NotAFile>& p) { return std::string(p.param.name); });

// A file-size limit (a full disk, in effect) while a record is written: the
// notice, and no torn record left behind.
TEST(Failure, AFullDiskWhileStoringAPlayerEndsWithDiskFullAndNoTornRecord) {
    std::vector<std::string> six = city_records;
    six.push_back(record("ADAMS", 'C', "01", {}, no_figures, 4));
    six.push_back(record("BROWN", 'D', "02", {}, no_figures, 5));
    six.push_back(record("CLARK", 'E', "01", {}, no_figures, 6));
    PaneSetup setup;
    setup.before = "ulimit -f 1;";  // 512 bytes: six records fit, a seventh does not
    setup.prepare = [&](const std::string& folder) { write_city_league(folder, six); };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, file_line("CITY.ply", 6, 2)));
    ASSERT_SCREEN(add_player(*pane, "evans", "f02", "BEARS"));
    ASSERT_TRUE(ended_with(*pane, 1)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout has stopped: CITY.ply: Disk full (Failure 61 at step 401)")) << pane->all_text();
    expect_terminal_restored(*pane);
    EXPECT_EQ(city_league_file(pane->folder()), join(six));
    EXPECT_EQ(read_file(pane->folder() + "/CITY.tms"), city_team_file);
}

// Another program renames a copy over the loaded league file: the player
// confirmed afterwards is not reported as added, the program says why it
// stopped, and the file at the name is the other program's, untouched.
TEST(Failure, APlayerAddedAfterTheLeagueFileWasReplacedIsNotStored) {
    PaneSetup setup;
    setup.in_shell = true;
    setup.prepare = [](const std::string& folder) { write_city_league(folder); };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
    const std::string copy = join(city_records);
    write_file(pane->folder() + "/COPY.ply", copy);
    std::filesystem::rename(pane->folder() + "/COPY.ply", pane->folder() + "/CITY.ply");
    ASSERT_SCREEN(add_player(*pane, "adams", "c01", "TIGERS"));
    const std::string why = "Not stored: CITY.ply was replaced by another program since it was loaded.";
    ASSERT_TRUE(ended_with(*pane, 1)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout has stopped: Path/File access error (Failure 75 at step 401)\n" + why))
        << pane->all_text();
    EXPECT_FALSE(shows(*pane, "HAS BEEN ADDED")) << pane->all_text();
    expect_terminal_restored(*pane);
    EXPECT_EQ(city_league_file(pane->folder()), copy);
}

struct FormSignal {
    const char* name;
    int sig;
    char menu_choice;
    int row, col;       // where the first field shows the typing
    const char* typed;  // typed into its first field, never confirmed
    const char* shown;
};

void PrintTo(const FormSignal& f, std::ostream* os) { *os << f.name; }

const FormSignal form_signals[] = {
    {"SigtermInTheAddPlayerForm", SIGTERM, '1', 9, 48, "evans", "EVANS"},
    {"SighupInTheTeamForm", SIGHUP, '3', 9, 48, "new name", "NEW NAMEGUE"},
    {"SigtermInTheSearchForm", SIGTERM, '2', 9, 28, "smith", "SMITH"},
};

class SignalInAForm : public ::testing::TestWithParam<FormSignal> {};

// The program first stores one player (confirmed), then opens a form, takes
// typing, and is ended by the signal before anything else is confirmed.
TEST_P(SignalInAForm, EndsWithTheNoticeAndTheFilesHoldWhatWasConfirmed) {
    const FormSignal& f = GetParam();
    PaneSetup setup;
    setup.in_shell = true;
    setup.prepare = [](const std::string& folder) { write_city_league(folder); };
    START_PANE(pane, setup);
    ASSERT_SCREEN(wait_for_menu(*pane));
    ASSERT_SCREEN(choose_league(*pane, "CITY"));
    ASSERT_SCREEN(wait_for_menu_with(*pane, city_menu_line));
    ASSERT_SCREEN(add_player(*pane, "adams", "c01", "TIGERS"));
    ASSERT_SCREEN(wait_for_message(*pane, 25, "C ADAMS HAS BEEN ADDED. ADD ANOTHER? (Y/N)"));
    pane->type("n");
    ASSERT_SCREEN(wait_for_menu_with(*pane, file_line("CITY.ply", 4, 2)));
    const std::string confirmed = join(city_records) + record("ADAMS", 'C', "01", {}, no_figures, 4);

    pane->type(std::string(1, f.menu_choice));
    pane->type(f.typed);
    ASSERT_SCREEN(pane->wait_for_text(f.row, f.col, f.shown));
    const pid_t pid = pane->program_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, f.sig), 0);
    ASSERT_TRUE(ended_with(*pane, 128 + f.sig)) << pane->all_text();
    EXPECT_TRUE(shows(*pane, "Dugout ended by signal " + std::to_string(f.sig))) << pane->all_text();
    expect_terminal_restored(*pane);
    EXPECT_EQ(city_league_file(pane->folder()), confirmed);
    EXPECT_EQ(read_file(pane->folder() + "/CITY.tms"), city_team_file);
    EXPECT_FALSE(std::filesystem::exists(pane->folder() + "/CITY.tms.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Forms, SignalInAForm, ::testing::ValuesIn(form_signals),
                         [](const ::testing::TestParamInfo<FormSignal>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dugout::e2e
