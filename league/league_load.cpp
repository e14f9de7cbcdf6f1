#include "league/league_load.h"

#include "common/numbers.h"
#include "common/text.h"
#include "league/box_scores.h"
#include "league/divisions.h"
#include "league/game_log.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/league_settings.h"
#include "league/pitching_file.h"
#include "league/record_layout.h"
#include "league/schedule_file.h"
#include "league/steps.h"
#include "league/team_file.h"
#include "platform/failure.h"
#include "platform/headless.h"

namespace dugout {
namespace {

void load_league_file(Ctx& ctx) {
    League& league = ctx.league;
    // Too long a file is refused from its length, before any of it is read;
    // the bound on the read holds if it grows in the meantime.
    if (ctx.io.files.length(league.file_name, step::measure_league_file) / record_size > max_players)
        throw Failure(code::subscript_out_of_range, step::too_many_records);
    take_league_records(
        league, ctx.io.files.read_records(league.file_name, record_size, max_players + 1, step::read_league_records));
}

// The divisions the settings name, once the team count is known; a value
// that makes none stops the load as a bad line of the file does.
void read_divisions(Ctx& ctx) {
    League& league = ctx.league;
    const DivisionsRead read = divisions_from_values(setting_values(league.settings, "division"), league.team_count);
    if (!read.problem.empty())
        throw Failure(code::subscript_out_of_range, step::read_settings,
                      settings_name(league.base_name) + " division: " + read.problem);
    league.divisions = read.divisions;
}

}  // namespace

std::string form_base_name(std::string_view typed) {
    typed = typed.substr(0, typed.find('.'));
    typed = typed.substr(0, base_name_length);
    return trim_right(typed);
}

const char* base_name_problem(std::string_view base_name) {
    if (base_name.empty()) return "A league name needs a character before any dot and not only blanks";
    for (unsigned char c : base_name)
        if (c == '/' || c == '\\' || c < 32 || c == 127)
            return "A league name cannot hold \"/\", \"\\\" or control characters";
    // An accented letter would make a file name that is not valid UTF-8.
    for (unsigned char c : base_name)
        if (c > 127) return "A league name can hold only plain letters, digits and signs (no accents)";
    return nullptr;
}

std::string league_base_as_on_disk(const std::vector<std::string>& league_files, const std::string& typed) {
    const std::string wanted = typed + ".ply";
    std::string only;
    int matches = 0;
    for (const std::string& name : league_files) {
        if (name == wanted) return typed;
        if (same_ignoring_case(name, wanted)) {
            only = name;
            ++matches;
        }
    }
    return matches == 1 ? only.substr(0, only.size() - 4) : typed;
}

// Whole records only, in file order; the entries above the count become empty.
// A record is stored back where it was read: a damaged column 78 naming
// another position would have its update overwrite another player.
void take_league_records(League& league, const std::vector<std::string>& records) {
    if (records.size() > static_cast<std::size_t>(max_players))
        throw Failure(code::subscript_out_of_range, step::too_many_records);
    league.player_count = static_cast<int>(records.size());
    for (int i = 1; i <= max_players; ++i) {
        league.players[i] = i <= league.player_count ? records[static_cast<std::size_t>(i) - 1] : PlayerRecord{};
        if (i <= league.player_count) set_record_number(league.players[i], i);
    }
}

void load_league(Ctx& ctx) {
    // First: a file that does not read stops the load before anything is written.
    ctx.league.settings = read_settings(ctx.io.files, ctx.league.base_name, step::read_settings);
    load_team_file(ctx);
    read_divisions(ctx);
    load_league_file(ctx);
    read_league_results(ctx);
    reconcile_game_log(ctx);
    drop_results_of_other_teams(ctx.league.results, ctx.league.game_log);
    read_league_pitching(ctx);  // after the log has settled a change cut short
    read_league_schedule(ctx);
}

void load_league_read_only(League& league, OverlayFiles& folder, Clock& clock) {
    NoPrinter printer;
    HeadlessPlatform headless(clock, folder, printer);
    Ctx ctx{league, headless.io};
    load_league(ctx);
}

}  // namespace dugout
