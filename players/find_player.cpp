#include "players/find_player.h"

#include "app/numbers.h"
#include "forms/form_engine.h"
#include "players/player_record.h"
#include "players/questions.h"

namespace dugout {
namespace {

constexpr int search_form = 4;

bool offer(Ctx& ctx, const PlayerRecord& record) {
    std::string team = team_name_of(ctx.st, read_player_totals(record).team);
    return ask_yes_no_quietly(ctx, "Do you want " + record.substr(15, 2) + trim_right(record.substr(0, 14)) +
                                       " on the " + team + "? (Y/N)");
}

// The first candidate the user accepts, or 0.
int scan_candidates(Ctx& ctx, const std::string& key) {
    const int end = ctx.st.player_count;
    for (int i = 1; i <= end; ++i) {
        const PlayerRecord& record = ctx.st.players[i];
        if (record.compare(0, key.size(), key) == 0 && offer(ctx, record)) return i;
    }
    return 0;
}

}  // namespace

bool find_player(Ctx& ctx) {
    AppState& st = ctx.st;
    for (;;) {
        st.form.loaded_screen = no_screen;
        run_form(ctx, search_form, true);
        const std::string key = st.entry.entry_last_name + " " + st.entry.entry_initial;
        if (int chosen = scan_candidates(ctx, key)) {
            st.chosen_player = chosen;
            return true;
        }
        if (!ask_yes_no_quietly(ctx, "Sorry, couldn't find " + st.entry.entry_initial + " " +
                                         trim_right(st.entry.entry_last_name) + ". Try another? (Y/N)"))
            return false;
    }
}

}  // namespace dugout
