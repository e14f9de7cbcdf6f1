// The box score of the main menu's "B": the game's fields, each team's lines
// in a grid, the checks, the question, and the game stored as one change in
// the league file, the game log and the results, byte for byte.
#include "games/box_score.h"

#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "league/box_scores.h"
#include "league/game_results.h"
#include "league/scheduled_games.h"
#include "platform/cp437.h"
#include "screens/screen_library.h"
#include "tests/support/expected_screen.h"
#include "tests/support/game_log_check.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string& header = log_header;
const std::string results_head =
    "game,date,visitors,home,visitors_runs,home_runs,kind,of,visitors_innings,home_innings\r\n";
const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";

// ADAMS and BAKER play for the TIGERS, SMITH and JONES for the LIONS.
const PlayerRecord adams = player("ADAMS", "A", "01", {3, 1, 0, 1}, 1);
const PlayerRecord smith = player("SMITH", "J", "02", {4, 2, 0, 2}, 2);
const PlayerRecord baker = player("BAKER", "B", "01", {}, 3);
const PlayerRecord jones = player("JONES", "K", "02", {}, 4);
const std::string east_log = header + log_row(1, adams_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-20") +
                             log_row(2, smith_row, "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-12-20");

// The keys of a game's fields: today's date kept, the TIGERS 7 at the LIONS 5.
const std::string tigers_at_lions = "B\r1\r7\r2\r5\x1b";
// ADAMS's line, the first offered, every field passed with Enter (the cursor
// then on BAKER's, the next offered, at its order): no order or position;
// AB 4, R 1, H 2, RBI 1, 2B 0, 3B 0, HR 0, BB 1, HBP 0, SO 0, SB 0, CS 0,
// SF 0, SH 0, PO 2, A 0, E 1, so 1B 2 and CH 3.
const std::string adams_line = "\r\r4\r1\r2\r1\r\r\r\r1\r\r\r\r\r\r\r2\r\r1\r";
// SMITH's line, the first four figures typed and the line ended there:
// AB 3, R 2, H 1, RBI 2, the rest 0.
const std::string smith_line = "\r\r3\r2\r1\r2.";
// The TIGERS' pitcher, ADAMS (the first of their lines), and the LIONS',
// SMITH: NO, IP, H, R, ER, BB, SO, HR, no BF or pitches, and DEC, the team then ended.
const std::string tigers_pitching = "1\r9\r5\r5\r4\r1\r6\r0\r\r\rW\x1b";
const std::string lions_pitching = "1\r8\r7\r7\r7\r2\r3\r1\r\r\rL\x1b";
const std::string help_row = "║ Enter → next  ← back  ↑ ↓ line  .  line done  PgUp PgDn page  Esc team done  ║";
const std::string pitching_head =
    "entry,date,game,record,last_name,initial,team,outs,H,R,ER,BB,SO,HR,decision,starter,kind,of,BF,pitches\r\n";

// The league EAST on disk and loaded, then the keys.
struct East {
    Harness h;
    explicit East(std::vector<PlayerRecord> players = {adams, smith, baker, jones}, std::string log = east_log,
                  std::optional<std::string> results = std::nullopt) {
        std::string ply;
        for (const auto& p : players) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.gms", log);
        if (results) h.tp.folder.write("EAST.res", *results);
        h.keys("4EAST\r");
    }
    East& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    East& key(const Key& k, int times = 1) {
        for (int i = 0; i < times; ++i) h.key(k);
        return *this;
    }
    void play() { h.run_program(); }
    std::string ply() const { return h.tp.folder.read("EAST.ply").value_or(""); }
    std::string log() const { return h.tp.folder.read("EAST.gms").value_or(""); }
    std::optional<std::string> results() const { return h.tp.folder.read("EAST.res"); }
    std::optional<std::string> pitching() const { return h.tp.folder.read("EAST.pit"); }
    std::string row(int r) const { return h.tp.row_trimmed(r); }
    std::string message() const { return h.tp.row_trimmed(25); }
    std::string at(int r, int c, int n) const { return h.at(r, c, n); }
    std::pair<int, int> cursor() const { return {h.tp.console.cursor_row(), h.tp.console.cursor_col()}; }
};

// A game stored whole: the runs question answered for each team (the
// players' runs don't add up to the score), the question, then N to another.
const std::string stored_game =
    tigers_at_lions + adams_line + "\x1by" + tigers_pitching + smith_line + "\x1by" + lions_pitching + "y" + "n";

TEST(BoxScore, AGameIsStoredInTheRecordsTheLogAndTheResultsByteForByte) {
    East l;
    l.keys(stored_game).play();
    ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
    // Each played player's record gets the game as UPDATE A PLAYER would add it.
    EXPECT_EQ(l.ply(), player("ADAMS", "A", "01", {7, 3, 0, 3, 0, 0, 1, 0, 3, 2, 1}, 1) +
                           player("SMITH", "J", "02", {7, 3, 0, 3}, 2) + baker + jones);
    EXPECT_EQ(
        l.log(),
        east_log +
            box_log_row(3, adams_row, "4,2,0,2,0,0,1,0,3,2,1", "game", "", "2026-12-23", 1, "1,1,0", ",,0,0,0,0,0") +
            box_log_row(4, smith_row, "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-12-23", 1, "2,2,0", ",,0,0,0,0,0"));
    EXPECT_EQ(l.results(), results_head + "1,2026-12-23,1,2,7,5,game,,,\r\n");
    EXPECT_EQ(l.pitching(), pitching_head + "1,2026-12-23,1,1,ADAMS,A,1,27,5,5,4,1,6,0,W,1,game,,,\r\n" +
                                "2,2026-12-23,1,2,SMITH,J,2,24,7,7,7,2,3,1,L,1,game,,,\r\n");
    EXPECT_EQ(log_mismatches(l.ply(), l.log()), "");
    EXPECT_EQ(l.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 4 Teams: 2"));
}

// With a schedule, B offers the games not played yet up to today, the
// latest first; a digit fills in the game's date and teams, and the stored
// game plays its scheduled game.
const std::string east_schedule = std::string(schedule_header) + "\r\n" +
                                  "1,2026-12-20,,1,2,,season,scheduled,\r\n"
                                  "2,2026-12-23,18:30,2,1,NORTH,season,scheduled,\r\n"
                                  "3,2026-12-30,,1,2,,season,scheduled,\r\n";

TEST(BoxScoreSchedule, TheGamesToPlayAreOfferedAndOneKeyFillsInItsDateAndTeams) {
    East l;
    l.h.tp.folder.write("EAST.sch", east_schedule);
    l.keys("B").play();
    EXPECT_EQ(l.row(6), "   1  12-23-2026  18:30  LIONS at TIGERS, NORTH");
    EXPECT_EQ(l.row(7), "   2  12-20-2026         TIGERS at LIONS");
    EXPECT_EQ(l.row(8), "") << "a game after today is not offered";

    East chosen;
    chosen.h.tp.folder.write("EAST.sch", east_schedule);
    chosen.keys("B2").play();
    EXPECT_EQ(chosen.at(2, box_game_fields[date_field - 1].column, 10), "12-20-2026");
    EXPECT_EQ(chosen.at(box_game_fields[visitors_field - 1].row, box_game_fields[visitors_field - 1].column, 2), " 1");
    EXPECT_EQ(chosen.at(box_game_fields[home_field - 1].row, box_game_fields[home_field - 1].column, 2), " 2");

    // Typing starts at the visitors' runs: 7, Enter past HOME, 5. Stored, it
    // plays game 1 of the schedule, which is left as it was.
    East played;
    played.h.tp.folder.write("EAST.sch", east_schedule);
    played.keys("B27\r\r5\x1b" + stored_game.substr(tigers_at_lions.size())).play();
    EXPECT_EQ(played.results(), results_head + "1,2026-12-20,1,2,7,5,game,,,\r\n");
    EXPECT_EQ(played.h.tp.folder.read("EAST.sch"), east_schedule);
    const auto games = scheduled_games(played.h.ctx.league.schedule, played.h.ctx.league.results);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].result, 1);
    EXPECT_EQ(games[1].result, 0);
}

