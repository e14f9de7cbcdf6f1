#include "reports/team_roster.h"

#include "app/numbers.h"
#include "app/prompts.h"
#include "platform/screen_library.h"
#include "players/player_record.h"
#include "reports/number_mask.h"
#include "reports/player_list.h"
#include "reports/print_lines.h"
#include "reports/steps.h"

namespace dugout {
namespace {

constexpr int roster_first_row = 5;
constexpr int roster_last_row = roster_first_row + roster_page_lines - 1;

// A typed number with a fraction names the team it rounds to.
std::string team_name_of(Ctx& ctx, float team) {
    return trim_right(ctx.st.teams[static_cast<std::size_t>(round_half_even(team))]);
}

void list_teams(Ctx& ctx) {
    Console& con = ctx.io.console;
    con.locate(5, 1);
    for (int c = 1; c <= ctx.st.team_count; ++c) {
        con.write(mask_text(c, " ## ") + ctx.st.teams[c]);
        con.new_line();
    }
}

void show_roster_lines(Ctx& ctx, float team) {
    int row = roster_first_row - 1;
    for (int i = 1; i <= ctx.st.player_count; ++i) {
        if (!on_team(ctx.st.players[i], team)) continue;
        if (++row > roster_last_row) {
            attention_tone(ctx);
            show_message(ctx, 23, "Hit any key to continue");
            wait_for_key(ctx);
            clear_list_area(ctx);
            row = roster_first_row;
        }
        ctx.io.console.locate(row, 2);
        ctx.io.console.write(list_line(ctx.st.players[i]));
    }
}

char ask_yes_no(Ctx& ctx, int row, std::string_view question) {
    attention_tone(ctx);
    show_message(ctx, row, question);
    return ask_choice(ctx, "YyNn");
}

}  // namespace

bool on_team(const PlayerRecord& record, float team) { return read_player_totals(record).team == team; }

float ask_team_number(Ctx& ctx) {
    clear_screen(ctx);
    show_message(ctx, 2, "Show Players by Team");
    list_teams(ctx);
    for (;;) {
        Console& con = ctx.io.console;
        con.locate(7, 40);
        con.write("Show Team Number:     ");
        con.locate(7, 40);
        con.write("Show Team Number: ");
        const float team = text_number(read_line(ctx));
        if (team >= 1 && team <= ctx.st.team_count) return team;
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
        send_screen_command(ctx.io.console, "~x:s=playerd/");
        show_message(ctx, 2, "Team No." + number_text(team) + " : " + team_name_of(ctx, team));
        show_roster_lines(ctx, team);
        if (ask_yes_no(ctx, 23, "Do you want to print this report? (Y/N)") == 'Y') {
            attention_tone(ctx);
            show_message(ctx, 23, "Prepare printer and strike any key to print");
            wait_for_key(ctx);
            begin_printout(ctx, "team-roster");
            print_team_roster(ctx, team);
            end_printout(ctx, step::roster_printout_end);
        }
    } while (ask_yes_no(ctx, 23, "Do you want to look at another team? (Y/N)") == 'Y');
}

void print_team_roster(Ctx& ctx, float team) {
    const std::string subtitle =
        "TEAM NO." + number_text(team) + ": " + team_name_of(ctx, team) + " " + ctx.io.clock.date_text();
    print_list_header(ctx, trim_right(ctx.st.league_name), subtitle);
    for (int i = 1; i <= ctx.st.player_count; ++i)
        if (on_team(ctx.st.players[i], team))
            print_line(ctx, " " + std::string(list_line(ctx.st.players[i])), step::roster_line);
    print_form_feed(ctx, step::roster_end);
}

void print_all_rosters(Ctx& ctx) {
    clear_screen(ctx);
    if (ask_yes_no(ctx, 10, "Do you want to print all team rosters now? (Y/N)") == 'N') return;
    show_message(ctx, 12, "Prepare printer and strike any key to print");
    wait_for_key(ctx);
    begin_printout(ctx, "all-rosters");
    for (int team = 1; team <= ctx.st.team_count; ++team) print_team_roster(ctx, static_cast<float>(team));
    end_printout(ctx, step::all_rosters_printout_end);
    play_tone(ctx, 1200, 4);
    show_message(ctx, 14, "Printout complete. Strike any key for Main Menu");
    wait_for_key(ctx);
}

}  // namespace dugout
