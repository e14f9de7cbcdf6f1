// What the built program writes to an xterm for one keystroke, held to its
// budget, and that it writes nothing at all while it waits for a key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bench/bench_league.h"
#include "tests/support/pty_session.h"
#include "tests/support/test_platform.h"

namespace dugout::bench {
namespace {

using testing::escaped;
using testing::Output;
using testing::PtySession;

constexpr std::size_t highlight_move_budget = 90;
constexpr std::size_t field_key_budget = 40;
constexpr int quiet_ms = 100;   // an answer is complete once the output rests this long
constexpr int limit_ms = 5000;  // nothing here takes nearly as long
constexpr int idle_ms = 1000;
constexpr const char* menu_text = "QUIT THE PROGRAM";

// The program on an 80x25 xterm, started in a folder with the full bench league.
struct Program {
    TestPlatform tp;
    League league;
    Ctx ctx{league, tp.io};
    std::unique_ptr<PtySession> session;

    Program() {
        write_bench_league(ctx);
        session = std::make_unique<PtySession>(DUGOUT_BINARY, tp.folder.path(), "xterm-256color");
    }

    // The keys' whole answer; it must show the text (any byte, when empty).
    Output answer(const std::string& keys, std::string_view text = "") {
        EXPECT_TRUE(session->send(keys)) << "the terminal took no keys";
        Output out = session->read_until(text, quiet_ms, limit_ms);
        EXPECT_TRUE(out.complete) << "no complete answer to " << escaped(keys) << ": " << escaped(out.bytes);
        return out;
    }

    void expect_silence(const char* where) {
        const std::string written = session->read_for(idle_ms);
        EXPECT_EQ(written, "") << "written while waiting " << where << ": " << escaped(written);
    }

    void reach_menu() { ASSERT_TRUE(session->read_until(menu_text, quiet_ms, limit_ms).complete); }
};

TEST(ByteBudget, HighlightMovesOnTheMenuAndNothingWhileItWaits) {
    Program p;
    p.reach_menu();
    for (int move = 1; move <= 8; ++move) {  // round the eight items, back to the first
        const Output out = p.answer(p.session->down_key());
        EXPECT_GT(out.bytes.size(), 0u) << "Down " << move << " moved nothing";
        EXPECT_LE(out.bytes.size(), highlight_move_budget) << "Down " << move << ": " << escaped(out.bytes);
    }
    const Output up = p.answer(p.session->up_key());  // from item 1 round to item 8
    EXPECT_LE(up.bytes.size(), highlight_move_budget) << "Up: " << escaped(up.bytes);
    p.expect_silence("at the main menu");
}

// Each key typed, with its echo and any move to the next field, within the budget.
void type_within_budget(Program& p, const std::string& keys, const char* field) {
    for (char c : keys) {
        const std::string key(1, c);
        const Output out = p.answer(key, key);
        EXPECT_LE(out.bytes.size(), field_key_budget) << key << " in the " << field << ": " << escaped(out.bytes);
    }
}

TEST(ByteBudget, KeysTypedInFieldsAndNothingWhileAFormWaits) {
    Program p;
    p.reach_menu();
    p.answer("4", "File to Load");
    p.answer(std::string(bench_base_name) + "\r", menu_text);

    const BenchPlayer player = bench_player(1);
    p.answer("2");  // the search form
    type_within_budget(p, player.last_name, "last name field");
    p.answer("\r");
    type_within_budget(p, player.initial, "initial field");
    p.expect_silence("in the search form");

    p.answer("\x1b", "Do you want");
    p.answer("Y");  // the game form, AB first
    type_within_budget(p, "42", "at-bats field");
    p.expect_silence("in the game form");
}

}  // namespace
}  // namespace dugout::bench
