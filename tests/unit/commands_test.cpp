// The commands that change a league, driven from the main menu with the files
// checked byte for byte afterwards.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "common/numbers.h"
#include "league/player_record.h"
#include "sort/sort_table.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

using Files = std::pair<std::optional<std::string>, std::optional<std::string>>;

// A league on disk, loaded through menu choice 4 at the start of the run. A
// run cannot be resumed once the key script has run out, so each test queues
// every key up to the moment it inspects, then plays them in one run.
struct League {
    Harness h;

    League(const std::vector<std::string>& teams, const std::vector<PlayerRecord>& players) {
        std::string team_file = "EAST\r\n" + number_text(static_cast<float>(teams.size())) + " \r\n";
        for (const auto& t : teams) team_file += team_name(t) + "\r\n";
        std::string league_file;
        for (const auto& p : players) league_file += p;
        h.tp.folder.write("EAST.tms", team_file);
        h.tp.folder.write("EAST.ply", league_file);
        h.keys("4EAST\r");
    }
    Files files() const { return {h.tp.folder.read("EAST.ply"), h.tp.folder.read("EAST.tms")}; }
    League& keys(const std::string& text) {
        h.keys(text);
        return *this;
    }
    League& key(const Key& k, int times = 1) {
        for (int i = 0; i < times; ++i) h.key(k);
        return *this;
    }
    void play() { h.run_program(); }
    std::string message() const { return h.tp.row_trimmed(25); }
};

std::string trimmed_left(std::string s) { return s.erase(0, s.find_first_not_of(' ')); }

TEST(TeamSetup, NewLeagueNamedAndGivenTeams) {
    Harness h;
    h.keys("4EAST\ry");  // a new league, created
    h.keys("x");         // the set-up lines wait for a key
    h.keys("Eastside");  // typed over "LEAGUE NOT NAMED": Delete takes the rest away
    for (int i = 0; i < 8; ++i) h.key(key::del);
    h.keys(
        "\r"
        "tigers\r"
        "lions\r");
    h.key(key::esc);
    h.keys("y");  // "Is this information correct?"
    h.run_program();
    EXPECT_EQ(h.tp.row_trimmed(10), centred("TEAMS FOR EASTSIDE STORED. HIT ANY KEY FOR MENU"));
    EXPECT_EQ(h.tp.folder.read("EAST.tms"),
              "EASTSIDE\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n");
    EXPECT_EQ(h.tp.folder.read("EAST.ply"), "");
    EXPECT_EQ(h.league.team_count, 2);
    EXPECT_EQ(h.league.league_name, "EASTSIDE");
}

TEST(TeamSetup, CountStopsAtTheFirstEmptyName) {
    League l({"A", "B", "C"}, {});
    // Team 2 emptied: teams 1 and 3 hold names, but only team 1 counts.
    l.keys("3").key(key::down, 2).key(key::del).key(key::esc).keys("y").play();
    EXPECT_EQ(l.files().second, "EAST\r\n 1 \r\n" + team_name("A") + "\r\n");
}

TEST(TeamSetup, NoThenContinueKeepsTheEntriesAndMenuStoresNothing) {
    League keep({"A"}, {});
    keep.keys("3ZZZ").key(key::esc).keys("nc").play();  // "N", then "C"ontinue: the form again
    EXPECT_EQ(keep.h.at(9, 48, 5), "ZZZT ");

    League menu({"A"}, {});
    const Files before = menu.files();
    menu.keys("3ZZZ").key(key::esc).keys("nm").play();
    EXPECT_EQ(menu.files(), before);
    EXPECT_EQ(menu.h.league.team_count, 1);
}

TEST(AddPlayer, StoresTheNewRecordAtTheNextNumber) {
    const PlayerRecord adams = player("ADAMS", "A", "01", {}, 1);
    League asked({"TIGERS", "LIONS"}, {adams});
    // The initial moves on by itself; two digits fill the team number.
    asked.keys("1SMITH\rJ02").key(key::esc).play();
    EXPECT_EQ(asked.message(), centred("ADD THIS PLAYER TO THE LIONS ROSTER? (Y/N)"));

    League added({"TIGERS", "LIONS"}, {adams});
    added.keys("1SMITH\rJ02").key(key::esc).keys("y").play();
    EXPECT_EQ(added.message(), centred("J SMITH HAS BEEN ADDED. ADD ANOTHER? (Y/N)"));
    EXPECT_EQ(added.files().first, adams + new_player_record("SMITH", "J", "02", 2));
    EXPECT_EQ(added.h.league.player_count, 2);
    EXPECT_EQ(added.h.league.players[2], new_player_record("SMITH", "J", "02", 2));
}

