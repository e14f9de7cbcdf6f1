#pragma once
#include <string>

#include "common/context.h"

namespace dugout {

inline constexpr int return_to_menu_choice = 16;
inline constexpr int sort_menu_line_count = 8;

// Line 1 to 8 of the sort menu, two choices a line: choices 1 to 8 on the
// left, 9 to 16 on the right ("1. By Name            9. By Walks           ").
std::string sort_menu_line(int line);

// Menu choice 5, "SORT STATS": asks for a column and a direction, sorts the
// player table and records the description of the order.
void run_sort_menu(Ctx& ctx);

// The words of a sort choice of 1 to 15 ("By Name").
std::string sort_choice_words(int choice);

}  // namespace dugout
