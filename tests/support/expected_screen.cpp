/*
 * Compares a console's screen with an expected one kept in files, a .txt for the characters and a
 * .attr for the colours, and returns the outcome as a test assertion. The console is first copied
 * into rows of UTF-8 text and colour wordings; the files are parsed, checked for shape and
 * compared cell by cell. A mismatch or a missing file leaves the actual screen in the failed
 * folder, and a match clears it from there. In update mode the expected files are rewritten
 * instead and nothing is compared. Colours are compared by wording; the letters in the .attr grid
 * only stand for them.
 */
#include "tests/support/expected_screen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/cp437.h"

namespace dugout::testing {
namespace {

namespace fs = std::filesystem;

// Unsigned copies, to compare with container sizes. The messages below spell out 25 and 80 as
// text, so they must change along with these.
constexpr std::size_t rows = screen_rows;
constexpr std::size_t cols = screen_cols;

// Indexed by colour number; colour_words checks for 0 to 15 before it looks here.
const char* const colour_names[16] = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};

// The letters a legend hands out, in order.
constexpr std::string_view legend_letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

using Legend = std::map<char, std::string>;  // letter -> colour wording

// Each letter in a complete grid is a key of the legend. When parsing stops at a problem, the two
// may not match.
struct ExpectedColours {
    Legend legend;
    std::vector<std::string> grid;  // rows of letters
};

// This wording is both what the .attr files store and what is compared, so another form would make
// existing files differ. Foreground 15 on background 1 with blink gives "15 on 1 blinking".
std::string colour_of(const Cell& c) {
    return std::to_string(c.fg) + " on " + std::to_string(c.bg) + (c.blink ? " blinking" : "");
}

// "15 on 1" as "white on blue"; nothing for a wording of another form.
std::string colour_words(const std::string& colour) {
    int fg = -1, bg = -1;
    // sscanf ignores what follows the second number, so "15 on 1 blinking" also becomes "white on
    // blue"; the blinking shows only in the wording itself.
    if (std::sscanf(colour.c_str(), "%d on %d", &fg, &bg) != 2 || fg < 0 || fg > 15 || bg < 0 || bg > 15) return "";
    return std::string(colour_names[fg]) + " on " + colour_names[bg];
}

fs::path expected_path(const ScreenFiles& files, const std::string& name, const char* extension) {
    // The extension is appended, not replaced, so a name with a dot in it stays whole.
    return fs::path(files.expected_folder) / (name + extension);
}

fs::path failed_path(const ScreenFiles& files, const std::string& name, const char* extension) {
    return fs::path(files.failed_folder) / (name + extension);
}

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, which callers keep apart from an empty file's
    // "".
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // Binary, so line ends stay a bare "\n" on each platform and read back byte for byte.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Files saved with "\r\n" line ends read the same as those with "\n". A newline at the end
        // of the file adds no extra line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Each code point of a UTF-8 text as its bytes.
std::vector<std::string> code_points(std::string_view utf8) {
    std::vector<std::string> out;
    for (unsigned char c : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them, so
        // the two bytes C3 89 make one element.
        if ((c & 0xC0) == 0x80 && !out.empty())
            out.back().push_back(static_cast<char>(c));
        else
            out.emplace_back(1, static_cast<char>(c));
    }
    return out;
}

// The expected text, each row filled with blanks to 80 characters.
std::vector<std::string> parse_text(const std::string& file, std::string& problem) {
    std::vector<std::string> text = lines_of(file);
    // `problem` must be empty on entry: the loop below runs only while it is, and the first
    // problem found is the one reported.
    if (text.size() != rows) problem = "it has " + std::to_string(text.size()) + " lines, not 25";
    for (std::size_t r = 0; r < text.size() && problem.empty(); ++r) {
        const std::size_t width = code_points(text[r]).size();
        if (width > cols) problem = "line " + std::to_string(r + 1) + " is wider than 80 characters";
        // Width counts characters, not bytes, since a box-drawing letter takes three bytes. A row
        // of 10 characters gets 70 blanks, so trailing blanks may be missing from the file. The
        // min keeps the unsigned subtraction from wrapping on a row that is too wide.
        text[r].append(cols - std::min(width, cols), ' ');
    }
    return text;
}

// The legend ("x: wording (words)" lines), an empty line, the grid of letters.
ExpectedColours parse_colours(const std::string& file, std::string& problem) {
    ExpectedColours expected;
    const std::vector<std::string> lines = lines_of(file);
    std::size_t i = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 4 || line[1] != ':' || line[2] != ' ') {
            problem = "legend line " + std::to_string(i + 1) + " is not \"x: colour\"";
            return expected;
        }
        // The words in brackets are for the reader and are dropped: in "a: 15 on 1 (white on
        // blue)" the bracket's blank is at 10, so 7 characters from 3 are kept, "15 on 1".
        const std::size_t words = line.find(" (");
        expected.legend[line[0]] = line.substr(3, words == std::string::npos ? std::string::npos : words - 3);
    }
    // `i` stands at the empty line, and the grid starts after it. With no empty line `i` is
    // already the size, and the min gives an empty grid, reported as 0 lines.
    expected.grid.assign(lines.begin() + static_cast<long>(std::min(i + 1, lines.size())), lines.end());
    if (expected.grid.size() != rows) {
        problem = "its grid has " + std::to_string(expected.grid.size()) + " lines, not 25";
        return expected;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        if (expected.grid[r].size() != cols) {
            problem = "grid line " + std::to_string(r + 1) + " is not 80 letters";
            return expected;
        }
        // colour_differences looks letters up with at(), which throws on an unknown one; this
        // check rules that out.
        for (char letter : expected.grid[r])
            if (!expected.legend.count(letter)) {
                problem = std::string("the letter '") + letter + "' is not in the legend";
                return expected;
            }
    }
    return expected;
}