TEST(BoxScoreSchedule, AGameNotOnTheScheduleAsksItsKindAndAPlayoffGameIsScheduledFirst) {
    for (const char* kind : {"P", "x", "S"}) {
        East l;
        l.h.tp.folder.write("EAST.sch", east_schedule);
        // Enter: not one of the games offered; the TIGERS at the LIONS today is not scheduled.
        const std::string keys = stored_game.substr(0, stored_game.size() - 1);
        l.keys("B\r" + keys.substr(1) + kind + "n").play();
        ASSERT_FALSE(l.h.ended.has_value()) << l.h.ended->notice[0];
        EXPECT_EQ(l.results(), results_head + "1,2026-12-23,1,2,7,5,game,,,\r\n") << kind;
        const std::string added = std::string(kind) == "P"   ? "4,2026-12-23,,1,2,,playoff,scheduled,\r\n"
                                  : std::string(kind) == "x" ? "4,2026-12-23,,1,2,,exhibition,scheduled,\r\n"
                                                             : "";
        EXPECT_EQ(l.h.tp.folder.read("EAST.sch"), east_schedule + added) << kind;
        int season_games = 0;
        for (const Standing& s : league_standings(l.h.ctx.league)) season_games += s.games;
        EXPECT_EQ(season_games, std::string(kind) == "S" ? 2 : 0) << kind;
    }
}

