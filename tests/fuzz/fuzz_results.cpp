// The fuzz bytes as the results of a league of two teams, loaded, then the
// results screen (a game's box score shown, scrolled and printed, an undo,
// an edit), the schedule's standings, and the results' exports. Whatever the
// file held: every game that stands shows a box score whose lines are whole
// (no line break inside one), and the exports run.
#include <cstdlib>
#include <string_view>

#include "common/csv.h"
#include "exports/box_files.h"
#include "exports/csv_export.h"
#include "exports/html_page.h"
#include "fuzz_support.h"
#include "games/box_score_printout.h"
#include "league/box_scores.h"
#include "league/player_record.h"
#include "platform/failure.h"
#include "reports/box_score_text.h"
#include "setup/select_league.h"

namespace {

using namespace std::string_view_literals;

// Keys after the load; a 0 byte and the next are one extended key (End, PgDn, Home).
const std::array<std::string_view, 5> results_tours = {
    ""sv, "R\r\0O\0Q\0Gp \x1bm"sv, "R\0G\r\0P\0P\x1buy\x1bm"sv, "Re\x1b\x1b\x1b\x1b\x1byn\x1bm"sv, "RFSF\x1b\x1bm"sv,
};

void check_box_scores(const dugout::League& league) {
    for (const dugout::GameResult* game : dugout::games_that_stand(league.results))
        for (const std::string& line : dugout::box_score_lines(dugout::stored_box_score_text(league, *game)))
            if (line.find_first_of("\r\n") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    static const std::string players =
        new_player_record("SMITH", "J", "01", 1) + new_player_record("JONES", "K", "02", 2);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(tp, st, players, {{"FUZZ.res", fuzzing::file_of(data, size)}})) return 0;
    check_box_scores(st.league);
    (void)spreadsheet_lines(results_csv(st.league));
    (void)spreadsheet_lines(standings_csv(st.league));
    (void)spreadsheet_lines(box_lines_csv(st.league));
    (void)league_page(st.league, "2026-06-03");
    fuzzing::play_keys(tp, st, size ? results_tours[data[0] % results_tours.size()] : ""sv);
    return 0;
}
