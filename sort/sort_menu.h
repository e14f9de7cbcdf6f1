#pragma once
#include <array>
#include <string>
#include <string_view>

#include "app/app_state.h"

namespace dugout {

// The eight lines of the sort menu, two choices a line: choices 1 to 8 on the
// left, 9 to 16 on the right.
inline constexpr std::array<std::string_view, 8> sort_menu_lines = {
    "1. By Name            9. By Walks           ", "2. By Team           10. By OBP             ",
    "3. By Hits           11. By Strikeouts      ", "4. By Batting Avg.   12. By Fielding Chances",
    "5. By Home Runs      13. By Putouts         ", "6. By Singles        14. By Errors          ",
    "7. By Doubles        15. By FPC             ", "8. By Triples        16. Return to Menu     ",
};
inline constexpr int return_to_menu_choice = 16;

// Menu choice 5, "SORT STATS": asks for a column and a direction, sorts the
// player table and records the description of the order.
void run_sort_menu(Ctx& ctx);

// The words of a sort choice of 1 to 15 with trailing blanks removed ("By Name").
std::string sort_choice_words(int choice);

}  // namespace dugout
