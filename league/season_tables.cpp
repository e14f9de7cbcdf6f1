/*
 * Turns the game log and the pitching lines into table rows, for the season or for the playoffs.
 * counts_for decides which games belong, from the kinds result_kinds works out of the schedule and
 * the results. Counts are first summed by record number and then joined to the league's players,
 * who sit in slots of their own, so the two indexes must not be mixed. Nothing is kept between
 * calls: each adds up the league anew, and one TableGames value is handed down so that figures and
 * team games are picked by the same rule.
 */
#include "league/season_tables.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "common/numbers.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "league/pitchers.h"
#include "league/record_layout.h"
#include "stats/log_sums.h"

namespace dugout {
namespace {

// One more than the highest record number, so that the number itself is the index; entry 0 stays
// empty.
constexpr std::size_t record_slots = static_cast<std::size_t>(max_players) + 1;

// The log keeps hundredths; the tables count whole numbers (only a damaged
// record holds a fraction), rounded half away from zero.
long long whole(long long hundredths) { return (hundredths >= 0 ? hundredths + 50 : hundredths - 50) / 100; }

// Sums stay in whole hundredths until the last row is in, so no rounding error builds up; games is
// a plain count and is not scaled.
struct LogSums {
    FigureSums figures{};
    std::array<long long, std::tuple_size_v<BoxFigures>> box{};  // R, RBI, SB, HBP, ... in hundredths
    long long games = 0;
};

// Rounding comes after adding, never row by row: two rows of 0.50 sum to 100 hundredths and count
// 1, where rounding each first would give 2.
BattingCounts counts_of(const LogSums& s) {
    BattingCounts c;
    c.games = s.games;
    c.at_bats = whole(s.figures[figure::at_bats]);
    c.hits = whole(s.figures[figure::hits]);
    c.home_runs = whole(s.figures[figure::home_runs]);
    c.singles = whole(s.figures[figure::singles]);
    c.doubles = whole(s.figures[figure::doubles]);
    c.triples = whole(s.figures[figure::triples]);
    c.walks = whole(s.figures[figure::walks]);
    c.strikeouts = whole(s.figures[figure::strikeouts]);
    c.runs = whole(s.box[box_figure::runs]);
    c.runs_batted_in = whole(s.box[box_figure::runs_batted_in]);
    c.stolen_bases = whole(s.box[box_figure::stolen_bases]);
    c.hit_by_pitch = whole(s.box[box_figure::hit_by_pitch]);
    c.sacrifice_flies = whole(s.box[box_figure::sacrifice_flies]);
    c.sacrifice_hits = whole(s.box[box_figure::sacrifice_hits]);
    c.caught_stealing = whole(s.box[box_figure::caught_stealing]);
    return c;
}

// The team is text in the row; a number outside 1 to max_teams gives 0, and a fraction is cut, so
// 2.5 is team 2.
int pitching_team(const PitchingRow& row) {
    const float team = text_number(row.team);
    return team >= 1 && team <= max_teams ? static_cast<int>(team) : 0;
}

// A template so that batting and pitching lines share it. A player without a team gets team 0,
// whose entry in games stays 0 because counted_team_games counts from team 1 up.
template <class Line>
SeasonRow row_of(const League& league, int slot, const std::array<int, max_teams + 1>& games, const Line& line) {
    const PlayerRecord& record = league.players[static_cast<std::size_t>(slot)];
    SeasonRow row;
    row.slot = slot;
    row.record = record_number_of(record);
    row.team = team_slot(column_number(record, Col::team)).value_or(0);
    row.team_games = games[static_cast<std::size_t>(row.team)];
    row.figures.assign(line.begin(), line.end());
    return row;
}

}  // namespace

// A row of no game is not among the kinds, so it falls to the season and never to the playoffs. A
// kind that is neither fails both tests.
bool counts_for(const ResultKinds& kinds, TableGames tables, int game) {
    const std::string_view kind = kind_of_game(kinds, game);
    return tables == TableGames::season ? kind == season_kind : game > 0 && kind == playoff_kind;
}

std::vector<PitchingRow> counted_pitching_lines(const League& league, TableGames tables) {
    const ResultKinds kinds = result_kinds(league.schedule, league.results);
    const std::vector<PitchingRow>& rows = league.pitching.rows;
    // An undo goes with the line it takes back, whatever game it names.
    std::unordered_map<int, int> game_of_entry;
    // The map is complete before any row is judged, so the filter below does not depend on where
    // an undo stands among the rows.
    for (const PitchingRow& row : rows)
        if (row.kind != pitching_undo_kind) game_of_entry.emplace(row.entry, row.game);
    std::vector<PitchingRow> counted;
    for (const PitchingRow& row : rows) {
        const auto taken_back = row.kind == pitching_undo_kind ? game_of_entry.find(row.of) : game_of_entry.end();
        if (counts_for(kinds, tables, taken_back != game_of_entry.end() ? taken_back->second : row.game))
            counted.push_back(row);
    }
    return counted;
}

// A standing game adds one to each of its two sides; a team number outside the table is passed
// over.
std::array<int, max_teams + 1> counted_team_games(const League& league, TableGames tables) {
    const ResultKinds kinds = result_kinds(league.schedule, league.results);
    std::array<int, max_teams + 1> games{};
    for (const GameResult* r : games_that_stand(league.results))
        if (counts_for(kinds, tables, r->game))
            for (int team : {r->visitors, r->home})
                if (team >= 1 && team <= max_teams) ++games[static_cast<std::size_t>(team)];
    return games;
}

std::vector<BattingCounts> batting_counts_by_record(const League& league, TableGames tables) {
    const std::vector<GameLogRow>& rows = league.game_log.rows;
    const std::vector<bool> undone = undone_rows(league.game_log);
    const ResultKinds kinds = result_kinds(league.schedule, league.results);
    std::vector<LogSums> sums(record_slots);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GameLogRow& row = rows[i];
        // undone runs parallel to the log's rows, so both are read with the same index.
        const bool game = row.kind == game_kind && !undone[i];
        // The record number becomes an index below, so it is checked first. Besides standing games
        // only carried rows pass; they add figures but no game.
        if (row.record < 1 || row.record > max_players || !(game || row.kind == carried_kind)) continue;
        if (!counts_for(kinds, tables, row.game)) continue;
        LogSums& s = sums[static_cast<std::size_t>(row.record)];
        add_sums(s.figures, sums_of(row.figures));
        // A box figure the row does not hold adds nothing.
        for (std::size_t k = 0; k < row.box.size(); ++k)
            if (row.box[k]) s.box[k] += hundredths(*row.box[k]);
        s.games += game ? 1 : 0;
    }
    std::vector<BattingCounts> counts(record_slots);
    for (std::size_t n = 0; n < record_slots; ++n) counts[n] = counts_of(sums[n]);
    return counts;
}

