// The schedule: the calendar's arithmetic, the round robin a season is made
// of, the file's rows and changes, its games matched to the results, the
// standings of season games only, and the two command-line tools.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cli/schedule_command.h"
#include "cli/schedule_import.h"
#include "common/calendar.h"
#include "export_fixture.h"
#include "league/box_scores.h"
#include "league/divisions.h"
#include "league/schedule_maker.h"
#include "league/scheduled_games.h"

namespace dugout::testing {
namespace {

// Day 0 is 1970-01-01 and weekday 0 is Sunday, so day 0 is a 4, a Thursday. The day before is -1
// and must still give a weekday from 0 to 6, here 3, although the remainder of a negative number
// is negative in C++.
TEST(Calendar, DaysAndDatesAgreeAndOnlyRealDatesAreDays) {
    struct Case {
        const char* date;
        int day, weekday;
    } cases[] = {{"1970-01-01", 0, 4},      {"1969-12-31", -1, 3},     {"2000-02-29", 11016, 2},
                 {"2026-05-02", 20575, 6},  {"2026-12-31", 20818, 4},  {"2100-03-01", 47541, 1},
                 {"1900-01-01", -25567, 1}, {"9999-12-31", 2932896, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(day_of_date(c.date), c.day) << c.date;
        EXPECT_EQ(date_of_day(c.day), c.date) << c.date;
        EXPECT_EQ(weekday_of_day(c.day), c.weekday) << c.date;
    }
    // A leap day needs a year divisible by 4 and, for a century, by 400: 2000-02-29 above is a
    // date, 2100-02-29 is not. The calendar starts at 1900-01-01, and the text must be exactly
    // YYYY-MM-DD with its zeros.
    for (const char* bad : {"2026-02-29", "2100-02-29", "2026-04-31", "2026-13-01", "2026-00-10", "2026-01-00",
                            "1899-12-31", "2026-1-01", "2026/01/01", "01-02-2026", "", "2026-01-0x"})
        EXPECT_FALSE(day_of_date(bad)) << bad;
    // Every day of four centuries goes there and back.
    for (int day = -25567; day < 120000; ++day) ASSERT_EQ(day_of_date(date_of_day(day)), day) << day;
    // A weekday is named by three letters in either case; the full word is refused.
    EXPECT_EQ(weekday_named("sat"), 6);
    EXPECT_EQ(weekday_named("SUN"), 0);
    EXPECT_FALSE(weekday_named("Saturday"));
}

// Every rule of a made schedule, checked pair by pair, team by team and day by day.
TEST(RoundRobin, EveryPairTeamAndDayKeepsTheRules) {
    const int start = *day_of_date("2026-05-01");  // a Friday
    // Listed with the later weekday first on purpose of coverage: the days must still come out in
    // date order.
    const std::vector<int> weekdays{6, 3};         // Saturdays and Wednesdays
    // Five teams bring in the odd count, where one team rests in each round; the other counts are
    // even.
    for (int teams : {4, 5, 6, 8, 12})
        for (int meetings = 1; meetings <= 4; ++meetings) {
            SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(meetings) + " meetings");
            const std::vector<ScheduleRow> rows = made_schedule({teams, meetings, start, weekdays, "18:30", "PARK"});
            // Each pair meets the given number of times: 5 teams make 10 pairs, so 2 meetings give
            // 20 games.
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(meetings * teams * (teams - 1) / 2));
            std::map<std::pair<int, int>, int> home_of_pair;  // (low, high) -> games the low team was home
            std::map<std::pair<int, int>, int> meetings_of_pair;
            // Indexed by team number, with slot 0 unused; away starts as a copy of home, so it has
            // the same size.
            std::vector<int> home(static_cast<std::size_t>(teams) + 1), away(home);
            std::map<std::string, std::set<int>> playing_on;
            for (const ScheduleRow& r : rows) {
                ASSERT_NE(r.visitors, r.home);
                // Asserted before the team numbers index home and away below.
                ASSERT_TRUE(r.visitors >= 1 && r.visitors <= teams && r.home >= 1 && r.home <= teams);
                const std::pair<int, int> pair{std::min(r.visitors, r.home), std::max(r.visitors, r.home)};
                ++meetings_of_pair[pair];
                // Adds 1 when the lower-numbered team is at home, so the pair's other games are
                // those the higher one hosts.
                home_of_pair[pair] += r.home == pair.first;
                ++home[static_cast<std::size_t>(r.home)];
                ++away[static_cast<std::size_t>(r.visitors)];
                // insert reports false for a team already in that day's set, which would mean a
                // second game on the same day.
                EXPECT_TRUE(playing_on[r.date].insert(r.visitors).second) << r.visitors << " twice on " << r.date;
                EXPECT_TRUE(playing_on[r.date].insert(r.home).second) << r.home << " twice on " << r.date;
                EXPECT_EQ(r.time, "18:30");
                EXPECT_EQ(r.field, "PARK");
                EXPECT_EQ(r.kind, season_kind);
            }
            EXPECT_EQ(meetings_of_pair.size(), static_cast<std::size_t>(teams * (teams - 1) / 2));
            for (const auto& [pair, count] : meetings_of_pair) {
                EXPECT_EQ(count, meetings) << pair.first << "-" << pair.second;
                // Twice the home games less the meetings is the low team's home games minus its
                // away games. Of 3 meetings, 2 at home give 1 and pass, 3 at home give 3 and fail;
                // an even number of meetings has to split exactly.
                EXPECT_LE(std::abs(2 * home_of_pair[pair] - count), 1) << pair.first << "-" << pair.second;
            }
            for (int t = 1; t <= teams; ++t) {
                const auto i = static_cast<std::size_t>(t);
                EXPECT_EQ(home[i] + away[i], meetings * (teams - 1)) << "team " << t;
                // Balance within each pair does not ensure this, since one team could be given the
                // extra home game against several opponents.
                EXPECT_LE(std::abs(home[i] - away[i]), 1) << "team " << t;
            }
            // One round a day, a full one: every team plays but, for an odd count, the one with a bye.
            const std::size_t rounds = static_cast<std::size_t>(meetings * (teams % 2 ? teams : teams - 1));
            // Worked out apart from the rows, so the dates in the schedule are held against the
            // days it should use. For 5 teams and 2 meetings that is 10 rounds of 2 games, one
            // round on each day.
            const std::vector<int> days = game_days(start, weekdays, rounds);
            ASSERT_EQ(playing_on.size(), rounds);
            for (int day : days) {
                // Of 5 teams, 4 play on a day. A day without games would give an empty set here
                // and fail.
                EXPECT_EQ(playing_on[date_of_day(day)].size(), static_cast<std::size_t>(teams - teams % 2))
                    << date_of_day(day);
                const int weekday = weekday_of_day(day);
                EXPECT_TRUE(weekday == 6 || weekday == 3) << date_of_day(day);
            }
            EXPECT_EQ(rows.front().date, "2026-05-02");  // the first Saturday or Wednesday from the start on
        }
}

TEST(RoundRobin, GameDaysAreTheChosenWeekdaysInOrderWithNoneSkipped) {
    const int start = *day_of_date("2026-05-06");  // a Wednesday: the start itself is a game day
    std::vector<std::string> dates;
    for (int day : game_days(start, {3, 6}, 5)) dates.push_back(date_of_day(day));
    EXPECT_EQ(dates, (std::vector<std::string>{"2026-05-06", "2026-05-09", "2026-05-13", "2026-05-16", "2026-05-20"}));
    // Without a weekday there is no day to find, so the answer is empty rather than a search that
    // never ends.
    EXPECT_TRUE(game_days(start, {}, 5).empty());
    // One team has no opponent, so no games are made.
    EXPECT_TRUE(made_schedule({1, 2, start, {6}, "", ""}).empty());
}

// Builds one schedule row for the tests. The argument of is the entry this row replaces, 0 for
// none; it stands before status and kind, so a playoff row has to spell out both of them.
ScheduleRow row(int entry, const char* date, int visitors, int home, int of = 0,
                std::string_view status = scheduled_status, std::string_view kind = season_kind) {
    ScheduleRow r;
    r.entry = entry;
    r.date = date;
    r.visitors = visitors;
    r.home = home;
    r.of = of;
    r.status = std::string(status);
    r.kind = std::string(kind);
    return r;
}

// Gives rows the form of a whole file, so the tests send them through the real parser instead of
// handing over the vector.
std::string text_of(const std::vector<ScheduleRow>& rows) {
    std::string text = std::string(schedule_header) + "\r\n";
    for (const ScheduleRow& r : rows) text += schedule_line(r);
    return text;
}

TEST(ScheduleFile, RowsReadBackAsWrittenAndDamagedLinesAreLeftOut) {
    ScheduleRow full = row(1, "2026-05-02", 3, 4);
    full.time = "09:05";
    full.field = "NORTH, DIAMOND 2";  // a comma: quoted
    const std::string line = schedule_line(full);
    EXPECT_EQ(line, "1,2026-05-02,09:05,3,4,\"NORTH, DIAMOND 2\",season,scheduled,\r\n");
    // An in-and-out argument of the parser, set back to 0 before each separate file below so that
    // nothing carries over from the one before.
    int highest = 0;
    const auto back = parse_schedule(std::string(schedule_header) + "\r\n" + line, highest);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(schedule_line(back[0]), line);
    // Each line has a single fault and is otherwise a good row, so its being left out can be put
    // down to that fault.
    const char* damaged[] = {
        "2,2026-02-30,,1,2,,season,scheduled,",         // no such day
        "2,2026-05-02,25:00,1,2,,season,scheduled,",    // no such hour
        "2,2026-05-02,7:30,1,2,,season,scheduled,",     // not HH:MM
        "2,2026-05-02,,1,1,,season,scheduled,",         // a team against itself
        "2,2026-05-02,,1,13,,season,scheduled,",        // no team 13
        "2,2026-05-02,,1,2,,friendly,scheduled,",       // no such kind
        "2,2026-05-02,,1,2,,season,postponed,",         // no such status
        "2,2026-05-02,,1,2,=CMD(),season,scheduled,",   // a formula
        "2,2026-05-02,,1,2,\x1b[2J,season,scheduled,",  // a terminal's control
        "2,2026-05-02,,1,2,,season,scheduled,9",        // a change of no row read
        "2,2026-05-02,,1,2,,season,scheduled",          // a field short
        "0,2026-05-02,,1,2,,season,scheduled,",         // no entry 0
    };
    for (const char* bad : damaged) {
        highest = 0;
        EXPECT_TRUE(parse_schedule(std::string(schedule_header) + "\r\n" + bad + "\r\n", highest).empty()) << bad;
    }
    // A last line without its end, a write that never finished, is no row.
    highest = 0;
    EXPECT_EQ(parse_schedule(text_of({full}) + "2,2026-05-09,,1,2,,season,sched", highest).size(), 1u);
}

// Entry 2 replaces 1 and entry 4 replaces 2. Entry 3 also names 1, which is no longer in force, so
// it is dropped; otherwise one game would split into two with different dates.
TEST(ScheduleFile, AChangeNamesTheRowInForceAndAChainNeverForks) {
    int highest = 0;
    const auto rows = parse_schedule(text_of({row(1, "2026-05-02", 1, 2), row(2, "2026-05-09", 1, 2, 1),
                                              row(3, "2026-05-16", 1, 2, 1),  // 1 was replaced by 2 already
                                              row(4, "2026-05-16", 1, 2, 2, cancelled_status)}),
                                     highest);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].entry, 4);
    EXPECT_EQ(highest, 4);
    const Schedule schedule{rows};  // the games point into it
    const GameResults no_results;
    const auto games = scheduled_games(schedule, no_results);
    ASSERT_EQ(games.size(), 1u);
    // A game keeps the entry of its first row as its number however often it changes, and sequence
    // counts the changes: rows 2 and 4 make 2.
    EXPECT_EQ(games[0].game, 1);
    EXPECT_EQ(games[0].sequence, 2);
    // The last row of the chain decides, so the cancellation in row 4 overrides the dates set
    // before it.
    EXPECT_TRUE(games[0].cancelled());
    EXPECT_FALSE(games[0].to_play());
}

