// The fuzz bytes as a team file, loaded, then one command or report run over
// the league (the first byte picks which).
#include "fuzz_support.h"
#include "league/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string players = dugout::new_player_record("SMITH", "J", "01", 1) +
                                       dugout::new_player_record("JONES", "K", "02", 2) +
                                       dugout::new_player_record("BROWN", "L", "13", 3);
    using namespace dugout::fuzzing;
    play_league(players, file_of(data, size), tour_of(data, size));
    return 0;
}
