// Damaged and hostile league and team files: each loads as far as it is whole
// or ends the program with its failure, no byte read from a file acts on the
// terminal, and every command and report runs over the leagues that load.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

#include "app/main_loop.h"
#include "league/player_record.h"
#include "platform/cp437.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// A record of the league file: 77 bytes of whatever, then the position byte.
PlayerRecord raw_record(std::string bytes, int number) {
    // Pads a short text with spaces and cuts a long one, so the position byte lands at index 77
    // whatever comes in. A record of another length would shift all those after it in the file.
    bytes.resize(77, ' ');
    // The position byte is 32 more than the record's number: 5 gives byte 37, and 223 gives 255,
    // the highest a byte can hold.
    return bytes + static_cast<char>(32 + number);
}

// The records stand back to back with no line ends between them, so record i starts at byte (i -
// 1) * 78.
std::string join(const std::vector<PlayerRecord>& records) {
    std::string out;
    for (const auto& r : records) out += r;
    return out;
}

// The last line gets its ending too. LineFeedsOnly passes "\n" to write the same file without
// carriage returns.
std::string lines(const std::vector<std::string>& text, const std::string& end = "\r\n") {
    std::string out;
    for (const auto& line : text) out += line + end;
    return out;
}

// Both ends of the range count. CR and LF are left out because either could end a line of the team
// file early and shift the names after it; 0 to 31 therefore gives 30 bytes.
std::string all_bytes_but_line_ends(int from, int to) {
    std::string out;
    // The counter is an int because an unsigned char could never pass 255 and the loop would not
    // end.
    for (int b = from; b <= to; ++b)
        if (b != '\n' && b != '\r') out.push_back(static_cast<char>(b));
    return out;
}

// Clears the screen, homes the cursor and sets the window title on a terminal that obeys it. It is
// 17 bytes long, which fits the 21 cells the add form gives a team.
const std::string escapes_1 = "\x1b[2J\x1b[H\x1b]0;OWNED\x07";
// The literal is broken after \x9b because a hex escape takes every hex digit that follows, and
// the 6 would become part of it.
const std::string escapes_2 =
    "\x1b[31m\x9b"
    "6n\x1bP+q\x1b\\\x90";

const std::vector<PlayerRecord> two_players = {player("SMITH", "J", "01", {4, 2, 0, 2}, 1),
                                               player("ADAMS", "A", "02", {}, 2)};
const std::vector<std::string> tigers_and_lions = {team_name("TIGERS"), team_name("LIONS")};
// The form of a team file: the league's name, the count of teams, then a line for each team.
const std::string two_teams = lines({"HOSTILE", " 2 ", tigers_and_lions[0], tigers_and_lions[1]});

struct Hostile {
    const char* name;
    std::string league;  // HOST.ply
    std::string teams;   // HOST.tms
    int code;            // the failure that ends the program; 0 when the league loads
    int players;         // loaded
    // The names expected after loading, in file order. Their number is also the team count
    // expected, so a count the loader takes as no teams has an empty list here.
    std::vector<std::string> team_names;
};

// GoogleTest finds this overload by the argument's type and prints the case by its name; without
// it a failure would show the object's raw bytes.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

