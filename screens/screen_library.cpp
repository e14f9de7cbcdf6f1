#include "screens/screen_library.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/text.h"
#include "platform/cp437.h"

namespace dugout {
namespace {

std::vector<std::string> split_rows(std::string_view utf8) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start <= utf8.size() && rows.size() < screen_rows) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string row = utf8_to_cp437(utf8.substr(start, end - start));
        if (!row.empty() && row.back() == '\r') row.pop_back();
        row.resize(screen_cols, ' ');
        rows.push_back(row);
        start = end + 1;
    }
    while (rows.size() < screen_rows) rows.emplace_back(screen_cols, ' ');
    return rows;
}

// Painted colours, all on black so the system's own light grey texts and
// black-on-grey fields stand apart from the painted screen: line drawing
// (frames, boxes, rules) cyan, solid and shaded blocks bright white, other
// text yellow; text standing in the top frame line is a title, bright white.
struct ColourRange {
    unsigned char first, last;
    int fg;
};
constexpr std::array<ColourRange, 3> colour_ranges = {{
    {0xB0, 0xB2, 15},  // shades
    {0xB3, 0xDA, 3},   // single and double lines
    {0xDB, 0xDF, 15},  // blocks
}};
constexpr int text_colour = 14;
constexpr int title_colour = 15;
constexpr int title_row = 1;

int colour_of(unsigned char ch, int row) {
    for (const ColourRange& range : colour_ranges)
        if (ch >= range.first && ch <= range.last) return range.fg;
    return row == title_row ? title_colour : text_colour;
}

void paint(Console& console, const std::vector<std::string>& rows) {
    int row = console.cursor_row();
    int col = console.cursor_col();
    for (int r = 1; r <= screen_rows; ++r) {
        const std::string& text = rows[r - 1];
        for (int c = 1; c <= screen_cols; ++c) {
            unsigned char ch = text[c - 1];
            console.set_colour(colour_of(ch, r), 0);
            console.locate(r, c);
            console.write(std::string_view(&text[c - 1], 1));
        }
    }
    console.locate(row, col);
}

// As the program has always spelled them in its commands.
constexpr std::array<std::string_view, 17> screen_names = {
    "kvtitle2", "bbmenu",   "PLAYERD", "teamo",   "teamd",    "TEAMFL", "NPLAYER",  "PLAYER2", "PSEARCH",
    "PGAMES",   "BOXSCORE", "BOXVIEW", "RESULTS", "PITCHING", "SEASON", "SETTINGS", "SCHEDULE"};

}  // namespace

std::string_view screen_name(Screen screen) { return screen_names[static_cast<std::size_t>(screen)]; }

void select_screen_library(Console& console) { send_screen_command(console, "~X:L=KELVARD/"); }

void show_screen(Console& console, Screen screen) {
    send_screen_command(console, "~x:s=" + std::string(screen_name(screen)) + "/");
}

std::vector<std::string> screen_rows_of(std::string_view name) {
    for (const ScreenFile& file : screen_files())
        if (same_ignoring_case(file.name, name)) return split_rows(file.utf8);
    return {};
}

void send_screen_command(Console& console, std::string_view command) {
    if (command.size() < 6 || command.front() != '~' || command.back() != '/') return;
    std::string_view verb = command.substr(1, 4);  // "X:L=", "x:s=", "X:S=" ...
    std::string_view name = command.substr(5, command.size() - 6);
    if (same_ignoring_case(verb, "X:L=")) return;  // the library is built in
    if (!same_ignoring_case(verb, "X:S=")) return;
    auto rows = screen_rows_of(name);
    if (rows.empty()) return;
    // The caller's colours survive the painting.
    int fg = console.current_fg(), bg = console.current_bg();
    paint(console, rows);
    console.set_colour(fg, bg);
}

}  // namespace dugout
