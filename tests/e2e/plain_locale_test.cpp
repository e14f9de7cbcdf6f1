// The real program in a locale whose character set is not UTF-8 (LC_ALL=C),
// on a VT100 and on an xterm, from the opening screen to the menu and out:
// the frames come from the terminal's line-drawing set, every other glyph is
// an ASCII stand-in, and no byte above 127 reaches the terminal.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/pty_session.h"
#include "tests/support/test_platform.h"

// Last: the terminfo header defines a macro for every capability name.
#include <curses.h>
#include <term.h>

namespace dugout::testing {
namespace {

constexpr int limit = 15000;  // ms

// The strings that switch the terminal's alternate character set on and off,
// from its terminfo entry, without padding.
struct AcsSwitches {
    std::string on, off;
};

std::string without_padding(const char* s) {
    std::string out;
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return out;
    for (; *s != '\0'; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            while (*s != '\0' && *s != '>') ++s;
            if (*s == '\0') break;
            continue;
        }
        out.push_back(*s);
    }
    return out;
}

AcsSwitches acs_switches(const std::string& term) {
    int error = 0;
    if (setupterm(term.c_str(), -1, &error) != OK) return {};
    AcsSwitches out{without_padding(tigetstr("smacs")), without_padding(tigetstr("rmacs"))};
    del_curterm(cur_term);
    return out;
}

// What the output drew: the characters printed in the alternate set, and the
// bytes above 127 anywhere. Escape sequences and controls draw nothing.
struct Drawn {
    std::set<char> in_acs;
    int high_bytes = 0;
};

Drawn drawn(std::string_view out, const AcsSwitches& acs) {
    Drawn d;
    bool in_acs = false;
    for (std::size_t i = 0; i < out.size();) {
        if (out.substr(i).starts_with(acs.on)) {
            in_acs = true;
            i += acs.on.size();
            continue;
        }
        if (out.substr(i).starts_with(acs.off)) {
            in_acs = false;
            i += acs.off.size();
            continue;
        }
        const unsigned char b = out[i];
        if (b >= 128) ++d.high_bytes;
        if (b == 0x1B && i + 1 < out.size() && out[i + 1] == '[') {
            i += 2;
            while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) ++i;
            ++i;
            continue;
        }
        if (b == 0x1B) {
            i += (i + 1 < out.size() && std::string_view("()*+").find(out[i + 1]) != std::string_view::npos) ? 3 : 2;
            continue;
        }
        if (in_acs && b >= 32 && b < 127) d.in_acs.insert(static_cast<char>(b));
        ++i;
    }
    return d;
}

std::string repeated(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string frame_top = "\u250C" + repeated("\u2500", 78) + "\u2510";

class PlainLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(PlainLocale, FramesInTheLineDrawingSetAndNoByteAbove127) {
    const std::string term = GetParam();
    const AcsSwitches acs = acs_switches(term);
    ASSERT_FALSE(acs.on.empty()) << term << " has no alternate character set";
    TempFolder folder;
    PtySession program(DUGOUT_BINARY, folder.path(), term, "C");

    ASSERT_TRUE(program.wait_for("Play ball!", limit)) << program.screen().dump();
    program.read_for(100);
    const VtScreen& opening = program.screen();
    EXPECT_EQ(opening.row(1), frame_top) << opening.dump();
    EXPECT_EQ(opening.row(3),
              "\u2502             ######   ##   ##  #######  #######  ##   ##  #######             \u2502")
        << opening.dump();
    EXPECT_EQ(opening.row(21),
              "\u2502           Batting  .  Fielding  .  Team rosters  .  Team summaries           \u2502");
    EXPECT_EQ(opening.row(25), "\u2514" + repeated("\u2500", 78) + "\u2518");

    ASSERT_TRUE(program.wait_for("No Sorting in Effect", limit)) << program.screen().dump();
    program.read_for(200);
    const VtScreen& menu = program.screen();
    EXPECT_EQ(menu.row(1),
              "\u250C" + repeated("\u2500", 29) + "\u2524 D  U  G  O  U  T \u251C" + repeated("\u2500", 29) + "\u2510")
        << menu.dump();
    EXPECT_EQ(menu.row(2),
              "\u2502                          Baseball League Statistics                          \u2502");
    EXPECT_EQ(menu.row(7), repeated("\u2500", 80));
    EXPECT_EQ(menu.row(22),
              "\u2502           Batting  .  Fielding  .  Team rosters  .  Team summaries           \u2502");

    program.send("8");
    ASSERT_TRUE(program.wait_for("Do you want to quit? (Y/N)", limit)) << program.screen().dump();
    program.send("y");
    EXPECT_EQ(program.wait_exit(limit), 0);
    EXPECT_NE(program.output().find("Hope Springs Eternal"), std::string::npos);

    const Drawn d = drawn(program.output(), acs);
    EXPECT_EQ(d.high_bytes, 0);
    EXPECT_EQ(program.screen().invalid_utf8, 0);
    EXPECT_EQ(program.screen().c1_controls, 0);
    // Lines, corners and tees, and nothing else, were drawn in the alternate set.
    for (char line : std::string_view("qxlkmjtu")) EXPECT_TRUE(d.in_acs.count(line)) << line;
    for (char c : d.in_acs) EXPECT_NE(std::string_view("qxlkmjtuvwn ").find(c), std::string_view::npos) << c;
}

INSTANTIATE_TEST_SUITE_P(Terminals, PlainLocale, ::testing::Values("vt100", "xterm"));

}  // namespace
}  // namespace dugout::testing
