/*
 * Finds which of a league's files exist and which hold anything, both by walking the names from
 * league_file_names. league_file_there tries the folder through Files, while files_in_use asks
 * only the League in memory.
 */
#include "league/league_files.h"

#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/league_settings.h"
#include "league/pitching_file.h"
#include "league/schedule_file.h"

namespace dugout {

std::optional<LeagueFileThere> league_file_there(Files& files, std::string_view base_name, std::size_t from, int step) {
    const std::vector<std::string> names = league_file_names(base_name);
    // Starting from files_of_a_new_league (2) skips .ply and .tms, so NAME.gms is tried first.
    for (std::size_t i = from; i < names.size(); ++i) {
        try {
            files.open_for_reading(names[i], step);
            return LeagueFileThere{names[i], std::nullopt};
        } catch (const Failure& failure) {
            // Only "not found" moves on to the next name; a name that fails to open otherwise
            // still counts as there.
            if (failure.code != code::file_not_found) return LeagueFileThere{names[i], failure};
        }
    }
    return std::nullopt;
}

std::string name_taken_text(const std::string& file_name) {
    return file_name + " already exists: " + std::string(new_name_needed);
}

std::vector<std::string> files_in_use(const League& league) {
    const std::string& base = league.base_name;
    std::vector<std::string> names;
    for (const std::string& name : league_file_names(base)) {
        // The .ply and .tms names match none of these tests, so they are listed even for a league
        // without players.
        const bool no_rows = (name == game_log_name(base) && league.game_log.rows.empty()) ||
                             (name == results_name(base) && league.results.rows.empty()) ||
                             (name == pitching_name(base) && league.pitching.rows.empty()) ||
                             (name == settings_name(base) && league.settings.lines.empty()) ||
                             (name == schedule_name(base) && league.schedule.rows.empty()) ||
                             name == base + std::string(box_draft_extension);
        if (!no_rows) names.push_back(name);
    }
    return names;
}

}  // namespace dugout
