// The expected-screen comparison itself: what passes, what fails, and what a
// failure shows and leaves behind for viewing.
#include "tests/support/expected_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

// A console with a corner of a frame in white on blue and a word blinking in
// yellow on red, and a folder for the expected and the failed screens.
struct ScreenCase {
    // Must stay the first member: members are initialised in the order declared, and the paths in
    // `files` are made from this folder.
    TempFolder folder;
    ScreenFiles files{folder.file("expected"), folder.file("failed"), false};
    CellConsole console;

    ScreenCase() {
        std::filesystem::create_directories(files.expected_folder);
        console.set_colour(15, 1);
        console.write("\xc9\xcd\xbb");  // code page 437: the corners and the line of a double frame
        // Row 2, column 5: the word fills columns 5 to 9, which is why the expected rows begin
        // with four blanks and four letters `b`.
        console.locate(2, 5);
        // 16 added to the foreground makes it blink, so 30 on 4 reads as "14 on 4 blinking" in the
        // legend.
        console.set_colour(14 + 16, 4);
        console.write("ALARM");
        console.set_colour(7, 0);
    }
    void expect(const std::string& name, const std::string& text, const std::string& colours = "") const {
        folder.write("expected/" + name + ".txt", text);
        // Without colours no .attr file is written at all, which the `no_colours` case relies on.
        if (!colours.empty()) folder.write("expected/" + name + ".attr", colours);
    }
    ::testing::AssertionResult compare(const std::string& name, ScreenLayers layers) const {
        return matches_expected_screen(image_of(console, layers), name, files);
    }
};

// 25 lines: the given ones, then `rest`.
std::string lines(const std::vector<std::string>& first, const std::string& rest = "") {
    // Rows past the given ones are filled with `rest`, and each ends in a line feed, the last one
    // included.
    std::string out;
    for (std::size_t r = 0; r < 25; ++r) out += (r < first.size() ? first[r] : rest) + "\n";
    return out;
}

// Three columns on the screen but nine bytes of UTF-8, so padding is worked out from the columns:
// 3 + 77 = 80.
const std::string frame_corner = "\u2554\u2550\u2557";
// An expected file may leave out the blanks at the end of a row. The screens that the comparison
// writes itself hold all 80 columns, as in `text_as_written`.
const std::string text_as_typed = lines({frame_corner, "    ALARM"});
const std::string text_as_written =
    lines({frame_corner + std::string(77, ' '), "    ALARM" + std::string(71, ' ')}, std::string(80, ' '));

// Two rows of colour letters, then rows of the letter of the blanks.
std::string colour_grid(const std::string& row1, const std::string& row2, char blank = 'b') {
    // Only the other 23 rows are filled here; the caller gives both first rows at their full 80
    // letters.
    return lines({row1, row2}, std::string(80, blank));
}

const std::string legend =
    "a: 15 on 1 (white on blue)\n"
    "b: 7 on 0 (light grey on black)\n"
    "c: 14 on 4 blinking (yellow on red)\n"
    "\n";
// The second row is 4 + 5 + 71 = 80 letters, with `c` under the five letters of ALARM.
const std::string colours = legend + colour_grid("aaa" + std::string(77, 'b'), "bbbbccccc" + std::string(71, 'b'));

TEST(ExpectedScreen, TheSameScreenPassesAndLeavesNoFailedScreen) {
    ScreenCase s;
    s.expect("same", text_as_typed, colours);
    std::filesystem::create_directories(s.files.failed_folder);
    // A failed screen left by an earlier run would mislead whoever looks at it, so a comparison
    // that passes must remove it.
    s.folder.write("failed/same.txt", "from an earlier run");
    EXPECT_TRUE(s.compare("same", ScreenLayers::text_and_colours));
    EXPECT_FALSE(s.folder.exists("failed/same.txt"));

    // Other letters for the same colours name the same screen.
    const std::string other_letters =
        "x: 7 on 0\ny: 15 on 1\nz: 14 on 4 blinking\n\n" +
        colour_grid("yyy" + std::string(77, 'x'), "xxxxzzzzz" + std::string(71, 'x'), 'x');
    s.expect("letters", text_as_typed, other_letters);
    EXPECT_TRUE(s.compare("letters", ScreenLayers::text_and_colours));
}

