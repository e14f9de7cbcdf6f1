// The form engine fed random keys: the first byte picks the screen and
// whether its fields are cleared first, the rest are keys (a 0 byte starts an
// extended key). Forms run one after another until the keys run out.
#include <cstdint>

#include "forms/form_engine.h"
#include "fuzz_support.h"
#include "players/player_record.h"

namespace {

void load_small_league(dugout::AppState& st) {
    st.file_name = "FUZZ.ply";
    st.base_name = "FUZZ";
    st.league_name = "FUZZ LEAGUE";
    st.team_count = 3;
    st.teams[1] = "TIGERS               ";
    st.teams[2] = "LIONS                ";
    st.teams[3] = "BEARS                ";
    st.player_count = 2;
    st.players[1] = dugout::new_player_record("SMITH", "J", "01", 1);
    st.players[2] = dugout::new_player_record("JONES", "K", "02", 2);
    st.chosen_player = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    if (size == 0) return 0;
    TestPlatform tp;
    AppState st;
    load_small_league(st);
    Ctx ctx{st, tp.io};
    fuzzing::type_bytes(tp.keyboard, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    int screen = 1 + data[0] % 5;
    bool clear_first = (data[0] / 5) % 2 == 1;
    try {
        // A form that returns without taking a key ends the run.
        for (std::size_t left = tp.keyboard.remaining();;) {
            run_form(ctx, screen, clear_first);
            if (tp.keyboard.remaining() == left) break;
            left = tp.keyboard.remaining();
            screen = 1 + screen % 5;
            if (screen == 3) st.form.loaded_screen = no_screen;
        }
    } catch (const ScriptEnd&) {
    }
    return 0;
}
