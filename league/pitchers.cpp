/*
 * Joins the pitching rows and the standing results into one Pitcher per player record and puts
 * them in list order. pitching_seasons sums the rows by record number and team_games counts by
 * team; league_pitchers walks the league's slots, looks both up and keeps only records with a game
 * pitched. pitching_list_order then sorts them by listed_before.
 */
#include "league/pitchers.h"

#include <algorithm>

#include "league/league.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"

namespace dugout {

std::array<int, max_teams + 1> team_games(const GameResults& results) {
    std::array<int, max_teams + 1> games{};
    for (const GameResult* r : games_that_stand(results))
        for (int team : {r->visitors, r->home})
            if (team >= 1 && team <= max_teams) ++games[static_cast<std::size_t>(team)];
    return games;
}

std::vector<Pitcher> league_pitchers(const League& league) {
    return league_pitchers(league, league.pitching.rows, team_games(league.results));
}

std::vector<Pitcher> league_pitchers(const League& league, const std::vector<PitchingRow>& rows,
                                     const std::array<int, max_teams + 1>& games) {
    const std::vector<PitchingSeason> seasons = pitching_seasons(rows);
    std::vector<Pitcher> pitchers;
    for (int slot = 1; slot <= league.player_count; ++slot) {
        const PlayerRecord& record = league.players[static_cast<std::size_t>(slot)];
        const int number = record_number_of(record);
        // The range is tested first because number indexes seasons, which ends at max_players.
        if (number < 1 || number > max_players || seasons[static_cast<std::size_t>(number)].games < 1) continue;
        Pitcher p;
        p.slot = slot;
        p.record = number;
        // A team that names no slot becomes 0, whose count team_games never raises.
        p.team = team_slot(column_number(record, Col::team)).value_or(0);
        p.team_games = games[static_cast<std::size_t>(p.team)];
        p.season = seasons[static_cast<std::size_t>(number)];
        p.qualified = qualifies(p.season.figures, p.team_games);
        pitchers.push_back(p);
    }
    std::sort(pitchers.begin(), pitchers.end(), [](const Pitcher& a, const Pitcher& b) { return a.record < b.record; });
    return pitchers;
}

bool listed_before(const Pitcher& a, const Pitcher& b) {
    if (a.qualified != b.qualified) return a.qualified;
    const PitchingFigures &fa = a.season.figures, &fb = b.season.figures;
    // Settled before any ERA is compared, since a pitcher without outs has none; past this line
    // both have outs or neither does.
    if ((fa.outs > 0) != (fb.outs > 0)) return fa.outs > 0;
    // Asked both ways round, so falling through means equal ERAs.
    if (lower_era(fa, fb)) return true;
    if (lower_era(fb, fa)) return false;
    if (fa.outs != fb.outs) return fa.outs > fb.outs;
    return a.record < b.record;
}

std::vector<Pitcher> pitching_list_order(std::vector<Pitcher> pitchers) {
    std::sort(pitchers.begin(), pitchers.end(), listed_before);
    return pitchers;
}

}  // namespace dugout
