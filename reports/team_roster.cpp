/*
 * Shows one team's players on the screen with an offer to print them, and prints the roster of one
 * team or of all. The team number stays a float from the typed answer to the comparison with the
 * records, and is rounded just to look up the name. print_team_roster sends lines without opening
 * a printout, so its callers put begin_printout and end_printout around it: a pair for the one
 * roster, or a single pair around them all.
 */
#include "reports/team_roster.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "league/league.h"
#include "league/player_record.h"
#include "reports/number_mask.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int roster_first_row = 5;
constexpr int roster_last_row = roster_first_row + roster_page_lines - 1;

// A typed number with a fraction names the team it rounds to.
std::string typed_team_name(Ctx& ctx, float team) {
    // An exact half goes to the even number, so 2.5 names team 2 and 3.5 names team 4.
    return team_name(ctx.league, static_cast<int>(round_half_even(team)));
}

void list_teams(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.locate(5, 1);
    for (int c = 1; c <= ctx.league.team_count; ++c) {
        con.write(mask_text(c, " ## ") + ctx.league.teams[c]);
        con.new_line();
    }
}

void show_roster_lines(Ctx& ctx, float team) {
    // Starts one row early because the row is advanced before each player is written. The pause
    // comes only when an 18th player turns up, so a team of exactly 17 is shown without one.
    int row = roster_first_row - 1;
    for (int i = 1; i <= ctx.league.player_count; ++i) {
        if (!on_team(ctx.league.players[i], team)) continue;
        if (++row > roster_last_row) {
            notify(ctx, 23, "Hit any key to continue");
            clear_list_area(ctx);
            row = roster_first_row;
        }
        ctx.io.console.locate(row, 2);
        ctx.io.console.write(shown_part(ctx.league.players[i]));
    }
}

}  // namespace

// The comparison is exact: a typed 2.5 matches no record whose team reads 2, although the heading
// names team 2.
bool on_team(const PlayerRecord& record, float team) { return read_player_totals(record).team == team; }

float ask_team_number(Ctx& ctx) {
    clear_screen(ctx);
    show_message(ctx, 2, "Show Players by Team");
    list_teams(ctx);
    for (;;) {
        Console& con = ctx.io.console;
        con.locate(7, 40);
        // The longer text blanks the places after the prompt where a refused answer stood; the
        // second write leaves the cursor one blank after the colon.
        con.write("Show Team Number:     ");
        con.locate(7, 40);
        con.write("Show Team Number: ");
        const float team = text_number(read_line(ctx));
        // The limits apply before any rounding: with 12 teams 12 is taken, while 0.6 and 12.4 are
        // refused and asked again.
        if (team >= 1 && team <= static_cast<float>(ctx.league.team_count)) return team;
        attention_tone(ctx);
    }
}

void clear_list_area(Ctx& ctx) {
    for (int row = 4; row <= 21; ++row) {
        ctx.io.console.locate(row, 2);
        ctx.io.console.write(std::string(77, ' '));
    }
}

void show_team_roster(Ctx& ctx) {
    do {
        const float team = ask_team_number(ctx);
        clear_screen(ctx);
        show_screen(ctx.io.console, Screen::playerd);
        show_message(ctx, 2, "Team No." + number_text(team) + " : " + typed_team_name(ctx, team));
        show_roster_lines(ctx, team);
        if (ask_yes_no(ctx, 23, "Do you want to print this report? (Y/N)")) {
            notify(ctx, 23, "Prepare printer and strike any key to print");
            begin_printout(ctx, "team-roster");
            print_team_roster(ctx, team);
            end_printout(ctx, step::roster_printout_end);
        }
    } while (ask_yes_no(ctx, 23, "Do you want to look at another team? (Y/N)"));
}

void print_team_roster(Ctx& ctx, float team) {
    const std::string subtitle =
        "TEAM NO." + number_text(team) + ": " + typed_team_name(ctx, team) + " " + ctx.io.clock.date_text();
    print_list_header(ctx, trim_right(ctx.league.league_name), subtitle);
    for (int i = 1; i <= ctx.league.player_count; ++i)
        if (on_team(ctx.league.players[i], team))
            print_line(ctx, " " + std::string(shown_part(ctx.league.players[i])), step::roster_line);
    print_form_feed(ctx, step::roster_end);
}

void print_rosters(Ctx& ctx) {
    begin_printout(ctx, "all-rosters");
    // All the rosters share one printout, each ended by its own form feed, so a failure at the end
    // abandons the whole set.
    for (int team = 1; team <= ctx.league.team_count; ++team) print_team_roster(ctx, static_cast<float>(team));
    end_printout(ctx, step::all_rosters_printout_end);
}

void print_all_rosters(Ctx& ctx) {
    clear_screen(ctx);
    if (!ask_yes_no(ctx, 10, "Do you want to print all team rosters now? (Y/N)")) return;
    show_message(ctx, 12, "Prepare printer and strike any key to print");
    wait_for_key(ctx);
    // An abandoned printout leaves by exception from here, past the tone and the message of
    // completion.
    print_rosters(ctx);
    play_tone(ctx, 1200, 4);
    show_message(ctx, 14, "Printout complete. Strike any key for Main Menu");
    wait_for_key(ctx);
}

}  // namespace dugout
