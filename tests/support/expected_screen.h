#pragma once
// Whole screens compared whole, against expected screens kept as text files
// in tests/screens/:
//   NAME.txt   25 lines of 80 characters, UTF-8, each byte as its code page
//              437 glyph (shorter lines are read as filled with blanks);
//   NAME.attr  where colours matter: a legend of one letter a colour, such as
//              "b: 15 on 1 (white on blue)" or "d: 14 on 4 blinking (yellow
//              on red)", an empty line, then 25 lines of 80 letters, one a cell.
// On a mismatch the failure shows the rows that differ, expected above actual
// with a mark under each differing column, and the screen as it was is
// written to the failed-screens folder of the build (NAME.txt and NAME.attr)
// for viewing. With DUGOUT_UPDATE_SCREENS=1 in the environment the expected
// files are written from the screen instead; check every one by eye before
// committing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"

namespace dugout::testing {

enum class ScreenLayers { text, text_and_colours };

// A screen as the expected files hold it: its rows as UTF-8 text and, where
// colours are compared, each cell's colour as a legend's wording ("15 on 1",
// "14 on 4 blinking").
struct ScreenImage {
    std::vector<std::string> text;
    std::vector<std::vector<std::string>> colours;  // empty when colours are not compared
};

ScreenImage image_of(const CellConsole& console, ScreenLayers layers);

// Where the expected and the failed screens are kept, and whether the
// expected ones are to be written from the screens instead of compared.
struct ScreenFiles {
    std::string expected_folder;
    std::string failed_folder;
    bool update = false;
};
// tests/screens/, failed-screens/ of the build, DUGOUT_UPDATE_SCREENS=1.
ScreenFiles default_screen_files();

// Success when the console shows the expected screen NAME (a file name
// without its extension, unique among the tests).
::testing::AssertionResult matches_expected_screen(const CellConsole& console, const std::string& name,
                                                   ScreenLayers layers = ScreenLayers::text);
::testing::AssertionResult matches_expected_screen(const ScreenImage& actual, const std::string& name,
                                                   const ScreenFiles& files);

}  // namespace dugout::testing
