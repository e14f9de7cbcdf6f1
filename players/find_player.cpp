#include "players/find_player.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "league/player_record.h"
#include "players/player_forms.h"

namespace dugout {
namespace {

// The initial and the blank after it, as the record holds them.
std::string initial_and_gap(const PlayerRecord& record) {
    return record.substr(static_cast<std::size_t>(column(Col::initial).first - 1), 2);
}

bool offer(Ctx& ctx, const PlayerRecord& record) {
    const std::string team = team_name(ctx.league, team_slot(read_player_totals(record).team).value_or(0));
    return ask_yes_no_quietly(
        ctx, message_row,
        "Do you want " + initial_and_gap(record) + trim_right(typed_last_name(record)) + " on the " + team + "? (Y/N)");
}

// The first candidate the user accepts, or 0. The key is the name and initial
// as the record's first 16 columns hold them.
int scan_candidates(Ctx& ctx, const std::string& key) {
    const int end = ctx.league.player_count;
    for (int i = 1; i <= end; ++i) {
        const PlayerRecord& record = ctx.league.players[static_cast<std::size_t>(i)];
        if (record.compare(0, key.size(), key) == 0 && offer(ctx, record)) return i;
    }
    return 0;
}

}  // namespace

std::optional<int> find_player(Ctx& ctx) {
    PlayerEntry search;
    for (;;) {
        run_form(ctx, search_screen, search, true);
        const std::string key = search.entry_last_name + " " + search.entry_initial;
        if (const int chosen_player = scan_candidates(ctx, key)) return chosen_player;
        if (!ask_yes_no_quietly(ctx, message_row,
                                "Sorry, couldn't find " + search.entry_initial + " " +
                                    trim_right(search.entry_last_name) + ". Try another? (Y/N)"))
            return std::nullopt;
    }
}

}  // namespace dugout