// The actual colours as a grid of letters: the expected legend's letter for
// each colour it names, the next free letter for each one it does not.
ExpectedColours letters_for(const std::vector<std::vector<std::string>>& colours, const Legend& expected) {
    ExpectedColours out;
    std::map<std::string, char> letter_of;
    // If two letters carry the same colour, emplace keeps the first in the map's order.
    for (const auto& [letter, colour] : expected) letter_of.emplace(colour, letter);
    std::size_t next = 0;
    for (const auto& row : colours) {
        std::string line;
        for (const std::string& colour : row) {
            auto it = letter_of.find(colour);
            if (it == letter_of.end()) {
                // Letters of the expected legend are passed over even when their colour is not on
                // the screen, so a letter never changes its meaning: with a and b taken, the first
                // new colour gets c. '?' is left only when no letter is free.
                char letter = '?';
                while (next < legend_letters.size() && expected.count(legend_letters[next])) ++next;
                if (next < legend_letters.size()) letter = legend_letters[next++];
                it = letter_of.emplace(colour, letter).first;
            }
            line.push_back(it->second);
            // Only colours found on the screen enter the legend, so one that is gone drops out.
            out.legend[it->second] = colour;
        }
        out.grid.push_back(line);
    }
    return out;
}

std::string text_file(const std::vector<std::string>& text) {
    std::string out;
    for (const std::string& row : text) out += row + "\n";
    return out;
}

std::string legend_text(const Legend& legend) {
    std::string out;
    // The map is sorted by letter, so the same colours and letters always give the same bytes,
    // which write_if_changed relies on.
    for (const auto& [letter, colour] : legend) {
        const std::string words = colour_words(colour);
        out += std::string(1, letter) + ": " + colour + (words.empty() ? "" : " (" + words + ")") + "\n";
    }
    return out;
}

std::string colour_file(const ExpectedColours& colours) {
    // The extra newline makes the empty line at which parse_colours ends the legend.
    std::string out = legend_text(colours.legend) + "\n";
    for (const std::string& row : colours.grid) out += row + "\n";
    return out;
}

