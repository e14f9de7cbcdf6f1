// The draft of a box score being typed: NAME.box written at each line ended,
// offered by the next B after the program stopped without storing it (Y goes
// on where typing stood, N leaves it for later, D discards it), removed once
// the box score is stored or discarded; a draft that does not read is named
// and set aside, never a crash.
#include "games/box_score_draft.h"

#include <gtest/gtest.h>

#include <memory>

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

// The league loaded with ADAMS of the TIGERS and SMITH of the LIONS, for a draft to read against.
void load_two_players(Harness& h) {
    h.tp.folder.write("EAST.ply", player("ADAMS", "A", "01", {}, 1) + player("SMITH", "J", "02", {}, 2));
    h.tp.folder.write("EAST.tms", team_file);
    h.keys("4EAST\r");
    h.run_program();
}

TEST(BoxScoreDraft, TheTextReadsBackAsTheBoxScore) {
    Harness h;
    load_two_players(h);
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

TEST(BoxScoreDraft, TheFormReadsBothVersionsAndANewGameIsStillWrittenAsTheFirst) {
    Harness h;
    load_two_players(h);
    const std::string game_row = "game,12-23-2026,1,2,1,0,1,0,0,1,0,1,0,1,0,1";
    const struct {
        const char* name;
        std::string text;
        std::optional<int> edited;  // none: no draft
    } cases[] = {
        {"version 1, a new game", "dugout box score draft,1\r\n" + game_row + "\r\nend\r\n", 0},
        {"version 2, an edit of game 7", "dugout box score draft,2\r\n" + game_row + ",7,L3 L4 P2\r\nend\r\n", 7},
        {"version 2 without the edited game", "dugout box score draft,2\r\n" + game_row + "\r\nend\r\n", {}},
        {"version 2 without the game's rows", "dugout box score draft,2\r\n" + game_row + ",7\r\nend\r\n", {}},
        {"version 2 editing game 0", "dugout box score draft,2\r\n" + game_row + ",0,L3\r\nend\r\n", {}},
        {"version 1 with an edited game", "dugout box score draft,1\r\n" + game_row + ",7\r\nend\r\n", {}},
        {"a version to come", "dugout box score draft,3\r\n" + game_row + ",7\r\nend\r\n", {}},
    };
    for (const auto& c : cases) {
        const auto box = draft_of(h.league, c.text);
        ASSERT_EQ(box.has_value(), c.edited.has_value()) << c.name;
        if (!box) continue;
        EXPECT_EQ(box->edited_game, *c.edited) << c.name;
        EXPECT_EQ(box->stage, 1) << c.name;
        // Written back in its own version, the game row as it was.
        EXPECT_TRUE(draft_text(*box).starts_with(c.text.substr(0, c.text.find("end")))) << c.name;
    }
}

// The TIGERS' game stored as game 1, then edited: ADAMS's AB made 5, his
// line ended (kept in the draft), then the program stops; the rest of the
// edit: each team and its pitching ended, Y stores it.
const std::string edit_typed = "Re\x1b\r\r\r5.";
const std::string edit_rest = "\x1b\x1b\x1b\x1by";
const std::vector<std::string> stored_files = {"EAST.ply", "EAST.gms", "EAST.res", "EAST.pit", "EAST.box"};

struct EditedLeague {
    Session stored;
    std::unique_ptr<Session> cut_run, straight_run;
    EditedLeague() {
        stored.keys(game + two_lines + the_rest + "n");
        cut_run = std::make_unique<Session>(&stored);
        cut_run->keys(edit_typed);
        straight_run = std::make_unique<Session>(&stored);
        straight_run->keys(edit_typed + edit_rest);
    }
    const Session& cut() const { return *cut_run; }            // stopped in the middle of the edit
    const Session& straight() const { return *straight_run; }  // the edit typed at one go
};

TEST(BoxScoreDraft, AnEditStoppedMidwayIsOfferedByEAndByBAndStoresAsTheEditTypedAtOneGo) {
    EditedLeague l;
    const auto draft = l.cut().file("EAST.box");
    ASSERT_TRUE(draft.has_value());
    EXPECT_TRUE(draft->starts_with("dugout box score draft,2\r\ngame,12-23-2026,1,2,1,0,1,"));
    EXPECT_NE(draft->find(",1,L1 L2 L3 P1 P2\r\n"), std::string::npos) << *draft;  // game 1 edited, its rows
    EXPECT_NE(draft->find("line,1,1,ADAMS A    ,  ,     , 5, 1, 2"), std::string::npos) << *draft;
    // Game 2 replaces game 1.
    ASSERT_NE(l.straight().file("EAST.res").value_or("").find("\r\n2,2026-12-23,1,2,1,0,game,1,"), std::string::npos)
        << l.straight().file("EAST.res").value_or("");

    for (const std::string key : {"Re", "B"}) {
        Session asked(&l.cut());
        asked.keys(key);
        EXPECT_EQ(asked.row(10), centred("An edit of game 1 of 12-23-2026, TIGERS at LIONS, is not stored yet."))
            << key;
        EXPECT_EQ(asked.row(12), centred("Go on with it? (Y/N/D)")) << key;
    }
    Session by_e(&l.cut()), by_b(&l.cut());
    by_e.keys("Rey" + edit_rest);
    by_b.keys("By" + edit_rest);
    EXPECT_EQ(by_b.row(25), centred("Game 2 stored. Enter another box score? (Y/N)"));
    for (const Session* resumed : {&by_e, &by_b})
        for (const std::string& name : stored_files) EXPECT_EQ(resumed->file(name), l.straight().file(name)) << name;
    EXPECT_FALSE(l.straight().file("EAST.box").has_value());
}

// E with a draft: N or Esc leaves it and goes back to the results, D discards
// it and the edit asked for starts from the stored game (ADAMS's AB 4, not
// the draft's 5), itself kept in the draft from then on.
TEST(BoxScoreDraft, EFirstOffersTheDraftAndDStartsTheEditFromTheStoredGame) {
    EditedLeague l;
    const auto draft = l.cut().file("EAST.box");
    ASSERT_TRUE(draft.has_value());
    for (const std::string key : {"n", "\x1b"}) {
        Session later(&l.cut());
        later.keys("Re" + key);
        EXPECT_EQ(later.file("EAST.box"), draft) << "kept as it was";
        EXPECT_NE(later.h.tp.screen().find("Enter box  U undo  E edit"), std::string::npos) << later.h.tp.screen();
    }
    Session discarded(&l.cut());
    discarded.keys("Red\x1b");
    EXPECT_EQ(discarded.h.at(8, 2, 26), "ADAMS A               4  1");
    const auto begun = discarded.file("EAST.box");
    ASSERT_TRUE(begun.has_value());
    EXPECT_NE(begun->find("line,1,1,ADAMS A    ,  ,     , 4, 1, 2"), std::string::npos) << *begun;
    EXPECT_NE(begun->find(",1,L1 L2 L3 P1 P2\r\n"), std::string::npos) << *begun;  // an edit of game 1 again
}

// A new game's draft found by E goes on as a new game: Y stores it beside
// game 1, as B would have.
TEST(BoxScoreDraft, ANewGamesDraftFoundByEGoesOnAsANewGame) {
    Session stored;
    stored.keys(game + two_lines + the_rest + "n");
    Session cut(&stored);
    cut.keys(game + two_lines);
    Session asked(&cut);
    asked.keys("Re");
    EXPECT_EQ(asked.row(10), centred("A box score of 12-23-2026, TIGERS at LIONS, is not stored yet."));
    Session by_e(&cut), by_b(&cut);
    by_e.keys("Rey" + the_rest);
    by_b.keys("By" + the_rest + "n");
    for (const std::string& name : stored_files) EXPECT_EQ(by_e.file(name), by_b.file(name)) << name;
    EXPECT_NE(by_e.file("EAST.res").value_or("").find("\r\n2,2026-12-23,1,2,1,0,game,,"), std::string::npos);
}

// The edited game undone while its edit waited in the draft: the offer says
// so, and Y goes on with it as a new game (game 3, the undo being row 2).
TEST(BoxScoreDraft, AnEditOfAGameUndoneSinceGoesOnAsANewGame) {
    EditedLeague l;
    Session undone(&l.cut());
    undone.keys("Ruy");
    ASSERT_NE(undone.file("EAST.res").value_or("").find("\r\n2,2026-12-23,1,2,1,0,undo,1,"), std::string::npos);
    ASSERT_TRUE(undone.file("EAST.box").has_value());
    Session asked(&undone);
    asked.keys("B");
    EXPECT_EQ(asked.row(10), centred("An edit of game 1 of 12-23-2026, TIGERS at LIONS, is not stored yet."));
    EXPECT_EQ(asked.row(11), centred("Game 1 no longer stands: Y goes on with it as a new game."));
    Session resumed(&undone);
    resumed.keys("By" + edit_rest);
    EXPECT_EQ(resumed.row(25), centred("Game 3 stored. Enter another box score? (Y/N)"));
    const std::vector<const GameResult*> standing = games_that_stand(resumed.h.league.results);
    ASSERT_EQ(standing.size(), 1u);
    EXPECT_EQ(standing[0]->game, 3);
    EXPECT_EQ(standing[0]->of, 0);
    float adams_at_bats = 0;
    for (const GameLogRow& row : resumed.h.league.game_log.rows)
        if (row.game == 3 && row.record == 1) adams_at_bats += row.figures[figure::at_bats];
    EXPECT_EQ(adams_at_bats, 5);
    EXPECT_FALSE(resumed.file("EAST.box").has_value());
}

// A draft left by a stop after its store reached the results names the game
// it was being stored as: the edit's corrected game, which replaces the one
// edited, is stored, so the draft goes and neither B nor E offers it. A
// number an undo took since is no such store, and the draft is offered.
TEST(BoxScoreDraft, ADraftWhoseEditWasStoredIsRemovedAndOneWhoseNumberAnUndoTookIsOffered) {
    EditedLeague l;
    const std::string stopped_after_store =
        "dugout box score draft,2\r\ngame,12-23-2026,1,2,1,0,4,2,0,1,0,1,0,1,0,1,1,L1 L2 L3 P1 P2\r\nend\r\n";
    for (const std::string key : {"B", "Re"}) {
        Session after(&l.straight());
        after.h.tp.folder.write("EAST.box", stopped_after_store);
        after.keys(key);
        EXPECT_FALSE(after.file("EAST.box").has_value()) << key;
        EXPECT_EQ(after.cursor(), std::make_pair(2, 8)) << key;  // a new box score, or the edit of game 2
    }
    Session undone(&l.stored);
    undone.keys("Ruy");  // the undo of game 1 takes number 2
    const std::string new_game_stored_as_2 =
        "dugout box score draft,1\r\ngame,12-23-2026,1,2,1,0,4,2,0,1,0,1,0,1,0,1\r\nend\r\n";
    for (const std::string& draft : {stopped_after_store, new_game_stored_as_2}) {
        Session offered(&undone);
        offered.h.tp.folder.write("EAST.box", draft);
        offered.keys("B");
        EXPECT_EQ(offered.row(12), centred("Go on with it? (Y/N/D)")) << draft;
        EXPECT_EQ(offered.file("EAST.box"), draft);
    }
}

// An edit left in the draft while the game was changed another way (BAKER's
// line of game 1 undone on the games screen): the offer says so before Y
// would replace that change, and the draft is kept as it was.
TEST(BoxScoreDraft, AnEditOfAGameChangedSinceSaysSoBeforeItIsTakenUp) {
    EditedLeague l;
    Session changed(&l.cut());
    changed.keys("GBAKER\rB\x1byuy");
    ASSERT_NE(changed.file("EAST.gms"), l.cut().file("EAST.gms")) << "BAKER's line undone";
    for (const std::string key : {"B", "Re"}) {
        Session asked(&changed);
        asked.keys(key);
        EXPECT_EQ(asked.row(10), centred("An edit of game 1 of 12-23-2026, TIGERS at LIONS, is not stored yet."))
            << key;
        EXPECT_EQ(asked.row(11), centred("Game 1 was changed since: Y replaces that change with this edit.")) << key;
        EXPECT_EQ(asked.file("EAST.box"), l.cut().file("EAST.box")) << key;
    }
    Session unchanged(&l.cut());
    unchanged.keys("B");
    EXPECT_EQ(unchanged.row(11), "") << "nothing changed, nothing said";
}

}  // namespace
}  // namespace dugout::testing