TEST(AddPlayer, WrongTeamOffersAFix) {
    League asked({"TIGERS"}, {});
    asked.keys("1SMITH\rJ").key(key::esc).play();  // team left as "00"
    EXPECT_EQ(asked.message(), centred("This team doesn't exist. Want to fix it? (Y/N)"));

    League fixed({"TIGERS"}, {});
    fixed.keys("1SMITH\rJ").key(key::esc).keys("y").play();
    EXPECT_EQ(fixed.h.at(9, 48, 6), "SMITH ");  // the fields keep what was typed
    EXPECT_EQ(fixed.h.at(9, 63, 1), "J");
}

TEST(AddPlayer, NoAnswersStoreNothing) {
    for (const char* answers : {"n", "yn"}) {  // no fix wanted / not on the roster after all
        League l({"TIGERS"}, {});
        const Files before = l.files();
        l.keys("1SMITH\rJ").key(key::esc).keys(answers);
        if (std::string(answers) == "yn") l.keys("01").key(key::esc).keys("n");
        l.play();
        EXPECT_EQ(l.files(), before) << answers;
        EXPECT_EQ(l.h.league.player_count, 0) << answers;
    }
}

TEST(AddPlayer, StopsAtTwoHundredTwenty) {
    League l({"TIGERS"}, numbered_players(219, "01"));
    l.keys("1LAST\rX01").key(key::esc).keys("yy").play();
    EXPECT_EQ(l.h.league.player_count, 220);
    ASSERT_EQ(l.files().first->size(), 220u * 78u);
    EXPECT_EQ(record_number_of(l.files().first->substr(219 * 78)), 220);
    EXPECT_EQ(trimmed_left(l.h.tp.row_trimmed(10)), "You have reached the maximum of 220 players");
    EXPECT_EQ(trimmed_left(l.h.tp.row_trimmed(12)), "Strike any key to return to Main Menu");
}

// Finds J SMITH and types a game of 4 at-bats, 2 hits (2 singles), 1 walk.
League& type_game(League& l) {
    l.keys("2SMITH\rJ").key(key::esc).keys("y");
    return l
        .keys(
            "4\r"
            "2\r"
            "0"
            "2\r"
            "\r"
            "\r"
            "1\r")
        .key(key::esc);
}