// The rows that differ, expected (-) over actual (+), with a mark under each
// differing column. `same` tells whether two cells agree.
template <class Same>
std::string row_diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual, Same same) {
    std::ostringstream out;
    for (std::size_t r = 0; r < rows; ++r) {
        // Both sides must have 25 rows here; matches_expected_screen has checked that before it
        // compares.
        const std::vector<std::string> e = code_points(expected[r]), a = code_points(actual[r]);
        std::string marks;
        bool differs = false;
        for (std::size_t c = 0; c < cols; ++c) {
            // The lengths are tested first, so a row that is too short counts as different and
            // `same` is not called outside it.
            const bool agree = c < e.size() && c < a.size() && same(r, c, e[c], a[c]);
            marks += agree ? ' ' : '^';
            differs = differs || !agree;
        }
        if (!differs) continue;
        while (!marks.empty() && marks.back() == ' ') marks.pop_back();
        char label[16];
        // The label is 9 characters wide, and with "- |" the text starts at column 12, as it does
        // on the + line and the line of marks.
        std::snprintf(label, sizeof label, "  row %2zu ", r + 1);
        out << label << "- |" << expected[r] << "|\n"
            << "         + |" << actual[r] << "|\n"
            << "            " << marks << "\n";
    }
    return out.str();
}

std::string text_differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    return row_diff(expected, actual,
                    [](std::size_t, std::size_t, const std::string& e, const std::string& a) { return e == a; });
}

// The rows whose colours differ, in the expected legend's letters, under the
// legend of the screen's colours.
std::string colour_differences(const ExpectedColours& expected, const std::vector<std::vector<std::string>>& actual) {
    // Using the expected legend gives a shared colour the same letter on both sides of the diff.
    const ExpectedColours letters = letters_for(actual, expected.legend);
    auto same = [&](std::size_t r, std::size_t c, const std::string& e, const std::string&) {
        // Wordings are compared, not letters, so a legend with two letters for one colour still
        // matches.
        return expected.legend.at(e[0]) == actual[r][c];
    };
    const std::string rows_that_differ = row_diff(expected.grid, letters.grid, same);
    return rows_that_differ.empty() ? "" : legend_text(letters.legend) + rows_that_differ;
}

void write_failed(const ScreenFiles& files, const std::string& name, const ScreenImage& actual,
                  const Legend& expected_legend) {
    write_file(failed_path(files, name, ".txt"), text_file(actual.text));
    if (!actual.colours.empty())
        write_file(failed_path(files, name, ".attr"), colour_file(letters_for(actual.colours, expected_legend)));
}

void forget_failed(const ScreenFiles& files, const std::string& name) {
    std::error_code ignored;
    // The error_code form does not throw when the file cannot be removed, and a missing one is no
    // error.
    fs::remove(failed_path(files, name, ".txt"), ignored);
    fs::remove(failed_path(files, name, ".attr"), ignored);
}

void write_if_changed(const fs::path& path, const std::string& bytes) {
    // A missing file is nullopt, which equals no string, so it gets written. An equal file is left
    // untouched and nothing is printed.
    if (read_file(path) == bytes) return;
    write_file(path, bytes);
    std::printf("wrote the expected screen %s: check it by eye\n", path.string().c_str());
}

