/*
 * Runs the screen on which one team's pitching lines are typed. edit_team_pitching ties the cells
 * in the box to the grid editor and gives it callbacks that redraw names and totals, turn the list
 * of batting lines and keep a draft as lines end. The cells are edited in place, so what is typed
 * is in the box at once. pitching_refused shows why the lines can't stand and returns the place to
 * go back to, and show_batting_captions restores the caption row that the pitching page paints
 * over.
 */
#include "games/box_score_pitching_entry.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/form_run.h"
#include "games/box_score_draft.h"
#include "games/box_score_pitching.h"
#include "games/key_map.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int captions_row = box_captions_row;
constexpr int page_column = 68;
constexpr std::size_t page_width = 12;
// Four of these from column 2 start at 2, 21, 40 and 59, so the last ends at 77. An entry takes at
// most 18 places, a number of 3, a blank and a name cut to 14, which leaves a blank between
// columns.
constexpr int roster_width = 19;
constexpr ColourPair painted_text{colour::yellow, colour::black};

void clear_row(Ctx& ctx, int row, int from = 2) {
    // Fills up to column 79 only; from 2 that is 78 blanks.
    write_at(ctx, row, from, colours::resting, std::string(static_cast<std::size_t>(80 - from), ' '));
}

const std::vector<BoxLine>& batting_of(const BoxScore& box, int team) {
    // Static, so the reference returned for a team without lines stays valid.
    static const std::vector<BoxLine> none;
    return team >= 1 && team <= max_teams && box.lines[static_cast<std::size_t>(team)]
               ? *box.lines[static_cast<std::size_t>(team)]
               : none;
}

// The player a NO names, or nullptr.
const PlayerRecord* named(Ctx& ctx, const std::vector<BoxLine>& lines, const std::string& no) {
    const float n = text_number(no);
    // The same test as in the team's check, a whole number from 1 to the number of lines; keep the
    // two alike, or a name could appear beside a NO that is then refused.
    if (n < 1 || n > static_cast<float>(lines.size()) || n != static_cast<float>(static_cast<int>(n))) return nullptr;
    return player_numbered(ctx.league, lines[static_cast<std::size_t>(n) - 1].record);
}

void show_names(Ctx& ctx, const std::vector<BoxLine>& lines, const std::vector<FieldValues>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int row = pitching_first_row + static_cast<int>(i);
        // Every line is written each time, with blanks where NO names nobody, so a name goes away
        // when its NO is cleared or changed.
        const PlayerRecord* record = named(ctx, lines, values[i][pitcher_field]);
        write_at(ctx, row, pitching_name_column, colours::bright,
                 blank_filled(record ? typed_last_name(*record) : "", pitching_name_width));
        write_at(ctx, row, pitching_initial_column, colours::bright,
                 record ? std::string(column_text(*record, Col::initial)) : " ");
    }
    ctx.io.console.set_colour(colours::resting);
}

constexpr std::size_t roster_page_size =
    static_cast<std::size_t>(pitching_roster_rows) * static_cast<std::size_t>(pitching_roster_columns);

std::size_t roster_pages(const std::vector<BoxLine>& lines) {
    // Rounds up: 16 lines are one page, 17 are two. No lines still make one page, so that page 0
    // always exists and pages - 1 never goes below 0.
    return std::max<std::size_t>((lines.size() + roster_page_size - 1) / roster_page_size, 1);
}

