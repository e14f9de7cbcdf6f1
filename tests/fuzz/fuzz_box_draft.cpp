// The fuzz bytes as the box score draft of a league of two teams with one
// game stored, then B and E on the results, each going on with what the
// draft held and leaving it again. Whatever the file held: a draft that
// reads writes back a text that reads as the same draft, and the program
// either offers it, sets it aside or says it is too large, never more.
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "games/box_score_draft.h"
#include "league/player_record.h"
#include "platform/failure.h"
#include "setup/select_league.h"

namespace {

using namespace std::string_view_literals;

// Each goes on with the draft, moves about in it, and leaves it unstored.
const std::array<std::string_view, 4> draft_tours = {
    ""sv,
    "By\r\r\r\x1b\x1b\x1b\x1bn\x1b"sv,
    "Rey\x1b.\x1b\x1b\x1b\x1bn\x1b"sv,
    "Bd\x1b"sv,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    static const std::string players =
        new_player_record("SMITH", "J", "01", 1) + new_player_record("JONES", "K", "02", 2);
    const std::string text = fuzzing::file_of(data, size);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(
            tp, st, players,
            {{"FUZZ.res", "game,date,visitors,home,visitors_runs,home_runs,kind,of\r\n1,2026-06-01,1,2,5,3,game,\r\n"},
             {"FUZZ.box", text}}))
        return 0;
    if (const std::optional<BoxScore> box = draft_of(st.league, text)) {
        const std::string written = draft_text(*box);
        const std::optional<BoxScore> again = draft_of(st.league, written);
        if (!again || draft_text(*again) != written) std::abort();
    }
    fuzzing::play_keys(tp, st, size ? draft_tours[data[0] % draft_tours.size()] : ""sv);
    return 0;
}
