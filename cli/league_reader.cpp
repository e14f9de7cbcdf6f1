#include "cli/league_reader.h"

#include "cli/steps.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league_load.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"
#include "league/steps.h"
#include "league/team_file.h"

namespace dugout {
namespace {

// The league's file each step of the load works on, for a failure's message.
std::string file_of_step(const std::string& base_name, int load_step) {
    switch (load_step) {
        case step::read_team_file:
        case step::team_count_too_large:
        case step::team_file_too_short: return team_file_name(base_name);
        case step::read_results:
        case step::bring_results_forward: return results_name(base_name);
        case step::read_game_log:
        case step::bring_game_log_forward:
        case step::reconcile_game_log:
        case step::cut_unstored_change: return game_log_name(base_name);
        case step::read_pitching:
        case step::bring_pitching_forward:
        case step::cut_unstored_pitching: return pitching_name(base_name);
        default: return base_name + ".ply";  // the records: read, or completed after a change's commit point
    }
}

// What a failure of the load says, named by its file; a team file that does
// not load says why.
std::string load_failure(const std::string& base_name, const Failure& failure) {
    const std::string name = file_of_step(base_name, failure.step);
    if (failure.step == step::team_count_too_large)
        return name + ": not a team file (more than " + std::to_string(max_teams) + " teams)";
    if (failure.step == step::team_file_too_short) return name + ": not a team file (fewer team names than its count)";
    return failure_message(name, failure);
}

// The records byte for byte, refused unless whole: a tool that writes them
// back (import) must not write over a torn one.
std::vector<std::string> read_records(Files& files, const std::string& name) {
    try {
        // Measured before reading, so a file of the wrong size is refused unread: 200 bytes are
        // two 78-byte records with 44 bytes left over.
        const long long length = files.length(name, step::tool_measure_league);
        if (length % record_size != 0)
            throw ToolError(name + ": " + std::to_string(length) + " bytes is not a whole number of " +
                            std::to_string(record_size) + "-byte player records");
        if (length / record_size > max_players)
            throw ToolError(name + ": " + std::to_string(length / record_size) + " player records, more than the " +
                            std::to_string(max_players) + " a league holds");
        // Asks for one record above the maximum, so a file that grew since it was measured can
        // show that it is too long and is not quietly cut to fit.
        return files.read_records(name, record_size, max_players + 1, step::tool_read_league);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(name, failure));
    }
}

}  // namespace

std::string load_failure_message(const std::string& base_name, const Failure& failure) {
    return load_failure(base_name, failure);
}

std::string failure_message(const std::string& file_name, const Failure& failure) {
    return file_name + ": " + failure_text(failure.code) + (failure.detail.empty() ? "" : " (" + failure.detail + ")");
}

StoredLeague read_league(OverlayFiles& folder, const std::string& base_name, Clock& clock) {
    StoredLeague stored;
    League& league = stored.league;
    league.base_name = base_name;
    league.file_name = base_name + ".ply";
    stored.records = read_records(folder, league.file_name);
    try {
        load_league_read_only(league, folder, clock);
    } catch (const Failure& failure) {
        throw ToolError(load_failure(base_name, failure));
    }
    return stored;
}

}  // namespace dugout