TEST(ExpectedScreen, ATextDifferenceShowsTheRowAndLeavesTheScreen) {
    ScreenCase s;
    // The expected row has a tenth character where the screen has a blank. The caret stands under
    // it: 12 characters of prefix and 9 columns that agree make 21 blanks before it.
    s.expect("text", lines({frame_corner, "    ALARM!"}));
    const ::testing::AssertionResult result = s.compare("text", ScreenLayers::text);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    const std::string blanks(70, ' ');
    EXPECT_NE(message.find("  row  2 - |    ALARM!" + blanks +
                           "|\n"
                           "         + |    ALARM " +
                           blanks +
                           "|\n"
                           "                     ^\n"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("row  1"), std::string::npos) << "a row that agrees is left out: " << message;
    EXPECT_EQ(s.folder.read("failed/text.txt"), text_as_written);
    // Only the text was compared, so no colour layer is left behind.
    EXPECT_FALSE(s.folder.exists("failed/text.attr"));
}

TEST(ExpectedScreen, AColourDifferenceShowsTheRowAndLeavesBothLayers) {
    ScreenCase s;
    // Here the fifth letter of row 2 is `b` and not `c`, so the first difference is at column 5
    // and the caret follows 12 + 4 = 16 blanks.
    const std::string steady = legend + colour_grid("aaa" + std::string(77, 'b'), "bbbbbcccc" + std::string(71, 'b'));
    s.expect("colours", text_as_typed, steady);
    EXPECT_TRUE(s.compare("colours", ScreenLayers::text)) << "the text alone agrees";
    const ::testing::AssertionResult result = s.compare("colours", ScreenLayers::text_and_colours);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("  row  2 - |bbbbbcccc"), std::string::npos) << message;
    EXPECT_NE(message.find("         + |bbbbccccc"), std::string::npos) << message;
    EXPECT_NE(message.find("\n                ^\n"), std::string::npos) << message;
    // The text agreed, yet both layers are written, so that the failed screen can be viewed whole.
    EXPECT_EQ(s.folder.read("failed/colours.txt"), text_as_written);
    EXPECT_EQ(s.folder.read("failed/colours.attr"), colours);
}

TEST(ExpectedScreen, AMissingOrMalformedExpectedScreenFails) {
    ScreenCase s;
    const ::testing::AssertionResult missing = s.compare("missing", ScreenLayers::text);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no expected screen"), std::string::npos);
    // With nothing to compare against, the actual screen is still left in the failed folder.
    EXPECT_EQ(s.folder.read("failed/missing.txt"), text_as_written);

    s.expect("no_colours", text_as_typed);
    EXPECT_FALSE(s.compare("no_colours", ScreenLayers::text_and_colours));

    // The last row is empty, so cutting its line feed takes away the whole line.
    s.expect("short", text_as_typed.substr(0, text_as_typed.size() - 1));  // 24 lines
    EXPECT_FALSE(s.compare("short", ScreenLayers::text));
    // 3 + 78 = 81 columns: one too many fails even when the extra one is a blank.
    s.expect("wide", lines({frame_corner + std::string(78, ' ')}));
    EXPECT_FALSE(s.compare("wide", ScreenLayers::text));
    // The letter `q` stands in the grid but has no line in the legend.
    s.expect("unknown_letter", text_as_typed, legend + colour_grid("aaq" + std::string(77, 'b'), std::string(80, 'b')));
    EXPECT_FALSE(s.compare("unknown_letter", ScreenLayers::text_and_colours));
}

TEST(ExpectedScreen, UpdatingWritesTheScreenAndKeepsTheLegendsLetters) {
    ScreenCase s;
    // This legend knows two of the screen's three colours. The update must keep `x` and `y` for
    // them and find a new letter, `a`, for the blinking one; the legend is then written in the
    // order of its letters, with the colour names added.
    const std::string old_legend = "x: 7 on 0\ny: 15 on 1\n\n";
    s.expect("update", lines({"OLD"}), old_legend + colour_grid(std::string(80, 'x'), std::string(80, 'x'), 'x'));
    // A copy, so that `s.files` still compares without updating and the last check reads back what
    // the update wrote.
    ScreenFiles update = s.files;
    update.update = true;
    EXPECT_TRUE(matches_expected_screen(image_of(s.console, ScreenLayers::text_and_colours), "update", update));
    EXPECT_EQ(s.folder.read("expected/update.txt"), text_as_written);
    EXPECT_EQ(s.folder.read("expected/update.attr"),
              "a: 14 on 4 blinking (yellow on red)\n"
              "x: 7 on 0 (light grey on black)\n"
              "y: 15 on 1 (white on blue)\n"
              "\n" +
                  colour_grid("yyy" + std::string(77, 'x'), "xxxxaaaaa" + std::string(71, 'x'), 'x'));
    EXPECT_TRUE(s.compare("update", ScreenLayers::text_and_colours));
}

}  // namespace
}  // namespace dugout::testing
