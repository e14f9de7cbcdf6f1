/*
 * Shows a league's rules as rows of values and lets the keyboard step them. Each row is a pair of
 * functions in one table, one giving the text and one moving the value; the drawing, the row count
 * and the stepping go through that table. The key loop works on a copy of the league's settings
 * and redraws the screen after each key that does not end it. Enter hands the copy to
 * store_settings, while Esc drops it.
 */
#include "setup/settings_screen.h"

#include <algorithm>
#include <array>

#include "common/prompts.h"
#include "forms/form_run.h"
#include "league/league.h"
#include "league/steps.h"
#include "platform/keyboard.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int qualifier_step = 10;  // a tenth
// In hundredths, as the step is: 2000 stands for 20, which is 200 steps up from 0.
constexpr int most_qualifier = 2000;
constexpr std::size_t value_width = 20;

int bounded(int value, int low, int high) { return std::clamp(value, low, high); }

struct SettingRow {
    std::string (*text)(const LeagueSettings& s);
    void (*step)(LeagueSettings& s, int direction);
};

// The index in this table is the row number used everywhere else. The drawing code writes only the
// values and places them by index, so moving an entry moves its value to another line of the
// screen picture.
const std::array<SettingRow, 6> rows = {{
    {[](const LeagueSettings& s) { return std::to_string(s.innings_per_game); },
     [](LeagueSettings& s, int d) { s.innings_per_game = bounded(s.innings_per_game + d, 5, 9); }},
    // Below 1 comes "the innings per game".
    {[](const LeagueSettings& s) {
         return s.era_innings ? std::to_string(*s.era_innings) : "as a game (" + std::to_string(era_innings(s)) + ")";
     },
     [](LeagueSettings& s, int d) {
         // Unset, a step down does nothing and a step up starts at the innings per game, not at 1.
         // With 7 innings a game, Right gives 7 and then 8, while Left from 1 goes back to unset.
         if (!s.era_innings) {
             if (d > 0) s.era_innings = s.innings_per_game;
             return;
         }
         const int now = *s.era_innings + d;
         if (now < 1)
             s.era_innings.reset();
         else
             s.era_innings = std::min(now, 9);
     }},
    {[](const LeagueSettings& s) { return std::string(s.ties == TiesRule::half ? "half" : "not at all"); },
     [](LeagueSettings& s, int) { s.ties = s.ties == TiesRule::half ? TiesRule::ignore : TiesRule::half; }},
    {[](const LeagueSettings& s) { return hundredths_text(s.batting_qualifier_hundredths); },
     [](LeagueSettings& s, int d) {
         // Odd hundredths survive the steps until an end is met: 195 goes to 205, but 1995 is held
         // at 2000 and then steps down to 1990.
         s.batting_qualifier_hundredths =
             bounded(s.batting_qualifier_hundredths + d * qualifier_step, 0, most_qualifier);
     }},
    {[](const LeagueSettings& s) { return hundredths_text(s.pitching_qualifier_hundredths); },
     [](LeagueSettings& s, int d) {
         s.pitching_qualifier_hundredths =
             bounded(s.pitching_qualifier_hundredths + d * qualifier_step, 0, most_qualifier);
     }},
    {[](const LeagueSettings& s) { return std::to_string(s.box_batting_places); },
     [](LeagueSettings& s, int d) { s.box_batting_places = bounded(s.box_batting_places + d, 9, 14); }},
}};

void draw(Ctx& ctx, const LeagueSettings& settings, int chosen) {
    clear_screen(ctx);
    show_screen(ctx.io.console, Screen::settings);
    show_message(ctx, 2, "The league's own rules, kept in " + settings_name(ctx.league.base_name));
    for (int r = 0; r < settings_rows(); ++r) {
        std::string value = settings_value_text(settings, r);
        // The padding gives the chosen row's bar one width whatever its value; a text over 20
        // characters would be cut.
        value.resize(value_width, ' ');
        write_at(ctx, settings_first_row + 2 * r, settings_value_column,
                 r == chosen ? colours::reverse : colours::resting, value);
    }
    ctx.io.console.set_colour(colours::resting);
}

}  // namespace

int settings_rows() { return static_cast<int>(rows.size()); }

// The row is used as an index without a check, here and in step_setting, so callers must keep it
// within 0 to settings_rows() - 1.
std::string settings_value_text(const LeagueSettings& settings, int row) {
    return rows[static_cast<std::size_t>(row)].text(settings);
}

void step_setting(LeagueSettings& settings, int row, int direction) {
    rows[static_cast<std::size_t>(row)].step(settings, direction);
}

void run_settings(Ctx& ctx) {
    LeagueSettings settings = ctx.league.settings;
    int chosen = 0;
    for (;;) {
        draw(ctx, settings, chosen);
        const Key k = ctx.io.keyboard.wait();
        if (k == key::up) {
            // Adding the row count first keeps the remainder from going negative: from row 0, (0 +
            // 6 - 1) % 6 gives 5, the last row.
            chosen = (chosen + settings_rows() - 1) % settings_rows();
        } else if (k == key::down) {
            chosen = (chosen + 1) % settings_rows();
        } else if (k == key::left || k == key::right) {
            step_setting(settings, chosen, k == key::right ? 1 : -1);
        } else if (k == key::enter) {
            store_settings(ctx, settings, step::store_settings);
            return;
        } else if (k == key::esc) {
            return;
        } else {
            ctx.io.speaker.bell();
        }
    }
}

}  // namespace dugout
