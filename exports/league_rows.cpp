/*
 * Turns a League into rows that hold each statistic both as a number and as text made from that
 * same number. Players come out in the order of their record numbers, with the record's own
 * columns joined by record number to the sums of the game log. Teams take their figures from the
 * league's team totals, standings and results from the statistics code. Names are trimmed and
 * converted from code page 437 on the way in, so the rows carry UTF-8. The small readers at the
 * end reach either kind of a player's figures through one RowFigure.
 */
#include "exports/league_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numbers.h"
#include "league/box_scores.h"
#include "league/player_record.h"
#include "league/team_totals.h"
#include "platform/cp437.h"
#include "reports/number_mask.h"
#include "stats/batting.h"

namespace dugout {
namespace {

std::string stat_text(std::size_t i, double value) { return is_figure(i) ? decimal_figure(value) : count_text(value); }

StatLine stat_line(const std::array<double, stat_count>& values) {
    StatLine line;
    line.value = values;
    for (std::size_t i = 0; i < values.size(); ++i) line.text[i] = stat_text(i, values[i]);
    return line;
}

// A record's counts and the figures its columns hold: the figures are the ones
// every list and printout shows for the player.
StatLine record_stats(const PlayerRecord& record) {
    std::array<double, stat_count> values{};
    // Index 0 is AB and index 13 is FPC; value and text share this numbering.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = column_number(record, stat_column(i));
    return stat_line(values);
}

double team_value(const TeamTotals& t, Col c) {
    switch (c) {
        case Col::at_bats: return t.at_bats;
        case Col::hits: return t.hits;
        case Col::average: return t.average;
        case Col::home_runs: return t.home_runs;
        case Col::singles: return t.singles;
        case Col::doubles: return t.doubles;
        case Col::triples: return t.triples;
        case Col::walks: return t.walks;
        case Col::on_base: return t.on_base;
        case Col::strikeouts: return t.strikeouts;
        case Col::chances: return t.chances;
        case Col::putouts: return t.putouts;
        case Col::errors: return t.errors;
        case Col::fielding: return t.fielding;
        // The fourteen statistics columns each have a case above, so 0 is the answer just for
        // other columns. A statistics column added without its case would show 0 for every team
        // and raise no error.
        default: return 0;
    }
}

// The record's counts as the slugging figures take them, and the log's
// season of the player.
ExtraLine extra_line(const PlayerRecord& record, const PlayerSeason& season) {
    const auto count = [&](Col c) { return column_number(record, c); };
    const float bases =
        total_bases(count(Col::singles), count(Col::doubles), count(Col::triples), count(Col::home_runs));
    const float slg = slugging(bases, count(Col::at_bats));
    const float obp = player_on_base(count(Col::hits), count(Col::walks), count(Col::at_bats));
    ExtraLine line;
    // The order here must be that of Extra and extra_columns: the same index picks the value, its
    // caption and its format.
    line.value = {
        static_cast<double>(season.games), season.runs, season.runs_batted_in, season.stolen_bases, bases, slg,
        on_base_plus_slugging(obp, slg)};
    for (std::size_t i = 0; i < extra_count; ++i)
        line.text[i] = extra_columns[i].figure ? decimal_figure(line.value[i]) : count_text(line.value[i]);
    return line;
}

// Trims while the text is still single-byte code page 437, then converts.
std::string utf8_trimmed(std::string_view cp437) { return cp437_to_utf8(trim_right(cp437)); }

// The pointers lead into the given league, so they hold only while it lives and its players stay
// in place. Players are numbered from 1, and slot 0 is left out. Records with equal numbers keep
// their present order, since the sort is stable.
std::vector<const PlayerRecord*> in_file_order_of(const League& league) {
    std::vector<const PlayerRecord*> records;
    for (int i = 1; i <= league.player_count; ++i) records.push_back(&league.players[static_cast<std::size_t>(i)]);
    std::stable_sort(records.begin(), records.end(), [](const PlayerRecord* a, const PlayerRecord* b) {
        return record_number_of(*a) < record_number_of(*b);
    });
    return records;
}

}  // namespace

// Masks the size of the value, cuts the blanks that pad the mask on the left and puts the sign
// back in front. The sign is judged on the rounded digits: -0.5 gives "-0.500", but -0.0001 rounds
// to "0.000" and gets no minus.
std::string decimal_figure(double value) {
    const std::string digits = trim_right(mask_text(std::fabs(value), "#########.###"));
    const std::string shown = digits.substr(digits.find_first_not_of(' '));
    return value < 0 && shown.find_first_not_of("0.") != std::string::npos ? "-" + shown : shown;
}

// A value with a fraction goes through number_text, whose first character is dropped unless the
// value is negative, when it is the minus sign to keep.
std::string count_text(double value) {
    if (value != std::floor(value)) return number_text(static_cast<float>(value)).substr(value < 0 ? 0 : 1);
    // Whole numbers as integers: the box scores' cells are counted in the hundreds of thousands.
    if (std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    // From 1e15 up the value is printed as a double, because converting one beyond the range of
    // long long is undefined.
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The ordered pointers lead into the original, not into the copy, so filling the copy's slots
// can't overwrite a record that is still to be read.
League in_file_order(const League& league) {
    League copy = league;
    const std::vector<const PlayerRecord*> order = in_file_order_of(league);
    for (std::size_t i = 0; i < order.size(); ++i) copy.players[i + 1] = *order[i];
    // The players have just been put back in file order, so a sort status or description carried
    // over would no longer be true.
    copy.sort_status = 0;
    copy.sort_description.clear();
    return copy;
}

std::string league_title(const League& league) { return utf8_trimmed(league.league_name); }

std::vector<PlayerRow> player_rows(const League& league) {
    const std::vector<PlayerSeason> seasons = seasons_by_record(league.game_log);
    std::vector<PlayerRow> rows;
    for (const PlayerRecord* record : in_file_order_of(league)) {
        PlayerRow row;
        row.last_name = utf8_trimmed(column_text(*record, Col::last_name));
        row.initial = utf8_trimmed(column_text(*record, Col::initial));
        const float team = column_number(*record, Col::team);
        // A number without a team slot becomes team 0, while team_text still shows the number as
        // the record holds it.
        row.team = team_slot(team).value_or(0);
        row.team_text = count_text(team);
        if (row.team > 0 && names_a_team(league, team))
            row.team_name = utf8_trimmed(league.teams[static_cast<std::size_t>(row.team)]);
        row.stats = record_stats(*record);
        row.record = record_number_of(*record);
        // The seasons are indexed by record number, with 0 unused. With six entries, records 1 to
        // 5 find their season; a number outside that range gets an empty PlayerSeason instead of a
        // read past the end.
        const bool logged = row.record >= 1 && static_cast<std::size_t>(row.record) < seasons.size();
        row.extra = extra_line(*record, logged ? seasons[static_cast<std::size_t>(row.record)] : PlayerSeason{});
        rows.push_back(std::move(row));
    }
    return rows;
}

// The totals are worked out once and indexed by team number, so team 1 is the first row.
std::vector<TeamRow> team_rows(const League& league) {
    const TeamTotalsTable totals = league_team_totals(league);
    std::vector<TeamRow> rows;
    for (int team = 1; team <= league.team_count; ++team) {
        std::array<double, stat_count> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = team_value(totals[static_cast<std::size_t>(team)], stat_column(i));
        rows.push_back({team, utf8_trimmed(league.teams[static_cast<std::size_t>(team)]), stat_line(values)});
    }
    return rows;
}

double value_of(const PlayerRow& row, RowFigure f) {
    return f.extra ? row.extra.value[f.index] : row.stats.value[f.index];
}

// The reference leads into the row and lasts no longer than the row does.
const std::string& text_of(const PlayerRow& row, RowFigure f) {
    return f.extra ? row.extra.text[f.index] : row.stats.text[f.index];
}

std::string_view caption_of(RowFigure f) {
    return f.extra ? extra_columns[f.index].caption : column(stat_column(f.index)).caption;
}

// The call on f.index takes the overload for a column index, so this doesn't call itself.
bool is_figure(RowFigure f) { return f.extra ? extra_columns[f.index].figure : is_figure(f.index); }

std::string team_title(const League& league, int team) {
    return team >= 1 && team <= league.team_count ? utf8_trimmed(league.teams[static_cast<std::size_t>(team)]) : "";
}

std::vector<StandingRow> standing_rows(const League& league) {
    const std::vector<Standing> table = league_standings(league);
    std::vector<StandingRow> rows;
    // The first standing is the leader that games behind are measured from, and front() needs a
    // table that isn't empty.
    if (table.empty()) return rows;
    for (const Standing& s : table)
        rows.push_back(
            {s, team_title(league, s.team), percentage_text(s), games_behind_text(table.front(), s), streak_text(s)});
    return rows;
}

std::vector<ResultRow> result_rows(const League& league) {
    std::vector<ResultRow> rows;
    for (const GameResult* r : games_that_stand(league.results))
        rows.push_back({r->game, r->date, r->visitors, r->home, team_title(league, r->visitors),
                        team_title(league, r->home), r->visitors_runs, r->home_runs, r->visitors_innings,
                        r->home_innings});
    return rows;
}

}  // namespace dugout
