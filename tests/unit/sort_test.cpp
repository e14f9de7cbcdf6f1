// The sort of the player table and the sort menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/numbers.h"
#include "sort/sort_menu.h"
#include "sort/sort_table.h"
#include "tests/support/expected_screen.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const SortKey team_key = sort_keys()[1];
const SortKey name_key = sort_keys()[0];
const SortKey average_key = sort_keys()[3];

// Entries whose team column holds the key and whose last name is a tag, so the
// order of tied entries can be read back.
PlayerTable tagged(const std::vector<std::pair<std::string, std::string>>& key_and_tag) {
    PlayerTable t{};
    for (std::size_t i = 0; i < key_and_tag.size(); ++i)
        t[i + 1] = player(key_and_tag[i].second, "", key_and_tag[i].first, {}, static_cast<int>(i + 1));
    return t;
}

std::string tags(const PlayerTable& t, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += t[i][0];
    return out;
}

// Worked by hand, exchange by exchange. Gap 3.5 compares rows 1, 2, 3 with 4,
// 6, 6 and exchanges 1-4 and 3-6; gap 2 exchanges 5-7; gap 1 exchanges 4-5. A
// stable sort would give b d f g a c e.
TEST(SortTable, SevenEntriesWithTiesEndInTheOrderOfTheExchanges) {
    PlayerTable t = tagged({{" 2", "a"}, {" 1", "b"}, {" 2", "c"}, {" 1", "d"}, {" 2", "e"}, {" 1", "f"}, {" 1", "g"}});
    sort_table_ascending(t, 7, team_key);
    EXPECT_EQ(tags(t, 7), "dbfgace");
}

// Gap 2.5 compares rows 1 and 2 with 4 and 4 and exchanges 1-4; gap 1 finds
// nothing out of order. A stable sort would give b d a c e.
TEST(SortTable, DescendingFiveEntriesWithTies) {
    PlayerTable t = tagged({{" 1", "a"}, {" 2", "b"}, {" 1", "c"}, {" 2", "d"}, {" 1", "e"}});
    sort_table_descending(t, 5, team_key);
    EXPECT_EQ(tags(t, 5), "dbcae");
}

TEST(SortTable, GapsHalveWithHalvesRoundedToEven) {
    std::vector<double> gaps;
    for (double gap = 220 / 2.0; gap > 0; gap = next_gap(gap)) gaps.push_back(gap);
    EXPECT_EQ(gaps, (std::vector<double>{110, 55, 27, 13, 6, 3, 1}));
    gaps.clear();
    for (double gap = 7 / 2.0; gap > 0; gap = next_gap(gap)) gaps.push_back(gap);
    EXPECT_EQ(gaps, (std::vector<double>{3.5, 2, 1}));
}

TEST(SortTable, EveryKeyBothWaysGivesAFullyOrderedPermutation) {
    std::mt19937 random(7);
    PlayerTable original{};
    for (int i = 1; i <= max_players; ++i) {
        auto n = [&](int top) { return static_cast<float>(random() % static_cast<unsigned>(top + 1)); };
        std::string name(1, static_cast<char>('A' + random() % 4));
        std::string team = std::to_string(1 + random() % 12);
        if (random() % 3 == 0) team = " " + team.substr(0, 1);
        float ab = n(60), hits = std::min(ab, n(40)), chances = n(30);
        original[i] =
            player(name, std::string(1, static_cast<char>('A' + random() % 3)), team,
                   {ab, hits, n(9), n(20), n(9), n(5), n(30), n(30), chances, n(30), std::min(chances, n(5))}, i);
    }
    for (const SortKey& key : sort_keys()) {
        for (bool ascending : {true, false}) {
            PlayerTable t = original;
            if (ascending)
                sort_table_ascending(t, max_players, key);
            else
                sort_table_descending(t, max_players, key);
            auto slice = [&](int i) { return t[i].substr(key.start - 1, key.length); };
            // A figure or a team by the number it holds, anything else by its text.
            auto in_order = [&](int i) {
                if (key.compare == SortCompare::text)
                    return ascending ? slice(i) <= slice(i + 1) : slice(i) >= slice(i + 1);
                const float a = text_number(slice(i)), b = text_number(slice(i + 1));
                return ascending ? a <= b : a >= b;
            };
            for (int i = 1; i < max_players; ++i) ASSERT_TRUE(in_order(i)) << "key at " << key.start << " row " << i;
            std::vector<std::string> before(original.begin() + 1, original.end());
            std::vector<std::string> after(t.begin() + 1, t.end());
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(before, after);
        }
    }
}