// Fills a result in the order of its fields. For an undo, of names the game taken back; for a game
// it stays 0.
GameResult result(int game, const char* date, int visitors, int home, int vr, int hr, int of = 0,
                  std::string_view kind = result_game_kind) {
    return {game, date, visitors, home, vr, hr, std::string(kind), of};
}

// A result belongs to a scheduled game with the same date, visitors and home team. Two games of
// the same teams on one day are matched in order: results 2 and 3 go to games 2 and 5. Result 4
// has the sides of game 3 swapped, so it plays no scheduled game and game 3 stays open.
TEST(ScheduledGames, AResultPlaysTheGameOfItsDateAndTeamsAndAnUndoneOneGivesItBack) {
    Schedule schedule{{row(1, "2026-05-02", 1, 2), row(2, "2026-05-02", 3, 4), row(3, "2026-05-09", 2, 1),
                       row(4, "2026-05-09", 4, 3, 0, scheduled_status, playoff_kind),
                       row(5, "2026-05-02", 3, 4)}};  // a second game of the day between 3 and 4
    GameResults results{{result(1, "2026-05-02", 1, 2, 5, 3), result(2, "2026-05-02", 3, 4, 1, 2),
                         result(3, "2026-05-02", 3, 4, 2, 2), result(4, "2026-05-09", 1, 2, 0, 1),  // sides swapped
                         result(5, "2026-05-09", 4, 3, 7, 0), result(6, "2026-06-01", 1, 2, 7, 0, 1, "undo")}};
    auto games = scheduled_games(schedule, results);
    std::map<int, int> played;
    // The number of the result that played the game, 0 while it is still to play.
    for (const ScheduledGame& g : games) played[g.game] = g.result;
    // Game 1 was undone, so its scheduled game is to play again.
    EXPECT_EQ(played, (std::map<int, int>{{1, 0}, {2, 2}, {5, 3}, {3, 0}, {4, 5}}));
    EXPECT_EQ(result_kind(games, 5), playoff_kind);
    EXPECT_EQ(result_kind(games, 4), season_kind);  // no scheduled game: counted for the season
    const std::vector<int> remaining = season_games_remaining(games, 4);
    // Indexed by team number with slot 0 unused. Games 1 and 3 are open, both between teams 1 and
    // 2; teams 3 and 4 have played theirs.
    EXPECT_EQ(remaining, (std::vector<int>{0, 2, 2, 0, 0}));

    // The season's standings leave the playoff game out; the playoffs' hold only it.
    League league;
    // The standings need the schedule beside the results, because a result does not say itself
    // whether it was a playoff game.
    league.team_count = 4;
    league.schedule = schedule;
    league.results = results;
    int games_counted = 0;
    for (const Standing& s : league_standings(league)) games_counted += s.games;
    // Each game is counted once for each of its two teams, hence the factor 2.
    EXPECT_EQ(games_counted, 2 * 3);  // games 2, 3 and 4
    const auto playoffs = playoff_scores(league);
    ASSERT_EQ(playoffs.size(), 1u);
    EXPECT_EQ(playoffs[0].visitors_runs, 7);
}