// The name of a case becomes part of a test name, so it must be unique and hold only letters,
// digits and underscores. The case with the escape sequences must stay last, since
// TeamNamesWithEscapesShowAsTheirBytes takes it with back().
std::vector<Hostile> hostile_cases() {
    const std::vector<PlayerRecord> damaged = {
        raw_record("SMITH          J 01 -99 1e9 " + all_bytes_but_line_ends(0, 31), 1),
        raw_record(all_bytes_but_line_ends(127, 255).substr(0, 77), 2),
        raw_record("NUMBERLESS     K ", 0),      // position byte 32: record 0
        raw_record("HIGH           L 02", 223),  // position byte 255
        raw_record("TWIN           M 01", 2),    // claims the place of record 2
    };
    const std::string long_name(10000, 'L');
    // The player count follows from the file's length: two records and a tail of 40 make 196
    // bytes, and 196 / 78 gives 2 whole records. 221 records and 13 teams are each one more than
    // the league holds. A count that is negative or no number loads as no teams.
    return {
        {"ATailAfterTheRecords", join(two_players) + std::string(40, 'Z'), two_teams, 0, 2, tigers_and_lions},
        {"MoreThan220Records", join(numbered_players(221)), two_teams, code::subscript_out_of_range, 0, {}},
        {"TeamCountAboveTwelve",
         join(two_players),
         lines({"L", " 13 "}) + lines(std::vector<std::string>(13, "T")),
         code::subscript_out_of_range,
         0,
         {}},
        {"NegativeTeamCount", join(two_players), lines({"L", " -3 ", "T"}), 0, 2, {}},
        {"TeamCountNotANumber", join(two_players), lines({"L", "TWELVE", "T"}), 0, 2, {}},
        {"FewerTeamLinesThanTheCount", join(two_players), lines({"L", " 5 ", "A", "B"}), code::input_past_end, 0, {}},
        {"EmptyTeamFile", join(two_players), "", code::input_past_end, 0, {}},
        {"EmptyLeagueFile", "", two_teams, 0, 0, tigers_and_lions},
        {"BothFilesEmpty", "", "", code::input_past_end, 0, {}},
        {"LineFeedsOnly", join(two_players), lines({"L", " 2 ", "A", "B"}, "\n"), 0, 2, {"A", "B"}},
        {"VeryLongLines",
         join(two_players),
         lines({long_name, " 2 ", long_name, std::string(5000, 'T'), long_name}),
         0,
         2,
         {long_name, std::string(5000, 'T')}},
        {"ControlAndHighBytes",
         join(damaged),
         lines({all_bytes_but_line_ends(0, 31), " 3 ", all_bytes_but_line_ends(0, 31),
                all_bytes_but_line_ends(127, 255), std::string("\x7f\xff\x00\x1b", 4)}),
         0,
         5,
         {all_bytes_but_line_ends(0, 31), all_bytes_but_line_ends(127, 255), std::string("\x7f\xff\x00\x1b", 4)}},
        {"EscapeSequencesInNames",
         join(two_players),
         lines({escapes_1, " 2 ", escapes_1, escapes_2}),
         0,
         2,
         {escapes_1, escapes_2}},
    };
}

// The program from start-up, the league HOST selected, then the keys.
struct HostileLeague {
    Harness h;
    HostileLeague(const Hostile& c, const std::string& keys) {
        h.tp.folder.write("HOST.ply", c.league);
        h.tp.folder.write("HOST.tms", c.teams);
        // The keys are only queued here; nothing is read from the folder until play() runs the
        // program.
        h.keys("4HOST\r" + keys);
    }
    // The result is false whether the league loads or its failure ends the program, so the tests
    // tell the two apart by h.ended.
    void play() { EXPECT_FALSE(h.run_program()); }
};

class HostileFiles : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFiles, LoadAsFarAsTheyAreWholeOrEndWithTheirFailure) {
    const Hostile& c = GetParam();
    HostileLeague l(c, "");
    l.play();
    const League& league = l.h.league;
    if (c.code != 0) {
        ASSERT_TRUE(l.h.ended.has_value());
        EXPECT_NE(l.h.ended->notice[0].find(failure_text(c.code)), std::string::npos) << l.h.ended->notice[0];
        // A failure in the team file must also leave no players behind, though the league file
        // itself was whole.
        EXPECT_EQ(league.player_count, 0);
        return;
    }
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    ASSERT_EQ(league.player_count, c.players);
    for (int i = 1; i <= c.players; ++i) {
        // As read, but tied to the place it was read from.
        PlayerRecord expected = c.league.substr(static_cast<std::size_t>(i - 1) * 78, 78);
        // Only the last byte may differ from the file: TWIN claims place 2 but stands fifth, so
        // its byte becomes 32 + 5 = 37.
        expected[77] = static_cast<char>(32 + i);
        EXPECT_EQ(league.players[i], expected) << "record " << i;
    }
    EXPECT_TRUE(league.players[c.players + 1].empty());  // nothing after the whole records
    ASSERT_EQ(league.team_count, static_cast<int>(c.team_names.size()));
    // Goes through all twelve places, not just those in use, so a name left beyond the count is
    // found.
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(league.teams[t], t <= league.team_count ? c.team_names[t - 1] : "") << "team " << t;
    }
}

