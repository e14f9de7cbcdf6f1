// The game log NAME.gms: its rows beside every change of the totals, byte for
// byte; reading it, torn last line and hand edits included; and what each load
// appends so that every record's rows add up to its totals again.
#include "league/game_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game_log_fixture.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

// Short name for the current header. The older header appears below only under its full name,
// earlier_log_header, so the two forms can't be mistaken for each other.
const std::string& header = log_header;

const std::string &A = adams_row, &S = smith_row;
// Each player's totals are exactly one game, given here as counts and on the next line as the text
// of a log row. A log holding one such row for each player therefore adds up; change a figure in
// one form and the other must follow, or the loads below will append rows.
const Counts adams_counts = {3, 1, 0, 1}, smith_counts = {4, 2, 0, 2, 0, 0, 1};
const std::string adams_game = "3,1,0,1,0,0,0,0,0,0,0", smith_game = "4,2,0,2,0,0,1,0,0,0,0";
// The last argument is the record's number. It has to match the number that starts A (1) and S
// (2), since the log ties its rows to records by it.
const PlayerRecord adams = player("ADAMS", "A", "01", adams_counts, 1);
const PlayerRecord smith = player("SMITH", "J", "02", smith_counts, 2);
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";

// The league EAST on disk, with or without a log, selected at the start.
struct East {
    Harness h;
    // Writes the files first and only queues the keys that select EAST; nothing runs until play().
    // A test's own keys are queued behind these, so they reach the program once the league is
    // chosen. With nullopt no EAST.gms is written at all, which is a different start from an empty
    // log.
    East(const std::vector<PlayerRecord>& players, const std::optional<std::string>& log) {
        std::string ply;
        for (const auto& p : players) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", team_file);
        if (log) h.tp.folder.write("EAST.gms", *log);
        h.keys("4EAST\r");
    }
    // Returns the league itself so that key runs and play() can be chained.
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    void play() { h.run_program(); }
    // Left optional so that a test can tell a league without a log from one whose log is empty.
    std::optional<std::string> log() const { return h.tp.folder.read("EAST.gms"); }
    std::string ply() const { return h.tp.folder.read("EAST.ply").value_or(""); }
};

// The first league shows that a load with nothing to explain leaves no log behind; the second
// stores two games and compares both files whole.
TEST(GameLog, EachStoredGameGetsItsRow) {
    East l({player("ADAMS", "A", "01", {}, 1), player("SMITH", "J", "02", {}, 2)}, std::nullopt);
    l.keys("z");  // a league whose totals are 0 and which has no log yet: loading makes none
    l.play();
    EXPECT_FALSE(l.log().has_value());

    East games({player("ADAMS", "A", "01", {}, 1), player("SMITH", "J", "02", {}, 2)}, std::nullopt);
    // SMITH's figures in column order: 4 AB, 2 HIT, 0 HR, 2 1B, two empty entries for 2B and 3B,
    // then 1 BB. The 0 for HR has no Return after it, and the 2 that follows still belongs to 1B,
    // as the expected row shows. Escape leaves the rest at 0 and y stores the game.
    games.keys(
        "2SMITH\rJ\x1b"
        "y"
        "4\r2\r0"
        "2\r\r\r1\r\x1b"
        "y");
    // The first y asks for another player, the final n ends the updates.
    games
        .keys(
            "y"
            "ADAMS\rA\x1b"
            "y"
            "3\r1\r0"
            "1\r\x1b"
            "y"
            "n")
        .play();
    EXPECT_EQ(games.ply(), adams + smith);
    // Entries follow the order of storing, not of the records: SMITH is record 2 but was typed
    // first and gets entry 1, while the league file keeps ADAMS first.
    EXPECT_EQ(games.log(), header + log_row(1, S, smith_game, "game") + log_row(2, A, adams_game, "game"));
}