// Keeps the letters of an existing legend, so that an update changes only
// what the screen changed.
::testing::AssertionResult update_expected(const ScreenFiles& files, const std::string& name,
                                           const ScreenImage& actual) {
    write_if_changed(expected_path(files, name, ".txt"), text_file(actual.text));
    if (!actual.colours.empty()) {
        std::string ignored;
        const std::optional<std::string> old = read_file(expected_path(files, name, ".attr"));
        // A problem in the old file does not stop the update: the letters read before the faulty
        // line are kept, and the new file replaces it.
        const Legend kept = old ? parse_colours(*old, ignored).legend : Legend{};
        write_if_changed(expected_path(files, name, ".attr"), colour_file(letters_for(actual.colours, kept)));
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

ScreenFiles default_screen_files() {
    // getenv returns null for an unset variable, so that is tested before a string_view is made
    // from it. Only the exact value "1" turns updating on.
    const char* update = std::getenv("DUGOUT_UPDATE_SCREENS");
    return {DUGOUT_EXPECTED_SCREENS, DUGOUT_FAILED_SCREENS, update != nullptr && std::string_view(update) == "1"};
}

ScreenImage image_of(const CellConsole& console, ScreenLayers layers) {
    ScreenImage image;
    // The console counts rows and columns from 1, the image from 0: row 1 becomes text[0].
    for (int r = 1; r <= screen_rows; ++r) {
        image.text.push_back(cp437_to_utf8(console.row_text(r)));
        // With the text layer alone `colours` stays empty, and that is how the functions above and
        // below know to leave the .attr file out.
        if (layers == ScreenLayers::text) continue;
        std::vector<std::string> row;
        for (int c = 1; c <= screen_cols; ++c) row.push_back(colour_of(console.cell(r, c)));
        image.colours.push_back(row);
    }
    return image;
}

::testing::AssertionResult matches_expected_screen(const ScreenImage& actual, const std::string& name,
                                                   const ScreenFiles& files) {
    // Checked before the update as well, so a screen of the wrong height cannot replace an
    // expected file.
    if (actual.text.size() != rows || (!actual.colours.empty() && actual.colours.size() != rows))
        return ::testing::AssertionFailure() << "a screen of " << actual.text.size() << " rows, not 25";
    if (files.update) return update_expected(files, name, actual);
    const bool with_colours = !actual.colours.empty();
    const fs::path text_path = expected_path(files, name, ".txt"), colour_path = expected_path(files, name, ".attr");
    const std::optional<std::string> text_bytes = read_file(text_path);
    // nullopt here can also mean that no colours were asked for; `with_colours` tells the two
    // apart.
    const std::optional<std::string> colour_bytes = with_colours ? read_file(colour_path) : std::nullopt;
    if (!text_bytes || (with_colours && !colour_bytes)) {
        // There is no legend to follow yet, so the letters are handed out from a.
        write_failed(files, name, actual, {});
        return ::testing::AssertionFailure()
               << "no expected screen " << (text_bytes ? colour_path : text_path).string()
               << "; the screen as it is: " << failed_path(files, name, ".txt").string()
               << "\n(DUGOUT_UPDATE_SCREENS=1 writes it from this screen: check it by eye before keeping it)";
    }

    std::string problem;
    const std::vector<std::string> expected_text = parse_text(*text_bytes, problem);
    if (!problem.empty()) return ::testing::AssertionFailure() << text_path.string() << ": " << problem;
    // `problem` is still empty here, because a fault in the text has already returned.
    const ExpectedColours expected_colours = with_colours ? parse_colours(*colour_bytes, problem) : ExpectedColours{};
    if (!problem.empty()) return ::testing::AssertionFailure() << colour_path.string() << ": " << problem;

    const std::string text = text_differences(expected_text, actual.text);
    const std::string colours = with_colours ? colour_differences(expected_colours, actual.colours) : "";
    if (text.empty() && colours.empty()) {
        // Removes what an earlier failing run left, so a screen that now matches has no stale copy
        // in the failed folder.
        forget_failed(files, name);
        return ::testing::AssertionSuccess();
    }
    // Written with the expected legend, so the failed .attr can be laid beside the expected one
    // letter for letter.
    write_failed(files, name, actual, expected_colours.legend);
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << "the screen is not the expected screen " << name
           << "; the screen as it is: " << failed_path(files, name, ".txt").string() << "\n";
    if (!text.empty()) result << "text (- " << text_path.string() << ", + the screen):\n" << text;
    if (!colours.empty()) result << "colours (- " << colour_path.string() << ", + the screen):\n" << colours;
    return result;
}

::testing::AssertionResult matches_expected_screen(const CellConsole& console, const std::string& name,
                                                   ScreenLayers layers) {
    // The environment is read on each call, so the update setting is not cached between screens.
    return matches_expected_screen(image_of(console, layers), name, default_screen_files());
}

}  // namespace dugout::testing
