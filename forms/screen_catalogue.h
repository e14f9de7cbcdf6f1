#pragma once
// The five form screens: where their fields lie, what may be typed into them,
// which keys end them, and how values travel between the commands' variables
// and the form's field values.
#include <array>
#include <span>
#include <string_view>

#include "app/app_state.h"
#include "forms/field_def.h"

namespace dugout {

using ExchangeStep = void (*)(Ctx&);

struct ScreenDef {
    int number;
    std::string_view name;       // as the screen library spells it
    std::string_view file_name;  // name + ".SCR"
    std::string_view exit_keys;  // characters that end editing
    std::span<const FieldDef> fields;
    ExchangeStep clear;        // empties the commands' variables (only when the caller asks)
    ExchangeStep copy_in;      // variables -> field values
    ExchangeStep after_paint;  // extra writes once the values are on screen
    ExchangeStep copy_out;     // field values -> variables, after a clean checking pass
};

inline constexpr std::string_view esc_only = "\x1b";

// Column, row, length, type, picture, min, max, fg, bg, literal count.
inline constexpr std::string_view team_picture = "UUUUUUUUUUUUUUUUUUUUU";
inline constexpr std::array<FieldDef, 13> team_list_fields = {{
    {48, 9, 24, 'C', "UUUUUUUUUUUUUUUUUUUUUUUU", 0, 0, 0, 7, 0},  // league name
    {19, 5, 21, 'C', team_picture, 0, 0, 0, 7, 0},                 // team 1
    {19, 6, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 7, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 8, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 9, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 10, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 11, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 12, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 13, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 14, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 15, 21, 'C', team_picture, 0, 0, 0, 7, 0},
    {19, 16, 21, 'C', team_picture, 0, 0, 0, 7, 0},  // team 12
}};

inline constexpr std::array<FieldDef, 3> new_player_fields = {{
    {48, 9, 14, 'C', "UUUUUUUUUUUUUU", 0, 0, 0, 7, 0},  // entry_last_name
    {63, 9, 1, 'C', "U", 0, 0, 0, 7, 0},               // entry_initial
    {68, 9, 2, 'C', "88", 0, 0, 0, 7, 0},              // entry_team_no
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
    {43, 9, 1, 'C', "U", 0, 0, 0, 7, 0},               // entry_initial
}};

void no_step(Ctx& ctx);

void clear_team_list(Ctx& ctx);
void copy_in_team_list(Ctx& ctx);
void after_paint_team_list(Ctx& ctx);
void copy_out_team_list(Ctx& ctx);

void clear_new_player(Ctx& ctx);
void copy_in_new_player(Ctx& ctx);
void after_paint_new_player(Ctx& ctx);
void copy_out_new_player(Ctx& ctx);

void clear_game(Ctx& ctx);
void copy_in_game(Ctx& ctx);
void after_paint_game(Ctx& ctx);
void copy_out_game(Ctx& ctx);

void clear_search(Ctx& ctx);
void copy_in_search(Ctx& ctx);
void copy_out_search(Ctx& ctx);

inline constexpr int team_list_screen = 1;
inline constexpr int new_player_screen = 2;
inline constexpr int game_screen = 3;
inline constexpr int search_screen = 4;
inline constexpr int menu_screen = 5;

// Screens 1 to 5 at indexes 0 to 4.
inline constexpr std::array<ScreenDef, 5> screen_catalogue = {{
    {1, "TEAMFL", "TEAMFL.SCR", esc_only, team_list_fields, clear_team_list, copy_in_team_list,
     after_paint_team_list, copy_out_team_list},
    {2, "NPLAYER", "NPLAYER.SCR", esc_only, new_player_fields, clear_new_player, copy_in_new_player,
     after_paint_new_player, copy_out_new_player},
    {3, "PLAYER2", "PLAYER2.SCR", esc_only, game_fields, clear_game, copy_in_game, after_paint_game, copy_out_game},
    {4, "PSEARCH", "PSEARCH.SCR", esc_only, search_fields, clear_search, copy_in_search, no_step, copy_out_search},
    {5, "BBMENU", "BBMENU.SCR", esc_only, {}, no_step, no_step, no_step, no_step},
}};

constexpr bool catalogue_is_sound() {
    for (std::size_t i = 0; i < screen_catalogue.size(); ++i) {
        const ScreenDef& s = screen_catalogue[i];
        if (s.number != static_cast<int>(i) + 1 || s.fields.size() > max_fields) return false;
        if (s.file_name.size() != s.name.size() + 4 || s.file_name.substr(0, s.name.size()) != s.name ||
            s.file_name.substr(s.name.size()) != ".SCR")
            return false;
        for (const FieldDef& f : s.fields)
            if (!fits_screen(f)) return false;
    }
    return true;
}
static_assert(catalogue_is_sound(), "every field must lie on the 80x25 screen and match its picture");

// Screen n (1..5) of the catalogue.
const ScreenDef& screen_def(int n);

}  // namespace dugout