TEST(BoxScore, OnTheMainMenuAndTheScreensOnTheWay) {
    Harness none;  // no league loaded: the message every command gives
    none.keys("b");
    none.run_program();
    EXPECT_EQ(none.tp.row_trimmed(10), centred("You haven't opened a file yet. Use Menu choice 4"));

    East form;
    form.keys(tigers_at_lions + adams_line + "1\r").play();
    EXPECT_TRUE(matches_expected_screen(form.h.tp.console, "box_score_lines", ScreenLayers::text_and_colours));
    // BAKER's order typed, the cursor on his position, the totals kept up to date.
    EXPECT_EQ(form.cursor(), std::make_pair(9, 17));

    East question;
    question.keys(stored_game.substr(0, stored_game.size() - 2)).play();
    EXPECT_TRUE(matches_expected_screen(question.h.tp.console, "box_score_question"));
}

TEST(BoxScore, TheGameFieldsRefuseWhatNoGameCanBe) {
    struct Case {
        const char* name;
        std::string keys;
        std::string message;
        std::pair<int, int> cursor;
    };
    const std::vector<Case> cases = {
        {"a date after today", "B12242026", "The DATE can't be after today, 12-23-2026. Please re-enter.", {2, 8}},
        {"no such day", "B02292026", "The DATE must be a real date, as MM-DD-YYYY. Please re-enter.", {2, 8}},
        {"no such month", "B13012026", "The DATE must be a real date, as MM-DD-YYYY. Please re-enter.", {2, 8}},
        {"a team the league lacks", "B\r3\r", " The maximum value allowed in this field is  2", {3, 13}},
        {"the same team twice", "B\r1\r7\r1\r", "VISITORS and HOME must be two teams. Please re-enter.", {4, 13}},
        {"no team at Esc", "B\r\x1b", " The minimum value allowed in this field is  1", {3, 13}},
    };
    for (const Case& c : cases) {
        East l;
        l.keys(c.keys).play();
        EXPECT_NE(l.message().find(c.message), std::string::npos) << c.name << ": " << l.message();
        EXPECT_EQ(l.h.tp.tone_count(500, 1), 1) << c.name;
        EXPECT_EQ(l.cursor(), c.cursor) << c.name;
        EXPECT_FALSE(l.results().has_value());
    }
    // A leap day is a real date (a full date moves on by itself); the names
    // of the teams show once typed.
    East leap;
    leap.keys("B022920241\r7\r2\r").play();
    EXPECT_EQ(leap.message(), "");
    EXPECT_EQ(leap.at(3, 12, 16), " 1 TIGERS       ");
    EXPECT_EQ(leap.at(4, 12, 16), " 2 LIONS        ");
}