TEST(UpdatePlayer, OffersThePlayerByNameAndTeam) {
    League l({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
    l.keys("2SMITH\rJ").key(key::esc).play();
    EXPECT_EQ(l.message(), centred("Do you want J SMITH on the TIGERS? (Y/N)"));
}

TEST(UpdatePlayer, AddsTheGameShowsAndStoresTheLine) {
    const PlayerRecord adams = player("ADAMS", "A", "01", {}, 1);
    League l({"TIGERS"}, {adams, player("SMITH", "J", "01", {}, 2)});
    type_game(l).keys("y").play();
    PlayerRecord expected = player("SMITH", "J", "01", {4, 2, 0, 2, 0, 0, 1}, 2);
    EXPECT_EQ(expected.substr(20, 37), "  4   2  .500  0   2  0  0  1  .600  ");
    EXPECT_EQ(l.h.at(3, 2, 77), expected.substr(0, 77));
    EXPECT_EQ(l.h.cell(3, 2).bg, 7);  // reverse video
    EXPECT_EQ(l.message(), centred("Update another player? (Y/N)"));
    EXPECT_EQ(l.files().first, adams + expected);
}

TEST(UpdatePlayer, GoingBackKeepsTheFiguresAndNoStoresNothing) {
    League back({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
    type_game(back).keys("ny").play();  // not correct; go back and fix it
    EXPECT_EQ(back.h.at(8, 14, 2), " 4");

    League l({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
    const Files before = l.files();
    type_game(l).keys("nn").play();
    EXPECT_EQ(l.files(), before);
}

TEST(UpdatePlayer, ATotalThatWouldOverflowIsRefused) {
    League l({"TIGERS"}, {player("SMITH", "J", "01", {997, 2, 0, 2}, 1)});
    const Files before = l.files();
    type_game(l).keys("y").play();
    EXPECT_NE(l.message().find("AB"), std::string::npos) << l.message();
    EXPECT_EQ(l.files(), before);

    League next({"TIGERS"}, {player("SMITH", "J", "01", {997, 2, 0, 2}, 1)});
    type_game(next).keys("yx").play();
    EXPECT_EQ(next.message(), centred("Update another player? (Y/N)"));
    EXPECT_EQ(next.files(), before);
}

TEST(FindPlayer, OffersEachCandidateInTableOrderThenGivesUp) {
    const std::vector<PlayerRecord> players = {player("SMITH", "J", "01", {}, 1), player("SMITHSON", "J", "01", {}, 2),
                                               player("SMITH", "J", "02", {}, 3)};
    League second({"TIGERS", "LIONS"}, players);
    second.keys("2SMITH\rJ").key(key::esc).keys("n").play();
    EXPECT_EQ(second.message(), centred("Do you want J SMITH on the LIONS? (Y/N)"));

    League none({"TIGERS", "LIONS"}, players);
    none.keys("2SMITH\rJ").key(key::esc).keys("nn").play();
    EXPECT_EQ(none.message(), centred("Sorry, couldn't find J SMITH. Try another? (Y/N)"));

    League empty({"TIGERS"}, {});
    empty.keys("2NOBODY\r").key(key::esc).play();
    EXPECT_EQ(empty.message(), centred("Sorry, couldn't find   NOBODY. Try another? (Y/N)"));
}

TEST(CorrectPlayer, AfterASortTheRecordLandsAtItsOwnPosition) {
    const PlayerRecord adams = player("ADAMS", "A", "01", {3, 1, 0, 1}, 1);
    const PlayerRecord smith = player("SMITH", "J", "01", {4, 2, 0, 2}, 2);
    League l({"TIGERS", "LIONS"}, {adams, smith});
    // Sort by name, descending: SMITH first in the table.
    l.keys("51\rd").keys("x");
    l.keys(
         "7y"
         "SMITH\rJ")
        .key(key::esc)
        .keys("y");
    l.key(key::right)
        .keys(
            "MYTHE\r"
            "K"
            "02")
        .key(key::esc)
        .keys("y")
        .play();
    EXPECT_EQ(l.message(), centred("K SMYTHE HAS BEEN STORED. CORRECT ANOTHER? (Y/N)"));
    PlayerRecord corrected = smith;
    corrected.replace(0, 19, "SMYTHE         K 02");
    EXPECT_EQ(l.files().first, adams + corrected);
    EXPECT_EQ(l.h.league.players[1], corrected);  // the table keeps its order
}

TEST(CorrectPlayer, ShowsTheTitleAndTheCurrentValues) {
    League l({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
    l.keys(
         "7y"
         "SMITH\rJ")
        .key(key::esc)
        .keys("y")
        .play();
    // The title blinks; the player's name, initial and team stand in the fields.
    EXPECT_TRUE(matches_expected_screen(l.h.tp.console, "correct_player_form", ScreenLayers::text_and_colours));
}

TEST(CorrectPlayer, NoAnswersLeaveTheRecord) {
    League l({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
    const Files before = l.files();
    l.keys("7n");  // no correction wanted
    l.keys("7ySMITH\rJ")
        .key(key::esc)
        .keys(
            "y"
            "JONES")
        .key(key::esc)
        .keys("n")
        .play();  // not stored
    EXPECT_EQ(l.files(), before);
    EXPECT_EQ(l.h.league.players[1].substr(0, 5), "SMITH");
}

// Which questions sound the attention tone (1200 Hz, 2 ticks) and which are
// asked quietly: the name search and the closing "ADD/CORRECT ANOTHER?"
// questions never beep, every other question of the commands does. Each script
// stops at the question named, still unanswered.
TEST(Commands, AttentionToneOnlyBeforeTheQuestionsThatHaveIt) {
    struct Case {
        std::vector<Key> keys;  // a text of ordinary keys, or one extended key
        const char* question;
        int tones;
    };
    const std::vector<Case> cases = {
        {{"3", key::esc, "nc", key::esc}, "Is this information correct? (Y/N)", 2},
        {{"3", key::esc, "n"}, "(C)ontinue Team Editing or (M)enu? (C/M)", 1},
        {{"1A\rB", key::esc}, "This team doesn't exist. Want to fix it? (Y/N)", 1},
        {{"1A\rB01", key::esc, "y"}, "B A HAS BEEN ADDED. ADD ANOTHER? (Y/N)", 1},
        {{"2SMITH\rJ", key::esc}, "Do you want J SMITH on the TIGERS? (Y/N)", 0},
        {{"2SMITH\rJ", key::esc, "n"}, "Sorry, couldn't find J SMITH. Try another? (Y/N)", 0},
        {{"2SMITH\rJ", key::esc, "y", "4\r2\r02\r\r\r1\r", key::esc, "n"}, "Go back and fix it? (Y/N)", 2},
        {{"2SMITH\rJ", key::esc, "y", key::esc, "y"}, "Update another player? (Y/N)", 2},
        {{"7ySMITH\rJ", key::esc, "y", "\rJ00", key::esc}, "This team doesn't exist. Want to fix it? (Y/N)", 2},
        {{"7ySMITH\rJ", key::esc, "y", key::esc}, "STORE CORRECTED PLAYER DATA? (Y/N)", 2},
        {{"7ySMITH\rJ", key::esc, "y", key::esc, "y"}, "J SMITH HAS BEEN STORED. CORRECT ANOTHER? (Y/N)", 2},
    };
    for (const Case& c : cases) {
        League l({"TIGERS"}, {player("SMITH", "J", "01", {}, 1)});
        for (const Key& k : c.keys) is_extended(k) ? l.key(k) : l.keys(k);
        l.play();
        EXPECT_EQ(l.message(), centred(c.question));
        EXPECT_EQ(l.h.tp.tone_count(1200, 2), c.tones) << c.question;
        EXPECT_EQ(l.h.tp.speaker.sounds.size(), static_cast<std::size_t>(c.tones)) << c.question;
    }
}

}  // namespace
}  // namespace dugout::testing
