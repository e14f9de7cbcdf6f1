// The schedule out of Dugout: NAME-schedule.csv, which imports again, and
// the iCalendar files' text rules and events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "cli/schedule_import.h"
#include "common/csv.h"
#include "exports/calendar_file.h"
#include "exports/html_page.h"
#include "exports/schedule_export.h"
#include "league/scheduled_games.h"

namespace dugout::testing {
namespace {

// Checks the ways a schedule leaves the program: as iCalendar text, as a CSV file that can be read
// back, and as sections of the HTML page. The text rules and time conversion are tested alone
// first, then the same small league from scheduled_league() goes through each of the three
// exports. Its schedule holds later rows that change earlier ones, so each export must first
// reduce five rows to three games. Times depend on the process's TZ setting, so tests that check a
// converted time hold a Zone while they run.
TEST(CalendarText, EscapesWhatTheFormatMeansAndDropsControls) {
    EXPECT_EQ(ical_text("A, B; C\\D"), "A\\, B\\; C\\\\D");
    EXPECT_EQ(ical_text("one\ntwo"), "one\\ntwo");
    // The escape, carriage return and delete bytes go, but the printable "[2J" after the escape
    // stays, since the rule drops single control characters and not whole sequences.
    EXPECT_EQ(ical_text("\x1b[2Jgone\r\x7f"), "[2Jgone");
    EXPECT_EQ(ical_text("SÃO PAULO"), "SÃO PAULO");
}

TEST(CalendarText, LongLinesFoldAt75OctetsNeverInsideACharacter) {
    // The second line is 12 + 60 x 2 = 132 octets. Its two-octet letters start at even offsets, so
    // octets 74 and 75 belong to one letter, and a plain cut after 75 octets would split it.
    for (const std::string& line : {std::string(200, 'x'),
                                    "DESCRIPTION:" +
                                        [] {
                                            std::string s;
                                            for (int i = 0; i < 60; ++i) s += "é";  // two octets each
                                            return s;
                                        }(),
                                    std::string(75, 'y')}) {
        const std::vector<std::string> parts = folded(line);
        std::string joined;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // The limit includes the leading space of a continuation, which leaves 74 octets for
            // its text.
            EXPECT_LE(parts[i].size(), 75u);
            if (i > 0) {
                ASSERT_EQ(parts[i][0], ' ');
                // In UTF-8 the bytes after a character's first have the top bits 10, so masking
                // with 0xC0 gives 0x80 for them. The byte after the fold's space must not be one.
                EXPECT_NE(static_cast<unsigned char>(parts[i][1]) & 0xC0, 0x80) << "cut inside a character";
            }
            // Taking exactly one space off each continuation must restore the line, which is how a
            // calendar reader unfolds it.
            joined += i > 0 ? parts[i].substr(1) : parts[i];
        }
        EXPECT_EQ(joined, line);
    }
    EXPECT_EQ(folded(std::string(75, 'y')).size(), 1u);
    EXPECT_EQ(folded(std::string(76, 'y')).size(), 2u);
}

// The machine's zone for the length of a test.
struct Zone {
    std::string before;
    // Tells an unset TZ from one set to an empty text, since the two must be restored differently.
    bool had = false;
    // The old value is copied before setenv, which may make getenv's pointer invalid. tzset then
    // has the C library take up the new zone.
    explicit Zone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) {
            before = tz;
            had = true;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // TZ belongs to the whole process, so without this a later test would run in this one's zone.
    ~Zone() {
        if (had)
            ::setenv("TZ", before.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
};

TEST(CalendarText, ATimeIsTheMachinesZonesOnThatDay) {
    Zone zone("America/New_York");
    // New York is four hours behind UTC in July, so 18:30 becomes 22:30, and five in December, so
    // the same time becomes 23:30 below.
    EXPECT_EQ(utc_stamp("2026-07-01", "18:30"), "20260701T223000Z");  // daylight saving time
    EXPECT_EQ(utc_stamp("2026-12-01", "18:30"), "20261201T233000Z");
    // 21:15 plus five hours is 02:15 on the next day, which here also carries into the next month
    // and year.
    EXPECT_EQ(utc_stamp("2026-12-31", "21:15"), "20270101T021500Z");
}

// A row with a nonzero "of" changes the game whose entry has that number; 0 makes the row a game
// of its own.
ScheduleRow game_row(int entry, const char* date, const char* time, int visitors, int home, int of = 0,
                     std::string_view status = scheduled_status) {
    ScheduleRow r;
    r.entry = entry;
    r.date = date;
    r.time = time;
    r.visitors = visitors;
    r.home = home;
    r.of = of;
    r.status = std::string(status);
    return r;
}

League scheduled_league() {
    League league;
    league.base_name = "EAST";
    league.league_name = "EASTSIDE, NORTH";
    league.team_count = 3;
    league.teams[1] = "LIONS";
    league.teams[2] = "TIGERS";
    // The semicolon here and the commas in the league's name and the field have to be escaped in
    // iCalendar text. In the CSV the field's comma needs quotes, while the semicolon does not.
    league.teams[3] = "BEARS; CUBS";
    ScheduleRow first = game_row(1, "2026-05-31", "", 1, 2);
    first.field = "PARK, NORTH";
    league.schedule.rows = {first, game_row(2, "2026-06-06", "18:30", 2, 3), game_row(3, "2026-06-13", "", 3, 1),
                            game_row(4, "2026-06-07", "18:30", 2, 3, 2),  // game 2 moved a day
                            game_row(5, "2026-06-13", "", 3, 1, 3, cancelled_status)};
    league.results.rows = {{1, "2026-05-31", 1, 2, 4, 6, "game", 0}};
    return league;
}

// Ends each line with a newline so that one search can check several lines in a row, and their
// order with them.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(CalendarFile, OneEventAGameKnownByItsNumberItsChangesCountedAndItsScoreOncePlayed) {
    // In UTC the stored 18:30 appears unchanged as 183000Z.
    Zone zone("UTC");
    const League league = scheduled_league();
    // Team 0 asks for the whole league. The date given becomes the DTSTAMP, so the output doesn't
    // depend on the day the test runs.
    const std::string all = joined(calendar_lines(league, 0, "2026-06-01"));
    EXPECT_TRUE(all.starts_with("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:"));
    EXPECT_TRUE(all.ends_with("END:VCALENDAR\n"));
    EXPECT_NE(all.find("X-WR-CALNAME:EASTSIDE\\, NORTH\n"), std::string::npos);
    // A game without a time is an all-day event. DTEND names the first day after it, so a game on
    // May 31 ends on June 1.
    EXPECT_NE(all.find("BEGIN:VEVENT\nUID:game-1.EAST@dugout\nDTSTAMP:20260601T000000Z\n"
                       "DTSTART;VALUE=DATE:20260531\nDTEND;VALUE=DATE:20260601\nSEQUENCE:0\nSTATUS:CONFIRMED\n"
                       "SUMMARY:LIONS at TIGERS\nLOCATION:PARK\\, NORTH\nDESCRIPTION:Final: LIONS 4\\, TIGERS 6\n"
                       "END:VEVENT\n"),
              std::string::npos)
        << all;
    // Entry 4 moved this game, yet the UID still says game-2. The same UID with a higher SEQUENCE
    // lets a calendar replace the event instead of adding a second one.
    EXPECT_NE(all.find("UID:game-2.EAST@dugout\nDTSTAMP:20260601T000000Z\nDTSTART:20260607T183000Z\n"
                       "DURATION:PT2H\nSEQUENCE:1\nSTATUS:CONFIRMED\nSUMMARY:TIGERS at BEARS\\; CUBS\n"
                       "DESCRIPTION:To play\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("UID:game-3.EAST@dugout\nDTSTAMP:20260601T000000Z\nDTSTART;VALUE=DATE:20260613\n"
                       "DTEND;VALUE=DATE:20260614\nSEQUENCE:1\nSTATUS:CANCELLED\n"),
              std::string::npos)
        << all;
    std::size_t events = 0;
    // The ++at steps past the start of the last match, or find would return it forever.
    for (std::size_t at = 0; (at = all.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++events;
    EXPECT_EQ(events, 3u);

    const std::string lions = joined(calendar_lines(league, 1, "2026-06-01"));
    EXPECT_NE(lions.find("X-WR-CALNAME:EASTSIDE\\, NORTH: LIONS\n"), std::string::npos);
    EXPECT_NE(lions.find("UID:game-1."), std::string::npos);
    EXPECT_EQ(lions.find("UID:game-2."), std::string::npos);
    EXPECT_NE(lions.find("UID:game-3."), std::string::npos);
}

TEST(ScheduleCsv, EveryGameWithItsStatusAndScoreAndItImportsAsNothingNew) {
    League league = scheduled_league();
    const std::vector<std::string> lines = spreadsheet_lines(schedule_csv(league));
    // Entries 4 and 5 have no lines of their own: game 2 shows its new date and game 3 its
    // cancelled status. Games without a result leave both runs columns empty.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "game,date,time,visitors,visitors_name,home,home_name,field,kind,status,visitors_runs,"
                         "home_runs",
                         "1,2026-05-31,,1,LIONS,2,TIGERS,\"PARK, NORTH\",season,played,4,6",
                         "2,2026-06-07,18:30,2,TIGERS,3,BEARS; CUBS,,season,scheduled,,",
                         "3,2026-06-13,,3,BEARS; CUBS,1,LIONS,,season,cancelled,,"}));
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const ScheduleImportPlan again = plan_schedule_import(league, text);
    EXPECT_TRUE(again.problems.empty());
    EXPECT_TRUE(again.rows.empty());
    // The three games of the file split into two already known and one cancelled, so nothing is
    // left to add.
    EXPECT_EQ(again.already, 2);
    EXPECT_EQ(again.cancelled, 1);
    // Into a league without a schedule the same file brings the games back.
    league.schedule = {};
    league.results = {};
    const ScheduleImportPlan fresh = plan_schedule_import(league, text);
    // The cancelled game is not brought back, so the three lines give two rows.
    ASSERT_EQ(fresh.rows.size(), 2u);
    EXPECT_EQ(fresh.rows[0].field, "PARK, NORTH");
    EXPECT_EQ(fresh.rows[1].time, "18:30");
}

TEST(SchedulePage, NextGamesOnTopTheScheduleWithResultsAndGamesLeftAndTheCalendars) {
    League league = scheduled_league();
    league.teams[3] = "<B>EARS";  // markup in a name stays text
    std::string page;
    for (const std::string& line : league_page(league, "06-01-2026")) page += line + "\n";
    const std::size_t next = page.find("<section id=\"next-games\""), standings = page.find("id=\"standings\"");
    ASSERT_NE(next, std::string::npos);
    EXPECT_LT(next, standings) << "the next games come first";
    // Cuts out this section alone, because the same dates may appear elsewhere on the page and
    // would spoil the checks for absence.
    const std::string next_games = page.substr(next, page.find("</section>", next) - next);
    EXPECT_NE(next_games.find("2026-06-07"), std::string::npos) << next_games;
    EXPECT_EQ(next_games.find("2026-05-31"), std::string::npos) << "played";
    EXPECT_EQ(next_games.find("2026-06-13"), std::string::npos) << "cancelled";
    const std::size_t at = page.find("<section id=\"schedule\"");
    ASSERT_NE(at, std::string::npos);
    const std::string section = page.substr(at, page.find("</section>", at) - at);
    // The three escaped bytes are an en dash in UTF-8. The literal is split before the 6 because a
    // hex escape takes in every hex digit that follows it.
    EXPECT_NE(section.find("<td class=\"name\">4\xE2\x80\x93"
                           "6</td>"),
              std::string::npos)
        << section;
    EXPECT_NE(section.find("<td class=\"name\">cancelled</td>"), std::string::npos);
    EXPECT_NE(section.find("&lt;B&gt;EARS"), std::string::npos);
    EXPECT_EQ(section.find("<B>"), std::string::npos);
    // TIGERS won their one game and have one left: G W L T PCT GB GR.
    EXPECT_NE(section.find("TIGERS</th><td>1</td><td>1</td><td>0</td><td>0</td><td>1.000</td><td>-</td><td>1</td>"),
              std::string::npos)
        << section;
    EXPECT_NE(section.find("<a href=\"EAST.ics\">the league</a>"), std::string::npos);
    EXPECT_NE(section.find("<a href=\"EAST-team-3.ics\">&lt;B&gt;EARS</a>"), std::string::npos);

    // With divisions: each one's table, games behind counted within it, then the league's.
    league.divisions = {{"NORTH", {1, 3}}, {"SOUTH", {2}}};
    std::string divided;
    for (const std::string& line : league_page(league, "06-01-2026")) divided += line + "\n";
    const std::size_t north = divided.find("<h3>NORTH</h3>"), south = divided.find("<h3>SOUTH</h3>"),
                      whole = divided.find("<h3>League</h3>");
    // These checks come before the substr calls because the lengths are differences of the
    // positions, which would wrap to huge values if the order were wrong.
    ASSERT_NE(north, std::string::npos);
    ASSERT_LT(north, south);
    ASSERT_LT(south, whole);
    const std::string north_table = divided.substr(north, south - north);
    // The LIONS, 0-1, lead their division, a game behind in the league.
    const std::string lions = "LIONS</th><td>1</td><td>0</td><td>1</td><td>0</td><td>.000</td>";
    EXPECT_NE(north_table.find(lions + "<td>-</td>"), std::string::npos) << north_table;
    // Against the TIGERS' 1-0, the LIONS' 0-1 is ((1 - 0) + (1 - 0)) / 2 = 1 game behind.
    EXPECT_NE(divided.substr(whole).find(lions + "<td>1</td>"), std::string::npos);
    EXPECT_EQ(divided.substr(south, whole - south).find("LIONS"), std::string::npos);
    league.divisions.clear();

    league.schedule = {};
    std::string plain;
    for (const std::string& line : league_page(league, "06-01-2026")) plain += line + "\n";
    // The word must be missing from the whole page, so a link or heading that names the schedule
    // would fail this too.
    EXPECT_EQ(plain.find("schedule"), std::string::npos) << "a league without a schedule has no such section";
}

}  // namespace
}  // namespace dugout::testing
