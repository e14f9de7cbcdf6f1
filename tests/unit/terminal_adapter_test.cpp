// The terminal adapter's translations: console colours to curses colours and
// attributes, curses keys to the system's keys, and the too-small notice.
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/terminal_bytes.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_look.h"

namespace dugout {
namespace {

// Feeds tables of inputs to the translation functions and compares the results, without starting a
// curses screen. The colour tests go from the number alone, through the choice of colour support,
// to the whole look of a cell, which depends on both. Key codes, characters and the notice are
// plain calls that share nothing. The byte tests differ: a ByteDecoder holds unfinished input from
// one call to the next, so there the order of bytes, pauses and curses keys is part of what is
// tested.
TEST(TerminalColours, ConsoleNumbersBecomeCursesNumbers) {
    // The index is the console number. With the usual curses numbering (COLOR_RED 1, COLOR_BLUE 4)
    // red and blue trade places, so 1 and 4 swap, as do 3 and 6, while 0, 2, 5 and 7 stay.
    const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(curses_colour(c), expected[c]) << c;
        // The bright half follows the same order with 8 added: console 12 is 4 + 8 and becomes
        // COLOR_RED + 8.
        EXPECT_EQ(curses_colour(c + 8), expected[c] + 8) << c + 8;
    }
}

// A NO_COLOR with text in it wins even over 256 colours; nullptr stands for the variable not being
// set.
TEST(TerminalColours, SupportFollowsTheTerminalAndNoColor) {
    EXPECT_EQ(colour_support(true, 256, nullptr), ColourSupport::sixteen);
    EXPECT_EQ(colour_support(true, 16, ""), ColourSupport::sixteen);  // empty NO_COLOR does not count
    EXPECT_EQ(colour_support(true, 8, nullptr), ColourSupport::eight);
    EXPECT_EQ(colour_support(false, 0, nullptr), ColourSupport::none);
    EXPECT_EQ(colour_support(true, 256, "1"), ColourSupport::none);
}

struct LookCase {
    Cell cell;
    ColourSupport support;
    CellLook look;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookCase. The int conversions make the colours print as numbers, since a std::uint8_t streams as
// a character.
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << "fg " << int(c.cell.fg) << " bg " << int(c.cell.bg) << (c.cell.blink ? " blinking" : "") << " support "
        << static_cast<int>(c.support);
}

class CellLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(CellLooks, AsExpected) {
    const LookCase& c = GetParam();
    const CellLook got = look_of(c.cell, c.support);
    EXPECT_EQ(got.fg, c.look.fg);
    EXPECT_EQ(got.bg, c.look.bg);
    EXPECT_EQ(got.bold, c.look.bold);
    EXPECT_EQ(got.blink, c.look.blink);
    EXPECT_EQ(got.reverse, c.look.reverse);
    EXPECT_EQ(got.hidden, c.look.hidden);
}

constexpr auto sixteen = ColourSupport::sixteen;
constexpr auto eight = ColourSupport::eight;
constexpr auto none = ColourSupport::none;

// The character is the same in every case, so a difference in look comes only from the colours,
// the blink or the support. The casts are needed because braces refuse to narrow an int.
Cell cell(int fg, int bg, bool blink = false) {
    return Cell{'A', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), blink};
}

CellLook look(short fg, short bg, bool bold = false, bool blink = false, bool reverse = false, bool hidden = false) {
    return CellLook{fg, bg, bold, blink, reverse, hidden};
}

// The same cell is tried under different support. Foreground 14 is 8 + 6: with sixteen colours it
// becomes COLOR_YELLOW + 8, with eight it becomes COLOR_YELLOW and bold carries the brightness.
// Equal foreground and background must give hidden, also without colour, where 7 on 7 is reversed
// as well and 0 on 0 is not.
INSTANTIATE_TEST_SUITE_P(Cells, CellLooks,
                         ::testing::Values(
                             // The resting colours are the terminal's own; their reverse is the highlight.
                             LookCase{cell(7, 0), sixteen, look(own_colour, own_colour)},
                             LookCase{cell(0, 7), sixteen, look(own_colour, own_colour, false, false, true)},
                             LookCase{cell(0, 7), eight, look(own_colour, own_colour, false, false, true)},
                             LookCase{cell(1, 4), sixteen, look(COLOR_BLUE, COLOR_RED)},
                             LookCase{cell(6, 3), eight, look(COLOR_YELLOW, COLOR_CYAN)},
                             LookCase{cell(14, 0), sixteen, look(COLOR_YELLOW + 8, own_colour)},
                             LookCase{cell(14, 0), eight, look(COLOR_YELLOW, own_colour, true)},
                             LookCase{cell(15, 1), eight, look(own_colour, COLOR_BLUE, true)},
                             LookCase{cell(8, 0), eight, look(COLOR_BLACK, own_colour, true)},
                             LookCase{cell(4, 0, true), sixteen, look(COLOR_RED, own_colour, false, true)},
                             LookCase{cell(2, 2), sixteen, look(COLOR_GREEN, COLOR_GREEN, false, false, false, true)},
                             // Without colour: a coloured background is reverse video, bright is bold.
                             LookCase{cell(0, 7), none, look(own_colour, own_colour, false, false, true)},
                             LookCase{cell(0, 3), none, look(own_colour, own_colour, false, false, true)},
                             LookCase{cell(15, 0), none, look(own_colour, own_colour, true)},
                             LookCase{cell(12, 0, true), none, look(own_colour, own_colour, true, true)},
                             LookCase{cell(3, 0), none, look(own_colour, own_colour)},
                             LookCase{cell(7, 7), none, look(own_colour, own_colour, false, false, true, true)},
                             LookCase{cell(0, 0), none, look(own_colour, own_colour, false, false, false, true)}));

