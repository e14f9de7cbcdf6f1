// The draft of a box score being typed: NAME.box written at each line ended,
// offered by the next B after the program stopped without storing it (Y goes
// on where typing stood, N leaves it for later, D discards it), removed once
// the box score is stored or discarded; a draft that does not read is named
// and set aside, never a crash.
#include "games/box_score_draft.h"

#include <gtest/gtest.h>

#include "game_log_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/report_fixture.h"

namespace dugout::testing {
namespace {

const std::string team_file = "EAST\r\n 2 \r\n" + team_name("TIGERS") + "\r\n" + team_name("LIONS") + "\r\n";
const std::vector<std::string> league_files = {"EAST.ply", "EAST.tms", "EAST.gms", "EAST.res", "EAST.pit", "EAST.box"};

// The TIGERS (ADAMS, BAKER) 1 at the LIONS (SMITH) 0.
const std::string game = "B\r1\r1\r2\r0\x1b";
// ADAMS: AB 4, R 1, H 2, the rest 0; BAKER: AB 3, the rest 0.
const std::string two_lines =
    "\r\r4\r1\r2."
    "\r\r3.";
// The TIGERS ended, ADAMS their pitcher for 9 innings with the W; the LIONS'
// SMITH, every figure 0, 9 innings with the L; Y stores the game.
const std::string the_rest =
    "\x1b"
    "1\r9\r\r\r\r\r\r\r\r\rW\x1b"
    "."
    "\x1b"
    "1\r9\r\r\r\r\r\r\r\r\rL\x1b"
    "y";

// A run of the program in the league's folder, its files carried on from an
// earlier run as a program started again would find them.
struct Session {
    Harness h;
    explicit Session(const Session* before = nullptr) {
        if (before) {
            for (const std::string& name : league_files)
                if (auto bytes = before->file(name)) h.tp.folder.write(name, *bytes);
        } else {
            h.tp.folder.write("EAST.ply", player("ADAMS", "A", "01", {}, 1) + player("SMITH", "J", "02", {}, 2) +
                                              player("BAKER", "B", "01", {}, 3));
            h.tp.folder.write("EAST.tms", team_file);
        }
        h.keys("4EAST\r");
    }
    Session& keys(const std::string& text) {
        h.keys(text);
        h.run_program();  // the script running out is the program stopped where it stood
        return *this;
    }
    std::optional<std::string> file(const std::string& name) const { return h.tp.folder.read(name); }
    std::string row(int r) const { return h.tp.row_trimmed(r); }
    std::pair<int, int> cursor() const { return {h.tp.console.cursor_row(), h.tp.console.cursor_col()}; }
};

TEST(BoxScoreDraft, EachLineEndedIsKeptAndTheNextBGoesOnWhereTypingStood) {
    Session cut;
    // Every TIGER has his line, so BAKER's stays where it was ended; his H
    // typed again after it, 5, is no line ended and not kept.
    cut.keys(game + two_lines + "\r\r5");
    const auto draft = cut.file("EAST.box");
    ASSERT_TRUE(draft.has_value());
    EXPECT_NE(draft->find("line,1,1,ADAMS A    ,  ,     , 4, 1, 2"), std::string::npos) << *draft;
    EXPECT_NE(draft->find("line,1,3,BAKER B    ,  ,     , 3, 0"), std::string::npos) << *draft;

    Session asked(&cut);
    asked.keys("B");
    EXPECT_EQ(asked.row(10), centred("A box score of 12-23-2026, TIGERS at LIONS, is not stored yet."));
    EXPECT_EQ(asked.row(12), centred("Go on with it? (Y/N/D)"));

    Session resumed(&cut);
    resumed.keys("By");
    EXPECT_EQ(resumed.h.at(8, 2, 26), "ADAMS A               4  1");
    EXPECT_EQ(resumed.h.at(9, 2, 26), "BAKER B               3  0");
    EXPECT_EQ(resumed.cursor(), std::make_pair(9, 24));  // BAKER's AB, where his line was ended

    // Typed to the end from there, the game stores as one typed at one go,
    // and the draft is gone.
    Session stored(&cut);
    stored.keys("By" + the_rest + "n");
    Session straight;
    straight.keys(game + two_lines + the_rest + "n");
    EXPECT_EQ(stored.file("EAST.gms"), straight.file("EAST.gms"));
    EXPECT_EQ(stored.file("EAST.pit"), straight.file("EAST.pit"));
    EXPECT_EQ(stored.file("EAST.res"), straight.file("EAST.res"));
    EXPECT_EQ(stored.file("EAST.ply"), straight.file("EAST.ply"));
    EXPECT_FALSE(stored.file("EAST.box").has_value());
    EXPECT_FALSE(straight.file("EAST.box").has_value());
}

TEST(BoxScoreDraft, NLeavesItForLaterAndDDiscardsIt) {
    Session cut;
    cut.keys(game + two_lines);
    const auto draft = cut.file("EAST.box");
    ASSERT_TRUE(draft.has_value());

    Session later(&cut);
    later.keys("Bn");
    EXPECT_EQ(later.file("EAST.box"), draft);                                 // kept as it was
    EXPECT_EQ(later.row(17), centred("File: EAST.ply Players: 3 Teams: 2"));  // the main menu

    Session escaped(&cut);
    escaped.keys("B\x1b");  // Esc as N
    EXPECT_EQ(escaped.file("EAST.box"), draft);
    EXPECT_EQ(escaped.row(17), centred("File: EAST.ply Players: 3 Teams: 2"));

    Session discarded(&cut);
    discarded.keys("Bd");
    EXPECT_FALSE(discarded.file("EAST.box").has_value());
    EXPECT_EQ(discarded.h.at(3, 12, 2), "  ");  // a new box score: no team yet
    EXPECT_EQ(discarded.cursor(), std::make_pair(2, 8));
}

TEST(BoxScoreDraft, ABoxScoreDiscardedTakesItsDraftAlong) {
    Session l;
    l.keys(game + two_lines +
           "\x1b\x1b"
           "dy");  // the TIGERS ended, then Esc at "no pitcher": D, Y
    EXPECT_FALSE(l.file("EAST.res").has_value());
    EXPECT_FALSE(l.file("EAST.box").has_value());
}

// The draft is kept once more, with the game's number, just before the store:
// a program stopped after the store reached the results leaves it behind,
// and the next B, finding that game stored, removes it rather than offer it.
TEST(BoxScoreDraft, ADraftWhoseGameWasStoredIsRemovedNotOffered) {
    Session stored;
    stored.keys(game + two_lines + the_rest + "n");
    ASSERT_TRUE(stored.file("EAST.res").has_value());
    const auto draft_of_game = [](int game_number) {
        return "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,4," + std::to_string(game_number) +
               ",0,1,0,1,0,1,0,1\r\nend\r\n";
    };
    Session after(&stored);
    after.h.tp.folder.write("EAST.box", draft_of_game(1));
    after.keys("B");
    EXPECT_FALSE(after.file("EAST.box").has_value());
    EXPECT_EQ(after.cursor(), std::make_pair(2, 8));  // a new box score
    Session not_stored(&stored);
    not_stored.h.tp.folder.write("EAST.box", draft_of_game(2));
    not_stored.keys("B");
    EXPECT_EQ(not_stored.row(12), centred("Go on with it? (Y/N/D)"));
}

TEST(BoxScoreDraft, ADamagedDraftIsNamedAndSetAside) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not a draft", "hello\r\n"},
        {"cut short before its end", "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,1,0,0,1,0,1,0,1,0,1\r\n"},
        {"a player the league lacks",
         "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,1,0,0,1,0,1,0,1,0,1\r\n"
         "line,1,77,NOBODY,  ,     , 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\nend\r\n"},
        {"an inning past the line score's last",
         "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,1,0,0,1,0,1,0,1,0,1\r\ninnings,1" + std::string(31, ',') +
             "\r\nend\r\n"},
        {"a cell too wide for its field",
         "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,1,0,0,1,0,1,0,1,0,1\r\n"
         "line,1,1,ADAMS A,  ,     ,444, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\nend\r\n"},
    };
    for (const auto& [name, text] : cases) {
        Session l;
        l.h.tp.folder.write("EAST.box", text);
        l.keys("B");
        EXPECT_EQ(l.row(10), centred("EAST.box could not be read; it was set aside as EAST.bad. Strike any key."))
            << name;
        EXPECT_EQ(l.file("EAST.bad"), text) << name;
        EXPECT_FALSE(l.file("EAST.box").has_value()) << name;
        Session goes_on(&l);
        goes_on.h.tp.folder.write("EAST.box", text);
        goes_on.keys("Bx");  // the notice's key, then a new box score
        EXPECT_EQ(goes_on.cursor(), std::make_pair(2, 8)) << name;
    }
}

