// The fuzz bytes as the game log of a league of three players, loaded, then
// the games screen or a game run over it (the first byte picks which). After
// the load every record's rows must add up to its totals, whatever the log held.
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "league/game_log.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "platform/failure.h"
#include "setup/select_league.h"

namespace {

using namespace std::string_view_literals;

// Keys after the load; a 0 byte and the next are one extended key (Up, Down, PgUp, PgDn).
const std::array<std::string_view, 6> game_tours = {
    ""sv,
    "GSMITH\rJ\x1b"
    "y"
    "uy"
    "e"
    "5\r\x1b"
    "y"
    "p "
    "m"sv,
    "GJONES\rK\x1b"
    "y"
    "\0H"
    "uy"
    "\0P"
    "e"
    "3\r1\r0"
    "1\r\x1b"
    "y"
    "m"sv,
    "GBROWN\rL\x1b"
    "y"
    "\0I"
    "\0Q"
    "n"
    "uy"
    "m"sv,
    "2SMITH\rJ\x1b"
    "y"
    "4\r2\r02\r\r\r1\r\x1b"
    "y"
    "n"
    "GSMITH\rJ\x1b"
    "y"
    "uy"
    "m"sv,
    "GSMITH\rJ\x1b"
    "y"
    "e"
    "\x1b"
    "y"
    "uy"
    "uy"
    "m"sv,
};

dugout::PlayerRecord with_totals(const char* last, const char* initial, const char* team, int number,
                                 const dugout::GameFigures& counts) {
    dugout::PlayerRecord record = dugout::new_player_record(last, initial, team, number);
    dugout::write_player_totals(record, dugout::apply_game(dugout::read_player_totals(record), counts));
    return record;
}

// Every record's rows of the loaded log add up to its totals.
bool rows_add_up(const dugout::League& league) {
    for (int i = 1; i <= league.player_count; ++i) {
        const dugout::PlayerRecord& record = league.players[static_cast<std::size_t>(i)];
        const int number = dugout::record_number_of(record);
        for (std::size_t k = 0; k < dugout::game_columns.size(); ++k) {
            long long sum = 0;
            for (const dugout::GameLogRow& row : league.game_log.rows)
                if (row.record == number) sum += dugout::hundredths(row.figures[k]);
            if (sum != dugout::hundredths(dugout::column_number(record, dugout::game_columns[k]))) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    static const std::string players = with_totals("SMITH", "J", "01", 1, {4, 2, 0, 2}) +
                                       with_totals("JONES", "K", "02", 2, {3, 1, 0, 1}) +
                                       new_player_record("BROWN", "L", "02", 3);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(tp, st, players, {{"FUZZ.gms", fuzzing::file_of(data, size)}})) return 0;
    if (!rows_add_up(st.league)) std::abort();
    fuzzing::play_keys(tp, st, size ? game_tours[data[0] % game_tours.size()] : ""sv);
    return 0;
}
