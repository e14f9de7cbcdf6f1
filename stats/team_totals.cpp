#include "stats/team_totals.h"

#include <cmath>

#include "stats/batting.h"

namespace dugout {
namespace {

// The nearest whole number, a half going to the even one (the fielding counts
// of a damaged record may hold a fraction).
std::int32_t whole(float count) { return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(count))); }

}  // namespace

void add_player_to_team(TeamTotals& t, const PlayerTotals& p) {
    t.at_bats += p.at_bats;
    t.hits += p.hits;
    t.home_runs += p.home_runs;
    t.singles += p.singles;
    t.doubles += p.doubles;
    t.triples += p.triples;
    t.walks += p.walks;
    t.strikeouts += p.strikeouts;
    t.chances += whole(p.chances);
    t.putouts += whole(p.putouts);
    t.errors += whole(p.errors);
}

void work_out_team_figures(TeamTotals& t) {
    t.average = batting_average(t.hits, t.at_bats);
    t.on_base = team_on_base(t.hits, t.walks, t.at_bats);
    t.fielding = fielding_percentage(static_cast<float>(t.chances), static_cast<float>(t.errors));
}

}  // namespace dugout
