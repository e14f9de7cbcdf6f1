// The playoffs' figures apart: a league whose schedule makes one game a
// playoff and one an exhibition game. The season tables, their CSV files and
// the page leave both out; F on the SEASON screen shows the playoff game's
// figures only; the results screen lists it apart under F. The same league
// without its schedule counts every game for the season, as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "exports/pitching_rows.h"
#include "exports/season_csv.h"
#include "exports/season_page.h"
#include "game_log_fixture.h"
#include "league/schedule_file.h"
#include "league/season_tables.h"
#include "pitching_fixture.h"
#include "platform/cp437.h"
#include "season/season_screen.h"

namespace dugout::testing {
namespace {

// Game 1 of the season, game 2 a playoff, game 3 an exhibition game (the
// dates and teams of east_results); game 4, undone, was never scheduled.
const std::string schedule = std::string(schedule_header) + "\r\n" + "1,2026-06-01,,1,2,,season,scheduled,\r\n" +
                             "2,2026-06-02,,2,1,,playoff,scheduled,\r\n" +
                             "3,2026-06-03,,1,2,,exhibition,scheduled,\r\n";

// ADAMS bats in the season's game and the playoff, BAKER in the season's game
// and has carried totals, CLARK and JONES only in the playoff, DAVIS in the
// season's game and the exhibition game.
const std::string log = log_header +
                        box_log_row(1, "1,ADAMS,A,1", "4,2,0,2,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "1,0,0") +
                        box_log_row(2, "2,BAKER,B,1", "3,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "0,1,0") +
                        box_log_row(3, "4,DAVIS,D,2", "4,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-01", 1, "0,0,0") +
                        box_log_row(4, "1,ADAMS,A,1", "5,4,1,3,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "2,3,1") +
                        box_log_row(5, "3,CLARK,C,1", "2,1,0,1,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "0,0,0") +
                        box_log_row(6, "10,JONES,J,1", "1,0,0,0,0,0,0,0,0,0,0", "game", "", "2026-06-02", 2, "0,0,0") +
                        box_log_row(7, "4,DAVIS,D,2", "3,3,2,1,0,0,0,0,0,0,0", "game", "", "2026-06-03", 3, "2,4,0") +
                        log_row(8, "2,BAKER,B,1", "6,2,0,2,0,0,0,0,0,0,0", "carried");

// The league file's totals agree with the log, so the load carries nothing.
std::vector<PlayerRecord> players() {
    std::vector<PlayerRecord> list = east_pitchers();
    list[0] = player("ADAMS", "A", " 1", {9, 6, 1, 5}, 1);
    list[1] = player("BAKER", "B", " 1", {9, 3, 0, 3}, 2);
    list[2] = player("CLARK", "C", " 1", {2, 1, 0, 1}, 3);
    list[3] = player("DAVIS", "D", " 2", {7, 4, 2, 2}, 4);
    list[9] = player("JONES", "J", " 1", {1}, 10);
    return list;
}

struct PlayoffLeague {
    Harness h;
    explicit PlayoffLeague(bool scheduled = true) {
        std::string ply;
        for (const PlayerRecord& p : players()) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", east_teams);
        h.tp.folder.write("EAST.res", east_results);
        h.tp.folder.write("EAST.pit", east_pitching);
        h.tp.folder.write("EAST.gms", log);
        if (scheduled) h.tp.folder.write("EAST.sch", schedule);
        h.keys("4EAST\r");
    }
    void play(const std::string& keys) {
        h.keys(keys);
        h.run_program();
    }
    std::string row(int r) const { return cp437_to_utf8(h.tp.row_trimmed(r)); }
};

std::vector<int> records(const std::vector<SeasonRow>& rows) {
    std::vector<int> numbers;
    for (const SeasonRow& r : rows) numbers.push_back(r.record);
    return numbers;
}

std::string figure(const std::vector<SeasonRow>& rows, int record, std::size_t column) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const SeasonRow& r) { return r.record == record; });
    return found == rows.end() ? "none" : figure_text(found->figures[column]);
}

constexpr std::size_t bat(Bat b) { return static_cast<std::size_t>(b); }
constexpr std::size_t pit(Pit p) { return static_cast<std::size_t>(p); }

TEST(PlayoffFigures, EachTableCountsItsOwnGamesRows) {
    struct Case {
        const char* name;
        bool scheduled;
        TableGames games;
        std::vector<int> batters, pitchers;
        const char *adams_games, *adams_hits, *baker_at_bats, *davis_home_runs, *grant_games;
        int team_games;  // the TIGERS', as the qualifier counts them
    };
    const Case cases[] = {
        // The season: game 1 and BAKER's carried totals; the playoff and the exhibition game left out.
        {"season", true, TableGames::season, {1, 2, 4}, {1, 2, 4, 7}, "1", "2", "9", "0", "1", 1},
        // The playoffs: game 2 alone, no carried totals.
        {"playoffs", true, TableGames::playoffs, {1, 3, 10}, {2, 3, 5, 6, 7, 10}, "1", "4", "none", "none", "1", 1},
        // Without a schedule every game is the season's, as before.
        {"unscheduled",
         false,
         TableGames::season,
         {1, 2, 3, 4, 10},
         {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
         "2",
         "6",
         "9",
         "2",
         "2",
         3},
        {"unscheduled playoffs", false, TableGames::playoffs, {}, {}, "none", "none", "none", "none", "none", 0},
    };
    for (const Case& c : cases) {
        PlayoffLeague l(c.scheduled);
        l.play("");
        const League& league = l.h.league;
        const std::vector<SeasonRow> batting = season_batting_rows(league, c.games);
        const std::vector<SeasonRow> pitching = season_pitching_rows(league, c.games);
        EXPECT_EQ(records(batting), c.batters) << c.name;
        EXPECT_EQ(records(pitching), c.pitchers) << c.name;
        EXPECT_EQ(figure(batting, 1, bat(Bat::G)), c.adams_games) << c.name;
        EXPECT_EQ(figure(batting, 1, bat(Bat::H)), c.adams_hits) << c.name;
        EXPECT_EQ(figure(batting, 2, bat(Bat::AB)), c.baker_at_bats) << c.name;
        EXPECT_EQ(figure(batting, 4, bat(Bat::HR)), c.davis_home_runs) << c.name;
        EXPECT_EQ(figure(pitching, 7, pit(Pit::G)), c.grant_games) << c.name;
        EXPECT_EQ(counted_team_games(league, c.games)[1], c.team_games) << c.name;
    }
}

TEST(PlayoffFigures, TheRecordsTotalsStayEveryGames) {
    // The league file's columns are the record's truth: loading a league with
    // a schedule changes none of them.
    PlayoffLeague scheduled, plain(false);
    scheduled.play("");
    plain.play("");
    for (int slot = 1; slot <= plain.h.league.player_count; ++slot)
        EXPECT_EQ(scheduled.h.league.players[static_cast<std::size_t>(slot)],
                  plain.h.league.players[static_cast<std::size_t>(slot)])
            << slot;
}

TEST(PlayoffFigures, TheCsvFilesAndThePageLeaveThePlayoffOut) {
    PlayoffLeague l;
    l.play("");
    const League& league = l.h.league;
    auto names = [](const CsvTable& table) {
        std::vector<std::string> column;
        for (std::size_t i = 1; i < table.size(); ++i) column.push_back(table[i][0]);
        return column;
    };
    EXPECT_EQ(names(batting_csv(league)), (std::vector<std::string>{"ADAMS", "BAKER", "DAVIS"}));
    const CsvTable pitchers = pitching_csv(league);
    EXPECT_EQ(names(pitchers), (std::vector<std::string>{"ADAMS", "BAKER", "DAVIS", "GRANT"}));
    // BAKER's G and IP of game 1 alone, not his playoff inning with them.
    EXPECT_EQ(pitchers[2][4], "1");
    EXPECT_EQ(pitchers[2][9], "3.0");
    const std::string page =
        season_table_section(league, SeasonTable::batting) + season_leader_sections(league, SeasonTable::pitching);
    EXPECT_NE(page.find("ADAMS"), std::string::npos);
    for (const char* name : {"CLARK", "JONES", "EVANS", "LEE"}) EXPECT_EQ(page.find(name), std::string::npos) << name;

    PlayoffLeague plain(false);
    plain.play("");
    EXPECT_EQ(names(batting_csv(plain.h.league)),
              (std::vector<std::string>{"ADAMS", "BAKER", "CLARK", "DAVIS", "JONES"}));
}

// The league after these keys from the main menu ("T" types Tab).
std::unique_ptr<PlayoffLeague> after(const std::string& keys, bool scheduled = true) {
    auto l = std::make_unique<PlayoffLeague>(scheduled);
    for (char k : keys)
        if (k == 'T')
            l->h.key(key::tab);
        else
            l->h.keys(std::string(1, k));
    l->play("");
    return l;
}

TEST(PlayoffFigures, FOnTheSeasonScreenShowsThePlayoffsFigures) {
    const auto l = after("SF");
    EXPECT_EQ(l->h.at(2, 2, 40), " PLAYOFF BATTING   All teams   by AVG, h");
    // One team game each: ADAMS' 5 plate appearances qualify, CLARK's 2 and JONES' 1 do not.
    EXPECT_EQ(l->h.at(5, 2, 5), "ADAMS");
    EXPECT_EQ(l->h.at(6, 2, 10), "Fewer than");
    EXPECT_EQ(l->h.at(7, 2, 5), "CLARK");
    EXPECT_EQ(l->h.at(8, 2, 5), "JONES");
    EXPECT_EQ(l->h.at(9, 2, 5), "     ");
    EXPECT_EQ(l->row(23), "║ Left Right col  S sort  T team  Tab table  F season  PgUp PgDn  P print  Esc ║");
    EXPECT_EQ(l->h.tp.bell_count(), 0);
    // The season's help row names F; Tab keeps the figures F chose.
    EXPECT_EQ(after("S")->row(23), "║ Left Right col  S sort  T team  Tab table  F playoff  PgUp PgDn  P print  Esc║");
    EXPECT_EQ(after("ST")->h.at(2, 2, 10), " PITCHING ");
    EXPECT_EQ(after("STF")->h.at(2, 2, 18), " PLAYOFF PITCHING ");
    EXPECT_EQ(after("SFTT")->h.at(2, 2, 17), " PLAYOFF BATTING ");
    const auto back = after("SFF");
    EXPECT_EQ(back->h.at(2, 2, 9), " BATTING ");
    EXPECT_EQ(back->h.at(7, 2, 5), "DAVIS");  // ADAMS, BAKER, DAVIS and no more
    EXPECT_EQ(back->h.at(8, 2, 5), "     ");
}

TEST(PlayoffFigures, ThePlayoffsPrintoutSaysSo) {
    const auto l = after("SFP");
    EXPECT_NE(l->h.tp.printer.out.find("Playoff batting: EAST"), std::string::npos);
}

TEST(PlayoffFigures, WithoutPlayoffGamesTheSeasonScreenIsAsBefore) {
    const auto l = after("SF", false);
    EXPECT_EQ(l->h.tp.bell_count(), 1);
    EXPECT_EQ(l->h.at(2, 2, 9), " BATTING ");
    EXPECT_EQ(l->row(23), "║ Left Right column  S sort  T team  Tab table  PgUp PgDn  P print  Esc back   ║");
}

const std::string blank_row = "║" + std::string(78, ' ') + "║";

TEST(PlayoffFigures, TheResultsScreenListsThePlayoffGameApart) {
    // The season's game and the exhibition game; the playoff game under F.
    const auto l = after("R");
    EXPECT_EQ(l->h.at(17, 2, 6), "     1");
    EXPECT_EQ(l->h.at(18, 2, 6), "     3");
    EXPECT_EQ(l->row(19), blank_row);
    EXPECT_EQ(l->row(23), "║ ↑ ↓ PgUp PgDn  Enter box  U undo  E edit  K pitching  F playoff  P print  Esc║");
    const auto playoffs = after("RF");
    EXPECT_NE(playoffs->row(1).find(" PLAYOFFS "), std::string::npos);
    EXPECT_EQ(playoffs->h.at(17, 2, 6), "     2");
    EXPECT_EQ(playoffs->row(18), blank_row);
    // The playoffs' standings: the 4-4 tie alone.
    EXPECT_EQ(playoffs->h.at(3, 2, 42), "  1 TIGERS                   1   0   0   1");
    EXPECT_EQ(playoffs->row(23), "║ ↑ ↓ PgUp PgDn  Enter box  U undo  E edit  K pitching  F season  P print  Esc ║");
    EXPECT_EQ(playoffs->h.tp.bell_count(), 0);
    const auto back = after("RFF");
    EXPECT_EQ(back->h.at(17, 2, 6), "     1");
    EXPECT_EQ(back->row(1).find(" PLAYOFFS "), std::string::npos);
}

TEST(PlayoffFigures, WithoutPlayoffGamesTheResultsScreenIsAsBefore) {
    const auto l = after("RF", false);
    EXPECT_EQ(l->h.tp.bell_count(), 1);
    EXPECT_EQ(l->h.at(17, 2, 6), "     1");
    EXPECT_EQ(l->h.at(19, 2, 6), "     3");
    EXPECT_EQ(l->row(23), "║  ↑ ↓ PgUp PgDn  Enter box  U undo  E edit  K pitching  P print  Esc M menu   ║");
}

}  // namespace
}  // namespace dugout::testing
