/*
 * Sorts the command's options from its names, then stores the games of the files in the league one
 * by one. The league's lock is taken before the files and the league are read and given back after
 * the last game. Each game is planned and stored before the next is planned, so a player added for
 * one is found by those after it. A refused game is named and skipped, while a failure to store
 * ends the run; the games stored until then stay and are counted.
 */
#include "cli/import_games.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "cli/box_import_files.h"
#include "cli/game_import.h"
#include "cli/league_reader.h"
#include "cli/steps.h"
#include "league/box_score_change.h"
#include "league/league_load.h"
#include "league/player_record.h"
#include "platform/headless.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"

namespace dugout {
namespace {

// A season's three files: many times the largest results file a league reads.
constexpr long long import_file_limit = 32LL << 20;

ImportFile import_file(const ToolIo& io, const std::string& path) {
    const std::string full = path_in(io, path);
    const std::size_t slash = full.rfind('/');
    // PosixFiles takes a folder, so the path is split at its last slash: "/a/b.csv" gives "/a" and
    // "b.csv", "b.csv" gives ".", and "/b.csv" needs its own case because the part before the
    // slash is empty.
    PosixFiles files(slash == std::string::npos ? "." : (slash == 0 ? "/" : full.substr(0, slash)));
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    try {
        // Measured before reading, so a file over the limit is never taken into memory.
        if (files.length(name, step::import_games_measure) > import_file_limit)
            throw ToolError(path + ": too large for the files of a season");
        return {path, files.read_lines(name, step::import_games_read)};
    } catch (const Failure& failure) {
        throw ToolError(failure_message(path, failure));
    }
}

struct Tally {
    int stored = 0, refused = 0, added = 0;
};

// Stores one planned game: its new players first (each as ADD A PLAYER
// stores one), then the game as one change.
void store_game(Ctx& ctx, const GameImport& plan) {
    League& league = ctx.league;
    // Added in the order planned, so each lands in the place its number was given for. The game's
    // change comes last because its rows refer to these players.
    for (const PlayerRecord& record : plan.added) {
        store_new_player_record(ctx, record);
        league.players[static_cast<std::size_t>(++league.player_count)] = record;
    }
    write_box_score_change(ctx, plan.change);
}

int import_games(const ToolIo& io, const std::string& base, const std::vector<std::string>& paths,
                 GameImportOptions options) {
    PosixFiles files(io.folder);
    const std::string ply = base + ".ply";
    try {
        // No lock is held on the returns here, so they skip unlock_league.
        if (!files.lock_league(ply, step::import_games_lock))
            return tool_error(io, "League file " + ply + " is in use by another Dugout.");
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(ply, failure));
    }
    Tally tally;
    bool unusable = false;
    try {
        const ImportFile results = import_file(io, paths[0]), lines = import_file(io, paths[1]);
        std::optional<ImportFile> pitching;
        if (paths.size() > 2) pitching = import_file(io, paths[2]);
        const ImportedGames games = read_imported_games(results, lines, pitching);
        options.pitching_given = pitching.has_value();
        League league;
        league.base_name = base;
        league.file_name = ply;
        NoPrinter printer;
        HeadlessPlatform headless(io.clock, files, printer);
        Ctx ctx{league, headless.io};
        try {
            load_league(ctx);
        } catch (const Failure& failure) {
            throw ToolError(load_failure_message(base, failure));
        }
        // These rows belong to no game, so the games still go on, but the command ends with 1.
        for (const std::string& problem : games.problems) tool_error(io, problem + ": stored nowhere");
        unusable = !games.problems.empty();
        // Read once, so a run that passes midnight holds each game against the same day.
        const std::string today = io.clock.date_text();
        for (const ImportedGame& game : games.games) {
            const GameImport plan = plan_game_import(league, game, options, today);
            if (plan.refusal) {
                tool_error(io, *plan.refusal + ": not stored");
                ++tally.refused;
                continue;
            }
            try {
                store_game(ctx, plan);
            } catch (const Failure& failure) {
                throw ToolError(failure_message(ply, failure) + ": game \"" + game.key + "\" and those after it " +
                                "not stored");
            }
            ++tally.stored;
            tally.added += static_cast<int>(plan.added.size());
        }
    } catch (const ToolError& e) {
        tool_error(io, e.what());
        unusable = true;
    }
    // Reached after a ToolError as well, which the catch above has already reported.
    files.unlock_league();
    io.err << "import-games: " << tally.stored << (tally.stored == 1 ? " game" : " games") << " stored in " << ply
           << ", " << tally.refused << " refused";
    if (tally.added > 0) io.err << ", " << tally.added << (tally.added == 1 ? " player" : " players") << " added";
    io.err << "\n";
    return unusable || tally.refused > 0 ? tool_failed : tool_ok;
}

}  // namespace

int run_import_games(const std::vector<std::string>& args, const ToolIo& io) {
    GameImportOptions options;
    std::vector<std::string> names;
    bool twice = false;  // an option given twice makes no command
    for (const std::string& arg : args) {
        // Null for an argument that is no option, which is then kept as a name.
        bool* option = arg == "--add-players"        ? &options.add_players
                       : arg == "--allow-duplicates" ? &options.allow_duplicates
                                                     : nullptr;
        if (option == nullptr) {
            names.push_back(arg);
            continue;
        }
        twice = twice || *option;
        *option = true;
    }
    const bool files_named = std::all_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    if (twice || names.size() < 3 || names.size() > 4 || !files_named) {
        io.err << import_games_usage << "\n";
        return tool_usage;
    }
    const std::string base = league_argument(io, names[0]);
    if (base.empty()) return tool_usage;
    // The first name is the league; the two or three after it are the files, so a third path means
    // a pitching file.
    return import_games(io, base, {names.begin() + 1, names.end()}, options);
}

int run_import_games(const std::vector<std::string>& args) {
    SystemClock clock;
    return run_import_games(args, ToolIo{".", clock, std::cout, std::cerr});
}

}  // namespace dugout
