// The form engine fed random keys: the first byte picks the screen and
// whether its fields are cleared first, the rest are keys (a 0 byte starts an
// extended key). Forms run one after another until the keys run out.
#include <cstdint>

#include "forms/form_engine.h"
#include "fuzz_support.h"
#include "league/player_record.h"
#include "players/player_forms.h"
#include "setup/team_form.h"

namespace {

void load_small_league(dugout::League& league) {
    league.file_name = "FUZZ.ply";
    league.base_name = "FUZZ";
    league.league_name = "FUZZ LEAGUE";
    league.team_count = 3;
    league.teams[1] = "TIGERS               ";
    league.teams[2] = "LIONS                ";
    league.teams[3] = "BEARS                ";
    league.player_count = 2;
    league.players[1] = dugout::new_player_record("SMITH", "J", "01", 1);
    league.players[2] = dugout::new_player_record("JONES", "K", "02", 2);
}

constexpr int screen_count = 4;

// Screen 1 to 4 with the variables a command would give it.
void run_screen(dugout::Ctx& ctx, int screen, bool clear_first, dugout::PlayerEntry& entry, dugout::GameEntry& game) {
    using namespace dugout;
    switch (screen) {
        case 1: return run_form(ctx, team_list_screen, ctx.league, clear_first);
        case 2: return run_form(ctx, new_player_screen, entry, clear_first);
        case 3: return run_form(ctx, game_screen, game, clear_first);
        default: return run_form(ctx, search_screen, entry, clear_first);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    if (size == 0) return 0;
    TestPlatform tp;
    League league;
    load_small_league(league);
    Ctx ctx{league, tp.io};
    PlayerEntry entry;
    GameEntry game{.record_copy = std::string(shown_part(league.players[1]))};
    fuzzing::type_bytes(tp.keyboard, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    int screen = 1 + data[0] % screen_count;
    bool clear_first = (data[0] / screen_count) % 2 == 1;
    try {
        // A form that returns without taking a key ends the run.
        for (std::size_t left = tp.keyboard.remaining();;) {
            run_screen(ctx, screen, clear_first, entry, game);
            if (tp.keyboard.remaining() == left) break;
            left = tp.keyboard.remaining();
            screen = 1 + screen % screen_count;
        }
    } catch (const ScriptEnd&) {
    }
    return 0;
}
