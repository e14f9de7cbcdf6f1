#pragma once
// What the end-to-end tests share: the terminals they run under, the menu's
// own texts and places, and waiting for the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league_files.h"
#include "tmux_pane.h"

namespace dugout::e2e {

struct Variant {
    const char* name;
    const char* term;
    bool no_color;
    int colours;  // the program may use colours 0 to colours - 1
};

// A terminal of 256 colours, plain 8-colour ones, and no colour at all.
inline const Variant variants[] = {
    {"Tmux256", "tmux-256color", false, 16},
    {"Xterm8", "xterm", false, 8},
    {"Linux8", "linux", false, 8},
    {"NoColor", "tmux-256color", true, 0},
};

inline void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

inline std::string variant_name(const ::testing::TestParamInfo<Variant>& info) { return info.param.name; }

inline PaneSetup setup_for(const Variant& v) {
    PaneSetup s;
    s.term = v.term;
    s.no_color = v.no_color;
    return s;
}

inline constexpr int item_column = 28;
inline constexpr int item_width = 21;

// Menu item i as the menu bar draws it: number right-aligned in two, two
// blanks, the label filled to 17.
inline std::string menu_item(int i) {
    static const char* labels[] = {"ADD A PLAYER", "UPDATE A PLAYER", "TEAM LIST",        "SELECT DISK FILE",
                                   "SORT STATS",   "PLAYER REPORTS",  "CORRECT A PLAYER", "QUIT THE PROGRAM"};
    std::string label = labels[i - 1];
    label.resize(17, ' ');
    return " " + std::to_string(i) + "  " + label;
}

// Starts dugout in a pane; skips the test when tmux is missing.
inline std::unique_ptr<TmuxPane> start_pane(const PaneSetup& setup) {
    if (!TmuxPane::tmux_available()) return nullptr;
    return std::make_unique<TmuxPane>(setup);
}

#define START_PANE(pane, setup)    \
    auto pane = start_pane(setup); \
    if (!pane) GTEST_SKIP() << "tmux is not installed";

// Asserts a wait on `pane`, showing the screen last read when it fails.
#define ASSERT_SCREEN(condition) ASSERT_TRUE(condition) << pane->last_screen()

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

// A message as the program centres it: columns 2 to 78 of its row blank but
// for the text, which starts in column floor((80 - length) / 2).
inline std::string centred(const std::string& text) {
    std::string row(77, ' ');
    row.replace(static_cast<std::size_t>((80 - char_count(text)) / 2 - 2), text.size(), text);
    return row;
}

// Waits until columns 2 to 78 of the row hold the text centred and nothing else.
inline bool wait_for_message(TmuxPane& pane, int row, const std::string& text) {
    return pane.wait_for([&](const Screen& s) { return text_at(s, row, 2, 77) == centred(text); });
}

inline std::string file_line(const std::string& name, int players, int teams) {
    return "File: " + name + " Players: " + std::to_string(players) + " Teams: " + std::to_string(teams);
}

// Waits for the main menu with this file line on row 17.
inline bool wait_for_menu_with(TmuxPane& pane, const std::string& line) {
    return pane.wait_for([&](const Screen& s) {
        return text_at(s, 15, item_column, item_width) == menu_item(8) && text_at(s, 17, 2, 77) == centred(line);
    });
}

inline constexpr int file_prompt_row = 24;
inline const std::string file_prompt = "File to Load or Create (Don't include extension): ";

// Menu choice 4 and a league name typed at its prompt.
inline bool choose_league(TmuxPane& pane, const std::string& name) {
    pane.type("4");
    if (!pane.wait_for_text(file_prompt_row, 5, file_prompt)) return false;
    pane.type(name);
    if (!pane.wait_for_text(file_prompt_row, 5 + char_count(file_prompt), name)) return false;
    pane.keys({"Enter"});
    return true;
}

// Every cell of the run stands out from the resting text (reverse video, or
// a light background).
inline bool all_stand_out(const StyledScreen& s, int row, int col, int count) {
    for (int c = col; c < col + count; ++c)
        if (!stands_out(s.cell(row, c))) return false;
    return true;
}

inline bool none_stand_out(const StyledScreen& s, int row, int col, int count) {
    for (int c = col; c < col + count; ++c)
        if (stands_out(s.cell(row, c))) return false;
    return true;
}

inline bool all_blink(const StyledScreen& s, int row, int col, int count) {
    for (int c = col; c < col + count; ++c)
        if (!s.cell(row, c).blink) return false;
    return true;
}

// Bright white text: colour 15 where the terminal has 16 colours, bold where
// it has fewer or none.
inline bool all_bright(const StyledScreen& s, int row, int col, int count) {
    for (int c = col; c < col + count; ++c)
        if (s.cell(row, c).fg != 15 && !s.cell(row, c).bold) return false;
    return true;
}

// No cell of the screen has a colour the terminal cannot show (none at all
// under NO_COLOR); what stands out does so by reverse video or bold.
inline ::testing::AssertionResult colours_fit(const StyledScreen& s, const Variant& v) {
    for (int r = 1; r <= s.rows(); ++r)
        for (int c = 1; c <= s.cols(); ++c) {
            const StyledCell& cell = s.cell(r, c);
            if (cell.fg >= v.colours || cell.bg >= v.colours)
                return ::testing::AssertionFailure() << "cell " << r << "," << c << " has colours " << cell.fg << " on "
                                                     << cell.bg << " under " << v.name;
        }
    return ::testing::AssertionSuccess();
}

// The program has ended and given the terminal back as it found it.
inline void expect_terminal_restored(TmuxPane& pane) {
    EXPECT_EQ(pane.format("#{alternate_on}"), "0") << "still on the alternate screen";
    EXPECT_EQ(pane.format("#{cursor_flag}"), "1") << "cursor left hidden";
    EXPECT_EQ(pane.format("#{keypad_cursor_flag}#{keypad_flag}"), "00") << "keypad left in application mode";
    const std::string before = read_file(pane.folder() + "/tty-before.txt");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(read_file(pane.folder() + "/tty-after.txt"), before) << "tty modes not restored";
}

}  // namespace dugout::e2e
