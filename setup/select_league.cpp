#include "setup/select_league.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "league/game_results.h"
#include "league/league.h"
#include "league/league_files.h"
#include "league/league_load.h"
#include "league/steps.h"
#include "league/team_file.h"
#include "platform/failure.h"
#include "setup/team_setup.h"

namespace dugout {
namespace {

constexpr int list_first_row = 3;
constexpr int list_last_row = 22;  // row 23 stays empty above the prompt
constexpr int list_column_width = 16;
constexpr int prompt_row = 24;
constexpr int prompt_col = 5;
constexpr int problem_row = 25;
const std::string prompt = "File to Load or Create (Don't include extension): ";

// Names side by side in columns, as many as fit above the prompt.
void show_file_names(Ctx& ctx, const std::vector<std::string>& names) {
    const std::size_t per_row = screen_cols / list_column_width;
    const std::size_t fit = per_row * (list_last_row - list_first_row + 1);
    for (std::size_t i = 0; i < names.size() && i < fit; ++i) {
        ctx.io.console.locate(list_first_row + static_cast<int>(i / per_row),
                              1 + static_cast<int>(i % per_row) * list_column_width);
        ctx.io.console.write(names[i].substr(0, list_column_width - 1));
    }
}

// Starting the listing handling also ends the general handling; a failing
// listing (no league file at all) leaves the list empty.
std::vector<std::string> list_league_files(Ctx& ctx) {
    std::vector<std::string> names;
    ctx.handling = Handling::none;
    try {
        names = ctx.io.files.list("*.ply", step::list_league_files);
    } catch (const Failure&) {
    }
    show_file_names(ctx, names);
    return names;
}

// Asks until the answer is empty (nullopt) or forms a name that stays inside
// the folder; a refused name is explained on the row below the prompt.
std::optional<std::string> ask_base_name(Ctx& ctx) {
    Console& con = ctx.io.console;
    bool refused = false;
    for (;;) {
        con.locate(prompt_row, prompt_col);
        con.write(std::string(screen_cols - prompt_col + 1, ' '));
        con.locate(prompt_row, prompt_col);
        con.write(prompt);
        const std::string typed = read_line(ctx);
        if (typed.empty()) return std::nullopt;
        std::string base = form_base_name(typed);
        const char* problem = base_name_problem(base);
        if (!problem) {
            if (refused) show_message(ctx, problem_row, "");
            return base;
        }
        show_message(ctx, problem_row, problem);
        refused = true;
    }
}

bool team_file_readable(Ctx& ctx) {
    bool readable = true;
    try {
        ctx.io.files.open_for_reading(team_file_name(ctx.league.base_name), step::test_team_file);
    } catch (const Failure&) {
        readable = false;
    }
    return readable;
}

// Declined: only a league file made by this selection is removed, so a file
// that was there before, with a record in it or not, stays as it was.
void decline_new_league(Ctx& ctx, bool created_now) {
    League& league = ctx.league;
    if (created_now) ctx.io.files.remove(league.file_name, step::delete_league_file);
    ctx.io.files.unlock_league();
    league.file_name.clear();
    league.league_name = "NO FILE LOADED";
    league.player_count = 0;
    league.team_count = 0;
}

// The question is asked without the attention tone.
bool confirm_new_league(Ctx& ctx, bool created_now) {
    League& league = ctx.league;
    clear_screen(ctx);
    show_message(ctx, 8, "Create a new league file called " + league.file_name + "? (Y/N)");
    if (ask_choice(ctx, "YyNn") == 'N') {
        decline_new_league(ctx, created_now);
        return false;
    }
    league.player_count = 0;
    league.team_count = 0;
    league.league_name = unnamed_league;
    write_placeholder_team_file(ctx);
    return true;
}

// Another Dugout has the league loaded: loading it here too would let both
// write the same record numbers. The league loaded before, whose lock is
// still held, stays loaded.
void refuse_league_in_use(Ctx& ctx, const std::string& file_name) {
    notify(ctx, problem_row, "League file " + file_name + " is in use by another Dugout. Strike any key.");
}

// A new league beside another league's game log, results or pitching lines
// would take them over as its own: the name is refused, as new-season
// refuses it, before the league is locked (a league file made for it is
// removed again), and the league loaded stays loaded. A league file of more than one record is loaded, not
// created, so it is not refused. Anything at a name but nothing counts; a
// name that cannot be tested fails as the selection's other file
// operations fail.
bool refuse_taken_name(Ctx& ctx, bool created_now) {
    Files& files = ctx.io.files;
    const auto there = league_file_there(files, ctx.league.base_name, files_of_a_new_league, step::test_league_files);
    if (!there) return false;
    if (there->failure) throw *there->failure;
    if (!created_now && files.length(ctx.league.file_name, step::count_league_records) / record_size > 1) return false;
    if (created_now) files.remove(ctx.league.file_name, step::delete_league_file);
    notify(ctx, problem_row, name_taken_text(there->name) + ". Strike any key.");
    return true;
}

// The results rows the load left out as damaged, the first named.
void name_damaged_results(Ctx& ctx) {
    const std::vector<std::string>& damaged = ctx.league.results.damaged;
    if (damaged.empty()) return;
    const std::string more = damaged.size() > 1 ? " (and " + std::to_string(damaged.size() - 1) + " more)" : "";
    notify(ctx, problem_row,
           results_name(ctx.league.base_name) + " " + damaged.front() + more + ", left out. Strike any key.");
}

void start_team_setup(Ctx& ctx) {
    clear_screen(ctx);
    show_message(ctx, 8, "Now it's time to set up your teams.");
    show_message(ctx, 10, "Strike any key when you're ready.");
    wait_for_key(ctx);
    clear_screen(ctx);
    for (int i = 1; i <= max_teams; ++i) ctx.league.teams[i].clear();
    run_team_setup(ctx);
}

}  // namespace

void select_league_file(Ctx& ctx) {
    League& league = ctx.league;
    Files& files = ctx.io.files;
    clear_screen(ctx);
    ctx.io.console.write("These are your league files:");
    const std::vector<std::string> names = list_league_files(ctx);
    const auto typed = ask_base_name(ctx);
    if (!typed) return;
    const std::string base = league_base_as_on_disk(names, *typed);
    const std::string previous_file = league.file_name, previous_base = league.base_name;
    league.base_name = base;
    league.file_name = base + ".ply";

    bool new_league = !team_file_readable(ctx);
    const bool created_now = files.create_if_missing(league.file_name, step::open_league_file);
    if (new_league && refuse_taken_name(ctx, created_now)) {
        league.file_name = previous_file;
        league.base_name = previous_base;
        return;
    }
    if (!files.lock_league(league.file_name, step::lock_league_file)) {
        const std::string refused = league.file_name;
        league.file_name = previous_file;
        league.base_name = previous_base;
        refuse_league_in_use(ctx, refused);
        return;
    }
    if (files.length(league.file_name, step::count_league_records) / record_size > 1) new_league = false;
    if (new_league && !confirm_new_league(ctx, created_now)) return;

    show_message(ctx, 12, (new_league ? "Creating " : "Loading ") + league.file_name);
    load_league(ctx);
    name_damaged_results(ctx);
    league.sort_status = 0;
    if (new_league) start_team_setup(ctx);
}

}  // namespace dugout