TEST(BoxScoreDraft, TheTextReadsBackAsTheBoxScore) {
    Harness h;
    h.tp.folder.write("EAST.ply", player("ADAMS", "A", "01", {}, 1) + player("SMITH", "J", "02", {}, 2));
    h.tp.folder.write("EAST.tms", team_file);
    h.keys("4EAST\r");
    h.run_program();
    BoxScore box{.date = "05-16-1956", .visitors = 1, .home = 2, .visitors_runs = 3, .home_runs = 2};
    box.innings[0] = {" 1", " 0", " 2"};
    box.innings[1][8] = " X";
    box.lines[1] = std::vector<BoxLine>{blank_line(1, &h.league)};
    (*box.lines[1])[0].cells[line_position_field] = "CF-LF";
    (*box.lines[1])[0].cells[first_figure_field] = "12";
    box.pitching[2] = std::vector<FieldValues>(2);
    (*box.pitching[2])[0][1] = "  1";
    box.stage = 3;
    box.at[0] = {4, 7};
    const auto back = draft_of(h.league, draft_text(box));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->date, box.date);
    EXPECT_EQ(std::make_tuple(back->visitors, back->home, back->visitors_runs, back->home_runs, back->stage),
              std::make_tuple(1, 2, 3, 2, 3));
    EXPECT_EQ(back->innings[0][2], " 2");
    EXPECT_EQ(back->innings[1][8], " X");
    ASSERT_TRUE(back->lines[1].has_value());
    EXPECT_EQ((*back->lines[1])[0].record, 1);
    EXPECT_EQ((*back->lines[1])[0].cells, (*box.lines[1])[0].cells);
    EXPECT_EQ(back->at[0].line, 4u);
    EXPECT_EQ(back->at[0].column, 7);
    ASSERT_TRUE(back->pitching[2].has_value());
    EXPECT_EQ((*back->pitching[2])[0][1], "  1");
}

