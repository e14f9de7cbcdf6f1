/*
 * Adds up the players' figures by team once, then shows and offers to print first the batting and
 * then the fielding summary from that one table. Because the totals are passed on unchanged,
 * screen and paper agree. Both printouts share one routine for their heading, and each figure line
 * is built by a function that serves screen and paper alike. Teams are numbered from 1, and the
 * team number is also the index into the totals.
 */
#include "reports/team_summaries.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "league/league.h"
#include "reports/number_mask.h"
#include "reports/print_lines.h"
#include "reports/steps.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int first_team_row = 6;
// Columns count from 1, so a margin of 5 means four blanks before the text. With the rule of 75
// characters a printed line is 79 wide.
constexpr int printed_margin = 5;
const std::string summary_rule(75, '=');
constexpr std::string_view batting_captions = "  TEAM                    AB HITS   AVG  HR  1B  2B 3B  BB  OBP  SO";
constexpr std::string_view fielding_captions = "  TEAM                       CHANCES   PUTOUTS  ERRORS    FPCT.";
// Stops the build if an edit changes the length of a caption line, whose inner blanks place the
// words over the figures.
static_assert(batting_captions.size() == 67 && fielding_captions.size() == 63);

TeamTotalsTable sum_up_teams(Ctx& ctx) {
    clear_screen(ctx);
    show_message(ctx, 10, "Summarizing now");
    TeamTotalsTable totals{};
    const int count = ctx.league.player_count;
    for (int i = 1; i <= count; ++i) {
        add_to_team_totals(totals, ctx.league.players[i]);
        // Shows the number of players handled so far, as a sign of progress.
        show_message(ctx, 17, number_text(static_cast<float>(i)));
    }
    // Has to wait until all players are added: averages come from the finished sums and cannot
    // themselves be added up.
    work_out_team_figures(totals);
    return totals;
}

std::string team_label(Ctx& ctx, int team) { return mask_text(team, "## ") + ctx.league.teams[team]; }

bool offer_printout(Ctx& ctx, std::string_view prepare) {
    // A refusal returns without any wait, so the caller goes straight on.
    if (!ask_yes_no(ctx, 23, "Print this report? (Y/N)")) return false;
    notify(ctx, 23, prepare);
    return true;
}

// The order matters: painting a screen overwrites all its cells, so a title written earlier would
// be lost.
void show_summary_screen(Ctx& ctx, Screen screen, std::string_view title) {
    clear_screen(ctx);
    show_screen(ctx.io.console, screen);
    show_message(ctx, 2, std::string(title) + trim_right(ctx.league.league_name));
}

void show_batting_summary(Ctx& ctx, const TeamTotalsTable& totals) {
    show_summary_screen(ctx, Screen::teamo, "BATTING SUMMARY: ");
    for (int team = 1; team <= ctx.league.team_count; ++team) {
        // Team 1 stands on row 6 and team 12 on row 17.
        ctx.io.console.locate(first_team_row + team - 1, 3);
        ctx.io.console.write(batting_line(ctx, totals, team));
    }
}

// What differs between the two printed headings. The texts are views and must outlive the call, as
// the constants and literals passed here do.
struct SummaryHead {
    std::string_view title;
    std::string_view captions;
    // Each report hands in its own steps, so a failure inside the shared heading still tells which
    // report was printing.
    int top_blanks, gap, rule_above, columns, rule_below, end;  // steps
};

void print_summary_head(Ctx& ctx, const SummaryHead& head) {
    const std::string margin(printed_margin - 1, ' ');
    print_blank_lines(ctx, 3, head.top_blanks);
    print_centred(ctx, std::string(head.title) + ctx.league.league_name);
    print_centred(ctx, ctx.io.clock.date_text());
    print_line(ctx, " ", head.gap);
    print_line(ctx, margin + summary_rule, head.rule_above);
    print_line(ctx, margin + std::string(head.captions), head.columns);
    print_line(ctx, margin + summary_rule, head.rule_below);
    print_line(ctx, " ", head.end);
}

}  // namespace

void print_batting_summary(Ctx& ctx, const TeamTotalsTable& totals) {
    begin_printout(ctx, "batting-summary");
    print_summary_head(
        ctx, {"TEAM BATTING SUMMARY: ", batting_captions, step::batting_top_blanks, step::batting_gap,
              step::batting_rule_above, step::batting_columns, step::batting_rule_below, step::batting_head_end});
    for (int team = 1; team <= ctx.league.team_count; ++team) {
        // The batting line carries no margin of its own, because the screen starts the same text
        // at column 3.
        print_line(ctx, std::string(printed_margin - 1, ' ') + batting_line(ctx, totals, team),
                   step::batting_team_line);
        print_line(ctx, " ", step::batting_team_spacing);
    }
    print_form_feed(ctx, step::batting_end);
    end_printout(ctx, step::batting_printout_end);
}

