#include "tools/sample_league.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "league/league.h"
#include "league/team_file.h"
#include "players/player_record.h"
#include "tools/sample_pitching.h"

namespace dugout {
namespace {

constexpr std::array<const char*, 8> team_names = {"RIVERSIDE RAMS",   "NORTH END OWLS",  "HARBOR HAWKS",
                                                   "MILL CREEK MULES", "OAK PARK ACORNS", "EASTSIDE EAGLES",
                                                   "VALLEY VIPERS",    "LAKESHORE LOONS"};

constexpr std::array<const char*, 40> last_names = {
    "ALVAREZ",  "BAKER",  "CHEN",      "DOYLE",    "EVANS",   "FISCHER",   "GARCIA", "HOLLAND",   "IBARRA",   "JENSEN",
    "KOWALSKI", "LARSON", "MORENO",    "NAKAMURA", "OKAFOR",  "PETERSEN",  "QUINN",  "ROSSI",     "SANTIAGO", "TANAKA",
    "URIBE",    "VARGAS", "WALSH",     "XAVIER",   "YOUNG",   "ZIMMERMAN", "ABBOTT", "BRENNAN",   "CASTILLO", "DELGADO",
    "ESPOSITO", "FLYNN",  "GUNDERSON", "HAYES",    "IVERSON", "JOHANSSON", "KEANE",  "LINDQVIST", "MURPHY",   "NOVAK"};
constexpr const char* initials = "ABCDEFGHJKLMNPRSTW";

// A small generator of our own, so the sample is the same on every machine.
struct Dice {
    std::uint32_t state;
    int roll(int n) {  // 0 .. n - 1
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
    }
};

// One game's figures in the order of the game form: AB, HIT, HR, 1B, 2B, 3B,
// BB, SO, CH, PO, ER. Hits never exceed at-bats and the hit types add up.
std::array<float, 11> sample_game(Dice& d, int skill) {
    int at_bats = 2 + d.roll(4);
    int hits = 0, home_runs = 0, doubles = 0, triples = 0;
    for (int i = 0; i < at_bats; ++i) {
        if (d.roll(100) >= 20 + skill) continue;
        ++hits;
        int kind = d.roll(100);
        if (kind < 4)
            ++home_runs;
        else if (kind < 6)
            ++triples;
        else if (kind < 22)
            ++doubles;
    }
    int singles = hits - home_runs - doubles - triples;
    int chances = 1 + d.roll(6);
    int errors = d.roll(10) == 0 ? 1 : 0;
    int putouts = d.roll(chances + 1);
    return {static_cast<float>(at_bats),
            static_cast<float>(hits),
            static_cast<float>(home_runs),
            static_cast<float>(singles),
            static_cast<float>(doubles),
            static_cast<float>(triples),
            static_cast<float>(d.roll(4) == 0 ? 1 : 0),
            static_cast<float>(d.roll(3)),
            static_cast<float>(chances),
            static_cast<float>(putouts),
            static_cast<float>(errors)};
}

std::string team_number_text(int team) { return std::string(team < 10 ? "0" : "") + std::to_string(team); }

void write_teams(Ctx& ctx) {
    League& league = ctx.league;
    league.league_name = "SAMPLE LEAGUE";
    league.team_count = static_cast<int>(team_names.size());
    for (int t = 1; t <= max_teams; ++t)
        league.teams[t] = t <= league.team_count ? blank_filled(team_names[t - 1], 21) : "";
    write_team_file(ctx);
}

void write_players(Ctx& ctx) {
    League& league = ctx.league;
    Dice dice{20261223u};
    league.player_count = 0;
    for (std::size_t i = 0; i < last_names.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int team = static_cast<int>(i % team_names.size()) + 1;
        const std::string initial(1, initials[dice.roll(18)]);
        PlayerRecord record = new_player_record(last_names[i], initial, team_number_text(team), number);
        const int skill = dice.roll(12);
        const int games = 12 + dice.roll(9);
        PlayerTotals totals = read_player_totals(record);
        for (int g = 0; g < games; ++g) totals = apply_game(totals, sample_game(dice, skill));
        write_player_totals(record, totals);
        store_new_player_record(ctx, record);
        league.players[number] = record;
        league.player_count = number;
    }
}

}  // namespace

void write_sample_league(Ctx& ctx) {
    League& league = ctx.league;
    league.base_name = sample_base_name;
    league.file_name = league.base_name + ".ply";
    // Replaced whole: an empty league file first, then each record at its place.
    ctx.io.files.create_if_missing(league.file_name, 0);
    if (ctx.io.files.length(league.file_name, 0) > 0) {
        ctx.io.files.remove(league.file_name, 0);
        ctx.io.files.create_if_missing(league.file_name, 0);
    }
    write_teams(ctx);
    write_players(ctx);
    write_sample_pitching(ctx);  // the pitchers of the season's box scores, when it has games
    league.sort_status = 0;
}

}  // namespace dugout