// A page of the team's batting lines by their NO, four columns of seven;
// "page 2/8" on the title row when there are more.
void show_roster(Ctx& ctx, const std::vector<BoxLine>& lines, std::size_t page) {
    write_at(ctx, pitching_roster_title_row, 2, colours::resting,
             lines.empty() ? "No player on this team." : "NO of each batting line:");
    const std::size_t pages = roster_pages(lines);
    // With a single page blanks are written, which wipes what stood there, such as an earlier page
    // number.
    write_at(
        ctx, pitching_roster_title_row, page_column, colours::resting,
        right_aligned(pages > 1 ? "page " + std::to_string(page + 1) + "/" + std::to_string(pages) : "", page_width));
    for (int row = pitching_roster_first_row; row < pitching_roster_first_row + pitching_roster_rows; ++row)
        clear_row(ctx, row);
    const std::size_t first = page * roster_page_size;
    for (std::size_t i = first; i < std::min(lines.size(), first + roster_page_size); ++i) {
        const PlayerRecord* record = player_numbered(ctx.league, lines[i].record);
        // Entries run down a column before the next begins: place 5 goes to row 16, column 21. The
        // number shown is i + 1, the NO to type, and runs on from page to page.
        const int place = static_cast<int>(i - first);
        const int row = pitching_roster_first_row + place % pitching_roster_rows;
        const int column = 2 + roster_width * (place / pitching_roster_rows);
        const std::string name = record ? std::string(typed_last_name(*record)) : "";
        write_at(ctx, row, column, colours::resting,
                 right_aligned(std::to_string(i + 1), 3) + " " + name.substr(0, roster_width - 5));
    }
}

// Each column's sum on row 22, IP as innings and outs; blank where nothing of
// the column was typed.
void show_pitching_totals(Ctx& ctx, const std::vector<FieldValues>& values) {
    // Clearing from column 8 leaves the row's caption standing.
    clear_row(ctx, box_totals_row, 8);
    // NO and DEC, the first and last fields, have no sum.
    for (int k = 2; k < decision_field; ++k) {
        long long sum = 0;
        bool typed = false;
        for (const FieldValues& v : values) {
            const std::string& cell = v[static_cast<std::size_t>(k)];
            if (trim_right(cell).empty()) continue;
            typed = true;
            // IP is added up in outs, since its decimal is not a tenth: 5.2 and 3.1 are 17 and 10
            // outs, together 27, or 9 innings. An IP that can't be read adds 0, as totals are also
            // shown before the check.
            if (k == innings_field)
                sum += outs_of_innings(cell).value_or(0);
            else
                sum += static_cast<long long>(text_number(cell));
        }
        // The sum ends where its field ends. H, two places from column 29, gets a width of 4 and
        // so fills 27 to 30; IP, four places from 23, gets 6 and fills 21 to 26, right up to it.
        const FieldDef& f = pitching_fields[static_cast<std::size_t>(k - 1)];
        const std::string text = !typed ? "" : k == innings_field ? innings_text(sum) : std::to_string(sum);
        // Every sum keeps a blank before it, and never reaches into the column before.
        const int width = k == innings_field ? f.length + 2 : std::max(f.length + 1, 4);
        write_at(ctx, box_totals_row, f.column + f.length - width, colours::bright,
                 right_aligned(text, static_cast<std::size_t>(width)));
    }
    ctx.io.console.set_colour(colours::resting);
}

// Draws the frame and the list of batting lines only. It clears the rows of the pitching lines and
// the totals, so names and totals must be written after it, never before.
void show_pitching_page(Ctx& ctx, const BoxScore& box, int team, std::string_view side, std::size_t roster_page) {
    clear_row(ctx, box_team_row);
    write_at(ctx, box_team_row, 3, colours::bright, std::string(side) + "  " + team_name(ctx.league, team));
    write_at(ctx, box_team_row, page_column, colours::resting, right_aligned("pitching", page_width));
    write_at(ctx, captions_row, 2, painted_text, blank_filled(pitching_captions_row, 78));
    // The batting lines' rows and the players by number under them, the
    // totals' row apart from its caption.
    for (int row = pitching_first_row; row < box_help_row; ++row) clear_row(ctx, row, row == box_totals_row ? 8 : 2);
    show_roster(ctx, batting_of(box, team), roster_page);
    ctx.io.console.set_colour(colours::resting);
}

// PgUp and PgDn turn the pages of the batting lines by their NO when there
// are more than one; the six pitching lines are one page of their own.
enum class RosterKey { next_page, previous_page, none };
const KeyAction<RosterKey> roster_keys[] = {{extended_key(key::scan_page_down), RosterKey::next_page},
                                            {extended_key(key::scan_page_up), RosterKey::previous_page}};

