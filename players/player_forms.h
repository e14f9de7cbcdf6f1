#pragma once
// The player commands' form screens and the variables they exchange with
// them: the entry form (a new player, or a correction), the game form and
// the search form.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/screen_def.h"

namespace dugout {

// The entry and search forms' variables.
struct PlayerEntry {
    std::string entry_last_name;
    std::string entry_initial;
    std::string entry_team_no = "00";
    bool correcting = false;  // the entry form is titled as a correction
};

// The game form's variables: the game's figures and the season line it is added to.
struct GameEntry {
    // AB, HIT, HR, 1B, 2B, 3B, BB, SO, CH, PO, ER: item k of the form is index k - 1.
    std::array<float, 11> game_figures{};
    std::string record_copy;  // columns 1 to 77 of the player's record, shown on row 3
};

inline constexpr std::string_view hits_above_at_bats_message =
    "Hits can't be greater than AT BATS. Strike a key to continue.";
inline constexpr std::string_view hits_total_message = "Your hits don't total properly. Hit a key to continue";
inline constexpr std::string_view fielding_total_message =
    "Putouts and errors can't be more than CHANCES. Strike a key to continue.";

// Column, row, length, type, picture, min, max, fg, bg, literal count.
inline constexpr std::array<FieldDef, 3> new_player_fields = {{
    {48, 9, 14, 'C', "UUUUUUUUUUUUUU", 0, 0, 0, 7, 0},  // entry_last_name
    {63, 9, 1, 'C', "U", 0, 0, 0, 7, 0},                // entry_initial
    {68, 9, 2, 'C', "88", 0, 0, 0, 7, 0},               // entry_team_no
}};

// Field k holds game_figures item k.
inline constexpr std::array<FieldDef, 11> game_fields = {{
    {14, 8, 2, 'N', "##", 0, 99, 0, 7, 0},   // AB
    {14, 10, 2, 'N', "##", 0, 99, 0, 7, 0},  // HIT
    {15, 12, 1, 'N', "#", 0, 9, 0, 7, 0},    // HR
    {14, 14, 2, 'N', "##", 0, 99, 0, 7, 0},  // 1B
    {14, 16, 2, 'N', "##", 0, 99, 0, 7, 0},  // 2B
    {14, 18, 2, 'N', "##", 0, 99, 0, 7, 0},  // 3B
    {14, 20, 2, 'N', "##", 0, 99, 0, 7, 0},  // BB
    {14, 22, 2, 'N', "##", 0, 99, 0, 7, 0},  // SO
    {48, 8, 2, 'N', "##", 0, 99, 0, 7, 0},   // CH
    {48, 10, 2, 'N', "##", 0, 99, 0, 7, 0},  // PO
    {48, 12, 2, 'N', "##", 0, 99, 0, 7, 0},  // ER
}};

inline constexpr std::array<FieldDef, 2> search_fields = {{
    {28, 9, 14, 'C', "UUUUUUUUUUUUUU", 0, 0, 0, 7, 0},  // entry_last_name
    {43, 9, 1, 'C', "U", 0, 0, 0, 7, 0},                // entry_initial
}};

void clear_new_player(PlayerEntry& entry);
void copy_in_new_player(const PlayerEntry& entry, FieldValues& values);
void after_paint_new_player(Ctx& ctx, const PlayerEntry& entry);
void copy_out_new_player(const FieldValues& values, PlayerEntry& entry);

void clear_game(GameEntry& entry);
void copy_in_game(const GameEntry& entry, FieldValues& values);
void after_paint_game(Ctx& ctx, const GameEntry& entry);
void copy_out_game(const FieldValues& values, GameEntry& entry);
// The game rules: hits not above at-bats, the hit types adding up to the
// hits (checked on leaving HIT and 3B, editing resumes in HIT), putouts and
// errors not above the chances (on leaving ER, resuming in CH).
std::optional<Refusal> check_game(const FieldValues& values, int left_field);

void clear_search(PlayerEntry& entry);
void copy_in_search(const PlayerEntry& entry, FieldValues& values);
void no_after_paint(Ctx& ctx, const PlayerEntry& entry);
void copy_out_search(const FieldValues& values, PlayerEntry& entry);

inline constexpr ScreenDef<PlayerEntry> new_player_screen = {2,
                                                             Screen::nplayer,
                                                             "NPLAYER.SCR",
                                                             esc_only,
                                                             new_player_fields,
                                                             clear_new_player,
                                                             copy_in_new_player,
                                                             after_paint_new_player,
                                                             copy_out_new_player,
                                                             nullptr};
inline constexpr ScreenDef<GameEntry> game_screen = {
    3,          Screen::player2, "PLAYER2.SCR",    esc_only,      game_fields,
    clear_game, copy_in_game,    after_paint_game, copy_out_game, check_game};
inline constexpr ScreenDef<PlayerEntry> search_screen = {4,
                                                         Screen::psearch,
                                                         "PSEARCH.SCR",
                                                         esc_only,
                                                         search_fields,
                                                         clear_search,
                                                         copy_in_search,
                                                         no_after_paint,
                                                         copy_out_search,
                                                         nullptr};
static_assert(screen_is_sound(new_player_screen) && screen_is_sound(game_screen) && screen_is_sound(search_screen));

}  // namespace dugout
