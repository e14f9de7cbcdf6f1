#pragma once
// Drives the program, or one command, through the test double.
#include <functional>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/main_loop.h"
#include "common/context.h"
#include "platform/failure.h"
#include "platform/program_end.h"
#include "tests/support/test_platform.h"

namespace dugout::testing {

struct Harness {
    TestPlatform tp;
    AppState state;
    League& league = state.league;
    Ctx ctx{state.league, tp.io};

    Harness() { state.pdf_helper = test_pdf_helper; }

    // How the run ended: the key script ran out, or the program ended.
    std::optional<ProgramEnd> ended;

    // Runs fn until it returns, the script runs out, or the program ends.
    // Returns true when fn returned by itself.
    bool run(const std::function<void(Ctx&)>& fn) {
        ended.reset();
        try {
            fn(ctx);
            return true;
        } catch (const ScriptEnd&) {
            return false;
        } catch (const ProgramEnd& end) {
            ended = end;
            return false;
        }
    }

    // The whole program from its start, or the main loop alone.
    bool run_program() {
        return run([this](Ctx& c) { dugout::run_program(c, state); });
    }
    bool run_main_loop() {
        return run([this](Ctx& c) { dugout::run_main_loop(c, state); });
    }

    void keys(const std::string& text) { tp.keyboard.type_text(text); }
    void key(const Key& k) { tp.keyboard.type(k); }
    std::string row(int r) const { return tp.row(r); }
    std::string at(int r, int c, int n) const { return tp.console.text_at(r, c, n); }
    const Cell& cell(int r, int c) const { return tp.console.cell(r, c); }
};

// What stands on the row where the program would centre this text: from
// column (80 - length) / 2, as long as the text.
inline std::string centred_on_row(const Harness& h, int row, const std::string& text) {
    const int length = static_cast<int>(text.size());
    return h.at(row, (screen_cols - length) / 2, length);
}

}  // namespace dugout::testing