// From 05-10 the coming games run forward, 05-16 then 05-23, and the overdue ones follow from the
// latest back, 05-09 then 05-02. Game 5 falls on 05-16 too but is cancelled, so it is never
// offered.
TEST(ScheduledGames, NextGamesAreTheNearestFromTodayThenTheOverdue) {
    const Schedule schedule{{row(1, "2026-05-02", 1, 2), row(2, "2026-05-09", 1, 2), row(3, "2026-05-16", 1, 2),
                             row(4, "2026-05-23", 1, 2), row(5, "2026-05-16", 3, 4, 0, cancelled_status)}};
    const auto games = scheduled_games(schedule, {});
    std::vector<int> order;
    for (const ScheduledGame* g : next_games(games, "2026-05-10", 10)) order.push_back(g->game);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
    order.clear();
    // The limit cuts the list after the ordering, so a limit of 1 gives the nearest coming game
    // and not an overdue one.
    for (const ScheduledGame* g : next_games(games, "2026-05-10", 1)) order.push_back(g->game);
    EXPECT_EQ(order, (std::vector<int>{3}));
}

TEST(Divisions, EveryTeamInExactlyOneOfUpToFour) {
    // The second value has spaces around its name and none after the comma; both spellings are
    // read alike.
    const DivisionsRead two = divisions_from_values({"EAST: 1, 2", " WEST :3,4 "}, 4);
    ASSERT_EQ(two.problem, "");
    ASSERT_EQ(two.divisions.size(), 2u);
    EXPECT_EQ(two.divisions[1].name, "WEST");
    EXPECT_EQ(two.divisions[1].teams, (std::vector<int>{3, 4}));
    // No values at all is a league without divisions and no error, although no team is then in
    // one.
    EXPECT_TRUE(divisions_from_values({}, 4).divisions.empty());
    struct Case {
        std::vector<std::string> values;
        const char* problem;
    } refused[] = {
        {{"A: 1", "B: 2", "C: 3", "D: 4", "E: 5"}, "a league has at most 4 divisions"},
        {{"EAST 1, 2", "WEST: 3, 4"}, "\"EAST 1, 2\" is not NAME: TEAM, TEAM, ..."},
        {{"EAST: 1, 2,", "WEST: 3, 4"}, "\"EAST: 1, 2,\" is not NAME: TEAM, TEAM, ..."},
        {{": 1, 2", "WEST: 3, 4"}, "a division's name has 1 to 20 plain letters, digits and signs"},
        {{"EAST: 1, 2", "WEST: 3, 5"}, "division WEST: no team 5"},
        {{"EAST: 1, 2", "WEST: 2, 3, 4"}, "team 2 is in two divisions"},
        {{"EAST: 1, 2", "WEST: 3"}, "team 4 is in no division"},
    };
    // A refusal gives no divisions, not even those read before the fault, so a caller cannot go on
    // with half of them.
    for (const Case& c : refused) {
        const DivisionsRead read = divisions_from_values(c.values, 4);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_TRUE(read.divisions.empty()) << c.problem;
    }
    // Each entry is team, games, wins, losses; ties left out are 0. The table is already in order,
    // and a division's table picks its teams from it without ranking them anew.
    const std::vector<Standing> table{{3, 2, 2}, {1, 2, 1, 1}, {4, 2, 1, 1}, {2, 2, 0, 2}};
    std::vector<int> west;
    for (const Standing& s : division_table(table, two.divisions[1])) west.push_back(s.team);
    EXPECT_EQ(west, (std::vector<int>{3, 4}));
}

