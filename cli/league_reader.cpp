#include "cli/league_reader.h"

#include "cli/steps.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league_load.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"
#include "league/schedule_file.h"
#include "league/team_file.h"

namespace dugout {
namespace {

std::vector<std::string> read_records(Files& files, const std::string& name) {
    try {
        const long long length = files.length(name, step::tool_measure_league);
        if (length % record_size != 0)
            throw ToolError(name + ": " + std::to_string(length) + " bytes is not a whole number of " +
                            std::to_string(record_size) + "-byte player records");
        if (length / record_size > max_players)
            throw ToolError(name + ": " + std::to_string(length / record_size) + " player records, more than the " +
                            std::to_string(max_players) + " a league holds");
        return files.read_records(name, record_size, max_players + 1, step::tool_read_league);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(name, failure));
    }
}

void take_records(League& league, const std::string& name, const std::vector<std::string>& records) {
    try {
        take_league_records(league, records);
    } catch (const Failure&) {
        throw ToolError(name + ": " + std::to_string(records.size()) + " player records, more than the " +
                        std::to_string(max_players) + " a league holds");
    }
}

void read_team_file(Files& files, League& league) {
    const std::string name = team_file_name(league.base_name);
    std::vector<std::string> lines;
    try {
        lines = files.read_lines(name, step::tool_read_teams);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(name, failure));
    }
    try {
        take_team_file_lines(league, lines);
    } catch (const Failure& failure) {
        const bool too_many = failure.code == code::subscript_out_of_range;
        throw ToolError(name + ": not a team file (" +
                        (too_many ? "more than " + std::to_string(max_teams) + " teams"
                                  : std::string("fewer team names than its count")) +
                        ")");
    }
}

}  // namespace

std::string failure_message(const std::string& file_name, const Failure& failure) {
    return file_name + ": " + failure_text(failure.code) + (failure.detail.empty() ? "" : " (" + failure.detail + ")");
}

StoredLeague read_league(Files& files, const std::string& base_name) {
    StoredLeague stored;
    League& league = stored.league;
    league.base_name = base_name;
    league.file_name = base_name + ".ply";
    stored.records = read_records(files, league.file_name);
    take_records(league, league.file_name, stored.records);
    read_team_file(files, league);
    try {
        league.game_log.rows = read_game_log(files, base_name, step::tool_read_game_log);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(game_log_name(base_name), failure));
    }
    try {
        int highest = 0;
        league.results.rows = parse_results(
            files.read_text(results_name(base_name), max_results_bytes, step::tool_read_results), highest);
        league.results.next_game = highest + 1;
    } catch (const Failure& failure) {
        throw ToolError(failure_message(results_name(base_name), failure));
    }
    try {
        league.pitching.rows = read_pitching(files, base_name, step::tool_read_pitching);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(pitching_name(base_name), failure));
    }
    try {
        league.schedule = read_schedule(files, base_name, step::tool_read_schedule);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(schedule_name(base_name), failure));
    }
    // A box score's change that never reached its result: not stored, so not exported.
    drop_unstored_pitching(league.pitching.rows, league.results, league.game_log);
    return stored;
}

}  // namespace dugout