TEST(BoxScore, APlayedLineIsCheckedByTheGameRulesAndTheSeasonTotals) {
    struct Case {
        const char* name;
        std::vector<PlayerRecord> players;
        std::string line;  // of ADAMS, the first line of the visitors
        std::string message;
        std::pair<int, int> cursor;
    };
    const std::vector<Case> cases = {
        {"hits above at-bats",
         {adams, smith},
         "\r\r1\r\r2\r",
         "A ADAMS: H can't be more than AB. Strike a key.",
         {8, 30}},
        // The singles are what the hits leave: never fewer than none.
        {"extra-base hits above the hits",
         {adams, smith},
         "\r\r3\r\r1\r\r1\r\r1\r",
         "A ADAMS: 2B + 3B + HR can't be more than H. Strike a key.",
         {8, 30}},
        {"no such position",
         {adams, smith},
         "\rZZ",
         "A ADAMS: POS is 1-9 or P C 1B 2B 3B SS LF CF RF DH PH PR EH. Strike a key.",
         {8, 17}},
        {"a season total past its column",
         {player("ADAMS", "A", "01", {990, 1, 0, 1}, 1), smith},
         "\r\r10",
         "A ADAMS: the AB season total would not fit its column. Strike a key.",
         {8, 24}},
    };
    for (const Case& c : cases) {
        East refused(c.players, "");
        refused.keys(tigers_at_lions + c.line + "\x1b").play();
        EXPECT_EQ(refused.message(), centred(c.message)) << c.name;
        EXPECT_EQ(refused.h.tp.tone_count(1200, 2), 1) << c.name;
        // A key, and editing goes on in the line, in the field the rule names.
        East resumed(c.players, "");
        resumed.keys(tigers_at_lions + c.line + "\x1bx").play();
        EXPECT_EQ(resumed.cursor(), c.cursor) << c.name;
        EXPECT_EQ(resumed.message(), "") << c.name;
        EXPECT_FALSE(resumed.results().has_value()) << c.name;
    }
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

// The TIGERS of 16 players, two pages of lines; the LIONS of one.
std::vector<PlayerRecord> two_pages() {
    std::vector<PlayerRecord> players = numbered_players(16, "01");
    players.push_back(player("P017", "A", "02", {}, 17));
    return players;
}

TEST(BoxScore, TheKeysMoveThroughTheLinesAndTheirPages) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::pair<int, int> cursor;
        std::string page;  // row 6 from column 68
    };
    const Key tab = key::tab, back = key::shift_tab, down = key::down, up = key::up, right = key::right,
              left = key::left, pgup = extended_key(key::scan_page_up), end = Key(line_end_key);
    const std::vector<Key> enter19(19, key::enter), ten(10, end), eleven(11, end);
    auto then = [](std::vector<Key> a, const std::vector<Key>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases = {
        {"the player offered, the cursor on his order", {}, {8, 15}, "            "},
        {"Tab to the position", {tab}, {8, 17}, "            "},
        {"Shift-Tab back to the player", {back}, {8, 2}, "            "},
        {"Right from a blank field", {right}, {8, 17}, "            "},
        {"Left from a blank field", {right, left}, {8, 15}, "            "},
        {"Left within a typed figure first", {Key("5"), left}, {8, 14}, "            "},
        {"the line ended by its key: the next line offered", {end}, {9, 15}, "            "},
        {"Down from the last line stays", {down}, {8, 15}, "            "},
        {"Down to the same field below", {end, up, down}, {9, 15}, "            "},
        {"Enter from the last field to the next line", enter19, {9, 15}, "            "},
        {"the page's last line", ten, {18, 15}, "            "},
        {"the twelfth line on the next page", eleven, {8, 15}, "    page 2/2"},
        {"PgUp back", then(eleven, {pgup}), {8, 15}, "    page 1/2"},
        {"Shift-Tab from a line's first field to the last of the line above",
         then({end, back}, {back}),
         {8, 74},
         "            "},
        {"Up on the first line: the game's fields", {up}, {2, 8}, "            "},
    };
    for (const Case& c : cases) {
        East l(two_pages(), "");
        l.keys(tigers_at_lions);
        for (const Key& k : c.keys) l.key(k);
        l.play();
        EXPECT_EQ(l.cursor(), c.cursor) << c.name;
        EXPECT_EQ(l.at(6, 68, 12), c.page) << c.name;
        EXPECT_EQ(l.message(), "") << c.name;
    }
    East second(two_pages(), "");
    second.keys(tigers_at_lions + std::string(11, '.') + "1\r\r2\r3").play();
    EXPECT_TRUE(matches_expected_screen(second.h.tp.console, "box_score_second_page"));
}