TEST(SortTable, ComparesBytesAsUnsignedCodesAndLeavesLaterEntriesAlone) {
    PlayerTable t{};
    t[1] = player(
        "\x8E"
        "LAND",
        "A", " 1", {}, 1);  // code page 437 capital A umlaut, code 142
    t[2] = player("ZEBRA", "A", " 1", {}, 2);
    t[3] = player(".DOT", "A", " 1", {}, 3);
    t[4] = player(" BLANK", "A", " 1", {}, 4);
    t[5] = player("AARON", "A", " 1", {}, 5);  // beyond N: untouched
    sort_table_ascending(t, 4, name_key);
    EXPECT_EQ(t[1].substr(0, 6), " BLANK");
    EXPECT_EQ(t[2].substr(0, 4), ".DOT");
    EXPECT_EQ(t[3].substr(0, 5), "ZEBRA");
    EXPECT_EQ(t[4].substr(0, 5),
              "\x8E"
              "LAND");
    EXPECT_EQ(t[5].substr(0, 5), "AARON");
}

// A figure sorts by its value: 0.000 below every figure between 0 and 1 and
// 1.000 above them, though as text their blank puts those first. A team by
// its number: typed "3 " it is team 3, not a team after 10 to 12.
TEST(SortTable, FiguresSortByTheirValueAndTeamsByTheirNumber) {
    PlayerTable t{};
    t[1] = player("ONE", "A", " 1", {2, 2}, 1);    // 1.000
    t[2] = player("ZERO", "A", " 1", {2, 0}, 2);   // 0.000
    t[3] = player("HALF", "A", " 1", {4, 2}, 3);   //  .500
    t[4] = player("THIRD", "A", " 1", {3, 1}, 4);  //  .333
    t[5] = player("FIVE", "A", " 1", {9, 5}, 5);   //  .556
    sort_table_ascending(t, 5, average_key);
    EXPECT_EQ(tags(t, 5), "ZTHFO");
    sort_table_descending(t, 5, average_key);
    EXPECT_EQ(tags(t, 5), "OFHTZ");
    // On-base percentage and fielding percentage alike.
    for (const SortKey& key : {sort_keys()[9], sort_keys()[14]}) {
        PlayerTable f{};
        f[1] = player("ONE", "A", " 1", {2, 2, 0, 2, 0, 0, 0, 0, 3, 3, 0}, 1);   // 1.000 both
        f[2] = player("ZERO", "A", " 1", {2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}, 2);  // 0.000 both
        f[3] = player("HALF", "A", " 1", {2, 1, 0, 1, 0, 0, 0, 0, 2, 1, 1}, 3);  //  .500 both
        sort_table_descending(f, 3, key);
        EXPECT_EQ(tags(f, 3), "OHZ") << key.label;
    }

    PlayerTable teams = tagged({{"3 ", "a"}, {"12", "b"}, {"10", "c"}, {"2 ", "d"}, {"11", "e"}, {" 1", "f"}});
    sort_table_ascending(teams, 6, team_key);
    EXPECT_EQ(tags(teams, 6), "fdaceb");
    sort_table_descending(teams, 6, team_key);
    EXPECT_EQ(tags(teams, 6), "becadf");
    // The same team typed three ways is one team: never exchanged among themselves.
    PlayerTable same = tagged({{"03", "a"}, {"3 ", "b"}, {" 3", "c"}});
    sort_table_ascending(same, 3, team_key);
    EXPECT_EQ(tags(same, 3), "abc");

    // Counts and names compare as text, as before.
    PlayerTable names{};
    names[1] = player("SMITHSON", "A", " 1");
    names[2] = player("SMITH", "J", " 1");
    names[3] = player("SMITH", "A", " 1");
    sort_table_ascending(names, 3, name_key);
    EXPECT_EQ(names[1].substr(0, 16), "SMITH          A");
    EXPECT_EQ(names[2].substr(0, 16), "SMITH          J");
    EXPECT_EQ(names[3].substr(0, 16), "SMITHSON       A");
    for (const SortKey& key : sort_keys())
        EXPECT_EQ(key.compare,
                  key.label == "Team" || key.label == "Batting Avg." || key.label == "OBP" || key.label == "FPC"
                      ? SortCompare::number
                      : SortCompare::text)
            << key.label;
}

// The sort menu.

void load(Harness& h, const std::vector<PlayerRecord>& players) {
    load_league(h.league, "TEST LEAGUE", {"CUBS"}, players);
}

TEST(SortKeys, TheColumnsOfTheSortChoices) {
    // Name with initial, team, hits, average, home runs, singles, doubles,
    // triples, walks, on-base, strikeouts, chances, putouts, errors, fielding.
    const std::pair<int, int> expected[] = {{1, 16}, {18, 2}, {25, 3}, {29, 5}, {35, 2}, {38, 3}, {41, 3}, {44, 3},
                                            {47, 3}, {51, 5}, {57, 3}, {61, 3}, {65, 3}, {69, 3}, {73, 5}};
    const auto keys = sort_keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(std::make_pair(keys[i].start, keys[i].length), expected[i]) << "choice " << i + 1;
}

