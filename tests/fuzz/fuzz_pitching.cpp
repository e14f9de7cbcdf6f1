// The fuzz bytes as the pitching lines of a league of three players and two
// games, loaded, then the pitching list, a pitcher's games screen, a box
// score of the results screen, an edit or an undo of a game (the first byte
// picks which), and the exports' pitching. After the load every row left is
// of a game the results hold or before one, and each pitcher's season is the
// sum of his rows that stand, whatever the file held.
#include <cstdlib>
#include <string_view>

#include "exports/pitching_page.h"
#include "exports/pitching_rows.h"
#include "fuzz_support.h"
#include "league/pitching_file.h"
#include "league/player_record.h"
#include "platform/failure.h"
#include "setup/select_league.h"

namespace {

using namespace std::string_view_literals;

// Keys after the load; a 0 byte and the next are one extended key (PgUp, PgDn, Up).
const std::array<std::string_view, 5> pitching_tours = {
    ""sv,
    "Rk\0Q\0I"
    "p "
    "\x1b"
    "m"sv,
    "GSMITH\rJ\x1b"
    "y"
    "\0P\0P"
    "u "
    "m"sv,
    "R\r\0Q\0Q\0Q\x1b"
    "uy"
    "m"sv,
    "R\0He\x1b\x1b\x1b\x1b\x1b"
    "y"
    "m"sv,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    static const std::string players = new_player_record("SMITH", "J", "01", 1) +
                                       new_player_record("JONES", "K", "02", 2) +
                                       new_player_record("BROWN", "L", "02", 3);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(tp, st, players,
                                 {{"FUZZ.res",
                                   "game,date,visitors,home,visitors_runs,home_runs,kind,of\r\n"
                                   "1,2026-06-01,1,2,5,3,game,\r\n2,2026-06-02,2,1,4,4,game,\r\n"},
                                  {"FUZZ.pit", fuzzing::file_of(data, size)}}))
        return 0;
    const std::vector<PitchingRow>& rows = st.league.pitching.rows;
    if (!rows.empty() && !result_numbered(st.league.results, rows.back().game)) std::abort();
    const std::vector<PitchingSeason> seasons = pitching_seasons(rows);
    PitchingSeason smith;
    for (std::size_t i : pitching_rows_that_stand(rows))
        if (rows[i].record == 1) add_line(smith, line_of(rows[i]));
    if (!(smith == seasons[1])) std::abort();
    (void)spreadsheet_lines(pitching_csv(st.league));
    (void)pitching_sections(st.league);
    (void)box_score_pitching(st.league, 1, 1);
    fuzzing::play_keys(tp, st, size ? pitching_tours[data[0] % pitching_tours.size()] : ""sv);
    return 0;
}
