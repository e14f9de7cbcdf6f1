// The screen library: the painted screens and the command that shows them.
//
// The program writes its own texts, fields and list lines over the painted
// screens at fixed places; a painted label standing on one of those places
// would be overwritten or would garble what the program writes. The region
// table below lists every place the program writes on each screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "screens/screen_library.h"

namespace dugout::testing {
namespace {

// Code points of UTF-8 text; a malformed sequence gives U+FFFD, which has no
// cp437 glyph.
std::vector<char32_t> code_points(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = n > 0 && i + n <= s.size();
        for (int k = 1; ok && k < n; ++k) {
            unsigned char t = s[i + k];
            ok = (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        i += ok ? n : 1;
    }
    return out;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A console painted with a marker everywhere, so that a cell the screen does
// not paint is seen.
CellConsole painted(std::string_view command) {
    CellConsole con;
    for (int r = 1; r <= screen_rows; ++r) {
        con.locate(r, 1);
        con.write(std::string(screen_cols, '@'));
    }
    con.locate(1, 1);
    send_screen_command(con, command);
    return con;
}

// Every show command the program sends, exactly as sent.
const std::vector<std::pair<std::string, std::string>> show_commands = {
    {"~x:s=kvtitle2/", "kvtitle2"}, {"~x:s=bbmenu/", "bbmenu"},     {"~x:s=BBMENU/", "BBMENU"},
    {"~x:s=PLAYERD/", "PLAYERD"},   {"~x:s=playerd/", "playerd"},   {"~X:s=teamo/", "teamo"},
    {"~x:s=teamd/", "teamd"},       {"~X:S=TEAMFL/", "TEAMFL"},     {"~X:S=NPLAYER/", "NPLAYER"},
    {"~X:S=PLAYER2/", "PLAYER2"},   {"~X:S=PSEARCH/", "PSEARCH"},   {"~x:s=PGAMES/", "PGAMES"},
    {"~x:s=BOXSCORE/", "BOXSCORE"}, {"~x:s=RESULTS/", "RESULTS"},   {"~x:s=PITCHING/", "PITCHING"},
    {"~x:s=SEASON/", "SEASON"},     {"~x:s=SETTINGS/", "SETTINGS"}, {"~x:s=SCHEDULE/", "SCHEDULE"},
    {"~x:s=BOXVIEW/", "BOXVIEW"},
};

TEST(ScreenFiles, AreTwentyFiveLinesOfEightyCp437Characters) {
    ASSERT_FALSE(screen_files().empty());
    for (const ScreenFile& file : screen_files()) {
        SCOPED_TRACE(file.name);
        std::string_view text = file.utf8;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "the last line ends like the others";
        auto lines = lines_of(text);
        ASSERT_EQ(lines.size(), 25u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto cps = code_points(lines[i]);
            EXPECT_EQ(cps.size(), 80u) << "line " << i + 1;
            for (std::size_t k = 0; k < cps.size(); ++k)
                EXPECT_TRUE(unicode_to_cp437(cps[k]).has_value())
                    << "line " << i + 1 << " column " << k + 1 << ": U+" << std::hex << static_cast<unsigned>(cps[k]);
        }
    }
}

TEST(ScreenFiles, AreExactlyTheScreensTheProgramShows) {
    std::set<std::string> wanted;
    for (const auto& [command, name] : show_commands) wanted.insert(upper(name));
    std::set<std::string> present;
    for (const ScreenFile& file : screen_files())
        EXPECT_TRUE(present.insert(upper(file.name)).second) << file.name << ": two files of one name";
    EXPECT_EQ(present, wanted);
}

TEST(ScreenCommand, EveryShowCommandPaintsItsWholeScreen) {
    for (const auto& [command, name] : show_commands) {
        SCOPED_TRACE(command);
        auto rows = screen_rows_of(name);
        ASSERT_EQ(rows.size(), 25u);
        CellConsole con = painted(command);
        int drawn = 0;
        for (int r = 1; r <= screen_rows; ++r) {
            EXPECT_EQ(con.row_text(r), rows[r - 1]) << "row " << r;
            for (int c = 1; c <= screen_cols; ++c) {
                EXPECT_EQ(con.cell(r, c).bg, 0) << "row " << r << " column " << c;
                drawn += con.cell(r, c).ch != ' ';
            }
        }
        EXPECT_GT(drawn, 100) << "a screen with frame and labels";
    }
}

TEST(ScreenCommand, NamesAreNotToldApartByLetterCase) {
    EXPECT_EQ(screen_rows_of("PLAYERD"), screen_rows_of("playerd"));
    EXPECT_EQ(screen_rows_of("bbmenu"), screen_rows_of("BBMENU"));
    EXPECT_EQ(screen_rows_of("Player2"), screen_rows_of("PLAYER2"));
    EXPECT_NE(screen_rows_of("teamo"), screen_rows_of("teamd"));
}

TEST(ScreenCommand, LeavesCursorAndColoursAsTheyWere) {
    CellConsole con;
    con.set_colour(23, 5);
    con.locate(7, 33);
    send_screen_command(con, "~X:S=PLAYER2/");
    EXPECT_EQ(con.cursor_row(), 7);
    EXPECT_EQ(con.cursor_col(), 33);
    EXPECT_EQ(con.current_fg(), 23);
    EXPECT_EQ(con.current_bg(), 5);
    // And what the program writes next lands at that cursor in its own colours.
    con.write("X");
    EXPECT_EQ(con.cell(7, 33), (Cell{'X', 7, 5, true}));
}

TEST(ScreenCommand, OtherCommandsAndUnknownScreensPaintNothing) {
    for (const char* command : {"~X:L=KELVARD/", "~x:s=nosuch/", "~x:s=bbmenu", "x:s=bbmenu/", "~x:q=bbmenu/", "~/"}) {
        CellConsole con = painted(command);
        for (int r = 1; r <= screen_rows; ++r) EXPECT_EQ(con.row_text(r), std::string(80, '@')) << command;
    }
}

TEST(ScreenColours, FramesCyanBlocksAndTitlesWhiteTextYellow) {
    CellConsole con = painted("~x:s=kvtitle2/");
    EXPECT_EQ(con.cell(1, 1).ch, 0xC9);  // ╔
    EXPECT_EQ(con.cell(1, 1).fg, 3);
    bool block_seen = false;
    for (int r = 1; r <= screen_rows; ++r)
        for (int c = 1; c <= screen_cols; ++c)
            if (con.cell(r, c).ch == 0xDB) {
                block_seen = true;
                EXPECT_EQ(con.cell(r, c).fg, 15);
            }
    EXPECT_TRUE(block_seen);
    CellConsole form = painted("~X:S=PLAYER2/");
    std::string title = form.row_text(1);
    std::size_t at = title.find("GAME");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(form.cell(1, static_cast<int>(at) + 1).fg, 15);
    EXPECT_EQ(form.cell(8, 11).ch, 'A');  // the AB label
    EXPECT_EQ(form.cell(8, 11).fg, 14);
}

// Every place the program writes on a screen: rows first_row..last_row,
// columns first_col..last_col. show_message blanks columns 2 to 78 of its row
// and leaves 1, 79 and 80 alone; the forms blank row 25 from column 1 to 79.
struct Region {
    const char* screen;
    int first_row, last_row, first_col, last_col;
    const char* what;
};

const Region written_regions[] = {
    // main menu
    {"bbmenu", 5, 5, 2, 78, "league name"},
    {"bbmenu", 6, 6, 20, 59, "menu bar help line"},
    {"bbmenu", 8, 15, 28, 48, "menu items"},
    {"bbmenu", 17, 17, 2, 78, "file line"},
    {"bbmenu", 18, 18, 2, 78, "sort line"},
    // sort menu, over the main menu's screen
    {"bbmenu", 6, 6, 2, 78, "Sort Menu"},
    {"bbmenu", 9, 16, 2, 78, "sort menu lines"},
    {"bbmenu", 18, 18, 2, 78, "sort questions"},
    {"bbmenu", 18, 18, 23, 80, "sort choice prompt and the typed line"},
    // report menu
    {"BBMENU", 6, 6, 2, 78, "REPORT MENU"},
    {"BBMENU", 8, 12, 2, 78, "report choices"},
    {"BBMENU", 15, 15, 2, 78, "Your choice"},
    // full player list and players by team
    {"PLAYERD", 5, 20, 2, 78, "full list: 16 record lines"},
    {"PLAYERD", 23, 23, 2, 78, "page prompt"},
    {"playerd", 2, 2, 2, 78, "team title"},
    {"playerd", 4, 21, 2, 78, "list area cleared between pages"},
    {"playerd", 5, 21, 2, 78, "roster: 17 record lines"},
    {"playerd", 23, 23, 2, 78, "roster prompts"},
    // team summaries; an overflowing figure pushes the rest of its line right
    {"teamo", 2, 2, 2, 78, "BATTING SUMMARY title"},
    {"teamo", 6, 17, 3, 78, "team batting lines"},
    {"teamo", 23, 23, 2, 78, "print prompts"},
    {"teamd", 2, 2, 2, 78, "FIELDING SUMMARY title"},
    {"teamd", 6, 17, 3, 78, "team fielding lines"},
    {"teamd", 23, 23, 2, 78, "print prompts"},
    // league and team names
    {"TEAMFL", 9, 9, 48, 71, "field 1: league name"},
    {"TEAMFL", 5, 16, 19, 39, "fields 2-13: team names"},
    {"TEAMFL", 2, 2, 46, 53, "after-paint slot"},
    {"TEAMFL", 25, 25, 1, 79, "message row"},
    // player name and team
    {"NPLAYER", 9, 9, 48, 61, "field 1: last name"},
    {"NPLAYER", 9, 9, 63, 63, "field 2: initial"},
    {"NPLAYER", 9, 9, 68, 69, "field 3: team number"},
    {"NPLAYER", 2, 2, 26, 53, "CORRECT PLAYER NAME AND TEAM"},
    {"NPLAYER", 5, 16, 19, 39, "team list"},
    {"NPLAYER", 25, 25, 1, 79, "message row"},
    // one game's figures
    {"PLAYER2", 8, 8, 14, 15, "AB"},
    {"PLAYER2", 10, 10, 14, 15, "HIT"},
    {"PLAYER2", 12, 12, 15, 15, "HR"},
    {"PLAYER2", 14, 14, 14, 15, "1B"},
    {"PLAYER2", 16, 16, 14, 15, "2B"},
    {"PLAYER2", 18, 18, 14, 15, "3B"},
    {"PLAYER2", 20, 20, 14, 15, "BB"},
    {"PLAYER2", 22, 22, 14, 15, "SO"},
    {"PLAYER2", 8, 8, 48, 49, "CH"},
    {"PLAYER2", 10, 10, 48, 49, "PO"},
    {"PLAYER2", 12, 12, 48, 49, "ER"},
    {"PLAYER2", 3, 3, 2, 78, "the player's record line"},
    {"PLAYER2", 25, 25, 1, 79, "message row"},
    // player search
    {"PSEARCH", 9, 9, 28, 41, "field 1: last name"},
    {"PSEARCH", 9, 9, 43, 43, "field 2: initial"},
    {"PSEARCH", 25, 25, 1, 79, "message row"},
    // a box score: the game's fields, team names, line score, runs, H and
    // E, the team line, the lines' fields, the totals, the team's players by
    // number, the summary over the help row
    {"BOXSCORE", 2, 2, 8, 17, "DATE"},
    {"BOXSCORE", 3, 4, 12, 13, "VISITORS and HOME"},
    {"BOXSCORE", 3, 4, 15, 27, "team names"},
    {"BOXSCORE", 3, 4, 29, 64, "twelve innings"},
    {"BOXSCORE", 3, 4, 66, 67, "runs"},
    {"BOXSCORE", 3, 4, 69, 75, "H and E"},
    {"BOXSCORE", 6, 6, 2, 79, "team line and page"},
    {"BOXSCORE", 8, 18, 2, 79, "11 lines of a page"},
    {"BOXSCORE", 19, 19, 21, 79, "totals"},
    {"BOXSCORE", 20, 22, 2, 79, "the team's players by number"},
    {"BOXSCORE", 25, 25, 1, 79, "message row"},
    // a stored box score shown: the heading, the place in the lines, the lines
    {"BOXVIEW", 2, 3, 2, 79, "teams and runs, the date"},
    {"BOXVIEW", 3, 3, 60, 79, "lines 18-34 of 43"},
    {"BOXVIEW", 5, 21, 2, 79, "17 lines of the box score"},
    {"BOXVIEW", 25, 25, 1, 79, "message row"},
    // the results: standings, games, their page
    {"RESULTS", 3, 14, 2, 79, "12 standings lines"},
    {"RESULTS", 16, 16, 72, 79, "page of the games"},
    {"RESULTS", 17, 21, 2, 79, "5 games"},
    {"RESULTS", 25, 25, 1, 79, "message row"},
    // the pitching list
    {"PITCHING", 4, 21, 2, 79, "18 pitchers' lines"},
    {"PITCHING", 23, 23, 67, 78, "page 2/3"},
    {"PITCHING", 25, 25, 2, 78, "message row"},
    // the schedule: standings and the view's name, games, their page
    {"SCHEDULE", 3, 14, 2, 79, "12 standings lines"},
    {"SCHEDULE", 2, 2, 70, 77, "SEASON or PLAYOFFS"},
    {"SCHEDULE", 16, 16, 72, 79, "page of the games"},
    {"SCHEDULE", 17, 21, 2, 79, "5 games"},
    {"SCHEDULE", 25, 25, 1, 79, "message row"},
};

TEST(ScreenLayout, NothingIsPaintedWhereTheProgramWrites) {
    for (const Region& region : written_regions) {
        auto rows = screen_rows_of(region.screen);
        ASSERT_EQ(rows.size(), 25u) << region.screen;
        for (int r = region.first_row; r <= region.last_row; ++r)
            for (int c = region.first_col; c <= region.last_col; ++c)
                EXPECT_EQ(rows[r - 1][c - 1], ' ')
                    << region.screen << " row " << r << " column " << c << " (" << region.what << ")";
    }
}

// Column captions stand right-aligned over the columns the program writes
// their values in.
struct Caption {
    const char* screen;
    int row;
    const char* text;
    int last_col;
};

// Record line written from column 2: record column c stands on screen column c + 1.
std::vector<Caption> record_captions(const char* screen, int row) {
    const std::pair<const char*, int> last_record_column[] = {
        {"FI", 16}, {"TM", 19}, {"AB", 23},  {"HIT", 27}, {"AVG", 33}, {"HR", 36}, {"1B", 40}, {"2B", 43},
        {"3B", 46}, {"BB", 49}, {"OBP", 55}, {"SO", 59},  {"CH", 63},  {"PO", 67}, {"ER", 71}, {"FPC", 77}};
    std::vector<Caption> out{{screen, row, "LAST NAME", 10}};
    for (const auto& [text, col] : last_record_column) out.push_back({screen, row, text, col + 1});
    return out;
}

TEST(ScreenLayout, CaptionsStandOverTheirValues) {
    std::vector<Caption> captions = record_captions("PLAYERD", 3);
    for (const Caption& c : record_captions("PLAYER2", 2)) captions.push_back(c);
    const Caption summaries[] = {{"teamo", 4, "No", 4},       {"teamo", 4, "AB", 30},      {"teamo", 4, "HITS", 35},
                                 {"teamo", 4, "AVG", 41},     {"teamo", 4, "HR", 45},      {"teamo", 4, "1B", 49},
                                 {"teamo", 4, "2B", 53},      {"teamo", 4, "3B", 56},      {"teamo", 4, "BB", 60},
                                 {"teamo", 4, "OBP", 65},     {"teamo", 4, "SO", 69},      {"teamd", 4, "No", 4},
                                 {"teamd", 4, "CHANCES", 35}, {"teamd", 4, "PUTOUTS", 45}, {"teamd", 4, "ERRORS", 53},
                                 {"teamd", 4, "FPCT.", 62}};
    captions.insert(captions.end(), std::begin(summaries), std::end(summaries));
    for (const Caption& c : captions) {
        auto rows = screen_rows_of(c.screen);
        ASSERT_EQ(rows.size(), 25u) << c.screen;
        const int len = static_cast<int>(std::string_view(c.text).size());
        const int first = c.last_col - len + 1;
        EXPECT_EQ(rows[c.row - 1].substr(first - 1, len), c.text) << c.screen << " row " << c.row;
        EXPECT_EQ(rows[c.row - 1][c.last_col], ' ') << c.screen << " " << c.text << " ends at column " << c.last_col;
    }
}

// Labels beside the fields and lists the program fills.
TEST(ScreenLayout, LabelsStandBesideTheirFields) {
    auto teamfl = screen_rows_of("TEAMFL");
    auto nplayer = screen_rows_of("NPLAYER");
    for (int t = 1; t <= 12; ++t) {
        std::string number = (t < 10 ? " " : "") + std::to_string(t) + ".";
        EXPECT_EQ(teamfl[3 + t].substr(13, 3), number) << "TEAMFL row " << 4 + t;
        EXPECT_EQ(nplayer[3 + t].substr(13, 3), number) << "NPLAYER row " << 4 + t;
    }
    EXPECT_NE(teamfl[7].find("LEAGUE NAME"), std::string::npos) << "above field 1";
    EXPECT_EQ(nplayer[7].substr(47, 9), "LAST NAME");
    EXPECT_EQ(nplayer[7].substr(62, 4), "INIT");
    EXPECT_EQ(nplayer[7].substr(67, 4), "TEAM");
    auto psearch = screen_rows_of("PSEARCH");
    EXPECT_EQ(psearch[7].substr(27, 9), "LAST NAME");
    EXPECT_EQ(psearch[7].substr(42, 4), "INIT");
    // PLAYER2: each code ends two columns before its field, on the field's row.
    auto player2 = screen_rows_of("PLAYER2");
    const char* batting[] = {"AB", "HIT", "HR", "1B", "2B", "3B", "BB", "SO"};
    for (int i = 0; i < 8; ++i) {
        const int len = static_cast<int>(std::string_view(batting[i]).size());
        EXPECT_EQ(player2[7 + 2 * i].substr(12 - len, len), batting[i]);
    }
    const char* fielding[] = {"CH", "PO", "ER"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player2[7 + 2 * i].substr(44, 2), fielding[i]);
}

}  // namespace
}  // namespace dugout::testing