std::vector<PitchingCounts> pitching_counts_by_record(const League& league, TableGames tables) {
    const std::vector<PitchingRow> rows = counted_pitching_lines(league, tables);
    std::vector<PitchingCounts> counts(record_slots);
    const std::vector<PitchingSeason> seasons = pitching_seasons(rows);
    // Only the season part is set here; the bounds on both sizes let pitching_seasons return fewer
    // or more entries than the table has.
    for (std::size_t n = 0; n < record_slots && n < seasons.size(); ++n) counts[n].season = seasons[n];
    // BF and pitches where the lines kept them (an undo row takes its line's back).
    for (const PitchingRow& row : rows) {
        if (row.record < 1 || row.record > max_players) continue;
        PitchingCounts& c = counts[static_cast<std::size_t>(row.record)];
        // The total stays unset until a line holds the figure, which keeps "not recorded" apart
        // from 0.
        if (row.batters_faced) c.batters_faced = c.batters_faced.value_or(0) + *row.batters_faced;
        if (row.pitches) c.pitches = c.pitches.value_or(0) + *row.pitches;
    }
    for (const auto& [game, indexes] : pitching_by_game(rows)) {
        // Complete games are judged per side, so a game's lines are split by team first; otherwise
        // the opposing pitchers would be taken for one staff.
        std::map<int, std::vector<std::size_t>> by_team;
        for (std::size_t i : indexes) by_team[pitching_team(rows[i])].push_back(i);
        for (const auto& [team, lines] : by_team) {
            std::vector<PitchingFigures> figures;
            for (std::size_t i : lines) figures.push_back(rows[i].figures);
            const GameCredit credit = game_credit(figures);
            // The credit goes to the side's first line. A shutout is counted only with a complete
            // game, since anything else has already been skipped.
            const int record = rows[lines.front()].record;
            if (!credit.complete || record < 1 || record > max_players) continue;
            PitchingCounts& c = counts[static_cast<std::size_t>(record)];
            ++c.complete_games;
            c.shutouts += credit.shutout ? 1 : 0;
        }
    }
    return counts;
}