// Every line of a team can pitch: the TIGERS of 105 players, each with a
// line (every figure 0, so the runs question follows), their NO of three
// places, the lines by their NO 16 a page, PgUp and PgDn turning them.
TEST(BoxScore, EveryLineOfALargeTeamCanPitch) {
    std::vector<PlayerRecord> players = numbered_players(105, "01");
    players.push_back(player("P106", "A", "02", {}, 106));
    const Key pgdn = extended_key(key::scan_page_down), pgup = extended_key(key::scan_page_up);
    const std::string to_pitching = tigers_at_lions + std::string(105, '.') + "\x1by";
    East first(players, "");
    first.keys(to_pitching).play();
    EXPECT_EQ(first.at(14, 68, 12), "    page 1/7");
    EXPECT_EQ(first.at(18, 59, 8), " 16 P016");
    East last(players, "");
    last.keys(to_pitching).key(pgdn, 7).play();  // past the last page it stays
    EXPECT_EQ(last.at(14, 68, 12), "    page 7/7");
    EXPECT_EQ(last.at(15, 2, 8), " 97 P097");
    EXPECT_EQ(last.at(15, 40, 8), "105 P105");
    EXPECT_EQ(last.at(15, 59, 8), "        ");       // the page's fourth column is empty
    EXPECT_EQ(last.cursor(), std::make_pair(8, 4));  // still in the NO field
    East back(players, "");
    back.keys(to_pitching).key(pgdn, 2).key(pgup).play();
    EXPECT_EQ(back.at(14, 68, 12), "    page 2/7");
    EXPECT_EQ(back.at(15, 2, 8), " 17 P017");

    East chosen(players, "");
    chosen.keys(to_pitching + "105\r9\r").play();
    EXPECT_EQ(chosen.at(8, 2, 19), "105 P105          A");
    East ended(players, "");
    ended.keys(to_pitching + "105\r9\r\x1b").play();
    EXPECT_EQ(ended.message(), "");
    EXPECT_EQ(ended.at(6, 3, 11), "HOME  LIONS");
}

TEST(BoxScore, AFieldOutOfItsLimitsIsRefusedWhenTheTeamIsEnded) {
    East l;
    // "-5" fills the field and is refused on its way out (a key goes on);
    // Esc leaves it unchecked, and the check of every field finds it.
    l.keys(tigers_at_lions + "\r\r-5x\x1b").play();
    EXPECT_NE(l.message().find(" The minimum value allowed in this field is  0"), std::string::npos) << l.message();
    EXPECT_EQ(l.h.tp.tone_count(500, 1), 2);
    EXPECT_EQ(l.cursor(), std::make_pair(8, 24));
}