TEST(GameLog, RowsAsTheirLines) {
    struct Case {
        GameLogRow row;
        std::string line;
    };
    // What a row leaves empty differs by field. A figure of 0 is written as 0, but an `of` or game
    // of 0 is written empty. In the box an absent value is empty and a 0 stays 0: {-1, none, 0}
    // gives "-1,,0". The box's values are not side by side in the line: the first three come
    // before order and position, the other five after them, so {1, 0, 1, 1, none, 0, 2, 3} with
    // order 7 becomes "1,0,1,7,"SS,2B",1,,0,2,3".
    const std::vector<Case> cases = {
        {{7, "2026-12-23", 2, "SMITH", "J", "02", {4, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1}, "game", 0},
         "7,2026-12-23,2,SMITH,J,02,4,2,0,2,0,0,1,0,3,2,1,game,,,,,,,,,,,,\r\n"},
        {{8, "2026-12-24", 2, "SMITH", "J", "02", {-4, -2, 0, -2, 0, 0, -1, 0, -3, -2, -1}, "undo", 7},
         "8,2026-12-24,2,SMITH,J,02,-4,-2,0,-2,0,0,-1,0,-3,-2,-1,undo,7,,,,,,,,,,,\r\n"},
        {{9, "2026-12-24", 3, "O\"NEIL, JR", "", "", {1.5f, 0.25f, -0.5f, 0.05f}, "carried", 0},
         "9,2026-12-24,3,\"O\"\"NEIL, JR\",,,1.5,0.25,-0.5,0.05,0,0,0,0,0,0,0,carried,,,,,,,,,,,,\r\n"},
        // A box score's line: its game and the runs, runs batted in and stolen bases typed.
        {{10, "2026-06-14", 2, "SMITH", "J", "02", {4, 2, 0, 2}, "game", 0, 3, {1.0f, 2.0f, 0.0f}},
         "10,2026-06-14,2,SMITH,J,02,4,2,0,2,0,0,0,0,0,0,0,game,,3,1,2,0,,,,,,,\r\n"},
        {{11, "2026-06-15", 2, "SMITH", "J", "02", {-4, -2, 0, -2}, "undo", 10, 4, {-1.0f, std::nullopt, 0.0f}},
         "11,2026-06-15,2,SMITH,J,02,-4,-2,0,-2,0,0,0,0,0,0,0,undo,10,4,-1,,0,,,,,,,\r\n"},
        // The scoresheet's whole line: order, position (quoted when it holds
        // a comma), HBP, SF, SH, CS and A, each empty where not kept.
        {{12,
          "2026-06-16",
          2,
          "SMITH",
          "J",
          "02",
          {4, 2, 0, 2},
          "game",
          0,
          5,
          {1.0f, 0.0f, 1.0f, 1.0f, std::nullopt, 0.0f, 2.0f, 3.0f},
          7,
          "SS,2B"},
         "12,2026-06-16,2,SMITH,J,02,4,2,0,2,0,0,0,0,0,0,0,game,,5,1,0,1,7,\"SS,2B\",1,,0,2,3\r\n"},
        {{13, "2026-06-16", 2, "SMITH", "J", "02", {}, "game", 0, 5, {}, std::nullopt, "PH"},
         "13,2026-06-16,2,SMITH,J,02,0,0,0,0,0,0,0,0,0,0,0,game,,5,,,,,PH,,,,,\r\n"},
    };
    // Each row is written, read back and written again. The second line covers the date, figures,
    // kind and `of` of the row read; the fields compared after it are checked directly against the
    // row built above. The lines are read with no header before them, so reading must not depend
    // on one.
    for (const Case& c : cases) {
        EXPECT_EQ(game_log_line(c.row), c.line);
        const auto read = parse_game_log(c.line);
        ASSERT_EQ(read.size(), 1u) << c.line;
        EXPECT_EQ(game_log_line(read[0]), c.line);
        EXPECT_EQ(read[0].last_name, c.row.last_name);
        EXPECT_EQ(read[0].game, c.row.game);
        EXPECT_EQ(read[0].box, c.row.box);
        EXPECT_EQ(read[0].order, c.row.order);
        EXPECT_EQ(read[0].position, c.row.position);
    }
    // Names are code page 437 bytes in the record and UTF-8 in the log.
    const GameLogRow named = game_log_row(player("M\x81LLER", "\x9a", " 3", {}, 4), "game", {});
    EXPECT_EQ(named.last_name, "M\u00fcLLER");
    EXPECT_EQ(named.initial, "\u00dc");
    // The record holds the team as " 3"; the row drops the blank. A leading zero is no blank, so
    // "01" stays as it is in the other rows.
    EXPECT_EQ(named.team, "3");
    EXPECT_EQ(named.record, 4);
}

