// The pitching lines NAME.pit: rows as their lines and back, reading under
// damage as the game log reads, the bounds, the appends and what refuses
// them before a byte is written, and what the rows say of games and seasons.
#include "league/pitching_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/league_reader.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/steps.h"
#include "pitching_fixture.h"
#include "platform/failure.h"
#include "tools_load.h"

namespace dugout::testing {
namespace {

// The header written out here, not taken from the code.
const std::string head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";
// The header of a file written before BF and pitches.
const std::string earlier_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of\r\n";

const std::string jones = "1,JONES,B,1", kim = "2,KIM,C,1", ruiz = "3,RUIZ,D,2";

TEST(PitchingFile, TheHeaderAsTheFileHoldsIt) {
    EXPECT_EQ(std::string(pitching_header) + "\r\n", head);
    EXPECT_EQ(pitching_name("EAST"), "EAST.pit");
}

TEST(PitchingFile, RowsAsTheirLinesAndBack) {
    PitchingRow start{1, "2026-06-14", 4, 1, "JONES", "B", "1", {17, 6, 3, 2, 1, 5, 1}, Decision::win, true, "game", 0};
    PitchingRow quoted{2,     "2026-06-14", 4, 2, "O'NEIL, JR", "C", "1", {4, 0, 0, 0, 0, 2, 0}, Decision::save,
                       false, "game",       0};
    PitchingRow undo = pitching_undo_row(start, 9);
    undo.entry = 3;
    undo.date = "2026-06-20";
    PitchingRow counted = start;
    counted.entry = 4;
    counted.batters_faced = 27;
    counted.pitches = 104;
    PitchingRow counted_undo = pitching_undo_row(counted, 9);
    counted_undo.entry = 5;
    counted_undo.date = "2026-06-20";
    PitchingRow pitches_only = quoted;
    pitches_only.entry = 6;
    pitches_only.pitches = 0;
    const std::vector<std::pair<PitchingRow, std::string>> cases = {
        {start, "1,2026-06-14,4,1,JONES,B,1,17,6,3,2,1,5,1,W,1,game,,,\r\n"},
        {quoted, "2,2026-06-14,4,2,\"O'NEIL, JR\",C,1,4,0,0,0,0,2,0,S,0,game,,,\r\n"},
        {undo, "3,2026-06-20,9,1,JONES,B,1,-17,-6,-3,-2,-1,-5,-1,W,1,undo,1,,\r\n"},
        // Batters faced and pitches; an undo negates them with the counts.
        {counted, "4,2026-06-14,4,1,JONES,B,1,17,6,3,2,1,5,1,W,1,game,,27,104\r\n"},
        {counted_undo, "5,2026-06-20,9,1,JONES,B,1,-17,-6,-3,-2,-1,-5,-1,W,1,undo,4,-27,-104\r\n"},
        {pitches_only, "6,2026-06-14,4,2,\"O'NEIL, JR\",C,1,4,0,0,0,0,2,0,S,0,game,,,0\r\n"},
    };
    for (const auto& [row, line] : cases) {
        EXPECT_EQ(pitching_line(row), line);
        int highest = 0;
        const auto read = parse_pitching(head + line, highest);
        ASSERT_EQ(read.size(), 1u) << line;
        EXPECT_EQ(pitching_line(read[0]), line);
        EXPECT_EQ(highest, row.entry);
        EXPECT_EQ(read[0].batters_faced, row.batters_faced);
        EXPECT_EQ(read[0].pitches, row.pitches);
    }
}

TEST(PitchingFile, ALineOfABoxScoreAsItsRow) {
    const PlayerRecord record = player("JONES", "B", " 1", {}, 5);
    const PitchingRow row = pitching_row(record, 1, 7, {5, {17, 6, 3, 2, 1, 5, 1}, Decision::loss, true, 25, {}});
    EXPECT_EQ(row.record, 5);
    EXPECT_EQ(row.game, 7);
    EXPECT_EQ(pitching_line(row), "0,,7,5,JONES,B,1,17,6,3,2,1,5,1,L,1,game,,25,\r\n");
    EXPECT_EQ(line_of(row), (PitchingLine{5, {17, 6, 3, 2, 1, 5, 1}, Decision::loss, true, 25, {}}));
}

TEST(PitchingFile, ReadingKeepsWholeRowsOnlyAsTheLogIsRead) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> entries;  // of the rows read
        int highest;
    };
    const std::string one = pit_row(1, 1, jones, "17,6,3,2,1,5,1", "W,1,game,");
    const std::string counts = "3,0,0,0,0,0,0";
    const std::vector<Case> cases = {
        {"header alone", head, {}, 0},
        {"no line end at all", "entry", {}, 0},
        {"a torn last line", head + one + "2,2026-06-14,1,2,KIM,C,1,3", {1}, 1},
        {"lines ended by LF alone", "entry\n1,2026-06-14,1,1,JONES,B,1,3,0,0,0,0,0,0,,0,game,,,\n", {1}, 1},
        {"rows of the earlier form, without BF and pitches",
         earlier_head + "1,2026-06-14,1,1,JONES,B,1,3,0,0,0,0,0,0,,0,game,\r\n" +
             "2,2026-06-14,1,1,JONES,B,1,3,0,0,0,0,0,0,,0,game,\r\n",
         {1, 2},
         2},
        {"quoted fields and blanks",
         head + "\"4\", 2026-06-14 ,1,1,\"JONES\",B,1, 3 ,0,0,0,0,0,0,\"W\", 1 ,game,,,\r\n",
         {4},
         4},
        {"damaged lines are left out, their entries still counted",
         head + pit_row(2, 1, jones, counts, "W,1,game") +                        // nineteen fields
             pit_row(3, 1, jones, counts, "W,1,game,,") +                         // twenty-one
             pit_row(16, 1, jones, counts, ",0,game,", "2026-06-14", "x,") +      // BF no number
             pit_row(17, 1, jones, counts, ",0,game,", "2026-06-14", ",10000") +  // pitches reaching 10,000
             pit_row(18, 1, jones, counts, ",0,game,", "2026-06-14", "2.5,") +    // BF no whole number
             pit_row(4, 0, jones, counts, ",0,game,") +                           // no game
             pit_row(5, 1, "0,JONES,B,1", counts, ",0,game,") +                   // no record
             pit_row(6, 1, jones, counts, ",0,game,", "06-14-2026") +
             pit_row(7, 1, jones, "3,0,0,0,0,x,0", ",0,game,") +
             pit_row(8, 1, jones, "3,10000,0,0,0,0,0", ",0,game,") +  // a count reaching 10,000
             pit_row(9, 1, jones, "3.0,0,0,0,0,0,0", ",0,game,") +    // a count that is no whole number
             pit_row(10, 1, jones, counts, "w,0,game,") +             // no decision
             pit_row(11, 1, jones, counts, ",2,game,") +              // starter neither 1 nor 0
             pit_row(12, 1, jones, counts, ",,game,") + pit_row(13, 1, jones, counts, ",0,carried,") +
             pit_row(14, 1, jones, counts, ",0,undo,") +  // an undo of nothing
             pit_row(15, 1, jones, counts, ",0,game,x") + pit_row(1000000000, 1, jones, counts, ",0,game,") +
             pit_row(0, 1, jones, counts, ",0,game,") + one,
         {1},
         18},
        {"undo rows read with their negated counts",
         head + one + pit_row(2, 2, jones, "-17,-6,-3,-2,-1,-5,-1", "W,1,undo,1"),
         {1, 2},
         2},
    };
    for (const Case& c : cases) {
        int highest = 0;
        std::vector<int> entries;
        for (const PitchingRow& r : parse_pitching(c.text, highest)) entries.push_back(r.entry);
        EXPECT_EQ(entries, c.entries) << c.name;
        EXPECT_EQ(highest, c.highest) << c.name;
    }
}