TEST(BoxScore, TheQuestionStoresGoesBackOrDiscards) {
    const std::string to_question = stored_game.substr(0, stored_game.size() - 2);
    East back;
    back.keys(to_question + "n").play();
    EXPECT_EQ(back.at(6, 3, 16), "VISITORS  TIGERS");
    EXPECT_EQ(back.cursor(), std::make_pair(8, 2));  // the first line's player
    EXPECT_EQ(cp437_to_utf8(back.row(23)), help_row);
    EXPECT_FALSE(back.results().has_value());

    East asked;
    asked.keys(to_question + "d").play();
    EXPECT_EQ(asked.message(), centred("Discard this box score? (Y/N)"));
    East kept;
    kept.keys(to_question + "dn").play();
    EXPECT_EQ(kept.message(), centred("Store this game? (Y/N/D)"));
    East discarded;
    discarded.keys(to_question + "dy").play();
    EXPECT_EQ(discarded.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 4 Teams: 2"));
    EXPECT_FALSE(discarded.results().has_value());
    EXPECT_EQ(discarded.log(), east_log);

    // Stored, and another box score: the game's fields as a new game has them.
    East another;
    another.keys(stored_game.substr(0, stored_game.size() - 1)).play();
    EXPECT_EQ(another.message(), centred("Game 1 stored. Enter another box score? (Y/N)"));
    East next;
    next.keys(stored_game.substr(0, stored_game.size() - 1) + "y").play();
    EXPECT_EQ(next.at(2, 8, 10), "12-23-2026");
    EXPECT_EQ(next.at(3, 12, 2), "  ");
    EXPECT_EQ(next.cursor(), std::make_pair(2, 8));
}

// From wherever the box score stands, Esc reaches a way out within two keys:
// the team ended, or at a check's refusal D and "Discard this box score?".
// Any other key takes the refusal away and does nothing else.
TEST(BoxScore, EscReachesAWayOutFromEveryRefusal) {
    struct Case {
        const char* name;
        std::string keys;  // up to the refusal at Esc
    };
    const std::vector<Case> cases = {
        {"a game field", "B\r\x1b"},
        {"a line's field out of its limits", tigers_at_lions + "\r\r-5x\x1b"},
        {"a line's rule", tigers_at_lions + "\r\r1\r\r2\r\x1b"},
        {"a pitching line without its NO", tigers_at_lions + ".\x1by" + "\r9\r\x1b"},
        {"a pitching line's NO past the lines", tigers_at_lions + ".\x1by" + "9\x1b"},
    };
    for (const Case& c : cases) {
        East offered;
        offered.keys(c.keys).play();
        EXPECT_EQ(cp437_to_utf8(offered.row(23)),
                  "║    Strike a key to go back to the box score      D  discard this box score   ║")
            << c.name;
        East asked;
        asked.keys(c.keys + "d").play();
        EXPECT_EQ(asked.message(), centred("Discard this box score? (Y/N)")) << c.name;
        East discarded;
        discarded.keys(c.keys + "dy").play();
        EXPECT_EQ(discarded.h.tp.row_trimmed(17), centred("File: EAST.ply Players: 4 Teams: 2")) << c.name;
        EXPECT_FALSE(discarded.results().has_value()) << c.name;
        East kept;
        kept.keys(c.keys + "dn").play();
        EXPECT_EQ(kept.message(), "") << c.name;
        EXPECT_EQ(cp437_to_utf8(kept.row(23)), help_row) << c.name;
    }
    // The key that takes the refusal away is no input: "5" dismisses, "1" is the team.
    East dismissed;
    dismissed
        .keys(
            "B\r\x1b"
            "5"
            "1\r")
        .play();
    EXPECT_EQ(dismissed.at(3, 12, 2), " 1");
}

// The date typed as it is written, with its dashes or slashes, and after a
// refusal (its key takes it away and is no input).
TEST(BoxScore, TheDateTypedWithItsSeparators) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"B05-16-1956", "05-16-1956"},          {"B05/16/1956", "05-16-1956"}, {"B05161956", "05-16-1956"},
        {"B12242026x05-16-1956", "05-16-1956"},  // refused after today, then typed again
        {"B1ax2-24-2025", "12-24-2025"},         // a letter refused in the month
    };
    for (const auto& [typed, date] : cases) {
        East l;
        l.keys(typed).play();
        EXPECT_EQ(l.at(2, 8, 10), date) << typed;
        EXPECT_EQ(l.message(), "") << typed;
    }
}

TEST(BoxScore, TheGamesAreNumberedInTurn) {
    East l;
    // Two games, the second with no line typed at all: a score alone (a team
    // without a line has no pitching to type).
    l.keys(stored_game.substr(0, stored_game.size() - 1) + "y" + "\r2\r3\r1\r3\x1b\x1b\x1b" + "yn").play();
    EXPECT_EQ(l.results(), results_head + "1,2026-12-23,1,2,7,5,game,,,\r\n" + "2,2026-12-23,2,1,3,3,game,,,\r\n");
    EXPECT_EQ(log_lines(l.log()).size(), 4u);  // the second game has no row
}

