// dugout import-games: a real game of 1956 stored from its three files with
// every figure its scoresheet gives, each rule of the form refusing its game
// alone, the players added on request, a game the league holds refused
// unless asked, and a league's exports imported into a new league giving the
// same results, lines and pitching.
#include "cli/import_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/export_command.h"
#include "cli/league_reader.h"
#include "cli/season_tools.h"
#include "export_fixture.h"
#include "league/box_scores.h"
#include "league/pitching_file.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "platform/overlay_files.h"
#include "storage/posix_files.h"
#include "tests/support/harness.h"
#include "tools/sample_league.h"

namespace dugout::testing {
namespace {

// Read as binary so that the line ends stay as they are in the file. A file that cannot be opened
// gives an empty text here and shows only in the checks that follow.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(DUGOUT_TEST_DATA) + "/box-1956-05-16/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the league from the folder each time, so the checks see what the tool stored. The clock is
// fixed, which keeps the result free of the day the tests run.
StoredLeague stored_league(const TempFolder& folder, const std::string& base) {
    PosixFiles files(folder.path());
    OverlayFiles overlay(files);
    FixedClock clock;
    clock.date = "12-23-2026";
    return read_league(overlay, base, clock);
}

// Splits at every line feed, whatever the ending, and drops empty lines, so an index or count here
// is that of the file's lines only while it has no blank ones. Quotes are not understood: a field
// holding a line end would be split.
std::vector<std::string> csv_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The carriage return goes first, so that a line of nothing but CR LF counts as empty
        // below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    // getline gives no field after a last comma, so the empty one is added here: "9.0,,L" gives
    // three fields unaided, while "a,b," needs this line for its third. Without it a row ending in
    // an empty figure would come out one field short.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// AL56 with the two rosters of players.csv, added by dugout import.
void write_1956(const TempFolder& folder) {
    // The league starts with no players. The order of the names numbers the teams: YANKEES are 1
    // and INDIANS 2, as the checks of the game expect.
    write_league(folder, "AL56", "AMERICAN LEAGUE", {"YANKEES", "INDIANS"}, {});
    folder.write("players.csv", fixture("players.csv"));
    const ToolRun players = run_tool(run_import, folder, {"AL56", "players.csv"});
    // A failed ASSERT leaves only this helper, not the test that called it; the three files of the
    // game are then not written and the import after it fails as well.
    ASSERT_EQ(players.status, 0) << players.err;
    for (const char* name : {"results.csv", "box-lines.csv", "box-pitching.csv"}) folder.write(name, fixture(name));
}

TEST(ImportGames, TheGameOf1956WithEveryFigureItsScoresheetGives) {
    TempFolder folder;
    write_1956(folder);
    const ToolRun run =
        run_tool(run_import_games, folder, {"AL56", "results.csv", "box-lines.csv", "box-pitching.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The summary goes to the error stream even when all went well, so the text is compared whole
    // and any further warning would fail the test.
    EXPECT_EQ(run.err, "import-games: 1 game stored in AL56.ply, 0 refused\n");
    const StoredLeague stored = stored_league(folder, "AL56");
    const League& league = stored.league;

    // The Yankees 4 at the Indians 1.
    const auto games = games_that_stand(league.results);
    // An ASSERT, because the next line takes the first game.
    ASSERT_EQ(games.size(), 1u);
    const GameResult& game = *games[0];
    EXPECT_EQ(game.date, "1956-05-16");
    EXPECT_EQ(std::tie(game.visitors, game.visitors_runs, game.home, game.home_runs), std::tuple(1, 4, 2, 1));
    // The game is stored without a line score, which the league holds as an empty one and not as
    // innings of 0.
    EXPECT_TRUE(game.visitors_innings.empty());

    // The lines' sums: AB, R, H, RBI, BB, SO by team.
    std::map<int, std::array<float, 6>> sums;
    for (std::size_t i : game_lines(league.game_log, game.game)) {
        const GameLogRow& row = league.game_log.rows[i];
        // A team's first row creates its sums, all starting at 0.
        auto& s = sums[team_of_row(row)];
        s[0] += row.figures[figure::at_bats];
        // A missing figure counts as -100, so it throws the sum far off instead of passing for a
        // 0.
        s[1] += row.box[box_figure::runs].value_or(-100);
        s[2] += row.figures[figure::hits];
        s[3] += row.box[box_figure::runs_batted_in].value_or(-100);
        s[4] += row.figures[figure::walks];
        s[5] += row.figures[figure::strikeouts];
    }
    // The second figure is the runs, which must equal the score, 4 and 1. Comparing floats exactly
    // is sound here because all are small whole numbers.
    EXPECT_EQ(sums[1], (std::array<float, 6>{37, 4, 13, 4, 6, 6}));
    EXPECT_EQ(sums[2], (std::array<float, 6>{28, 1, 3, 1, 4, 3}));

    // Each batter's figures as in box-lines.csv, in its order: the export of
    // the league writes the file back, the game's key its number now, and
    // PO, A and E, which the scoresheet did not keep, as the 0 they count as.
    const std::vector<std::string> given = csv_lines(fixture("box-lines.csv"));
    std::filesystem::create_directory(std::filesystem::path(folder.path()) / "out");
    ASSERT_EQ(run_tool(run_export_command, folder, {"AL56", "--format=csv", "--output=out"}).status, 0);
    const std::vector<std::string> written = csv_lines(*folder.read("out/AL56-box-lines.csv"));
    // Must hold before the loop, which takes the lines of both files by the same index.
    ASSERT_EQ(written.size(), given.size());
    EXPECT_EQ(written[0], given[0]);
    for (std::size_t i = 1; i < given.size(); ++i) {
        std::vector<std::string> expected = fields_of(given[i]);
        expected[0] = std::to_string(game.game);
        // Counted from 0, columns 20 to 22 are PO, A and E. The empty fields of the other columns
        // are left as they are, so the export must write them empty again.
        for (std::size_t k : {20u, 21u, 22u})
            if (expected[k].empty()) expected[k] = "0";
        EXPECT_EQ(fields_of(written[i]), expected) << given[i];
    }
    // A batter's season is his line: MANTLE 4 AB 3 H 1 HR.
    for (int r = 1; r <= league.player_count; ++r)
        if (column_text(league.players[r], Col::last_name).starts_with("MANTLE")) {
            // Read from the player's record and not from the game log, so this shows that the
            // import brought the season totals up to date as well.
            const PlayerTotals t = read_player_totals(league.players[r]);
            // The singles have no column in the file; they are what is left of the hits: 3 hits
            // less 1 home run give 2.
            EXPECT_EQ(std::tie(t.at_bats, t.hits, t.home_runs, t.singles, t.walks),
                      std::tuple(4.0f, 3.0f, 1.0f, 2.0f, 1.0f));
        }

    // The pitchers: each team's innings the game's 27 outs, the decisions and ERAs.
    struct Pitcher {
        const char* name;
        int team;
        // Whole innings, then after the point the outs of the next one: "3.1" is 3 * 3 + 1 = 10
        // outs.
        const char* innings;
        const char* decision;
        // Earned runs for 27 outs: one earned run in MCDERMOTT's 10 outs gives 27 / 10 = 2.70, and
        // two in GARCIA's 13 give 54 / 13 = 4.15.
        const char* era;
        bool starter;
    };
    // In the order the stored rows must have, since the loop pairs the two by index. The first
    // pitcher of each team is the one expected as its starter.
    const Pitcher pitchers[] = {
        {"MCDERMOTT", 1, "3.1", "", "2.70", true}, {"MORGAN", 1, "5.2", "W", "0.00", false},
        {"GARCIA", 2, "4.1", "L", "4.15", true},   {"DALEY", 2, "2.0", "", "9.00", false},
        {"MCLISH", 2, "0.2", "", "0.00", false},   {"MOSSI", 2, "2.0", "", "0.00", false},
    };
    const std::vector<std::size_t> rows = game_pitching_rows(league.pitching.rows, game.game);
    ASSERT_EQ(rows.size(), std::size(pitchers));
    // The seasons are indexed by the player's record number, not by the place of a pitching row.
    // With a single game in the league, a pitcher's season is that game.
    const std::vector<PitchingSeason> seasons = pitching_seasons(league.pitching.rows);
    // Indexed by team number, so place 0 stays unused.
    int outs[3] = {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PitchingRow& row = league.pitching.rows[rows[i]];
        const Pitcher& p = pitchers[i];
        EXPECT_EQ(row.last_name, p.name);
        EXPECT_EQ(row.team, std::to_string(p.team)) << p.name;
        EXPECT_EQ(innings_text(row.figures.outs), p.innings) << p.name;
        EXPECT_EQ(decision_text(row.decision), p.decision) << p.name;
        EXPECT_EQ(row.starter, p.starter) << p.name;
        EXPECT_EQ(era_text(seasons[static_cast<std::size_t>(row.record)].figures), p.era) << p.name;
        // The count of batters faced was not given, and must stay unknown instead of becoming 0.
        EXPECT_FALSE(row.batters_faced.has_value());
        outs[p.team] += row.figures.outs;
    }
    // The outs add up over the relievers: 10 + 17 for team 1, and 13 + 6 + 2 + 6 for team 2.
    EXPECT_EQ(outs[1], 27);
    EXPECT_EQ(outs[2], 27);

    // Stored once: the same files again are the same game, refused.
    const auto before = folder.read("AL56.gms");
    const ToolRun again =
        run_tool(run_import_games, folder, {"AL56", "results.csv", "box-lines.csv", "box-pitching.csv"});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("results.csv line 2 (game \"G1\"): the league holds this game already"), std::string::npos)
        << again.err;
    // A refused game must leave the log as it was, byte for byte.
    EXPECT_EQ(folder.read("AL56.gms"), before);
    // The option stands before the league here and after the files in another test; both places
    // must work.
    const ToolRun twice = run_tool(run_import_games, folder,
                                   {"--allow-duplicates", "AL56", "results.csv", "box-lines.csv", "box-pitching.csv"});
    EXPECT_EQ(twice.status, 0) << twice.err;
    // The copy is a second game beside the first and does not replace it.
    EXPECT_EQ(games_that_stand(stored_league(folder, "AL56").league.results).size(), 2u);
}

// EAST: TIGERS (ADAMS, BAKER) and LIONS (SMITH, JONES), no games yet.
void write_east(const TempFolder& folder) {
    // The last argument of each record is its place in the list. The checks below rely on it:
    // ADAMS is record 1, and the next player added becomes record 5.
    write_league(folder, "EAST", "EAST", {"TIGERS", "LIONS"},
                 {new_player_record("ADAMS", "A", "01", 1), new_player_record("BAKER", "B", "01", 2),
                  new_player_record("SMITH", "J", "02", 3), new_player_record("JONES", "K", "02", 4)});
}

const std::string results_columns =
    "game,date,visitors,visitors_name,visitors_runs,home,home_name,home_runs,visitors_innings,home_innings\n";
// The rows in good_game and in the cases follow these columns one by one, so a column added here
// has to be added to each of them.
const std::string lines_columns =
    "game,team,order,position,last_name,initial,AB,R,H,RBI,2B,3B,HR,BB,HBP,SO,SB,CS,SF,SH,PO,A,E\n";
// There is no column for the starter; the tests expect him to be the first pitcher listed for his
// team.
const std::string pitching_columns = "game,team,last_name,initial,IP,H,R,ER,BB,SO,HR,BF,pitches,decision\n";

// A game of TIGERS 2 at LIONS 1 under its key, its four lines and pitchers,
// with one of its rows changed by `change` (file, row, text).
struct Game {
    // Rows only, without the captions, so that the rows of many games can be put one after another
    // in the same file.
    std::string results, lines, pitching;
};
// The figures must agree with each other, or a case would be refused for a reason other than its
// own. TIGERS score 1 + 1 = 2, matching the innings 1 0 1, and LIONS 1 + 0 = 1, matching 0 0 1.
// Both pitchers have 9.0 innings, and the win goes to the team that won.
Game good_game(const std::string& key) {
    return {key + ",2026-06-01,1,TIGERS,2,2,LIONS,1,1 0 1,0 0 1\n",
            key + ",1,1,SS,ADAMS,A,4,1,2,1,1,0,0,0,1,1,0,1,0,0,2,3,1\n" + key +
                ",1,2,P,BAKER,B,3,1,1,0,0,0,0,1,,0,1,,,1,1,0,0\n" + key +
                ",2,1,CF,SMITH,J,4,1,1,1,0,0,1,0,,2,0,,,,3,0,0\n" + key +
                ",2,2,P,JONES,K,3,0,0,0,0,0,0,0,,1,0,,,,0,2,0\n",
            key + ",1,BAKER,B,9.0,1,1,1,0,3,1,33,110,W\n" + key + ",2,JONES,K,9.0,3,2,2,1,1,0,,,L\n"};
}

TEST(ImportGames, EachRuleOfTheFormRefusesItsGameAloneTheOthersGoOn) {
    struct Case {
        const char* key;
        int file;  // 0 results, 1 lines, 2 pitching
        int row;   // of the game's rows of that file
        std::string text;
        const char* said;  // in what the refusal says
    };
    // Each text breaks a single rule and leaves the rest of the game in order. TYPES has 1 + 1 + 1
    // extra-base hits against 2 hits, and INNINGS adds up to 1 where the score says 2. RUNS leaves
    // the innings empty, so that only the players' runs, 1 + 1, can contradict its score of 3.
    const Case cases[] = {
        {"HITS", 1, 0, "HITS,1,1,SS,ADAMS,A,1,1,2,1,1,0,0,0,1,1,0,1,0,0,2,3,1", "H is more than AB"},
        {"TYPES", 1, 0, "TYPES,1,1,SS,ADAMS,A,4,1,2,1,1,1,1,0,1,1,0,1,0,0,2,3,1", "2B + 3B + HR are more than H"},
        {"WIDE", 1, 0, "WIDE,1,1,SS,ADAMS,A,100,1,2,1,1,0,0,0,1,1,0,1,0,0,2,3,1", "AB \"100\" is no whole number"},
        {"NOBODY", 1, 1, "NOBODY,1,2,P,BROWN,B,3,1,1,0,0,0,0,1,,0,1,,,1,1,0,0",
         "B BROWN of team 1 is not in the league"},
        {"TWICE", 1, 1, "TWICE,1,2,P,ADAMS,A,3,1,1,0,0,0,0,1,,0,1,,,1,1,0,0", "A ADAMS of team 1 has a line already"},
        {"OTHER", 1, 1, "OTHER,3,2,P,BAKER,B,3,1,1,0,0,0,0,1,,0,1,,,1,1,0,0", "team 3 is neither of the game's two"},
        {"LATER", 0, 0, "LATER,2027-06-01,1,TIGERS,2,2,LIONS,1,1 0 1,0 0 1", "after today"},
        {"SAME", 0, 0, "SAME,2026-06-01,1,TIGERS,2,1,LIONS,1,1 0 1,0 0 1",
         "the visitors and the home team are the same"},
        {"RUNS", 0, 0, "RUNS,2026-06-01,1,TIGERS,3,2,LIONS,1,,", "the players' runs add up to 2, the score says 3"},
        {"INNINGS", 0, 0, "INNINGS,2026-06-01,1,TIGERS,2,2,LIONS,1,1 0 0,0 0 1", "line score does not add up"},
        {"XLINE", 0, 0, "XLINE,2026-06-01,1,TIGERS,2,2,LIONS,1,1 0 1,0 1 X 0", "no line score"},
        {"WIN", 2, 1, "WIN,2,JONES,K,9.0,3,2,2,1,1,0,,,W", "W for a pitcher of the losing team"},
        {"EARNED", 2, 0, "EARNED,1,BAKER,B,9.0,1,1,2,0,3,1,33,110,W", "ER is more than R"},
        {"OUTS", 2, 0, "OUTS,1,BAKER,B,8.3,1,1,1,0,3,1,33,110,W", "IP \"8.3\" is no innings and outs"},
        {"ARM", 2, 0, "ARM,1,ADAMS,A,9.0,1,1,1,0,3,1,33,110,W\nARM,1,ADAMS,A,0.0,0,0,0,0,0,0,,,",
         "the pitcher is on an earlier line of his team already"},
    };
    TempFolder folder;
    write_east(folder);
    std::string results = results_columns, lines = lines_columns, pitching = pitching_columns;
    // The one game without a fault comes first, followed by all the refused ones, so this also
    // shows that a later refusal does not undo a game accepted before it.
    const Game kept = good_game("KEPT");
    results += kept.results;
    lines += kept.lines;
    pitching += kept.pitching;
    for (const Case& c : cases) {
        Game g = good_game(c.key);
        // The pointer aims into this game's own copy, so the change reaches the joined files only
        // through the lines that append g below.
        std::string* file = c.file == 0 ? &g.results : c.file == 1 ? &g.lines : &g.pitching;
        // The rows are copied out before the text is cleared, and are counted from 0 because
        // good_game writes no captions.
        std::vector<std::string> rows = csv_lines(*file);
        // A text may hold a line end and so put two rows in the place of one, as ARM does to list
        // the same pitcher twice.
        rows[static_cast<std::size_t>(c.row)] = c.text;
        file->clear();
        for (const std::string& r : rows) *file += r + "\n";
        results += g.results;
        lines += g.lines;
        pitching += g.pitching;
    }
    // This must remain the last line added, because the check below works out its line number from
    // the count of lines in the file.
    lines += "LOST,1,1,SS,ADAMS,A,4,1,2,1,1,0,0,0,1,1,0,1,0,0,2,3,1\n";  // a game the results do not hold
    folder.write("r.csv", results);
    folder.write("l.csv", lines);
    folder.write("p.csv", pitching);
    // Every game on the same day, of the same teams and score: duplicates allowed.
    const ToolRun run = run_tool(run_import_games, folder, {"EAST", "r.csv", "l.csv", "p.csv", "--allow-duplicates"});
    // A single refusal is enough for status 1, even though a game was stored.
    EXPECT_EQ(run.status, 1);
    for (const Case& c : cases) {
        // The quotes and brackets are part of the search, so a key is found only where a message
        // names its game.
        const std::string named = "(game \"" + std::string(c.key) + "\")";
        const std::size_t at = run.err.find(named);
        ASSERT_NE(at, std::string::npos) << c.key << "\n" << run.err;
        // Cut at the end of the line, so that the words looked for must stand in this game's own
        // message and not in that of another.
        const std::string said = run.err.substr(at, run.err.find('\n', at) - at);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find(": not stored"), std::string::npos) << said;
    }
    EXPECT_NE(run.err.find("l.csv line " + std::to_string(csv_lines(lines).size()) +
                           " (game \"LOST\"): the game is not in r.csv: stored nowhere"),
              std::string::npos)
        << run.err;
    // LOST is not among the refused: the count covers the games of the results file, and that one
    // has only a line of a player.
    EXPECT_NE(
        run.err.find("import-games: 1 game stored in EAST.ply, " + std::to_string(std::size(cases)) + " refused\n"),
        std::string::npos)
        << run.err;

    // The kept game alone is in the league, whole: its lines, its orders,
    // positions and figures, its pitchers, its line score.
    const League league = stored_league(folder, "EAST").league;
    // An ASSERT, since the rows are taken by index from here on; the same holds for the log and
    // the pitching below.
    ASSERT_EQ(league.results.rows.size(), 1u);
    EXPECT_EQ(league.results.rows[0].visitors_innings, (LineScore{1, 0, 1}));
    ASSERT_EQ(league.game_log.rows.size(), 4u);
    const GameLogRow& adams = league.game_log.rows[0];
    EXPECT_EQ(adams.order, 1);
    EXPECT_EQ(adams.position, "SS");
    EXPECT_EQ(adams.figures, (GameFigures{4, 2, 0, 1, 1, 0, 0, 1, 6, 2, 1}));  // 1B = 2 - 1, CH = 2 + 3 + 1
    // The 3 at the end are his assists, which are kept here although they are also counted in the
    // chances above.
    EXPECT_EQ(adams.box, (BoxFigures{1, 1, 0, 1, 0, 0, 1, 3}));
    const GameLogRow& baker = league.game_log.rows[1];
    // An empty field stays without a value, while a figure that was given is kept, as the
    // sacrifice hit on the next line shows.
    EXPECT_EQ(baker.box[box_figure::hit_by_pitch], std::nullopt);
    EXPECT_EQ(baker.box[box_figure::sacrifice_hits], 1.0f);
    ASSERT_EQ(league.pitching.rows.size(), 2u);
    EXPECT_EQ(league.pitching.rows[0].batters_faced, 33);
    EXPECT_EQ(league.pitching.rows[0].pitches, 110);
    EXPECT_TRUE(league.pitching.rows[0].starter);
    // JONES's row leaves the pitches empty, so they are unknown and not 0.
    EXPECT_EQ(league.pitching.rows[1].pitches, std::nullopt);
    // The records hold the game: ADAMS 4 AB 2 H.
    EXPECT_EQ(read_player_totals(league.players[1]).hits, 2.0f);
}

TEST(ImportGames, APlayerNotInTheLeagueIsAddedOnRequestAsAddAPlayerWould) {
    TempFolder folder;
    write_east(folder);
    Game g = good_game("G");
    // He has no run, so that the runs of LIONS still add up to their score of 1 and the missing
    // player is the only reason to refuse the game.
    g.lines += "G,2,3,LF,brown,c,1,0,0,0,0,0,0,0,,1,0,,,,0,0,0\n";  // small letters: capitals as the form makes them
    folder.write("r.csv", results_columns + g.results);
    folder.write("l.csv", lines_columns + g.lines);
    const auto before = folder.read("EAST.ply");
    const ToolRun refused = run_tool(run_import_games, folder, {"EAST", "r.csv", "l.csv"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("C BROWN of team 2 is not in the league (--add-players adds him)"), std::string::npos)
        << refused.err;
    // The refusal leaves the league file unchanged, so the second run below starts from the same
    // league and needs no leave for duplicates.
    EXPECT_EQ(folder.read("EAST.ply"), before);

    // The same files again; only the option differs.
    const ToolRun added = run_tool(run_import_games, folder, {"EAST", "--add-players", "r.csv", "l.csv"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.err, "import-games: 1 game stored in EAST.ply, 0 refused, 1 player added\n");
    const League league = stored_league(folder, "EAST").league;
    ASSERT_EQ(league.player_count, 5);
    // The record expected is built as the add form would leave it, the fifth of the league and in
    // team 02, and then given his one game of 1 at bat and 1 strikeout. The comparison below
    // covers every byte of it.
    PlayerRecord brown = new_player_record("BROWN", "C", "02", 5);
    write_player_totals(brown, apply_game(PlayerTotals{}, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(league.players[5], brown);
    // Without a pitching file no team needs a pitcher.
    EXPECT_TRUE(league.pitching.rows.empty());
}

TEST(ImportGames, ArgumentsThatMakeNoSuchCommand) {
    TempFolder folder;
    write_east(folder);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"EAST", "r.csv"},
                                               {"EAST", "r.csv", "l.csv", "p.csv", "q.csv"},
                                               {"EAST", "r.csv", "", "p.csv"},
                                               {"EAST", "r.csv", "l.csv", "--add-players", "--add-players"}}) {
        // In turn too few files, too many, an empty name and an option given twice. None of the
        // files exists in this folder, so the usage message and status 2 show that the arguments
        // are judged before any file is opened.
        const ToolRun run = run_tool(run_import_games, folder, args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_EQ(run.err, std::string(import_games_usage) + "\n");
    }
    // The arguments are now in order, so the absent file is reported by name with status 1, the
    // status of a failed import and not of wrong usage.
    const ToolRun missing = run_tool(run_import_games, folder, {"EAST", "r.csv", "l.csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("r.csv: File not found"), std::string::npos) << missing.err;
}

// The sample league's exports imported into a new league of its teams and
// players give the same results, lines, pitching and players' files, the
// game numbers aside.
TEST(ImportGames, ALeaguesExportsImportedIntoANewLeagueGiveTheSameGames) {
    TempFolder folder;
    {
        // The sample is written in the harness's own folder and copied out, because the tools work
        // on files in a real one. Each of the five files must be there, as the result of the read
        // is used unchecked.
        Harness writer;
        write_sample_league(writer.ctx);
        for (const char* ext : {".ply", ".tms", ".gms", ".res", ".pit"})
            folder.write(std::string("SAMPLE") + ext, *writer.tp.folder.read(std::string("SAMPLE") + ext));
    }
    ASSERT_EQ(run_tool(run_export_command, folder, {"SAMPLE", "--format=csv"}).status, 0);
    // COPY takes over the teams and players, which the import needs: it is run without
    // --add-players, so a player missing there would refuse his game.
    ASSERT_EQ(run_tool(run_new_season, folder, {"SAMPLE", "COPY"}).status, 0);
    const ToolRun run = run_tool(run_import_games, folder,
                                 {"COPY", "SAMPLE-results.csv", "SAMPLE-box-lines.csv", "SAMPLE-box-pitching.csv"});
    // Status 0 also means that no game was refused, not even as a duplicate of another game of the
    // sample.
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run_tool(run_export_command, folder, {"COPY", "--format=csv"}).status, 0);
    // Cuts each line before its first comma, which drops the game number, since the new league may
    // number its games differently. It relies on the number being the first column, and on each
    // line having a comma: substr throws without one.
    const auto without_game = [](const std::string& text) {
        std::vector<std::string> rows;
        for (const std::string& line : csv_lines(text)) rows.push_back(line.substr(line.find(',')));
        return rows;
    };
    for (const char* file : {"-results.csv", "-box-lines.csv", "-box-pitching.csv"}) {
        const auto original = folder.read(std::string("SAMPLE") + file), copy = folder.read(std::string("COPY") + file);
        // Both files must exist before they are read through below.
        ASSERT_TRUE(original && copy) << file;
        // Guards against an empty success: two files with nothing but captions would be equal as
        // well.
        EXPECT_GT(csv_lines(*original).size(), 30u) << file;
        EXPECT_EQ(without_game(*copy), without_game(*original)) << file;
    }
    // These two are compared as they stand, byte for byte, so the season totals and the standings
    // must come out of the imported games exactly as before.
    EXPECT_EQ(folder.read("COPY-players.csv"), folder.read("SAMPLE-players.csv"));
    EXPECT_EQ(folder.read("COPY-standings.csv"), folder.read("SAMPLE-standings.csv"));
}

}  // namespace
}  // namespace dugout::testing
