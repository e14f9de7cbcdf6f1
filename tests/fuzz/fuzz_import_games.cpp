// The fuzz bytes as the three files of `dugout import-games` (results, lines
// and pitching, parted by form feeds; the first byte picks the options), read
// and stored game by game over a league of two teams as the command stores
// them. Whatever the files held: a game that passes every check stores
// without a failure, and afterwards every record's totals are the sum of its
// rows in the log and the league loads again.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "cli/box_import_files.h"
#include "cli/game_import.h"
#include "fuzz_support.h"
#include "league/box_score_change.h"
#include "league/player_record.h"
#include "platform/failure.h"
#include "setup/select_league.h"
#include "tests/support/game_log_check.h"

namespace {

constexpr int fuzz_step = 1;

std::vector<std::string> parts_of(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '\f' && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

dugout::ImportFile import_file(dugout::TestPlatform& tp, const std::string& name, const std::string& text) {
    tp.folder.write(name, text);
    return {name, tp.io.files.read_lines(name, fuzz_step)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dugout;
    if (size == 0) return 0;
    static const std::string players =
        new_player_record("SMITH", "J", "01", 1) + new_player_record("JONES", "K", "02", 2);
    TestPlatform tp;
    AppState st;
    if (!fuzzing::load_two_teams(tp, st, players, {})) std::abort();
    const std::vector<std::string> parts = parts_of(fuzzing::file_of(data, size));
    std::optional<ImportFile> pitching;
    if (parts.size() > 2) pitching = import_file(tp, "P.csv", parts[2]);
    const ImportedGames games = read_imported_games(
        import_file(tp, "R.csv", parts[0]), import_file(tp, "L.csv", parts.size() > 1 ? parts[1] : ""), pitching);
    const GameImportOptions options{.add_players = (data[0] & 1) != 0,
                                    .allow_duplicates = (data[0] & 2) != 0,
                                    .pitching_given = pitching.has_value()};
    Ctx ctx{st.league, tp.io};
    for (const ImportedGame& game : games.games) {
        const GameImport plan = plan_game_import(st.league, game, options, tp.io.clock.date_text());
        if (plan.refusal) continue;
        // Stored as the command stores it: the new players, then the game as one change.
        for (const PlayerRecord& record : plan.added) {
            store_new_player_record(ctx, record);
            st.league.players[static_cast<std::size_t>(++st.league.player_count)] = record;
        }
        write_box_score_change(ctx, plan.change);
    }
    const std::string ply = tp.folder.read("FUZZ.ply").value_or(""), gms = tp.folder.read("FUZZ.gms").value_or("");
    if (!testing::log_mismatches(ply, gms).empty()) std::abort();
    AppState again;
    if (!fuzzing::load_fuzz_league(tp, again) || again.league.results.rows.size() != st.league.results.rows.size())
        std::abort();
    return 0;
}
