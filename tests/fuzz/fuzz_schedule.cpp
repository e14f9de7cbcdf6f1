// The fuzz bytes as the schedule of a league of two teams and two games,
// loaded, then the schedule screen (a game moved, cancelled, added, the
// playoffs), B's offer, and the schedule's exports. Whatever the file held:
// each game's row in force is the last of its chain, a result plays at most
// one game, and every calendar line is whole and at most 75 octets.
#include <cstdlib>
#include <set>
#include <string_view>

#include "exports/calendar_file.h"
#include "exports/schedule_export.h"
#include "exports/schedule_page.h"
#include "fuzz_support.h"
#include "league/player_record.h"
#include "league/scheduled_games.h"
#include "platform/failure.h"
#include "setup/select_league.h"

namespace {

using namespace std::string_view_literals;

const std::array<std::string_view, 5> schedule_tours = {
    ""sv,
    "RSV12-20-2026\r18:30\rPARK\ry\x1bm"sv,
    "RS\0PCy\0HCy\x1bm"sv,
    "RSA12-27-2026\r1\r2\rP\r\ry F\x1bm"sv,
    "B1\x1b\x1b\x1b\x1b"sv,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    static const std::string players =
        new_player_record("SMITH", "J", "01", 1) + new_player_record("JONES", "K", "02", 2);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(tp, st, players,
                                 {{"FUZZ.res",
                                   "game,date,visitors,home,visitors_runs,home_runs,kind,of\r\n"
                                   "1,2026-06-01,1,2,5,3,game,\r\n2,2026-06-02,2,1,4,4,game,\r\n"},
                                  {"FUZZ.sch", fuzzing::file_of(data, size)}}))
        return 0;
    std::set<int> replaced, results;
    for (const ScheduleRow& row : st.league.schedule.rows)
        if (row.of > 0) replaced.insert(row.of);
    for (const ScheduledGame& g : scheduled_games(st.league.schedule, st.league.results)) {
        if (replaced.count(g.row->entry)) std::abort();
        if (g.result > 0 && !results.insert(g.result).second) std::abort();
    }
    for (int team = 0; team <= 2; ++team)
        for (const std::string& line : calendar_lines(st.league, team, "2026-06-03"))
            if (line.size() > 75 || line.find_first_of("\r\n") != std::string::npos) std::abort();
    (void)schedule_csv(st.league);
    (void)schedule_section(st.league);
    fuzzing::play_keys(tp, st, size ? schedule_tours[data[0] % schedule_tours.size()] : ""sv);
    return 0;
}
