#pragma once
// The full player list, paged on the screen or printed.
#include <string>
#include <string_view>

#include "common/context.h"
#include "league/tables.h"

namespace dugout {

inline constexpr int screen_page_lines = 16;
inline constexpr int printed_page_lines = 45;

// 16 records a page on rows 5 to 20; N and P page, M leaves.
void show_player_list(Ctx& ctx);
// "N", "P" or "M".
char ask_page_key(Ctx& ctx);

// 45 records a printed page, each page under its own header.
void print_player_list(Ctx& ctx);
// The printout itself, without the questions and messages around it.
void print_player_pages(Ctx& ctx);
// "P" or "M".
char ask_print_or_menu(Ctx& ctx);

}  // namespace dugout