// Every command and report, each in its own run over the loaded league.
const std::vector<std::string> tours = [] {
    // Adjacent literals join into one string of keys; only a comma starts the next tour. The tours
    // naming SMITH also run over the empty league, where there is no such player to find.
    std::vector<std::string> t = {
        "1ZED\rZ01\x1b"
        "y"
        "n",
        "2SMITH\rJ\x1b"
        "y"
        "4\r2\r0"
        "2\r\r\r1\r\x1b"
        "y"
        "n",
        "3\x1b"
        "n"
        "m",
        "3\x1b"
        "y"
        "x",
        "7ySMITH\rJ\x1b"
        "y"
        "\x1b"
        "y"
        "n",
        "61S"
        "NNPPM",
        "61PP ",
        "62"
        "1\ry"
        "n",
        "62"
        "2\rn"
        "n",
        "63y  ",
        "64y y  ",
        "GSMITH\rJ\x1b"
        "y"
        "u "
        "e "
        "p "
        "m",
        "2SMITH\rJ\x1b"
        "y"
        "4\r2\r0"
        "2\r\r\r1\r\x1b"
        "y"
        "n"
        "GSMITH\rJ\x1b"
        "y"
        "e"
        "5\r\x1b"
        "y"
        "uy"
        "m",
    };
    // Adds 30 tours, 15 keys in two orders each; key 3 descending gives "53\rdx61SM".
    for (int key = 1; key <= 15; ++key)
        for (const char* order : {"a", "d"})
            t.push_back("5" + std::to_string(key) + "\r" + order +
                        "x"
                        "61S"
                        "M");
    return t;
}();

// A class of its own, so that it can be given only the cases that load.
class LoadedHostileFiles : public ::testing::TestWithParam<Hostile> {};

TEST_P(LoadedHostileFiles, EveryCommandAndReportRunsOverTheLeague) {
    const Hostile& c = GetParam();
    for (const std::string& tour : tours) {
        SCOPED_TRACE(tour);
        HostileLeague l(c, tour);
        l.play();
        EXPECT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
        // What the tour stored loads again, whole, its game log adding up.
        const std::string league = *l.h.tp.folder.read("HOST.ply");
        // The case brings no game log, so the file may be absent after a tour that stores no game;
        // that counts as an empty log.
        const std::string log = l.h.tp.folder.read("HOST.gms").value_or("");
        EXPECT_EQ(log_mismatches(league, log), "");
        // A fresh harness knows only what the files hold, so nothing kept in the first one's
        // memory can hide a bad write.
        Harness again;
        again.tp.folder.write("HOST.ply", league);
        again.tp.folder.write("HOST.tms", *l.h.tp.folder.read("HOST.tms"));
        if (!log.empty()) again.tp.folder.write("HOST.gms", log);
        again.keys("4HOST\r");
        again.run_program();
        EXPECT_FALSE(again.ended.has_value());
        EXPECT_EQ(again.tp.folder.read("HOST.gms").value_or(""), log);
        // The division drops a tail shorter than a record, which a tour that writes no new record
        // may leave in place.
        EXPECT_EQ(again.league.player_count, static_cast<int>(league.size() / 78));
        // Not an equality, because the tour that enters ZED leaves one player more.
        EXPECT_GE(again.league.player_count, c.players);
        // Stops at the first tour that fails; the failure state stays set, and the trace already
        // names the keys.
        if (HasFailure()) return;
    }
}