TEST(GameLog, ReadingKeepsWholeRowsOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> entries;  // of the rows read
    };
    const std::string one = log_row(1, A, adams_game, "game"), two = log_row(2, S, smith_game, "game");
    // Two of these cases are picked out by position after the loop, so a new case belongs at the
    // end of the list. Several rows stop at `of`, the earlier form, and must still be read. Rows
    // come back in the order of the file, not sorted by entry: the case with the quoted name
    // expects 3 before 2. With only ten figures the word game falls in the eleventh figure's
    // place, which makes the line no row.
    const std::vector<Case> cases = {
        {"header alone", header, {}},
        {"no line end at all", "1,2026-12-23,1,ADAMS", {}},
        {"a torn last line", header + one + "2,2026-12-23,2,SMI", {1}},
        {"lines ended by LF alone", "entry\n1,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,\n", {1}},
        {"a quoted name across a line end",
         header + "3,2026-12-23,1,\"AD\r\nAMS\",A,01,3,1,0,1,0,0,0,0,0,0,0,game,\r\n" + two,
         {3, 2}},
        {"a torn quoted name", header + one + "2,2026-12-23,2,\"SMITH\r\n", {1}},
        {"quoted numbers and blanks, as spreadsheets write them",
         "\"1\",\"2026-12-23\",\"1\",\"ADAMS\",\"A\",\"01\", 3 ,1,0,1,0,0,0,0,0,0,0,\"game\",\"\"\r\n",
         {1}},
        {"an empty figure is 0", "4,2026-12-23,1,ADAMS,A,01,3,,0,1,0,0,0,0,0,0,0,game,\r\n", {4}},
        {"damaged lines are left out",
         header + "5,2026-12-23,1,ADAMS,A,01,3,x,0,1,0,0,0,0,0,0,0,game,\r\n" +  // a letter in a figure
             "0,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,game,\r\n" +       // entry 0
             "6,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,game,\r\n" +         // ten figures
             "7,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,GAMES,\r\n" +      // no kind
             "8,2026-12-23,1,ADAMS,A,01,3,1,0,1,0,0,0,0,0,0,0,undo,-1\r\n" +     // a negative entry named
             two,
         {2}},
    };
    for (const Case& c : cases) {
        std::vector<int> entries;
        for (const GameLogRow& r : parse_game_log(c.text)) entries.push_back(r.entry);
        EXPECT_EQ(entries, c.entries) << c.name;
    }
    // Case 4 is the quoted name across a line end. Its figures are checked too, since a name cut
    // at the line end would shift the columns after it.
    const auto quoted = parse_game_log(cases[4].text);
    EXPECT_EQ(quoted[0].last_name, "AD\r\nAMS");
    EXPECT_EQ(quoted[0].figures, (GameFigures{3, 1, 0, 1}));
    // Case 6 has the figure as " 3 ", unquoted with blanks around it.
    EXPECT_EQ(parse_game_log(cases[6].text)[0].figures[0], 3);
}

// What a load finds and what the log holds afterwards.
struct Reconciled {
    const char* name;
    // The records of the league file, whose totals the load takes as given.
    std::vector<PlayerRecord> players;
    std::optional<std::string> before;
    // Whole lines already in the log stay byte for byte, even damaged ones; only a torn last line
    // is cut off before rows are appended. A damaged line's entry number still counts: after a
    // damaged entry 2 the next row is 3. With nullopt the load must make no log.
    std::optional<std::string> after;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const Reconciled& c, std::ostream* os) { *os << c.name; }

