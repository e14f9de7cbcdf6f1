#pragma once
// What the end-to-end tests share: the terminals they run under, the menu's
// own texts and places, and waiting for the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tmux_pane.h"

namespace dugout::e2e {

struct Variant {
    const char* name;
    const char* term;
    bool no_color;
};

// A terminal of 256 colours, plain 8-colour ones, and no colour at all.
inline const Variant variants[] = {
    {"Tmux256", "tmux-256color", false},
    {"Xterm8", "xterm", false},
    {"Linux8", "linux", false},
    {"NoColor", "tmux-256color", true},
};

inline void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

inline std::string variant_name(const ::testing::TestParamInfo<Variant>& info) { return info.param.name; }

inline constexpr int item_column = 28;
inline constexpr int item_width = 21;

// Menu item i as the menu bar draws it: number right-aligned in two, two
// blanks, the label filled to 17.
inline std::string menu_item(int i) {
    static const char* labels[] = {"ADD A PLAYER",   "UPDATE A PLAYER", "TEAM LIST",        "SELECT DISK FILE",
                                   "SORT STATS",     "PLAYER REPORTS",  "CORRECT A PLAYER", "QUIT THE PROGRAM"};
    std::string label = labels[i - 1];
    label.resize(17, ' ');
    return " " + std::to_string(i) + "  " + label;
}

// Starts dugout in a pane; skips the test when tmux is missing.
inline std::unique_ptr<TmuxPane> start_pane(const PaneSetup& setup) {
    if (!TmuxPane::tmux_available()) return nullptr;
    return std::make_unique<TmuxPane>(setup);
}

#define START_PANE(pane, setup)                                 \
    auto pane = start_pane(setup);                              \
    if (!pane) GTEST_SKIP() << "tmux is not installed";

inline bool wait_for_menu(TmuxPane& pane) { return pane.wait_for_text(15, item_column, menu_item(8)); }

// The menu item highlighted on the screen: all of its cells stand out and no
// other item's do. 0 when none or more than one is.
inline int highlighted_item(TmuxPane& pane) {
    const StyledScreen s = pane.styled();
    int found = 0;
    for (int i = 1; i <= 8; ++i) {
        int standing_out = 0;
        for (int c = item_column; c < item_column + item_width; ++c) standing_out += stands_out(s.cell(7 + i, c));
        if (standing_out == item_width) {
            if (found != 0) return 0;
            found = i;
        } else if (standing_out != 0) {
            return 0;
        }
    }
    return found;
}

// Waits until item i is the one highlighted.
inline bool wait_for_highlight(TmuxPane& pane, int i) {
    return pane.wait_for([&](const Screen&) { return highlighted_item(pane) == i; });
}

}  // namespace dugout::e2e