// A stray quote before KIM's name: that line alone is lost; the rows after it
// read as before, even when a later field holds a quoted line end.
TEST(PitchingFile, AStrayQuoteCostsOneLine) {
    const std::string text = head + pit_row(1, 1, jones, "18,5,2,2,1,4,0", "W,1,game,") +
                             pit_row(2, 1, "2,\"KIM,C,1", "9,2,1,1,0,3,0", ",0,game,") +
                             pit_row(3, 1, ruiz, "27,8,1,1,2,7,1", "L,1,game,") +
                             pit_row(4, 2, "2,\"KI\r\nM\",C,1", "3,0,0,0,0,1,0", ",1,game,");
    int highest = 0;
    const std::vector<PitchingRow> rows = parse_pitching(text, highest);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].entry, 1);
    EXPECT_EQ(rows[1].entry, 3);
    EXPECT_EQ(rows[2].last_name, "KI\r\nM");
    EXPECT_EQ(highest, 4);
}

PitchingRow row(int entry, int game, int record, PitchingFigures f, Decision d, bool starter,
                const std::string& kind = "game", int of = 0) {
    return {entry, "2026-06-14", game, record, "P", "A", "1", f, d, starter, kind, of};
}

// Game 1: 1 started and won, 2 saved; 3 lost for the other team. Game 2,
// taken back: 1 started again. Game 3: 2 started without a decision.
std::vector<PitchingRow> season_rows() {
    return {
        row(1, 1, 1, {18, 5, 2, 2, 1, 4, 0}, Decision::win, true),
        row(2, 1, 2, {9, 2, 1, 1, 0, 3, 0}, Decision::save, false),
        row(3, 1, 3, {24, 8, 3, 3, 2, 7, 1}, Decision::loss, true),
        row(4, 2, 1, {6, 7, 6, 5, 3, 0, 2}, Decision::loss, true),
        row(5, 3, 2, {15, 4, 1, 0, 1, 6, 0}, Decision::none, true),
        row(6, 4, 1, {-6, -7, -6, -5, -3, 0, -2}, Decision::loss, true, "undo", 4),
    };
}