// A carried row holds the record's totals less the sum of its rows: totals of 3 AB against a row
// edited to 5 give -2. A record whose difference is 0, such as BAKER, gets none. One figure goes
// no further than 9999.99 either way, so a larger difference is split: the row with 10000 is not
// read, 9000 + 9000 against 3 leaves -17997, and that becomes -9999.99 and -7997.01.
std::vector<Reconciled> reconciled_cases() {
    // Dated before log_row's default day, 2026-12-23, which is the date the appended rows are
    // expected to carry.
    const std::string logged = header + log_row(1, A, adams_game, "game", "", "2026-12-01") +
                               log_row(2, S, smith_game, "game", "", "2026-12-02");
    // An undo is the game's figures negated, naming the entry it takes back. An edit is this row
    // followed by smith_fixed, a new game row that names the same entry 2.
    const std::string smith_undone = log_row(3, S, "-4,-2,0,-2,0,0,-1,0,0,0,0", "undo", "2");
    const std::string smith_fixed = log_row(4, S, "5,3,0,3,0,0,1,0,0,0,0", "game", "2");
    // When the log ends in an undo or edit that the totals don't show, the load reverses it by
    // name instead of carrying a difference. After the undo of entry 2 it appends the old game
    // again, `of` 2. After the whole edit it undoes entry 4 and then appends the old game, both
    // with `of` 4. If another row follows the undo, the difference is an ordinary carried row.
    // Rows of a record number past the end of the league file are brought to 0 by a carried row
    // with empty names.
    return {
        {"ALeagueFromBeforeTheLog",
         {adams, player("BAKER", "B", "02", {}, 2), player("SMITH", "J", "02", smith_counts, 3)},
         std::nullopt,
         header + log_row(1, A, adams_game, "carried") + log_row(2, "3,SMITH,J,02", smith_game, "carried")},
        {"ALogThatAddsUp", {adams, smith}, logged, logged},
        {"AHandEditedLogWithATornLine",
         {adams, smith},
         header + log_row(1, A, "5,1,0,1,0,0,0,0,0,0,0", "game") + log_row(2, S, smith_game, "game") +
             "3,2026-12-22,2,SMI",
         header + log_row(1, A, "5,1,0,1,0,0,0,0,0,0,0", "game") + log_row(2, S, smith_game, "game") +
             log_row(3, A, "-2,0,0,0,0,0,0,0,0,0,0", "carried")},
        {"AGameWhoseRowWasLost",
         {adams, smith},
         header + log_row(1, A, adams_game, "game") + log_row(2, S, "3,1,0,1,0,0,1,0,0,0,0", "game"),
         header + log_row(1, A, adams_game, "game") + log_row(2, S, "3,1,0,1,0,0,1,0,0,0,0", "game") +
             log_row(3, S, "1,1,0,1,0,0,0,0,0,0,0", "carried")},
        {"AnUndoWhoseRecordWasNeverWritten",
         {adams, smith},
         logged + smith_undone,
         logged + smith_undone + log_row(4, S, smith_game, "game", "2")},
        {"AnEditWhoseRecordWasNeverWritten",
         {adams, smith},
         logged + smith_undone + smith_fixed,
         logged + smith_undone + smith_fixed + log_row(5, S, "-5,-3,0,-3,0,0,-1,0,0,0,0", "undo", "4") +
             log_row(6, S, smith_game, "game", "4")},
        {"AnEditTornInItsGameRow",
         {adams, smith},
         logged + smith_undone + "4,2026-12-23,2,SMITH,J,02,5,3",
         logged + smith_undone + log_row(4, S, smith_game, "game", "2")},
        {"AnUndoThatWasStored",
         {adams, player("SMITH", "J", "02", {}, 2)},
         logged + smith_undone,
         logged + smith_undone},
        {"AnUndoNotLastInTheLog",
         {adams, smith},
         logged + smith_undone + log_row(4, A, "0,0,0,0,0,0,0,0,0,0,0", "game"),
         logged + smith_undone + log_row(4, A, "0,0,0,0,0,0,0,0,0,0,0", "game") + log_row(5, S, smith_game, "carried")},
        {"RowsOfARecordPastTheLeagueFile",
         {adams, smith},
         logged + log_row(3, "3,BAKER,B,01", smith_game, "game"),
         logged + log_row(3, "3,BAKER,B,01", smith_game, "game") +
             log_row(4, "3,,,", "-4,-2,0,-2,0,0,-1,0,0,0,0", "carried")},
        {"ALineAHandEditDamaged",
         {adams, smith},
         header + log_row(1, A, adams_game, "game") + log_row(2, S, "4,2,0,2,0,0,one,0,0,0,0", "game"),
         header + log_row(1, A, adams_game, "game") + log_row(2, S, "4,2,0,2,0,0,one,0,0,0,0", "game") +
             log_row(3, S, smith_game, "carried")},
        {"AHandEditTooLargeForOneRow",
         {adams, smith},
         header + log_row(1, A, "9000,1,0,1,0,0,0,0,0,0,0", "game") +
             log_row(2, A, "9000,0,0,0,0,0,0,0,0,0,0", "game") + log_row(3, A, "10000,0,0,0,0,0,0,0,0,0,0", "game") +
             log_row(4, S, smith_game, "game"),
         header + log_row(1, A, "9000,1,0,1,0,0,0,0,0,0,0", "game") +
             log_row(2, A, "9000,0,0,0,0,0,0,0,0,0,0", "game") + log_row(3, A, "10000,0,0,0,0,0,0,0,0,0,0", "game") +
             log_row(4, S, smith_game, "game") + log_row(5, A, "-9999.99,0,0,0,0,0,0,0,0,0,0", "carried") +
             log_row(6, A, "-7997.01,0,0,0,0,0,0,0,0,0,0", "carried")},
        {"NothingToExplain", {player("ADAMS", "A", "01", {}, 1)}, std::nullopt, std::nullopt},
    };
}

class Reconciliation : public ::testing::TestWithParam<Reconciled> {};

