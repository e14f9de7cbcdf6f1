// Team names full of control bytes and terminal escape sequences, shown by the
// real program on a real terminal: each byte arrives as its code page 437
// glyph, none as a control, so the screen around them stays as painted. And
// bytes typed that are cut in two, not UTF-8, or mouse reports: the program
// takes what they mean and goes on.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/support/pty_session.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {
namespace {

constexpr int limit_ms = 15000;

std::string bytes_from(int from, int to) {
    std::string out;
    for (int b = from; b <= to; ++b)
        if (b != '\r' && b != '\n') out.push_back(static_cast<char>(b));
    return out;
}

TEST(TerminalBytes, NamesFromAFileReachTheTerminalAsGlyphsOnly) {
    const std::vector<std::string> teams = {
        "\x1b[2J\x1b[H\x1b]0;OWNED\x07",  // clear the screen, set the window title
        "\x1b[31m\x9b"
        "6n\x1bP+q\x1b\\\x90X",  // colour, an 8-bit CSI asking for a reply, DCS
        bytes_from(0, 20),
        bytes_from(127, 147),
    };
    TempFolder folder;
    folder.write("HOST.ply", player("SMITH", "J", "01", {}, 1) + player("ADAMS", "A", "02", {}, 2));
    std::string team_file = "HOSTILE\r\n 4 \r\n";
    for (const auto& t : teams) team_file += t + "\r\n";
    folder.write("HOST.tms", team_file);

    PtySession program(DUGOUT_BINARY, folder.path(), "xterm");
    ASSERT_TRUE(program.wait_for("No Sorting in Effect", limit_ms)) << program.screen().dump();
    program.send("4HOST\r");
    ASSERT_TRUE(program.wait_for("File: HOST.ply Players: 2 Teams: 4", limit_ms)) << program.screen().dump();
    program.send("1");
    ASSERT_TRUE(program.wait_for("PLAYER NAME AND TEAM", limit_ms)) << program.screen().dump();
    program.read_for(200);

    // The add form lists the teams from row 5, column 19, in 21 cells each.
    for (std::size_t t = 0; t < teams.size(); ++t) {
        std::string shown = teams[t].substr(0, 21);
        shown.resize(21, ' ');
        EXPECT_EQ(program.screen().text_at(5 + static_cast<int>(t), 19, 21), cp437_to_utf8(shown)) << "team " << t + 1;
    }
    EXPECT_EQ(program.screen().text_at(5, 19, 1), "\u2190");  // byte 27 as its arrow
    // Nothing cleared the painted screen or moved the text around it.
    EXPECT_TRUE(program.screen().contains("PLAYER NAME AND TEAM"));
    EXPECT_TRUE(program.screen().contains("Letters become capitals."));
    EXPECT_EQ(program.screen().text_at(5, 41, 1), "\u2502") << program.screen().dump();
    // Nothing but well-formed UTF-8 and the terminal's own sequences arrived.
    EXPECT_EQ(program.screen().invalid_utf8, 0);
    EXPECT_EQ(program.screen().c1_controls, 0);
    EXPECT_EQ(program.screen().osc_sequences, 0);
    EXPECT_EQ(program.output().find("OWNED\x07"), std::string::npos);
    EXPECT_EQ(program.output().find("\x1bP"), std::string::npos);
}

// Each write reaches the program in a read of its own: it waits, woken by the
// first, before the second comes.
void type_apart(PtySession& program, const std::vector<std::string>& writes) {
    for (const std::string& bytes : writes) {
        program.send(bytes);
        program.read_for(60);
    }
}

TEST(TerminalBytes, SplitInvalidAndMouseBytesTypedAreTakenForWhatTheyAre) {
    TempFolder folder;
    folder.write("HOST.ply", player("SMITH", "J", "01", {}, 1));
    folder.write("HOST.tms", "HOST\r\n 1 \r\n" + team_name("TIGERS") + "\r\n");
    PtySession program(DUGOUT_BINARY, folder.path(), "xterm");
    ASSERT_TRUE(program.wait_for("No Sorting in Effect", limit_ms)) << program.screen().dump();
    // At the menu, bytes that are no key there: Latin-1 and 0xFF.
    type_apart(program, {"\xE9", "\xFF"});
    program.send("4");
    const std::string prompt = "File to Load or Create (Don't include extension): ";
    ASSERT_TRUE(program.wait_for(prompt, limit_ms)) << program.screen().dump();
    // At the prompt: c, a lead byte cut off by d, 0xFF then e, an e acute cut
    // in two, an X10 and an SGR mouse report, then x.
    type_apart(program, {"c\xC3"
                         "d",
                         "\xFF"
                         "e",
                         "\xC3", "\xA9", "\x1b[M !!", "\x1b[<0;10;5M", "x"});
    const int typed_at = 5 + static_cast<int>(prompt.size());
    ASSERT_TRUE(program.wait_for("cde\u00E9x", limit_ms)) << program.screen().dump();
    EXPECT_EQ(program.screen().text_at(24, typed_at, 6), "cde\u00E9x ") << program.screen().dump();
    program.send(std::string(5, '\x7f') + "HOST\r");
    ASSERT_TRUE(program.wait_for("File: HOST.ply Players: 1 Teams: 1", limit_ms)) << program.screen().dump();
    // In the name field the same bytes, and mouse reports that leave the field as it was.
    program.send("1");
    ASSERT_TRUE(program.wait_for("PLAYER NAME AND TEAM", limit_ms)) << program.screen().dump();
    type_apart(program, {"c\xC3"
                         "d",
                         "\xFF"
                         "e",
                         "\x1b[M !!", "\x1b[<0;10;5M", "\x1b[M#\xC3\xFF", "\x1b[<0;10;5m", "x"});
    ASSERT_TRUE(program.wait_for("CDEX", limit_ms)) << program.screen().dump();
    EXPECT_EQ(program.screen().text_at(9, 48, 6), "CDEX  ") << program.screen().dump();
}

}  // namespace
}  // namespace dugout::testing