struct CodeCase {
    int code;
    // An empty optional means that the code gives no key at all.
    std::optional<Key> key;
};

TEST(TerminalKeys, FunctionKeyCodes) {
    const CodeCase cases[] = {
        {KEY_UP, key::up},         {KEY_DOWN, key::down},      {KEY_LEFT, key::left},        {KEY_RIGHT, key::right},
        {KEY_HOME, key::home},     {KEY_FIND, key::home},      {KEY_END, key::end},          {KEY_SELECT, key::end},
        {KEY_IC, key::insert},     {KEY_DC, key::del},         {KEY_PPAGE, Key{'\0', 73}},   {KEY_NPAGE, Key{'\0', 81}},
        {KEY_F(1), Key{'\0', 59}}, {KEY_F(10), Key{'\0', 68}}, {KEY_ENTER, Key("\r")},       {KEY_BACKSPACE, Key("\b")},
        {KEY_B2, Key("5")},        {KEY_A1, Key("7")},         {KEY_F(11), std::nullopt},    {KEY_F(12), std::nullopt},
        {KEY_BTAB, Key{'\0', 15}}, {KEY_MOUSE, std::nullopt},  {KEY_MAX + 40, std::nullopt},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(key_of_code(c.code), c.key) << "code " << c.code;
    // The table fixes F1 at 59 and F10 at 68; this loop ties all ten codes to key::f, so the two
    // ways of naming a function key cannot drift apart.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(key_of_code(KEY_F(n)), key::f(n)) << "F" << n;
}

TEST(TerminalKeys, Characters) {
    // Characters beyond ASCII become single bytes as in code page 437, such as U+00E9 to 0x82. One
    // without such a byte still gives key::no_glyph, unlike 0, which gives no key.
    const std::pair<char32_t, std::optional<Key>> cases[] = {
        {U'\r', Key("\r")},       {U'\n', Key("\r")},         {127, Key("\b")},           {8, Key("\b")},
        {U'\t', Key("\t")},       {27, Key("\x1b")},          {1, Key("\x01")},           {0, std::nullopt},
        {U'A', Key("A")},         {U'~', Key("~")},           {U'\u00E9', Key("\x82")},   {U'\u2592', Key("\xB1")},
        {U'\u00A0', Key("\xFF")}, {U'\u4E2D', key::no_glyph}, {U'\u20AC', key::no_glyph},
    };
    // The cast is needed because C++20 deletes the output of a char32_t to a narrow stream.
    for (const auto& [ch, expected] : cases)
        EXPECT_EQ(key_of_char(ch), expected) << "U+" << std::hex << static_cast<unsigned>(ch);
}

// Bytes as they are read, step by step; an empty step is a pause of the
// escape delay. The characters they give.
std::u32string decoded(const std::vector<std::string>& steps) {
    // One decoder serves all the steps, so a character split between two of them can still be
    // joined.
    ByteDecoder d;
    std::u32string out;
    // One call can give several characters: in Esc then x, the Esc gives nothing until the x
    // arrives, and then both come out.
    const auto take = [&](const Decoded& got) { out.append(got.chars, got.chars + got.count); };
    for (const std::string& step : steps) {
        if (step.empty()) take(decode_pause(d));
        // Read as unsigned char, or bytes from 0x80 up would be negative where char is signed.
        for (unsigned char byte : step) take(decode_byte(d, byte));
    }
    // Whatever the decoder still holds is not added, so a case that expects a lone Esc must end
    // with a pause.
    return out;
}

struct BytesCase {
    const char* name;
    std::vector<std::string> steps;
    std::u32string chars;
};

// A pause treats held input in three ways: half a UTF-8 character is kept for its remaining bytes,
// a lone Esc is given out, and an unfinished escape sequence is dropped. Steps without an empty
// one between them count as uninterrupted input.
TEST(ByteDecoder, DecodedIntoTheCharactersTyped) {
    // Some literals are cut in two because a hex escape takes in every hex digit after it: \xC3
    // followed directly by d would be read as one number. Most cases end in an ordinary letter,
    // which shows that decoding picks up again right after the rejected bytes.
    const BytesCase cases[] = {
        {"ascii and controls", {"aZ~\x7f\x01\r"}, U"aZ~\x7f\x01\r"},
        {"one character", {"\xC3\xA9"}, U"\u00E9"},
        {"split over two reads", {"\xC3", "", "\xA9"}, U"\u00E9"},
        {"three bytes split", {"\xE2\x94", "", "\x80"}, U"\u2500"},
        {"four bytes", {"\xF0\x9F\x98\x80"}, U"\U0001F600"},
        {"a lead byte cut off by a letter",
         {"c\xC3"
          "d"},
         U"cd"},
        {"a byte that is never UTF-8",
         {"\xFF"
          "e"},
         U"e"},
        {"latin-1 e acute alone", {"\xE9", ""}, U""},
        {"latin-1 e acute then a letter", {"\xE9x"}, U"x"},
        {"a lone continuation byte", {"\xA9z"}, U"z"},
        {"overlong", {"\xC0\xAF\xE0\x80\x80q"}, U"q"},
        {"a surrogate", {"\xED\xA0\x80q"}, U"q"},
        {"above U+10FFFF", {"\xF4\x90\x80\x80q"}, U"q"},
        {"Esc alone", {"\x1b", ""}, U"\x1b"},
        {"Esc twice", {"\x1b\x1b", ""}, U"\x1b\x1b"},
        {"Esc then a letter", {"\x1bx"}, U"\x1bx"},
        {"Esc then a character", {"\x1b\xC3\xA9"}, U"\x1b\u00E9"},
        {"X10 mouse report", {"\x1b[M !!x"}, U"x"},
        {"X10 report of high bytes", {"\x1b[M\xC3\xFF\x80x"}, U"x"},
        {"SGR mouse report", {"\x1b[<0;10;5Mx"}, U"x"},
        {"SGR release",
         {"\x1b[<0;10;5m"
          "y"},
         U"y"},
        {"an unknown key", {"\x1b[1;5Ax"}, U"x"},
        {"a long sequence", {"\x1b[" + std::string(200, '1') + "~x"}, U"x"},
        {"split inside the delay", {"\x1b[<0;1", "0;5Mx"}, U"x"},
        {"unknown SS3", {"\x1bOzx"}, U"x"},
        {"an unfinished sequence dropped at the pause", {"\x1b[12", "", "34"}, U"34"},
        {"a sequence broken off by Enter", {"\x1b[1\r"}, U"\r"},
        {"a sequence broken off by Esc", {"\x1b[1\x1b", ""}, U"\x1b"},
    };
    for (const BytesCase& c : cases) EXPECT_EQ(decoded(c.steps), c.chars) << c.name;
}

// A key that curses reports by itself is stricter than a pause: the held 0xC3 is given up, where a
// pause would have kept it. A held Esc is still given out as a character.
TEST(ByteDecoder, AKeyOfCursesEndsWhatWasHeld) {
    ByteDecoder d;
    EXPECT_EQ(decode_byte(d, 0xC3).count, 0);
    EXPECT_EQ(decode_key_between(d).count, 0);
    EXPECT_EQ(decode_byte(d, 0xA9).count, 0);  // the rest of it, alone, is no character
    EXPECT_EQ(decode_byte(d, 27).count, 0);
    const Decoded esc = decode_key_between(d);
    // Stops the test here if no character came, since chars[0] means something only when count is
    // at least 1.
    ASSERT_EQ(esc.count, 1);
    EXPECT_EQ(esc.chars[0], U'\x1b');
    EXPECT_FALSE(inside_sequence(d));
    decode_byte(d, 27);
    decode_byte(d, '[');
    EXPECT_TRUE(inside_sequence(d));
}

// Wrapping drops the blank at a line break, so joined lines match the notice only once blanks are
// removed from both.
std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string notice(int cols, int rows) {
    return "Dugout needs a terminal of at least 80 columns by 25 rows. Please enlarge this one (now " +
           std::to_string(cols) + "x" + std::to_string(rows) + ").";
}

TEST(TooSmallNotice, WrapsToTheWidthAndKeepsEveryCharacter) {
    // Widths 5 and 1 are shorter than words such as "terminal", so words themselves must be cut
    // there without losing a letter.
    for (int cols : {79, 60, 30, 12, 5, 1}) {
        std::string joined;
        for (const std::string& line : too_small_lines(cols, 20)) {
            EXPECT_LE(static_cast<int>(line.size()), cols) << cols;
            EXPECT_NE(line.front(), ' ') << cols;
            joined += line;
        }
        EXPECT_EQ(without_blanks(joined), without_blanks(notice(cols, 20))) << cols;
    }
    // Wide enough but one row too low: the notice is 96 characters long, so it stays on one line.
    EXPECT_EQ(too_small_lines(200, 24), std::vector<std::string>{notice(200, 24)});
    // The first sentence takes 58 of the 60 columns, and a blank and "Please" would make 65, so
    // the break falls between the sentences.
    const auto lines = too_small_lines(60, 20);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Dugout needs a terminal of at least 80 columns by 25 rows.");
    EXPECT_EQ(lines[1], "Please enlarge this one (now 60x20).");
}

}  // namespace
}  // namespace dugout
