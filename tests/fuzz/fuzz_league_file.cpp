// The fuzz bytes as a league file, loaded, then one command or report run
// over it (the first byte picks which).
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string teams = "FUZZ LEAGUE\r\n 3 \r\nTIGERS\r\nLIONS\r\nBEARS\r\n";
    using namespace dugout::fuzzing;
    play_league(file_of(data, size), teams, tour_of(data, size));
    return 0;
}