bool turn_roster(Ctx& ctx, const std::vector<BoxLine>& lines, std::size_t& page, const Key& k) {
    const std::size_t pages = roster_pages(lines);
    const RosterKey action = action_of<RosterKey>(roster_keys, k, RosterKey::none);
    // With one page the keys are not taken, and false says so. With more they are taken even on
    // the first or last page, where the page just stays.
    if (pages < 2 || action == RosterKey::none) return false;
    page = action == RosterKey::next_page ? std::min(page + 1, pages - 1) : (page > 0 ? page - 1 : 0);
    show_roster(ctx, lines, page);
    return true;
}

std::array<FieldDef, pitching_field_count> fields_for(const std::vector<BoxLine>& lines) {
    std::array<FieldDef, pitching_field_count> fields = pitching_fields;
    // NO may go only as far as the team has batting lines, not up to the league's limit in the
    // shared table; that is why a copy is changed.
    fields[pitcher_field - 1].maximum = static_cast<float>(lines.size());
    return fields;
}

}  // namespace

void show_batting_captions(Ctx& ctx) {
    const std::vector<std::string> rows = screen_rows_of(screen_name(Screen::boxscore));
    // The screen's rows count from 0 and its text from column 1, so the row is captions_row - 1
    // and substr(1, 78) is columns 2 to 79, the same span the pitching captions cover.
    write_at(ctx, captions_row, 2, painted_text, rows[static_cast<std::size_t>(captions_row - 1)].substr(1, 78));
    ctx.io.console.set_colour(colours::resting);
}

GridEnd edit_team_pitching(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at,
                           const std::function<bool()>& refused_at_end) {
    const std::vector<BoxLine>& lines = batting_of(box, team);
    // The team number is not tested here, so it must be from 1 to max_teams. Blank lines are made
    // only on the first visit; on a later one the lines typed before are still there.
    auto& kept = box.pitching[static_cast<std::size_t>(team)];
    if (!kept) kept = blank_pitching();
    std::vector<FieldValues>& values = *kept;
    const std::array<FieldDef, pitching_field_count> fields = fields_for(lines);
    const GridLayout layout{fields, pitching_lines_per_team};
    std::size_t page = 0;  // of the batting lines shown by their NO
    // The callbacks hold references to page, lines and values, which belong to this call or to the
    // box, so they must not be used after it returns. Nor may the team's batting or pitching lines
    // be replaced meanwhile.
    const GridSteps steps{
        .show_page =
            [&](std::size_t) {
                show_pitching_page(ctx, box, team, side, page);
                show_names(ctx, lines, values);
            },
        .values_changed =
            [&] {
                show_names(ctx, lines, values);
                show_pitching_totals(ctx, values);
            },
        .refused_at_end = refused_at_end,
        .own_key = [&](const Key& k) { return turn_roster(ctx, lines, page, k); },
        .check_field = nullptr,
        // "." ends a line (the rest 0, no decision), but in IP
        // it stands between the innings and the outs.
        .ends_line = [](const Key& k, int column) { return column != innings_field && k == line_end_key; },
        .line_done = nullptr,
        .line_ended =
            [&](std::size_t line, int column) {
                // Ending the second line (index 1) moves to NO of index 2. After the sixth there
                // is no next line: the place stays where it is and 0 is returned instead of a
                // field.
                const bool next = line + 1 < static_cast<std::size_t>(pitching_lines_per_team);
                at = next ? GridPlace{line + 1, pitcher_field} : GridPlace{line, column};
                keep_draft(ctx, box);
                return next ? pitcher_field : 0;
            },
        .typed_afresh = nullptr};
    // The first drawing, in the order the page needs: the frame clears the rows, then names and
    // totals go onto them.
    show_pitching_page(ctx, box, team, side, page);
    show_names(ctx, lines, values);
    show_pitching_totals(ctx, values);
    return edit_grid(ctx, layout, values, at, steps);
}

std::optional<GridPlace> pitching_refused(Ctx& ctx, const BoxScore& box, int team) {
    const auto refusal = team_pitching_refusal(ctx.league, box, team);
    if (!refusal) return std::nullopt;
    attention_tone(ctx);
    show_message(ctx, message_row, refusal->message);
    // The refusal's line is already the place on the form, blank lines counted, so it serves as
    // the grid's place without change.
    return GridPlace{refusal->line, refusal->column};
}

}  // namespace dugout