// The draft holds every inning of the line score, up to the last one typed;
// a game of 12 innings or fewer keeps the 12 cells a row had when the box
// score held 12, so that a draft written then still reads, and one written
// now reads in a Dugout of then.
TEST(BoxScoreDraft, EveryInningIsKeptAndADraftOfTwelveInningsStillReads) {
    const std::string twelve_cells =
        "dugout box score draft,1\r\n"
        "game,05-16-1956,1,2,2,1,0,0,0,1,0,1,0,1,0,1\r\n"
        "innings,1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0\r\n"
        "innings,2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,\r\n"
        "end\r\n";
    Session old;
    old.h.tp.folder.write("EAST.box", twelve_cells);
    old.keys("By");
    EXPECT_EQ(old.h.at(3, inning_column(1), 35), " 1  0  0  0  0  0  0  0  0  0  1  0");
    EXPECT_EQ(old.h.at(4, inning_column(1), 35), " 0  0  0  0  1  0  0  0  0  0  0   ");
    const auto twelve = draft_of(old.h.league, twelve_cells);
    ASSERT_TRUE(twelve.has_value());
    EXPECT_EQ(twelve->innings[0][10], " 1");
    EXPECT_EQ(twelve->innings[1][11], "");
    EXPECT_EQ(draft_text(*twelve), twelve_cells);  // written back cell for cell

    BoxScore box = *twelve;
    box.innings[0][13] = " 1";  // the 14th
    box.innings[1][29] = " X";  // the 30th, the last the line score holds
    const std::string text = draft_text(box);
    EXPECT_NE(text.find("innings,1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,, 1\r\n"), std::string::npos) << text;
    const auto back = draft_of(old.h.league, text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->innings, box.innings);
}

}  // namespace
}  // namespace dugout::testing
