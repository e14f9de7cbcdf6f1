// The draft of a box score through a power cut: a new game and an edit of a
// stored one typed and stored over the real files layer
// (tests/support/power_cut_disk.h), cut after each write, flush, rename or
// removal in turn, while the draft is rewritten and while the game is
// stored. After every cut the next load and B find the draft whole (one of
// the drafts written, never a mix, never set aside) or none, the game stored
// once or not at all, and a draft whose game was stored is never offered.
#include <set>

#include "recovery_fixture.h"

namespace dugout::testing {
namespace {

const std::string draft_file = "EAST.box";
const std::vector<Key> load_and_b = keys_of({"4EAST\rB"});

// What the next run finds wrong in a folder the cut left: "" for nothing.
// `drafts` holds every draft that stood whole in the folder so far.
std::string draft_problems(const FolderState& stopped, const FolderState& before, const FolderState& after,
                           const std::set<std::string>& drafts) {
    std::string problems;
    const std::string draft = file_in(stopped, draft_file);
    if (!draft.empty() && !drafts.count(draft)) problems += "the draft is none of those written: " + draft + "; ";
    Session next(stopped, load_and_b);
    if (next.h.ended) return problems + "the load ended the program: " + next.h.ended->notice.at(0);
    const FolderState now = folder_state(next.h.tp.folder);
    if (now.count("EAST.bad")) problems += "the draft was set aside; ";
    const auto results = result_lines(file_in(now, "EAST.res"));
    const bool stored = results == result_lines(file_in(after, "EAST.res"));
    if (!stored && results != result_lines(file_in(before, "EAST.res")))
        problems += "the results hold part of the game, or the game twice; ";
    const bool offered = next.h.tp.screen().find("is not stored yet.") != std::string::npos;
    if (stored && (offered || now.count(draft_file))) problems += "the draft of a stored game is still there; ";
    if (!stored && !draft.empty() && (!offered || file_in(now, draft_file) != draft))
        problems += "the draft was not offered as it was; ";
    return problems;
}

struct Typed {
    const char* name;
    std::vector<Key> keys;  // from the start, the store's confirmation last
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

// The smallest box scores of the league: a new game of three lines, and
// game 1 edited (ADAMS's AB made 5), each part left once.
const Typed typed[] = {{"ANewGame", box_score_changes[0].keys}, {"AnEdit", box_score_changes[2].keys}};

class DraftPowerCut : public ::testing::TestWithParam<Typed> {};

TEST_P(DraftPowerCut, AfterEveryWriteAndFlushTheDraftIsWholeOrNoneAndAStoredGameNeverOffered) {
    const FolderState before = season();
    CutRun whole(before, GetParam().keys, 0);
    ASSERT_FALSE(whole.h.ended.has_value()) << whole.h.ended->notice[0];
    const FolderState after = whole.h.tp.disk.written();
    ASSERT_NE(file_in(after, "EAST.res"), file_in(before, "EAST.res")) << "the keys stored nothing";
    ASSERT_FALSE(after.count(draft_file)) << "the draft outlived the store";
    const int calls = whole.h.tp.disk.calls();
    std::set<std::string> drafts;
    int cuts_with_a_draft = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("power cut after disk call " + std::to_string(n) + " of " + std::to_string(calls));
        CutRun run(before, GetParam().keys, n);
        ASSERT_TRUE(run.cut);
        const FolderState written = run.h.tp.disk.written(), flushed = run.h.tp.disk.flushed();
        if (written.count(draft_file)) drafts.insert(written.at(draft_file));
        cuts_with_a_draft += flushed.count(draft_file) ? 1 : 0;
        EXPECT_EQ(draft_problems(flushed, before, after, drafts), "") << "what was flushed";
        EXPECT_EQ(draft_problems(written, before, after, drafts), "") << "all that was written";
        if (HasFailure()) return;
    }
    // The draft was rewritten as the box score was typed, and stood through cuts.
    EXPECT_GE(drafts.size(), 3u);
    EXPECT_GT(cuts_with_a_draft, 0);
}

INSTANTIATE_TEST_SUITE_P(BoxScores, DraftPowerCut, ::testing::ValuesIn(typed),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dugout::testing