TEST(BoxScore, ALeagueOfOneTeamHasNoGame) {
    Harness h;
    h.tp.folder.write("ONE.ply", adams);
    h.tp.folder.write("ONE.tms", "ONE\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
    h.keys("4ONE\rB");
    h.run_program();
    EXPECT_EQ(h.tp.row_trimmed(10), centred("A box score needs two teams in the league. Strike any key."));
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

// The painted captions stand right over the fields and columns the program writes.
TEST(BoxScoreScreens, CaptionsStandOverTheirFields) {
    const std::vector<std::string> box = screen_rows_of("BOXSCORE");
    ASSERT_EQ(box.size(), 25u);
    const std::string& captions = box[static_cast<std::size_t>(box_captions_row - 1)];
    for (std::size_t k = 0; k < box_columns.size(); ++k) {
        const std::string caption(box_columns[k].caption);
        const FieldDef& f = box_line_fields[static_cast<std::size_t>(first_figure_field - 1) + k];
        const int last = f.column + f.length - 1;
        EXPECT_EQ(captions.substr(static_cast<std::size_t>(last) - caption.size(), caption.size()), caption);
        EXPECT_EQ(captions[static_cast<std::size_t>(last)], ' ') << caption;
        // A blank before every caption, so no two run together.
        EXPECT_EQ(captions[static_cast<std::size_t>(last) - caption.size() - 1], ' ') << caption;
    }
    EXPECT_EQ(captions.substr(1, 6), "PLAYER");
    EXPECT_EQ(captions.substr(13, 2), "BO");
    EXPECT_EQ(captions.substr(16, 3), "POS");
    // Each inning's number over its two fields, R over the runs, H and E beside.
    for (int i = 1; i <= screen_innings; ++i) {
        const std::string n = std::to_string(i);
        const auto last = static_cast<std::size_t>(inning_column(i));  // the field's second place, from 0
        EXPECT_EQ(box[1].substr(last - n.size() + 1, n.size()), n);
    }
    EXPECT_EQ(box[1].substr(2, 4), "DATE");
    EXPECT_EQ(box[2].substr(2, 8), "VISITORS");
    EXPECT_EQ(box[3].substr(2, 4), "HOME");
    EXPECT_EQ(box[1][static_cast<std::size_t>(box_game_fields[visitors_runs_field - 1].column)], 'R');
    EXPECT_EQ(box[1][static_cast<std::size_t>(box_hits_column)], 'H');
    EXPECT_EQ(box[1][static_cast<std::size_t>(box_errors_column)], 'E');
    EXPECT_EQ(box[static_cast<std::size_t>(box_totals_row - 1)].substr(1, 6), "TOTALS");
}

}  // namespace
}  // namespace dugout::testing

namespace dugout::testing {
namespace {

TEST(BoxScore, AResultsFileAtItsBoundTakesNoGameAndNothingIsWritten) {
    // NAME.res one short line below the 1 MiB read at the load: the result
    // row would pass the bound, so the game is refused before the first byte
    // of any file, as a log at its bound refuses it.
    const std::string near_bound =
        results_head + std::string(static_cast<std::size_t>(max_results_bytes) - results_head.size() - 10, '\n');
    East l({adams, smith, baker, jones}, east_log, near_bound);
    l.keys(stored_game).play();
    ASSERT_TRUE(l.h.ended.has_value());
    EXPECT_EQ(l.h.ended->notice.back(), "Not stored: EAST.res would grow past 1048576 bytes, more than Dugout reads.");
    EXPECT_EQ(l.results(), near_bound);
    EXPECT_EQ(l.log(), east_log);
    EXPECT_EQ(l.pitching(), std::nullopt);
    EXPECT_EQ(l.ply(), adams + smith + baker + jones);
}

}  // namespace
}  // namespace dugout::testing