TEST(PitchingFile, TheRowsThatStandAndWhatTheySay) {
    const std::vector<PitchingRow> rows = season_rows();
    EXPECT_EQ(undone_pitching_rows(rows), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(pitching_rows_that_stand(rows), (std::vector<std::size_t>{0, 1, 2, 4}));
    EXPECT_EQ(game_pitching_rows(rows, 1), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(game_pitching_rows(rows, 2).empty());
    EXPECT_EQ(pitcher_rows(rows, 1), (std::vector<std::size_t>{0, 3, 5}));

    const std::vector<PitchingSeason> seasons = pitching_seasons(rows);
    ASSERT_EQ(seasons.size(), 221u);
    EXPECT_EQ(seasons[1], (PitchingSeason{1, 1, 1, 0, 0, {18, 5, 2, 2, 1, 4, 0}}));
    EXPECT_EQ(seasons[2], (PitchingSeason{2, 1, 0, 0, 1, {24, 6, 2, 1, 1, 9, 0}}));
    EXPECT_EQ(seasons[3], (PitchingSeason{1, 1, 0, 1, 0, {24, 8, 3, 3, 2, 7, 1}}));
    EXPECT_EQ(seasons[4], PitchingSeason{});

    // The same seasons as the plain sums of every row, the undo's counts negated.
    PitchingFigures summed;
    for (const PitchingRow& r : rows)
        if (r.record == 1) {
            summed.outs += r.figures.outs;
            summed.earned_runs += r.figures.earned_runs;
        }
    EXPECT_EQ(summed.outs, seasons[1].figures.outs);
    EXPECT_EQ(summed.earned_runs, seasons[1].figures.earned_runs);
}

TEST(PitchingFile, AnUndoOfAnotherRecordsEntryTakesNothingBack) {
    std::vector<PitchingRow> rows = season_rows();
    rows.back().record = 2;
    EXPECT_EQ(pitching_rows_that_stand(rows), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

// Games 1 to 6 of the results: every game the rows below name stands there.
std::string six_games() {
    std::string text = results_head;
    for (int g = 1; g <= 6; ++g) text += std::to_string(g) + ",2026-06-14,1,2,3,2,game,,,\r\n";
    return text;
}

// The league EAST's folder, and its NAME.pit read as the load reads it,
// after the results.
struct EastPitching {
    Harness h;
    explicit EastPitching(const std::optional<std::string>& pit) {
        h.league.base_name = "EAST";
        h.tp.folder.write("EAST.res", six_games());
        if (pit) h.tp.folder.write("EAST.pit", *pit);
        read_league_results(h.ctx);
        read_league_pitching(h.ctx);
    }
    std::optional<std::string> file() const { return h.tp.folder.read("EAST.pit"); }
};

PitchingRow new_row(int record, Decision d, bool starter, const std::string& date = "2026-06-14") {
    PitchingRow r = row(0, 5, record, {18, 5, 2, 2, 1, 4, 0}, d, starter);
    r.date = date;
    return r;
}

TEST(PitchingFile, AnAppendMakesTheFileWithItsHeaderAndNumbersTheRows) {
    EastPitching east(std::nullopt);
    EXPECT_TRUE(east.h.league.pitching.rows.empty());
    append_pitching(east.h.ctx, {new_row(1, Decision::win, true), new_row(2, Decision::none, false, "")}, 999);
    const std::string first = head + "1,2026-06-14,5,1,P,A,1,18,5,2,2,1,4,0,W,1,game,,,\r\n" +
                              "2,2026-12-23,5,2,P,A,1,18,5,2,2,1,4,0,,0,game,,,\r\n";
    EXPECT_EQ(east.file(), first);
    ASSERT_EQ(east.h.league.pitching.rows.size(), 2u);
    EXPECT_EQ(east.h.league.pitching.rows[1].date, "2026-12-23");  // today, as the clock gives it
    EXPECT_EQ(east.h.league.pitching.bytes, static_cast<long long>(first.size()));

    // The undo of entry 1 follows; loaded again, the next entry follows the file's.
    append_pitching(east.h.ctx, {pitching_undo_row(east.h.league.pitching.rows[0], 6)}, 999);
    const std::string second = first + "3,2026-12-23,6,1,P,A,1,-18,-5,-2,-2,-1,-4,0,W,1,undo,1,,\r\n";
    EXPECT_EQ(east.file(), second);
    EastPitching again(second);
    EXPECT_EQ(again.h.league.pitching.rows.size(), 3u);
    EXPECT_EQ(again.h.league.pitching.next_entry, 4);
    EXPECT_EQ(pitching_seasons(again.h.league.pitching.rows)[1], PitchingSeason{});
}

TEST(PitchingFile, ATornLastLineIsCutOffByTheNextAppend) {
    const std::string whole = head + pit_row(1, 1, jones, "18,5,2,2,1,4,0", "W,1,game,");
    EastPitching east(whole + "2,2026-06-14,1,2,KIM");
    append_pitching(east.h.ctx, {new_row(2, Decision::none, false)}, 999);
    EXPECT_EQ(east.file(), whole + "2,2026-06-14,5,2,P,A,1,18,5,2,2,1,4,0,,0,game,,,\r\n");
}

// Raises the failure of fn, or fails the test.
Failure failure_of(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Failure& f) {
        return f;
    }
    ADD_FAILURE() << "no failure";
    return Failure(0, 0);
}

TEST(PitchingFile, RefusedBeforeAnyByteIsWritten) {
    const std::string file = head + pit_row(999999999, 1, jones, "18,5,2,2,1,4,0", "W,1,game,");
    EastPitching full(file);
    for (auto attempt : {check_pitching_append, append_pitching}) {
        const Failure f = failure_of([&] { attempt(full.h.ctx, {new_row(2, Decision::none, false)}, 777); });
        EXPECT_EQ(f.code, code::subscript_out_of_range);
        EXPECT_EQ(f.step, 777);
        EXPECT_EQ(f.detail, "Not stored: EAST.pit holds entry 999999999, the last number a row can take.");
        EXPECT_EQ(full.file(), file);
    }

    // A file another program put in its place since the load.
    EastPitching replaced(file.substr(0, head.size()));
    replaced.h.tp.folder.write("COPY", head);
    std::filesystem::rename(replaced.h.tp.folder.file("COPY"), replaced.h.tp.folder.file("EAST.pit"));
    for (auto attempt : {check_pitching_append, append_pitching}) {
        const Failure f = failure_of([&] { attempt(replaced.h.ctx, {new_row(2, Decision::none, false)}, 777); });
        EXPECT_EQ(f.code, code::path_file_access_error);
        EXPECT_EQ(f.detail, "Not stored: EAST.pit was replaced by another program since it was loaded.");
        EXPECT_EQ(replaced.file(), head);
    }

    // No file at the load, one made by another program since.
    EastPitching made(std::nullopt);
    made.h.tp.folder.write("EAST.pit", head);
    EXPECT_EQ(failure_of([&] { append_pitching(made.h.ctx, {new_row(2, Decision::none, false)}, 777); }).code,
              code::path_file_access_error);
    EXPECT_EQ(made.file(), head);
}

TEST(PitchingFile, NoAppendGrowsItPastWhatIsRead) {
    // A file one row short of the bound: the row that would cross it is refused.
    std::string text = head;
    const std::string padding(static_cast<std::size_t>(max_pitching_bytes) - head.size() - 40, '\n');
    text += padding;
    EastPitching east(text);
    const Failure f = failure_of([&] { check_pitching_append(east.h.ctx, {new_row(2, Decision::none, false)}, 777); });
    EXPECT_EQ(f.detail, "Not stored: EAST.pit would grow past 8388608 bytes, more than Dugout reads.");
    EXPECT_EQ(east.file()->size(), text.size());
}

// A file larger than Dugout reads is refused by name, at the load and by the
// command-line tools, and never read into memory.
TEST(PitchingFile, AFileLargerThanDugoutReadsIsRefused) {
    const std::string blank_lines(static_cast<std::size_t>(max_pitching_bytes) + 2, '\n');
    const std::string detail = "EAST.pit is larger than 8388608 bytes, more than Dugout reads.";
    Harness h;
    h.league.base_name = "EAST";
    h.tp.folder.write("EAST.pit", blank_lines);
    const Failure f = failure_of([&] { read_league_pitching(h.ctx); });
    EXPECT_EQ(f.code, code::subscript_out_of_range);
    EXPECT_EQ(f.step, step::read_pitching);
    EXPECT_EQ(f.detail, detail);
    EXPECT_TRUE(h.league.pitching.rows.empty());

    h.tp.folder.write("EAST.ply", player("JONES", "B", " 1", {}, 1));
    h.tp.folder.write("EAST.tms", "EAST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
    try {
        tools_read(h.tp.files, "EAST");
        ADD_FAILURE() << "read";
    } catch (const ToolError& e) {
        EXPECT_EQ(std::string(e.what()), "EAST.pit: Subscript out of range (" + detail + ")");
    }
    // Up to the bound, blank lines are no rows.
    int highest = 0;
    EXPECT_TRUE(parse_pitching(std::string(static_cast<std::size_t>(max_pitching_bytes), '\n'), highest).empty());
}

// The league's load reads NAME.pit beside the other files.
TEST(PitchingFile, TheLeaguesLoadReadsIt) {
    Harness h;
    h.tp.folder.write("EAST.ply", player("JONES", "B", " 1", {}, 1));
    h.tp.folder.write("EAST.tms", "EAST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
    h.tp.folder.write("EAST.res", six_games());
    h.tp.folder.write("EAST.pit", head + pit_row(7, 1, jones, "18,5,2,2,1,4,0", "W,1,game,"));
    h.keys("4EAST\r");
    h.run_program();
    ASSERT_EQ(h.league.pitching.rows.size(), 1u);
    EXPECT_EQ(h.league.pitching.next_entry, 8);
    EXPECT_EQ(tools_read(h.tp.files, "EAST").league.pitching.rows.size(), 1u);
}

// The rows of a game the results don't hold, at the end of the file: a box
// score's change killed before its result row. They are cut off at the load,
// lines after them with them; rows of games that stand before them stay.
TEST(PitchingFile, RowsAtTheEndOfAGameNotStoredAreCutOffAtTheLoad) {
    const std::string kept = head + pit_row(1, 1, jones, "18,5,2,2,1,4,0", "W,1,game,") +
                             pit_row(2, 9, kim, "3,0,0,0,0,1,0", ",1,game,") +  // no game 9, but not at the end
                             pit_row(3, 2, ruiz, "27,8,1,1,2,7,1", "L,1,game,");
    const std::string unstored = pit_row(4, 7, jones, "9,1,0,0,0,3,0", "W,1,game,") + "damaged\r\n" +
                                 pit_row(5, 7, kim, "9,1,0,0,0,3,0", "L,1,game,") + "5,2026-06-14,7,2,KIM";
    // The command-line tools read them without the rows, leaving the file as it is.
    {
        EastPitching untouched(std::nullopt);
        untouched.h.tp.folder.write("EAST.pit", kept + unstored);
        untouched.h.tp.folder.write("EAST.ply", player("JONES", "B", " 1", {}, 1));
        untouched.h.tp.folder.write("EAST.tms", "EAST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
        const StoredLeague stored = tools_read(untouched.h.tp.files, "EAST");
        EXPECT_EQ(stored.league.pitching.rows.size(), 3u);
        EXPECT_EQ(stored.league.results.rows.size(), 6u);
        EXPECT_EQ(untouched.file(), kept + unstored);
    }
    EastPitching east(kept + unstored);
    EXPECT_EQ(east.file(), kept);
    ASSERT_EQ(east.h.league.pitching.rows.size(), 3u);
    EXPECT_EQ(east.h.league.pitching.bytes, static_cast<long long>(kept.size()));
    EXPECT_EQ(east.h.league.pitching.next_entry, 6);  // no entry a cut row had is taken again
    // The next append follows the file as it is now.
    append_pitching(east.h.ctx, {new_row(2, Decision::none, false)}, 999);
    EXPECT_EQ(east.file(), kept + "6,2026-06-14,5,2,P,A,1,18,5,2,2,1,4,0,,0,game,,,\r\n");

    // Loaded again: nothing more is cut.
    EastPitching again(*east.file());
    EXPECT_EQ(again.file(), east.file());
}

// A file that ends in rows of two games the results don't hold (a hand
// edit): neither stands, so both are cut, not only the last one's.
TEST(PitchingFile, RowsOfSeveralGamesNotStoredAtTheEndAreAllCutOff) {
    const std::string kept =
        head + pit_row(1, 1, jones, "18,5,2,2,1,4,0", "W,1,game,") + pit_row(2, 2, ruiz, "27,8,1,1,2,7,1", "L,1,game,");
    const std::string unstored =
        pit_row(3, 8, jones, "9,1,0,0,0,3,0", "W,1,game,") + pit_row(4, 7, kim, "9,1,0,0,0,3,0", "L,1,game,");
    EastPitching east(kept + unstored);
    EXPECT_EQ(east.file(), kept);
    EXPECT_EQ(east.h.league.pitching.rows.size(), 2u);
}

// NAME.res lost, or replaced by an older copy: the log keeps the game's rows
// its records hold, and the pitching keeps the game's rows with them.
TEST(PitchingFile, AResultsFileLostLeavesThemWithTheLog) {
    Harness h;
    h.tp.folder.write("EAST.ply", player("JONES", "B", " 1", {4, 1, 0, 1}, 1));
    h.tp.folder.write("EAST.tms", "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n");
    h.tp.folder.write("EAST.gms",
                      "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,"
                      "game,R,RBI,SB\r\n1,2026-06-14,1,JONES,B,01,4,1,0,1,0,0,0,0,0,0,0,game,,1,,,,,,,,,,\r\n");
    const std::string pit = head + pit_row(1, 1, jones, "27,5,2,2,1,4,0", "W,1,game,");
    h.tp.folder.write("EAST.pit", pit);
    h.keys("4EAST\r");
    h.run_program();
    EXPECT_EQ(h.tp.folder.read("EAST.pit"), pit);
    EXPECT_EQ(h.league.pitching.rows.size(), 1u);
    EXPECT_EQ(tools_read(h.tp.files, "EAST").league.pitching.rows.size(), 1u);
}

}  // namespace
}  // namespace dugout::testing
