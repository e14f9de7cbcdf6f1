// A printout's bytes read as sheets of lines, and the job text a print queue
// gets from them.
#include "printing/printout_pages.h"

#include <gtest/gtest.h>

#include "printing/lp_printer.h"

namespace dugout {
namespace {

using Pages = std::vector<PrintedPage>;

// A form feed closes the sheet, and the CR LF after it belongs to the form feed, so it adds no
// empty line to the next sheet: "A\r\n\f\r\nB\r\n\f\r\n" gives {A} and {B}, not {A} and {"", B}.
TEST(PrintoutPages, LinesFormFeedsAndFullSheets) {
    struct Case {
        const char* name;
        std::string bytes;
        int page_length;
        Pages pages;
    };
    const Case cases[] = {
        {"nothing", "", 0, {}},
        {"lines of one sheet", "A\r\n \r\n\r\nB\r\n", 0, {{"A", " ", "", "B"}}},
        {"a form feed at the end makes no empty sheet", "A\r\n\f\r\n", 0, {{"A"}}},
        {"form feeds between sheets", "A\r\n\f\r\nB\r\n\f\r\n", 0, {{"A"}, {"B"}}},
        {"two form feeds eject a blank sheet", "A\r\n\f\r\n\f\r\nB\r\n", 0, {{"A"}, {}, {"B"}}},
        {"a form feed alone", "\f\r\n", 0, {{}}},
        {"a last line without its end", "A\r\nB", 0, {{"A", "B"}}},
        {"a line ended by LF alone", "A\nB\r\n", 0, {{"A", "B"}}},
        {"a form feed inside a line", "AB\fCD\r\n", 0, {{"AB"}, {"CD"}}},
        {"other bytes stay", "x\ry\x01\xC9\xCD\r\n", 0, {{"x\ry\x01\xC9\xCD"}}},
        {"a long sheet goes on over the next", "1\r\n2\r\n3\r\n\f\r\n4\r\n", 2, {{"1", "2"}, {"3"}, {"4"}}},
        {"a full sheet and its form feed", "1\r\n2\r\n\f\r\n3\r\n\f\r\n", 2, {{"1", "2"}, {"3"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(printout_pages(c.bytes, c.page_length), c.pages) << c.name;
}

// The form feed separates sheets here and does not end them, so the last one is dropped. Control
// bytes turn into visible glyphs: 0x1b arrives as an arrow, and "[2J" after it stays plain text.
TEST(PrintJobText, SheetsJoinedByFormFeedsInUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"nothing", "", ""},
        {"lines end with LF, no form feed at the end", "A\r\n \r\nB\r\n\f\r\n", "A\n \nB\n"},
        {"a form feed between sheets", "A\r\n\f\r\nB\r\n\f\r\n", "A\n\fB\n"},
        {"a blank sheet first", "\f\r\nA\r\n", "\fA\n"},
        {"code page 437 letters and box drawing", "CAF\x90 \xC9\xCD\xBB M\x9aLLER\r\n", "CAFÉ ╔═╗ MÜLLER\n"},
        {"control bytes as their glyphs", "\x01\x1b[2J\x7f\r\n", "☺←[2J⌂\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(print_job_text(c.bytes), c.text) << c.name;
}

}  // namespace
}  // namespace dugout