std::vector<SeasonRow> season_batting_rows(const League& league, TableGames tables) {
    const std::vector<BattingCounts> counts = batting_counts_by_record(league, tables);
    const ResultKinds kinds = result_kinds(league.schedule, league.results);
    // Kept apart from the counts, because a player whose counts are all 0 is still listed when a
    // log row of his counts.
    std::vector<bool> has_rows(record_slots, false);
    for (const GameLogRow& row : league.game_log.rows)
        if (row.record >= 1 && row.record <= max_players && counts_for(kinds, tables, row.game))
            has_rows[static_cast<std::size_t>(row.record)] = true;
    const std::array<int, max_teams + 1> games = counted_team_games(league, tables);
    std::vector<SeasonRow> table;
    for (int slot = 1; slot <= league.player_count; ++slot) {
        // The loop runs over slots, but counts and has_rows are indexed by the number in the
        // player's record.
        const int number = record_number_of(league.players[static_cast<std::size_t>(slot)]);
        if (number < 1 || number > max_players || !has_rows[static_cast<std::size_t>(number)]) continue;
        const BattingCounts& c = counts[static_cast<std::size_t>(number)];
        SeasonRow row = row_of(league, slot, games, batting_line(c));
        // Plate appearances are measured against the games of the team the player's record names
        // now.
        row.qualified = batting_qualifies(row.figures[static_cast<std::size_t>(Bat::PA)].numerator, row.team_games,
                                          league.settings.batting_qualifier_hundredths);
        table.push_back(std::move(row));
    }
    // Slots need not follow record numbers, so the order is set here.
    std::sort(table.begin(), table.end(), [](const SeasonRow& a, const SeasonRow& b) { return a.record < b.record; });
    return table;
}

std::vector<SeasonRow> season_pitching_rows(const League& league, TableGames tables) {
    const std::vector<PitchingCounts> counts = pitching_counts_by_record(league, tables);
    const std::array<int, max_teams + 1> games = counted_team_games(league, tables);
    const int innings = era_innings(league.settings);
    std::vector<SeasonRow> table;
    for (int slot = 1; slot <= league.player_count; ++slot) {
        const int number = record_number_of(league.players[static_cast<std::size_t>(slot)]);
        // The range test must come first, as it guards the index into counts.
        if (number < 1 || number > max_players || counts[static_cast<std::size_t>(number)].season.games < 1) continue;
        const PitchingCounts& c = counts[static_cast<std::size_t>(number)];
        SeasonRow row = row_of(league, slot, games, pitching_table_line(c, innings));
        // Qualifying is measured in outs, so thirds of an inning stay whole numbers.
        row.qualified =
            pitching_qualifies(c.season.figures.outs, row.team_games, league.settings.pitching_qualifier_hundredths);
        table.push_back(std::move(row));
    }
    std::sort(table.begin(), table.end(), [](const SeasonRow& a, const SeasonRow& b) { return a.record < b.record; });
    return table;
}

}  // namespace dugout