std::vector<Hostile> loading_cases() {
    std::vector<Hostile> loading;
    for (const Hostile& c : hostile_cases())
        if (c.code == 0) loading.push_back(c);
    return loading;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(hostile_cases()),
                         [](const auto& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(Cases, LoadedHostileFiles, ::testing::ValuesIn(loading_cases()),
                         [](const auto& p) { return p.param.name; });

TEST(HostileFiles, AnUpdateGoesWhereTheRecordWasReadEvenWithADamagedPositionByte) {
    // Record 2 claims in column 78 to be record 1.
    const std::string league = two_players[0] + raw_record(two_players[1].substr(0, 77), 1);
    Harness h;
    h.tp.folder.write("HOST.ply", league);
    h.tp.folder.write("HOST.tms", two_teams);
    h.keys(
        "4HOST\r"
        "2ADAMS\rA\x1b"
        "y"
        "1\r1\r0"
        "1\r\x1b"
        "y");
    h.run_program();
    const std::string stored = *h.tp.folder.read("HOST.ply");
    EXPECT_EQ(stored.substr(0, 78), two_players[0]);  // SMITH kept
    // Takes everything to the end of the file, so it also shows that no third record was appended
    // and that the position byte is now that of record 2.
    EXPECT_EQ(stored.substr(78), player("ADAMS", "A", "02", {1, 1, 0, 1}, 2));
}

TEST(HostileFiles, AddingOverATailReplacesIt) {
    Harness h;
    h.tp.folder.write("HOST.ply", join(two_players) + std::string(40, 'Z'));
    h.tp.folder.write("HOST.tms", two_teams);
    h.keys(
        "4HOST\r"
        "1ZED\rZ01\x1b"
        "y");
    h.run_program();
    // The new record must start at byte 156, where the tail began. Its 78 bytes cover all 40 of
    // the tail, leaving a file of exactly three records.
    EXPECT_EQ(h.tp.folder.read("HOST.ply"), join(two_players) + new_player_record("ZED", "Z", "01", 3));
}

// The console keeps every byte as a cell: none moves the cursor, clears or
// starts a sequence, and the terminal shows each as a printable glyph.
TEST(HostileBytes, EveryByteIsOneCellOnTheConsole) {
    CellConsole con;
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Starts on row 2 so that a byte acting as a cursor movement or a clear would show in row 1.
    // The 256 bytes fill three rows of 80 and 16 cells of a fourth, which leaves the cursor at row
    // 5, column 17.
    con.locate(2, 1);
    con.write(all);
    EXPECT_EQ(con.text_at(2, 1, 80) + con.text_at(3, 1, 80) + con.text_at(4, 1, 80) + con.text_at(5, 1, 16), all);
    EXPECT_EQ(con.cursor_row(), 5);
    EXPECT_EQ(con.cursor_col(), 17);
    EXPECT_EQ(con.row_text(1), std::string(80, ' '));
}

TEST(HostileBytes, EveryByteHasItsOwnPrintableGlyph) {
    const char* old = std::setlocale(LC_CTYPE, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const std::string saved = old ? old : "C";
    // wcwidth answers by the current locale, and in the plain C locale it may reject glyphs beyond
    // ASCII.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = cp437_to_unicode(static_cast<unsigned char>(b));
        EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) << "byte " << b << " is a control character";
        EXPECT_EQ(::wcwidth(static_cast<wchar_t>(cp)), 1) << "byte " << b;
        // Byte 0 must be printable too but may share its glyph with another byte.
        if (b != 0) {
            EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " shares its glyph";
        }
    }
    EXPECT_EQ(cp437_to_unicode(27), U'\u2190');
    EXPECT_EQ(cp437_to_utf8(escapes_1).find('\x1b'), std::string::npos);
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(HostileBytes, TeamNamesWithEscapesShowAsTheirBytes) {
    Hostile c = hostile_cases().back();
    HostileLeague l(c, "1");
    l.play();
    // The add form lists the teams from row 5, column 19, in 21 cells each.
    EXPECT_EQ(l.h.at(5, 19, 21), escapes_1 + std::string(21 - escapes_1.size(), ' '));
    EXPECT_EQ(l.h.at(6, 19, static_cast<int>(escapes_2.size())), escapes_2);
    EXPECT_EQ(l.h.at(7, 19, 21), std::string(21, ' '));
}

}  // namespace
}  // namespace dugout::testing
