// Columns of figures at the largest values their files can hold: the
// pitching list (screen and printout) and the standings and results (screen
// and printout) keep a blank before every column; a figure too wide for its
// column shows as asterisks, and the results' page counter as the page alone.
#include <gtest/gtest.h>

#include <sstream>

#include "common/numbers.h"
#include "exports/pdf_export.h"
#include "games/box_score.h"
#include "games/results_screen.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/pitchers.h"
#include "league/pitching_file.h"
#include "pitching_fixture.h"
#include "reports/pitching_list.h"
#include "storage/posix_files.h"

namespace dugout::testing {
namespace {

struct Token {
    std::size_t end;  // the place of its last character
    std::string text;
};

// The words of a line from `from` on, each with where it ends.
std::vector<Token> tokens(const std::string& line, std::size_t from, std::size_t to = std::string::npos) {
    std::vector<Token> out;
    const std::string part = line.substr(0, std::min(to, line.size()));
    for (std::size_t at = part.find_first_not_of(' ', from); at != std::string::npos;) {
        const std::size_t end = std::min(part.find(' ', at), part.size());
        out.push_back({end - 1, part.substr(at, end - at)});
        at = part.find_first_not_of(' ', end);
    }
    return out;
}

// Every figure of the line stands alone under its caption: as many words as
// captions, each ending where its caption ends. Two figures run together
// make one word, and the count fails.
void expect_under_captions(const std::string& line, const std::string& captions, std::size_t from, std::size_t to) {
    const std::vector<Token> figures = tokens(line, from, to), heads = tokens(captions, from, to);
    ASSERT_EQ(figures.size(), heads.size()) << line;
    for (std::size_t i = 0; i < heads.size(); ++i)
        EXPECT_EQ(figures[i].end, heads[i].end) << heads[i].text << " in " << line;
}

constexpr std::size_t pitching_names_width = 18;  // "LAST NAME    FI TM"

// The largest count one pitcher's season can reach in NAME.pit: the file
// full of his shortest rows, each with the most a row's count holds (four
// digits) in the one column.
long long most_rows(const PitchingFigures& figures, Decision decision) {
    PitchingRow row{1, "2026-06-01", 1, 1, "", "", "", figures, decision, true, std::string(pitching_game_kind)};
    return (max_pitching_bytes - static_cast<long long>(pitching_header.size()) - 2) /
           static_cast<long long>(pitching_line(row).size());
}

PitchingSeason largest_season(int sign) {
    const int most = sign * 9999;
    PitchingSeason s;  // games are rows, never fewer than none
    s.games = s.starts = s.wins = static_cast<int>(most_rows({}, Decision::win));
    s.losses = s.saves = s.wins;
    const long long rows = most_rows({most, most, most, most, most, most, most}, Decision::none);
    const int sum = static_cast<int>(rows * most);
    s.figures = {sum, sum, sum, sum, sum, sum, sum};
    return s;
}

TEST(WidestFigures, ThePitchersLineKeepsABlankBeforeEveryColumn) {
    EastPitchingLeague east;
    const League& league = east.h.league;
    Pitcher pitcher = league_pitchers(league).front();  // ADAMS
    auto season = [](int g, int sv, int outs, int h, int er) {
        PitchingSeason s;
        s.games = s.starts = g;
        s.saves = sv;
        s.figures = {outs, h, h, er, h, h, 0};
        return s;
    };
    struct Case {
        const char* what;
        PitchingSeason season;
        const char* line;  // empty: only the columns are checked
    };
    const Case cases[] = {
        {"ordinary", season(99, 9, 2998, 999, 99),
         "ADAMS         A  1 99 99  0  0  9 999.1 999 999  99 999 999  0  0.89 2.00  9.0"},
        {"G and GS of 100, SV of 100 beside an IP of 1000.0", season(100, 100, 3000, 0, 0),
         "ADAMS         A  1 ** **  0  0 ** *****   0   0   0   0   0  0  0.00 0.00  0.0"},
        {"IP of 1000.0, H, R, BB and SO of 1000", season(1, 0, 3000, 1000, 1000),
         "ADAMS         A  1  1  1  0  0  0 ***** *** *** *** *** ***  0  9.00 2.00  9.0"},
        {"an ERA of 108.00 and a WHIP of 12.00 in a third of an inning", season(1, 0, 1, 2, 4),
         "ADAMS         A  1  1  1  0  0  0   0.1   2   2   4   2   2  0 ***** **** 54.0"},
        {"the largest the file can hold", largest_season(1), ""},
        {"the most negative a damaged file can give", largest_season(-1), ""},
    };
    for (const Case& c : cases) {
        pitcher.season = c.season;
        const std::string line = pitcher_line(league, pitcher);
        EXPECT_EQ(line.size(), 78u) << c.what;
        if (*c.line) {
            EXPECT_EQ(line, c.line) << c.what;
        }
        SCOPED_TRACE(c.what);
        expect_under_captions(line, pitching_captions(), pitching_names_width, line.size());
    }
}

// A pitcher of 100 games, every count four digits, and one of 100 saves
// over 1000 innings, on the screen and in the printout.
std::string big_pitching() {
    std::string text = pitching_head + pit_row(1, 1, "1,ADAMS,A,1", "9999,9999,9999,9999,9999,9999,99", "W,1,game,");
    for (int i = 2; i <= 100; ++i) text += pit_row(i, 1, "1,ADAMS,A,1", "0,0,0,0,0,0,0", "W,1,game,");
    for (int i = 101; i <= 200; ++i) text += pit_row(i, 1, "2,BAKER,B,1", "30,0,0,0,0,0,0", "S,0,game,");
    return text;
}

TEST(WidestFigures, ThePitchingListsScreenAndPrintout) {
    EastPitchingLeague big(big_pitching());
    big.h.keys("P");
    big.h.key(key::esc);  // the key the message waits for
    big.h.key(key::esc);
    ASSERT_TRUE(big.h.run(run_pitching_list));
    const std::string baker = "BAKER         B  1 **  0  0  0 ** *****   0   0   0   0   0  0  0.00 0.00  0.0";
    const std::string adams = "ADAMS         A  1 ** ** **  0  0 ***** *** *** *** *** *** 99 27.00 6.00 27.0";
    EXPECT_EQ(big.h.row(4).substr(1, 78), baker);
    EXPECT_EQ(big.h.row(5).substr(1, 78), adams);
    EXPECT_NE(big.h.tp.printer.out.find(" " + baker + "\r\n"), std::string::npos);
    EXPECT_NE(big.h.tp.printer.out.find(" " + adams + "\r\n"), std::string::npos);

    // The PDF document prints the same lines.
    FixedClock clock;
    TempFolder folder;
    PosixFiles files(folder.path());
    CapturePrinter document;
    print_league_document(big.h.league, clock, files, document, 0);
    EXPECT_NE(document.out.find(" " + baker + "\r\n"), std::string::npos);
    EXPECT_NE(document.out.find(" " + adams + "\r\n"), std::string::npos);
}

// NAME.pit at its largest (8 MiB), every row ADAMS's with four-digit counts.
TEST(WidestFigures, ThePitchingListOfTheLargestPitchingFile) {
    const std::string row = pit_row(1, 1, "1,ADAMS,A,1", "9999,9999,9999,9999,9999,9999,9999", "W,1,game,");
    std::string text = pitching_head;
    while (text.size() + row.size() <= static_cast<std::size_t>(max_pitching_bytes)) text += row;
    EastPitchingLeague big(text);
    big.h.keys("P");
    big.h.key(key::esc);
    big.h.key(key::esc);
    ASSERT_TRUE(big.h.run(run_pitching_list));
    const std::string adams = "ADAMS         A  1 ** ** **  0  0 ***** *** *** *** *** *** ** 27.00 6.00 27.0";
    EXPECT_EQ(big.h.row(4).substr(1, 78), adams);
    EXPECT_NE(big.h.tp.printer.out.find(" " + adams + "\r\n"), std::string::npos);
}

// NAME.res at its largest (1 MiB) holding only TIGERS 99 at LIONS 0, all
// numbered 1: the most games, wins, losses, runs and games behind two teams
// can have; 5 games a page make the most pages.
struct LargestResults {
    Harness h;
    // Each game its own number (a number taken twice is a damaged line), as
    // many as the bound holds.
    static std::string row(long long game) { return std::to_string(game) + ",2026-06-01,1,2,99,0,game,,,\r\n"; }
    long long games = 0;
    explicit LargestResults(const std::string& keys) {
        std::string results = results_head;
        while (static_cast<long long>(results.size() + row(games + 1).size()) <= max_results_bytes)
            results += row(++games);
        std::string ply;
        for (const PlayerRecord& p : east_pitchers()) ply += p;
        h.tp.folder.write("EAST.ply", ply);
        h.tp.folder.write("EAST.tms", east_teams);
        h.tp.folder.write("EAST.res", results);
        h.keys("4EAST\r" + keys);
        h.run_program();
    }
};

const std::string standings_head(standings_captions);
constexpr std::size_t standing_figures_from = 25, standing_figures_to = 67;  // G to RA

TEST(WidestFigures, TheStandingsAndTheResultsOfTheLargestResultsFile) {
    LargestResults big("R");
    const std::string n = std::to_string(big.games);
    ASSERT_EQ(big.games, 30274);
    const std::string tigers =
        blank_filled("  1 TIGERS" + std::string(15, ' ') + " **** ***   0   0  1.000      - *****    0  W" + n, 78);
    const std::string lions =
        blank_filled("  2 LIONS" + std::string(16, ' ') + " ****   0 ***   0   .000  " + n + "     0 ****  L" + n, 78);
    EXPECT_EQ(big.h.row(3).substr(1, 78), tigers);
    EXPECT_EQ(big.h.row(4).substr(1, 78), lions);
    for (const std::string& line : {tigers, lions}) {
        SCOPED_TRACE(line);
        expect_under_captions(line, standings_head, standing_figures_from, standing_figures_to);
    }
    // The last of 6,055 pages: the page alone, a blank after the caption "R" in column 71; its last game
    // the largest number.
    EXPECT_EQ(big.h.row(16).substr(70, 9), "R   6055 ");
    EXPECT_EQ(big.h.row(20).substr(1, 78), blank_filled(" 30274 06-01-2026  TIGERS" + std::string(15, ' ') +
                                                            " 99   LIONS" + std::string(16, ' ') + "  0",
                                                        78));
    EXPECT_EQ(big.h.row(21).substr(1, 78), std::string(78, ' '));

    LargestResults printed("Rp");
    EXPECT_NE(printed.h.tp.printer.out.find("\r\n " + trim_right(tigers) + "\r\n"), std::string::npos);
    EXPECT_NE(printed.h.tp.printer.out.find("\r\n " + trim_right(lions) + "\r\n"), std::string::npos);
}

TEST(WidestFigures, TheStandingsLineKeepsABlankBeforeEveryColumn) {
    LargestResults big("");
    auto standing = [](int team, int games, int wins, int losses, int ties, int scored = 0, int allowed = 0) {
        return Standing{team, games, wins, losses, ties, scored, allowed, 'T', 1};
    };
    struct Case {
        const char* what;
        Standing leader, team;
        const char* figures;  // from G on
    };
    const Case cases[] = {
        {"ordinary", standing(1, 2997, 999, 999, 999, 99999, 9999), standing(2, 2997, 999, 999, 999, 99999, 9999),
         " 2997 999 999 999   .500      0 99999 9999  T1"},
        {"1,000 wins, 100,000 runs", standing(1, 1000, 1000, 0, 0, 100000, 10000),
         standing(2, 1000, 1000, 0, 0, 100000, 10000), " 1000 ***   0   0  1.000      0 ***** ****  T1"},
        {"10,000 games and losses", standing(1, 10000, 10000, 0, 0), standing(2, 10000, 0, 10000, 0),
         " ****   0 ***   0   .000  10000     0    0  T1"},
        {"1,000 ties, games behind to the half", standing(1, 2000, 2000, 0, 0), standing(2, 2001, 0, 1001, 1000),
         " 2001   0 *** ***   .250 1500.5     0    0  T1"},
        {"the most games behind a results file can hold", standing(1, 36155, 36155, 0, 0),
         standing(2, 36155, 0, 36155, 0), " ****   0 ***   0   .000  36155     0    0  T1"},
    };
    for (const Case& c : cases) {
        const std::string line = standing_line(big.h.ctx, c.leader, c.team);
        EXPECT_EQ(line, blank_filled("  2 LIONS" + std::string(16, ' ') + c.figures, 78)) << c.what;
        SCOPED_TRACE(c.what);
        expect_under_captions(line, standings_head, standing_figures_from, standing_figures_to);
    }
}

TEST(WidestFigures, TheResultsPageCounterAndGameNumber) {
    struct Counter {
        std::size_t page, pages;
        const char* text;
    };
    const Counter counters[] = {{1, 2, "    1/2"},     {12, 40, "  12/40"},    {99, 100, " 99/100"},
                                {100, 100, "    100"}, {999, 1000, "    999"}, {7231, 7231, "   7231"}};
    for (const Counter& c : counters) EXPECT_EQ(page_counter_text(c.page, c.pages), c.text) << c.page;

    LargestResults big("");
    struct Number {
        int game;
        const char* cell;
    };
    for (const Number& n :
         std::vector<Number>{{1, "     1"}, {99999, " 99999"}, {100000, " *****"}, {largest_game_number, " *****"}}) {
        const GameResult game{n.game, "2026-06-01", 1, 2, 99, 99, std::string(result_game_kind)};
        const std::string line = result_text(big.h.ctx, game);
        EXPECT_EQ(line.substr(0, 6), n.cell) << n.game;
        EXPECT_EQ(line.substr(6, 30), " 06-01-2026  TIGERS           ") << n.game;
        EXPECT_EQ(tokens(line, 0).size(), 6u) << line;  // number, date, a team, its runs, the other and theirs
    }
}

// A logged line's figure that a hand edit made wider than the box score's two
// places shows as asterisks there, never as its first two characters.
TEST(WidestFigures, ABoxScoreCellOfALoggedFigure) {
    GameLogRow row;
    row.figures = {100, 99, -3, -10, 0, 0, 0, 0, 0, 0, 9999};
    row.box = {std::optional<float>(100), std::nullopt, std::optional<float>(7)};
    const BoxLine line = logged_line(row);
    struct Cell {
        std::string_view caption, text;
    };
    // The singles are not shown on a line (H - 2B - 3B - HR); the assists,
    // which a line of this form holds in its chances (CH - PO - E), are.
    for (const Cell c : {Cell{"AB", "**"}, Cell{"R", "**"}, Cell{"H", "99"}, Cell{"RBI", "  "}, Cell{"HR", "-3"},
                         Cell{"SB", " 7"}, Cell{"E", "**"}, Cell{"A", "**"}}) {
        const auto column = std::find_if(box_columns.begin(), box_columns.end(),
                                         [&](const BoxColumn& b) { return b.caption == c.caption; });
        ASSERT_NE(column, box_columns.end()) << c.caption;
        EXPECT_EQ(line.cells[static_cast<std::size_t>(column_of_caption(c.caption))], c.text) << c.caption;
    }
}

}  // namespace
}  // namespace dugout::testing