// A league on disk without a schedule file, so a test can tell whether a tool made one. Its teams
// are numbered 1 to the given count, which decides the team numbers and the number of games the
// tools can use.
struct ScheduleFolder {
    TempFolder folder;
    ScheduleFolder(int teams = 4) {
        std::vector<std::string> names;
        for (int t = 1; t <= teams; ++t) names.push_back("TEAM " + std::to_string(t));
        write_league(folder, "EAST", "EASTSIDE", names, {player("ADAMS", "A", "01", {4, 1}, 1)});
    }
};

// Five teams meeting twice make 20 games over 10 rounds, one each Saturday: the first on 05-02,
// the tenth nine weeks later on 07-04.
TEST(ScheduleCommand, MakesTheScheduleOnceAndReplacesOnlyWhenAsked) {
    ScheduleFolder f(5);
    const ToolRun made = run_tool(run_schedule, f.folder, {"EAST", "--start=05-01-2026", "--days=Sat", "--rounds=2"});
    EXPECT_EQ(made.status, tool_ok) << made.err;
    EXPECT_EQ(made.out, "Scheduled 20 games from 2026-05-02 to 2026-07-04 in EAST.sch.\n");
    const std::string first = *f.folder.read("EAST.sch");
    EXPECT_TRUE(first.starts_with(std::string(schedule_header) + "\r\n1,2026-05-02,,"));

    // The start date is given year first here and month first above; both forms are taken, so the
    // refusal comes from the schedule already there.
    const ToolRun again = run_tool(run_schedule, f.folder, {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=1"});
    EXPECT_EQ(again.status, tool_failed);
    EXPECT_NE(again.err.find("holds a schedule already"), std::string::npos) << again.err;
    EXPECT_EQ(f.folder.read("EAST.sch"), first);

    const ToolRun replaced =
        run_tool(run_schedule, f.folder, {"EAST", "--start=2026-06-01", "--days=Wed", "--rounds=1", "--replace"});
    EXPECT_EQ(replaced.status, tool_ok) << replaced.err;
    const std::string text = *f.folder.read("EAST.sch");
    // The old rows stay, since a replacement works by appending: a cancelling row for each of the
    // 20 open games, then the 10 new ones.
    EXPECT_TRUE(text.starts_with(first));  // appended, never rewritten
    int highest = 0;
    const Schedule schedule{parse_schedule(text, highest)};
    int to_play = 0, cancelled = 0;
    for (const ScheduledGame& g : scheduled_games(schedule, {})) {
        to_play += g.to_play();
        cancelled += g.cancelled();
        if (g.to_play()) {
            // 2026-06-01 is a Monday, so the first Wednesday is 06-03. An earlier date would be a
            // game of the old schedule still open.
            EXPECT_GE(g.row->date, "2026-06-03");
        }
    }
    EXPECT_EQ(to_play, 10);
    EXPECT_EQ(cancelled, 20);
}

// Each list has one argument missing, malformed, out of range or unknown. These end as a usage
// error, before a schedule file is made.
TEST(ScheduleCommand, ArgumentsItDoesNotTakeChangeNothing) {
    ScheduleFolder f;
    const std::vector<std::vector<std::string>> refused = {
        {"EAST", "--days=Sat", "--rounds=1"},
        {"EAST", "--start=2026-02-30", "--days=Sat", "--rounds=1"},
        {"EAST", "--start=2026-05-01", "--days=Saturday", "--rounds=1"},
        {"EAST", "--start=2026-05-01", "--days=Sat,", "--rounds=1"},
        {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=0"},
        {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=10"},
        {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=1", "--time=6pm"},
        {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=1", "--field=@SUM(A1)"},
        {"EAST", "--start=2026-05-01", "--days=Sat", "--rounds=1", "--colour=red"},
        {"EASTERNLEAGUE", "--start=2026-05-01", "--days=Sat", "--rounds=1"},
    };
    for (const auto& args : refused) {
        const ToolRun run = run_tool(run_schedule, f.folder, args);
        EXPECT_EQ(run.status, tool_usage) << args.back() << run.err;
        EXPECT_FALSE(f.folder.exists("EAST.sch")) << args.back();
    }
    // The arguments are all well formed but the league does not exist. That is a failure and not a
    // usage error, and it must not leave a schedule behind for a league that is not there.
    const ToolRun missing =
        run_tool(run_schedule, f.folder, {"WEST", "--start=2026-05-01", "--days=Sat", "--rounds=1"});
    EXPECT_EQ(missing.status, tool_failed);
    EXPECT_FALSE(f.folder.exists("WEST.sch"));
}

// The export's form has columns the schedule does not keep, such as the team names. A game marked
// played comes in as scheduled, since its result lives in another file, and a cancelled one is
// counted but not added.
TEST(ImportSchedule, AddsTheGamesOfTheExportsFormOnceAndABadRowAddsNone) {
    ScheduleFolder f;
    f.folder.write("games.csv",
                   "game,date,time,visitors,visitors_name,home,home_name,field,kind,status\r\n"
                   "1,2026-05-02,18:30,1,TEAM 1,2,TEAM 2,\"PARK, NORTH\",season,scheduled\r\n"
                   "2,05-09-2026,,3,TEAM 3,4,TEAM 4,,playoff,played\r\n"
                   "3,2026-05-16,,1,TEAM 1,3,TEAM 3,,,cancelled\r\n");
    const ToolRun run = run_tool(run_import_schedule, f.folder, {"EAST", "games.csv"});
    EXPECT_EQ(run.status, tool_ok) << run.err;
    EXPECT_EQ(run.out, "Added 2 games to EAST.sch; 1 cancelled left out.\n");
    // The month-first date of the second game is stored year first, and the quotes around the
    // field with a comma are kept.
    EXPECT_EQ(*f.folder.read("EAST.sch"), std::string(schedule_header) +
                                              "\r\n1,2026-05-02,18:30,1,2,\"PARK, NORTH\",season,scheduled,\r\n"
                                              "2,2026-05-09,,3,4,,playoff,scheduled,\r\n");
    // Running the same file twice must not double the season: games already scheduled are
    // recognised and counted, and the run still succeeds.
    const ToolRun again = run_tool(run_import_schedule, f.folder, {"EAST", "games.csv"});
    EXPECT_EQ(again.status, tool_ok) << again.err;
    EXPECT_EQ(again.out, "Added 0 games to EAST.sch; 2 games scheduled already; 1 cancelled left out.\n");

    const std::string before = *f.folder.read("EAST.sch");
    // In turn: a team the league of four does not have, a team against itself, a day that does not
    // exist, an unknown kind and a field that reads as a formula.
    for (const char* bad : {"2026-05-23,,1,5,,season\r\n", "2026-05-23,,1,1,,season\r\n", "2026-05-32,,1,2,,season\r\n",
                            "2026-05-23,,1,2,,friendly\r\n", "2026-05-23,,1,2,-2+3,season\r\n"}) {
        f.folder.write("bad.csv",
                       std::string("date,time,visitors,home,field,kind\r\n2026-05-30,,2,1,,season\r\n") + bad);
        const ToolRun refused = run_tool(run_import_schedule, f.folder, {"EAST", "bad.csv"});
        EXPECT_EQ(refused.status, tool_failed) << bad;
        EXPECT_NE(refused.err.find("bad.csv line 3"), std::string::npos) << refused.err;
        EXPECT_EQ(f.folder.read("EAST.sch"), before) << bad;
    }
    // Without the headings it needs, the file is refused as a whole.
    f.folder.write("bad.csv", "when,who\r\n2026-05-30,2\r\n");
    EXPECT_EQ(run_tool(run_import_schedule, f.folder, {"EAST", "bad.csv"}).status, tool_failed);
    EXPECT_EQ(f.folder.read("EAST.sch"), before);
}

}  // namespace
}  // namespace dugout::testing