TEST_P(Reconciliation, EveryRecordsRowsAddUpAfterTheLoad) {
    const Reconciled& c = GetParam();
    East l(c.players, c.before);
    l.play();
    // The notice is read only when the assertion fails, that is, when `ended` holds a value.
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    std::string ply;
    for (const auto& p : c.players) ply += p;
    EXPECT_EQ(l.ply(), ply);  // the league file stays the truth
    EXPECT_EQ(l.log(), c.after);
    // Checks the sums independently of the expected text, so a mistake in a case's `after` also
    // shows up here.
    EXPECT_EQ(log_mismatches(ply, l.log().value_or("")), "");
    // A second load finds nothing to do.
    East again(c.players, l.log());
    again.play();
    // The appended rows must read back to exactly the missing amounts; a figure rounded on the way
    // would leave a remainder and bring another row with each load.
    EXPECT_EQ(again.log(), c.after);
}

// The case names become parts of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, Reconciliation, ::testing::ValuesIn(reconciled_cases()),
                         [](const auto& p) { return p.param.name; });

TEST(GameLog, ALogOfTheEarlierFormIsBroughtForwardOnceWithNothingLost) {
    const std::string damaged = "3,2026-12-03,1,ADAMS,A,01,x,0,0,0,0,0,0,0,0,0,0,game,";
    // All figures are 0, so this row adds nothing to SMITH's totals and the load has no reason to
    // append a carried row.
    const std::string quoted = "4,2026-12-04,2,\"SMI\r\nTH\",J,02,0,0,0,0,0,0,0,0,0,0,0,game,";
    const std::string earlier = earlier_log_header + earlier_log_row(1, A, adams_game, "game", "", "2026-12-01") +
                                earlier_log_row(2, S, smith_game, "game", "", "2026-12-02") + damaged + "\r\n" +
                                quoted + "\r\n" + "5,2026-12-05,2,SMI";
    // The two whole rows gain the empty later columns through log_row, while the damaged and
    // quoted lines are repeated unchanged and the torn entry 5 is missing.
    const std::string current = header + log_row(1, A, adams_game, "game", "", "2026-12-01") +
                                log_row(2, S, smith_game, "game", "", "2026-12-02") + damaged + "\r\n" + quoted +
                                "\r\n";
    // nullopt means there is nothing to rewrite, either because the log is in the current form
    // already or, on the next line, because its header is not that of an earlier form.
    EXPECT_EQ(current_form_lines(current), std::nullopt);
    EXPECT_EQ(current_form_lines("entry\r\n"), std::nullopt);

    // The rows read the same in either form; the damaged line stays as it
    // was, the two lines of the quoted name too (each alone is no row); the
    // line a write never finished is left out, as an append would cut it.
    East l({adams, smith}, earlier);
    // One more game for SMITH: 1 AB, 1 HIT, 0 HR, 1 1B. Added to 4, 2, 0, 2 it gives the 5, 3, 0,
    // 3 expected in smith_after.
    l.keys(
        "2SMITH\rJ\x1b"
        "y"
        "1\r1\r0"
        "1\r\x1b"
        "y"
        "n");
    l.play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    const PlayerRecord smith_after = player("SMITH", "J", "02", {5, 3, 0, 3, 0, 0, 1}, 2);
    // The rewrite is the program's own: the game's row is appended to it,
    // not refused as a log another program put there.
    EXPECT_EQ(l.log(), current + log_row(5, S, "1,1,0,1,0,0,0,0,0,0,0", "game"));
    EXPECT_EQ(l.ply(), adams + smith_after);
    // The rewrite must not leave its temporary file behind.
    EXPECT_FALSE(l.h.tp.folder.exists("EAST.gms.tmp"));
    // The quoted name reads as one row of the earlier form before and after.
    EXPECT_EQ(parse_game_log(earlier).size(), 3u);
    // Entries 1, 2 and 4 and the new game 5; the damaged entry 3 is in the file but is no row.
    EXPECT_EQ(l.h.league.game_log.rows.size(), 4u);
    // Once: the next load leaves it as it is.
    East again({adams, smith_after}, l.log());
    again.play();
    EXPECT_EQ(again.log(), l.log());
    // Equal text alone would not show a rewrite with the same bytes, so the recorded file calls
    // are searched for a replacement as well.
    EXPECT_EQ(again.h.tp.files.calls.end(),
              std::find_if(again.h.tp.files.calls.begin(), again.h.tp.files.calls.end(),
                           [](const FileCall& c) { return c.op == FileOp::replace_text_file; }));
}

// The clock gives month-day-year and the log holds year-month-day. Text that is not in the log's
// form passes through clock_date unchanged.
TEST(GameLog, DatesBothWays) {
    EXPECT_EQ(iso_date("12-23-2026"), "2026-12-23");
    EXPECT_EQ(clock_date("2026-12-23"), "12-23-2026");
    EXPECT_EQ(clock_date("23/12/2026"), "23/12/2026");  // a hand edit's date is shown as it is
}

}  // namespace
}  // namespace dugout::testing