TEST(SortMenu, ShowsTheMenuAndThePrompt) {
    Harness h;
    EXPECT_FALSE(h.run(run_sort_menu));
    EXPECT_TRUE(matches_expected_screen(h.tp.console, "sort_menu"));
    EXPECT_EQ(h.tp.console.cursor_row(), 18);
    EXPECT_EQ(h.tp.console.cursor_col(), 56);
}

TEST(SortMenu, DescendingByAverageSortsAndDescribesTheOrder) {
    Harness h;
    load(h, {player("LOW", "A", " 1", {4, 1}, 1), player("HIGH", "A", " 1", {4, 3}, 2),
             player("MID", "A", " 1", {4, 2}, 3)});
    h.keys("4\r");
    h.keys("d");
    EXPECT_FALSE(h.run(run_sort_menu));  // waits on the closing message
    EXPECT_EQ(h.at(18, 19, 41), "Sort Completed! Hit any key for Main Menu");
    EXPECT_EQ(h.league.sort_status, 1);
    EXPECT_EQ(h.league.sort_description, "in Descending order By Batting Avg.");
    EXPECT_EQ(h.league.players[1].substr(0, 4), "HIGH");
    EXPECT_EQ(h.league.players[2].substr(0, 3), "MID");
    EXPECT_EQ(h.league.players[3].substr(0, 3), "LOW");
    EXPECT_EQ(h.tp.tone_count(1200, 2), 3);
}

TEST(SortMenu, DescriptionsOfBothHalvesOfTheMenu) {
    const std::pair<int, const char*> cases[] = {{1, "By Name"},  {4, "By Batting Avg."},      {8, "By Triples"},
                                                 {9, "By Walks"}, {12, "By Fielding Chances"}, {15, "By FPC"}};
    for (auto [choice, words] : cases) EXPECT_EQ(sort_choice_words(choice), words) << choice;

    Harness h;  // an empty league is still marked sorted
    h.keys("12\ra ");
    EXPECT_TRUE(h.run(run_sort_menu));
    EXPECT_EQ(h.league.sort_status, 1);
    EXPECT_EQ(h.league.sort_description, "in Ascending order By Fielding Chances");
}

TEST(SortMenu, ReturnChoiceChangesNothingAndMakesNoSound) {
    Harness h;
    h.league.sort_description = "in Ascending order By Name";
    h.keys(" 16\r");
    EXPECT_TRUE(h.run(run_sort_menu));
    EXPECT_EQ(h.league.sort_status, 0);
    EXPECT_EQ(h.league.sort_description, "in Ascending order By Name");
    EXPECT_TRUE(h.tp.speaker.sounds.empty());
}

TEST(SortMenu, RefusedChoicesSoundTheToneAndShowTheMenuAgain) {
    Harness h;
    for (const char* typed : {"", "0", "17", "2.5", "-3", "abc"}) h.keys(std::string(typed) + "\r");
    h.keys("16\r");
    EXPECT_TRUE(h.run(run_sort_menu));
    EXPECT_EQ(h.tp.tone_count(1200, 2), 6);
    // Redrawn each time: nothing typed before is left after the last answer.
    EXPECT_EQ(h.at(18, 23, 36), "Enter the number of your choice: 16 ");
    EXPECT_EQ(h.at(6, 35, 9), "Sort Menu");
}

TEST(SortMenu, OtherKeysThanADSoundTheTone) {
    Harness h;
    load(h, {player("B", "A", " 1", {}, 1), player("A", "A", " 1", {}, 2)});
    h.keys("1\rx");
    h.key(key::up);
    h.keys("A ");
    EXPECT_TRUE(h.run(run_sort_menu));
    EXPECT_EQ(h.tp.tone_count(1200, 2), 5);
    EXPECT_EQ(h.league.sort_description, "in Ascending order By Name");
    EXPECT_EQ(h.league.players[1][0], 'A');
}

// Remembers every text written with the colours it was written in.
class WriteLog : public CellConsole {
public:
    void write(std::string_view text) override {
        writes.push_back({std::string(text), current_fg(), current_bg()});
        CellConsole::write(text);
    }
    struct Write {
        std::string text;
        int fg, bg;
    };
    std::vector<Write> writes;
};

TEST(SortMenu, SortingLineBlinksAndLightGreyFollows) {
    TestPlatform tp;
    WriteLog console;
    Platform io{console, tp.keyboard, tp.speaker, tp.clock, tp.files, tp.printer};
    League league;
    Ctx ctx{league, io};
    tp.keyboard.type_text("5\rd ");
    run_sort_menu(ctx);
    auto sorting = std::find_if(console.writes.begin(), console.writes.end(), [](const WriteLog::Write& w) {
        return w.text == "Sorting in Descending order By Home Runs";
    });
    ASSERT_NE(sorting, console.writes.end());
    EXPECT_EQ(sorting->fg, 7 + 16);
    EXPECT_EQ(sorting->bg, 0);
    EXPECT_EQ(console.current_fg(), 7);
}

}  // namespace
}  // namespace dugout::testing