namespace {

// Where a fielding line's five items start, on the screen and on paper.
struct FieldingColumns {
    int label, chances, putouts, errors, fielding;
};
// On paper the four figures stand 5 columns further right than on the screen (32 becomes 37, 58
// becomes 63), but the label moves only from 3 to 5.
constexpr FieldingColumns screen_fielding_columns{3, 32, 42, 51, 58};
constexpr FieldingColumns printed_fielding_columns{printed_margin, 37, 47, 56, 63};

struct PlacedText {
    int column;
    std::string text;
};

// A team's fielding line: its label and figures, each at its column.
std::array<PlacedText, 5> fielding_items(Ctx& ctx, const TeamTotalsTable& totals, int team, const FieldingColumns& at) {
    const TeamTotals& t = totals[static_cast<std::size_t>(team)];
    return {{{at.label, team_label(ctx, team)},
             {at.chances, mask_text(t.chances, "####")},
             {at.putouts, mask_text(t.putouts, "####")},
             {at.errors, mask_text(t.errors, "###")},
             {at.fielding, mask_text(t.fielding, "#.###")}}};
}

// Needs no added margin, as the label's column is already the printed margin.
std::string printed_fielding_line(Ctx& ctx, const TeamTotalsTable& totals, int team) {
    std::string line;
    for (const PlacedText& item : fielding_items(ctx, totals, team, printed_fielding_columns)) {
        move_to_column(line, item.column);
        line += item.text;
    }
    return line;
}

}  // namespace

void print_fielding_summary(Ctx& ctx, const TeamTotalsTable& totals) {
    begin_printout(ctx, "fielding-summary");
    print_summary_head(
        ctx, {"TEAM FIELDING SUMMARY: ", fielding_captions, step::fielding_top_blanks, step::fielding_gap,
              step::fielding_rule_above, step::fielding_columns, step::fielding_rule_below, step::fielding_head_end});
    for (int team = 1; team <= ctx.league.team_count; ++team) {
        print_line(ctx, printed_fielding_line(ctx, totals, team), step::fielding_team_line);
        print_line(ctx, " ", step::fielding_team_spacing);
    }
    print_form_feed(ctx, step::fielding_end);
    end_printout(ctx, step::fielding_printout_end);
}

namespace {

void write_at(Ctx& ctx, int row, int col, const std::string& text) {
    ctx.io.console.locate(row, col);
    ctx.io.console.write(text);
}

}  // namespace

// The masks give the figures their spacing, and nothing here pads the team name. The columns
// therefore line up only while the names are stored at one width.
std::string batting_line(Ctx& ctx, const TeamTotalsTable& totals, int team) {
    const TeamTotals& t = totals[static_cast<std::size_t>(team)];
    return team_label(ctx, team) + mask_text(t.at_bats, "#### ") + mask_text(t.hits, "#### ") +
           mask_text(t.average, " .###") + mask_text(t.home_runs, " ### ") + mask_text(t.singles, "### ") +
           mask_text(t.doubles, "### ") + mask_text(t.triples, "## ") + mask_text(t.walks, "### ") +
           mask_text(t.on_base, ".###") + mask_text(t.strikeouts, " ###");
}

void show_fielding_lines(Ctx& ctx, const TeamTotalsTable& totals) {
    for (int team = 1; team <= ctx.league.team_count; ++team)
        for (const PlacedText& item : fielding_items(ctx, totals, team, screen_fielding_columns))
            write_at(ctx, first_team_row + team - 1, item.column, item.text);
}

void run_team_summaries(Ctx& ctx) {
    const TeamTotalsTable totals = sum_up_teams(ctx);

    show_batting_summary(ctx, totals);
    // Declining this printout skips only the paper; the fielding summary follows either way.
    if (offer_printout(ctx, "Prepare printer and strike any key to print.")) print_batting_summary(ctx, totals);

    // From here on a failure ends the program with its code and step, until
    // the next file selection.
    ctx.handling = Handling::general;
    show_summary_screen(ctx, Screen::teamd, "FIELDING SUMMARY: ");
    show_fielding_lines(ctx, totals);
    // Declining here returns at once, so the closing message appears only after a printout.
    if (!offer_printout(ctx, "Prepare printer and strike any key to print")) return;
    print_fielding_summary(ctx, totals);
    notify(ctx, 23, "Strike any key to return to Main Menu");
}

}  // namespace dugout
