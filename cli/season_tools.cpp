#include "cli/season_tools.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "cli/import_rows.h"
#include "cli/league_reader.h"
#include "cli/steps.h"
#include "league/league_files.h"
#include "league/league_load.h"
#include "league/league_settings.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "league/team_file.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"

namespace dugout {
namespace {

std::string joined(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// A name the new league is to have: exactly as given, since a name cut to
// its first eight characters would not be the one asked for.
std::string new_league_argument(const ToolIo& io, const std::string& argument) {
    const std::string base = form_base_name(argument);
    if (base != argument) {
        tool_error(io, argument + ": a league name has at most 8 characters and no dot", tool_usage);
        return "";
    }
    return league_argument(io, argument);
}

// The league file is made first and removed again when anything after it
// fails, so a failed run leaves no half-made league behind.
void create_league(Files& files, const League& league, const std::vector<PlayerRecord>& records) {
    const std::string ply = league.base_name + ".ply";
    if (!files.create_if_missing(ply, step::season_create_league)) throw ToolError(ply + " already exists");
    try {
        // Held until the league is whole, so no Dugout loads it half made.
        files.lock_league(ply, step::season_lock_league);
        // All the records in one write, so the file holds them all or none.
        if (!records.empty()) files.append_record(ply, 1, joined(records), step::season_write_players);
        files.replace_text_file(team_file_name(league.base_name), team_file_lines(league), step::season_write_teams);
        // The new season plays by the old one's rules.
        if (!league.settings.lines.empty())
            files.replace_text_file(settings_name(league.base_name), settings_file_lines(league.settings),
                                    step::season_write_settings);
    } catch (const Failure& failure) {
        files.unlock_league();
        try {
            files.remove(ply, step::season_remove_half_made);
        } catch (const Failure&) {
        }
        throw ToolError(failure_message(ply, failure));
    }
    files.unlock_league();
}

int new_season(const ToolIo& io, const std::string& old_base, const std::string& new_base) {
    PosixFiles files(io.folder);
    bool with_settings = false;
    try {
        OverlayFiles old_folder(files);
        const StoredLeague old = read_league(old_folder, old_base, io.clock);
        // A leftover of any of its files would become part of the new league;
        // anything at a name counts, a folder or a file that cannot be read too.
        if (const auto there = league_file_there(files, new_base, 0, step::season_test_new_league))
            throw ToolError(there->failure
                                ? failure_message(there->name, *there->failure) + ": " + std::string(new_name_needed)
                                : name_taken_text(there->name));
        League fresh = old.league;
        with_settings = !fresh.settings.lines.empty();
        fresh.base_name = new_base;
        fresh.file_name = new_base + ".ply";
        create_league(files, fresh, new_season_records(old.league));
    } catch (const ToolError& e) {
        return tool_error(io, e.what());
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(new_base + ".ply", failure));
    }
    io.out << new_base << ".ply\n" << team_file_name(new_base) << "\n";
    if (with_settings) io.out << settings_name(new_base) << "\n";
    return finish_output(io, "new-season: the names of the files made");
}

// The import file's folder and name.
std::pair<std::string, std::string> split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::vector<std::string> import_lines(const ToolIo& io, const std::string& path) {
    const auto [folder, name] = split_path(path_in(io, path));
    PosixFiles files(folder);
    try {
        if (files.length(name, step::import_measure_rows) > import_size_limit)
            throw ToolError(path + ": too large for a list of at most " + std::to_string(max_players) + " players");
        return files.read_lines(name, step::import_read_rows);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(path, failure));
    }
}

void report_problems(const ToolIo& io, const std::string& path, const std::vector<ImportProblem>& problems) {
    for (const ImportProblem& p : problems)
        tool_error(io, path + (p.line > 0 ? " line " + std::to_string(p.line) : "") + ": " + p.text);
    tool_error(io, "nothing was imported");
    if (std::any_of(problems.begin(), problems.end(), [](const ImportProblem& p) { return p.duplicate; }))
        tool_error(io, "--allow-duplicates adds a player the league or the file holds already");
}

int import_players(const ToolIo& io, const std::string& base, const std::string& path, Duplicates duplicates) {
    PosixFiles files(io.folder);
    const std::string ply = base + ".ply";
    try {
        if (!files.lock_league(ply, step::import_lock_league))
            return tool_error(io, "League file " + ply + " is in use by another Dugout.");
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(ply, failure));
    }
    try {
        OverlayFiles league_folder(files);
        const StoredLeague stored = read_league(league_folder, base, io.clock);
        const ImportPlan plan = plan_import(stored.league, import_lines(io, path), duplicates);
        if (!plan.problems.empty()) {
            report_problems(io, path, plan.problems);
            return tool_failed;
        }
        // The file's records and the new ones in one write from its start, the
        // old bytes unchanged: a failure puts them back and cuts the file to
        // its old length, so the new players go in all together or not at all.
        if (!plan.records.empty())
            files.append_record(ply, 1, joined(stored.records) + joined(plan.records), step::import_write_players);
        io.out << "Added " << plan.records.size() << (plan.records.size() == 1 ? " player" : " players") << " to "
               << ply << ": it holds " << stored.league.player_count + plan.records.size() << " now.\n";
    } catch (const ToolError& e) {
        return tool_error(io, e.what());
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(ply, failure) + ": nothing was imported");
    }
    return finish_output(io, "import: the count of players added");
}

int usage(const ToolIo& io, const char* text) {
    io.err << text << "\n";
    return tool_usage;
}

}  // namespace

std::vector<PlayerRecord> new_season_records(const League& old) {
    std::vector<PlayerRecord> records;
    for (int i = 1; i <= old.player_count; ++i) {
        const PlayerRecord& r = old.players[static_cast<std::size_t>(i)];
        records.push_back(new_player_record(column_text(r, Col::last_name), column_text(r, Col::initial),
                                            column_text(r, Col::team), i));
    }
    return records;
}

int run_new_season(const std::vector<std::string>& args, const ToolIo& io) {
    if (args.size() != 2) return usage(io, new_season_usage);
    const std::string old_base = league_argument(io, args[0]);
    if (old_base.empty()) return tool_usage;
    const std::string new_base = new_league_argument(io, args[1]);
    if (new_base.empty()) return tool_usage;
    return new_season(io, old_base, new_base);
}

int run_import(const std::vector<std::string>& args, const ToolIo& io) {
    constexpr std::string_view allow_duplicates = "--allow-duplicates";
    std::vector<std::string> names;
    Duplicates duplicates = Duplicates::refused;
    for (const std::string& arg : args) {
        if (arg == allow_duplicates && duplicates == Duplicates::refused)
            duplicates = Duplicates::allowed;
        else
            names.push_back(arg);
    }
    if (names.size() != 2 || names[1].empty()) return usage(io, import_usage);
    const std::string base = league_argument(io, names[0]);
    if (base.empty()) return tool_usage;
    return import_players(io, base, names[1], duplicates);
}

int run_new_season(const std::vector<std::string>& args) {
    SystemClock clock;
    return run_new_season(args, ToolIo{".", clock, std::cout, std::cerr});
}

int run_import(const std::vector<std::string>& args) {
    SystemClock clock;
    return run_import(args, ToolIo{".", clock, std::cout, std::cerr});
}

}  // namespace dugout
