#pragma once
// The team list form: the league's name and its twelve team names.
#include <array>

#include "forms/screen_def.h"
#include "league/league.h"

namespace dugout {

// Column, row, length, type, picture, min, max, fg, bg, literal count.
inline constexpr std::string_view team_picture = "UUUUUUUUUUUUUUUUUUUUU";
inline constexpr std::array<FieldDef, 13> team_list_fields = {{
    {48, 9, 24, 'C', "UUUUUUUUUUUUUUUUUUUUUUUU", 0, 0, 0, 7, 0},  // league name
    {19, 5, 21, 'C', team_picture, 0, 0, 0, 7, 0},                // team 1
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

// The league name in field 1, team t in field 1 + t.
void clear_team_list(League& league);
void copy_in_team_list(const League& league, FieldValues& values);
void after_paint_team_list(Ctx& ctx, const League& league);
void copy_out_team_list(const FieldValues& values, League& league);

inline constexpr ScreenDef<League> team_list_screen = {1,
                                                       Screen::teamfl,
                                                       "TEAMFL.SCR",
                                                       esc_only,
                                                       team_list_fields,
                                                       clear_team_list,
                                                       copy_in_team_list,
                                                       after_paint_team_list,
                                                       copy_out_team_list,
                                                       nullptr};
static_assert(screen_is_sound(team_list_screen));

}  // namespace dugout
