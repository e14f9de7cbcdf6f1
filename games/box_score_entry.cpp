#include "games/box_score_entry.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/form_run.h"
#include "forms/grid_run.h"
#include "games/box_score_changes.h"
#include "games/box_score_pitching.h"
#include "games/box_score_pitching_entry.h"
#include "games/schedule_offer.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int page_column = 68;
constexpr std::size_t page_width = 12;

std::string right_aligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string figure_text_of(float value) {
    std::string text = number_text(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

// A team's or a runs field's value: two places, a team of 0 as blanks.
std::string number_field(int value, bool blank_zero) {
    return blank_zero && value == 0 ? "  " : right_aligned(std::to_string(value), 2);
}

int days_in_month(int month, int year) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// MM-DD-YYYY naming a day of the calendar.
bool real_date(std::string_view d) {
    if (iso_date(d).empty()) return false;
    const int month = std::stoi(std::string(d.substr(0, 2))), day = std::stoi(std::string(d.substr(3, 2)));
    const int year = std::stoi(std::string(d.substr(6, 4)));
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(month, year);
}

// The team a side stands for on the screen: its label and the name.
std::string side_line(Ctx& ctx, std::string_view side, int team) {
    return std::string(side) + "  " + team_name(ctx.league, team);
}

// --- the game's fields -------------------------------------------------------

void show_team_name(Ctx& ctx, int row, int team) {
    write_at(ctx, row, box_team_name_column, colours::bright, blank_filled(team_name(ctx.league, team), 21));
}

void show_game(Ctx& ctx, const BoxScore& box) {
    const std::string values[] = {box.date, number_field(box.visitors, true), number_field(box.visitors_runs, false),
                                  number_field(box.home, true), number_field(box.home_runs, false)};
    for (std::size_t k = 0; k < box_game_fields.size(); ++k) {
        const FieldDef& f = box_game_fields[k];
        write_at(ctx, f.row, f.column, ColourPair{f.fg, f.bg}, values[k]);
    }
    show_team_name(ctx, box_game_fields[visitors_field - 1].row, box.visitors);
    show_team_name(ctx, box_game_fields[home_field - 1].row, box.home);
    ctx.io.console.set_colour(colours::resting);
}

void copy_out_game(const FieldValues& v, BoxScore& box) {
    box.date = v[date_field];
    box.visitors = static_cast<int>(text_number(v[visitors_field]));
    box.visitors_runs = static_cast<int>(text_number(v[visitors_runs_field]));
    box.home = static_cast<int>(text_number(v[home_field]));
    box.home_runs = static_cast<int>(text_number(v[home_runs_field]));
}

// What refuses a game field beyond its own limits: the date, the teams.
std::optional<std::string> game_problem(Ctx& ctx, const FieldValues& v, int field) {
    if (field == date_field) {
        if (!real_date(v[date_field])) return std::string(unreal_date_message);
        const std::string today = ctx.io.clock.date_text();
        if (iso_date(v[date_field]) > iso_date(today))
            return "The DATE can't be after today, " + today + ". Please re-enter.";
    }
    if (field == visitors_field || field == home_field) {
        const float visitors = text_number(v[visitors_field]), home = text_number(v[home_field]);
        if (visitors >= 1 && visitors == home) return std::string(same_teams_message);
    }
    return std::nullopt;
}

std::optional<std::string> any_problem(Ctx& ctx, const FormRun& run, int field) {
    if (auto problem = field_problem(run.fields[field], run.field_values[field])) return problem;
    return game_problem(ctx, run.field_values, field);
}

// The refusal with the cursor where the field is taken up: a number's units
// place, a text's first.
void refuse_field(FormRun& run, int field, const std::string& message) {
    run.current_field = field;
    run.cursor_pos = run.fields[field].type == 'N' ? run.fields[field].length : 1;
    show_field_error(run, message);
}

// Edits the game's fields until Esc and every field passes; Tab and
// Shift-Tab move as Enter and Up do.
void edit_game_fields(Ctx& ctx, BoxScore& box) {
    FormRun run{.ctx = ctx, .exit_keys = esc_only, .field_count = static_cast<int>(box_game_fields.size())};
    for (int k = 1; k <= run.field_count; ++k) run.fields[k] = box_game_fields[static_cast<std::size_t>(k - 1)];
    run.fields[visitors_field].maximum = run.fields[home_field].maximum = static_cast<float>(ctx.league.team_count);
    run.field_values = {"",
                        box.date,
                        number_field(box.visitors, true),
                        number_field(box.visitors_runs, false),
                        number_field(box.home, true),
                        number_field(box.home_runs, false)};
    ctx.io.console.video_on();
    ctx.io.console.block_cursor();
    run.current_field = date_field;
    for (;;) {
        take_up_field(run);
        while (!run.leave_field) {
            Key k = ctx.io.keyboard.wait();
            if (k == key::tab) k = key::enter;
            if (k == key::shift_tab) k = key::up;
            edit_key(run, k);
        }
        copy_out_game(run.field_values, box);
        show_team_name(ctx, box_game_fields[visitors_field - 1].row, box.visitors);
        show_team_name(ctx, box_game_fields[home_field - 1].row, box.home);
        if (!run.leave_form) {
            if (const auto problem = game_problem(ctx, run.field_values, run.last_field))
                refuse_field(run, run.last_field, *problem);
            continue;
        }
        run.leave_form = false;
        bool clean = true;
        for (int k = 1; k <= run.field_count && clean; ++k)
            if (const auto problem = any_problem(ctx, run, k)) {
                refuse_field(run, k, *problem);
                clean = false;
            }
        if (clean) return;
    }
}

// --- a team's lines -------------------------------------------------------------

void clear_row(Ctx& ctx, int row) { write_at(ctx, row, 2, colours::resting, std::string(78, ' ')); }

void show_page_number(Ctx& ctx, std::size_t first_line, std::size_t count) {
    const auto per_page = static_cast<std::size_t>(box_lines_per_page);
    const std::size_t pages = std::max<std::size_t>((count + per_page - 1) / per_page, 1);
    const std::string text =
        pages > 1 ? "page " + std::to_string(first_line / per_page + 1) + "/" + std::to_string(pages) : "";
    write_at(ctx, box_team_row, page_column, colours::resting, right_aligned(text, page_width));
}

// The page's rows blanked, each line's player named beside its fields.
void show_lines_page(Ctx& ctx, const std::vector<BoxLine>& lines, std::size_t first, std::string_view side, int team,
                     std::string_view when_none = "No player on this team.") {
    show_batting_captions(ctx);  // where a team's pitching lines showed theirs
    clear_row(ctx, box_team_row);
    write_at(ctx, box_team_row, 3, colours::bright, side_line(ctx, side, team));
    show_page_number(ctx, first, lines.size());
    for (int r = 0; r < box_lines_per_page; ++r) {
        const int row = box_first_line_row + r;
        clear_row(ctx, row);
        const std::size_t i = first + static_cast<std::size_t>(r);
        if (i >= lines.size()) continue;
        const PlayerRecord* record = player_numbered(ctx.league, lines[i].record);
        if (!record) continue;
        write_at(ctx, row, box_name_column, colours::bright, typed_last_name(*record));
        write_at(ctx, row, box_initial_column, colours::bright, column_text(*record, Col::initial));
    }
    if (lines.empty()) write_at(ctx, box_first_line_row, box_name_column, colours::resting, when_none);
    ctx.io.console.set_colour(colours::resting);
}

// The team's totals under the grid: each column's sum, blank where nothing
// of the column was typed.
void show_totals(Ctx& ctx, const std::vector<FieldValues>& values) {
    for (int k = 1; k <= box_column_count; ++k) {
        float sum = 0;
        bool typed = false;
        for (const FieldValues& v : values) {
            typed = typed || !trim_right(v[static_cast<std::size_t>(k)]).empty();
            sum += text_number(v[static_cast<std::size_t>(k)]);
        }
        write_at(ctx, box_totals_row, box_field_column(k) - 2, colours::bright,
                 right_aligned(typed ? figure_text_of(sum) : "", 4));
    }
    ctx.io.console.set_colour(colours::resting);
}

std::vector<BoxLine>& lines_of(Ctx& ctx, BoxScore& box, int team) {
    auto& lines = box.lines[static_cast<std::size_t>(team)];
    if (!lines) lines = team_lines(ctx.league, team, box.edited_game);
    return *lines;
}

GridEnd edit_team_lines(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at) {
    std::vector<BoxLine>& lines = lines_of(ctx, box, team);
    std::vector<FieldValues> values;
    values.reserve(lines.size());
    for (const BoxLine& line : lines) values.push_back(line.cells);
    const GridLayout layout{box_line_fields, box_lines_per_page};
    const GridSteps steps{[&](std::size_t first) { show_lines_page(ctx, lines, first, side, team); },
                          [&] { show_totals(ctx, values); }};
    show_totals(ctx, values);
    if (lines.empty()) show_grid_page(ctx, layout, values, 0, steps);
    const GridEnd end = edit_grid(ctx, layout, values, at, steps);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].cells = values[i];
    return end;
}

// The refusal of a played line, or the runs question answered N: where
// editing resumes; nothing when the team's lines may stand.
std::optional<GridPlace> team_refusal(Ctx& ctx, const BoxScore& box, int team, int runs) {
    const std::vector<BoxLine>& lines = *box.lines[static_cast<std::size_t>(team)];
    int typed_runs = 0, first_played = -1;
    bool runs_typed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!played(lines[i])) continue;
        if (first_played < 0) first_played = static_cast<int>(i);
        if (const auto refusal = line_refusal(ctx.league, box, lines[i])) {
            attention_tone(ctx);
            show_message(ctx, message_row, refusal->message);
            wait_for_key(ctx);
            show_message(ctx, message_row, "");
            return GridPlace{i, refusal->column};
        }
        if (const auto r = line_box_figures(lines[i])[box_figure::runs]) {
            runs_typed = true;
            typed_runs += static_cast<int>(*r);
        }
    }
    if (runs_typed && typed_runs != runs) {
        const bool go_on = ask_yes_no(ctx, message_row,
                                      "The players' runs add up to " + std::to_string(typed_runs) +
                                          ", the score says " + std::to_string(runs) + ". Go on anyway? (Y/N)");
        show_message(ctx, message_row, "");
        if (!go_on) return GridPlace{static_cast<std::size_t>(first_played), column_of_box_figure(box_figure::runs)};
    }
    return std::nullopt;
}

// --- the question -------------------------------------------------------------------

// "RED SOX 7 at BLUE JAYS 5, 06-14-2026, 11 and 12 players", the names cut
// short when the line would not fit its row.
std::string game_summary(Ctx& ctx, const BoxScore& box) {
    std::string visitors = team_name(ctx.league, box.visitors), home = team_name(ctx.league, box.home);
    const std::string rest = ", " + box.date + ", " + std::to_string(played_lines(box, box.visitors).size()) + " and " +
                             std::to_string(played_lines(box, box.home).size()) + " players";
    auto line = [&] {
        return visitors + " " + std::to_string(box.visitors_runs) + " at " + home + " " +
               std::to_string(box.home_runs) + rest;
    };
    while (line().size() > 76 && (visitors.size() > 1 || home.size() > 1)) {
        std::string& longer = visitors.size() >= home.size() ? visitors : home;
        longer.pop_back();
    }
    return line();
}

enum class Answer { store, back, discard };

Answer ask_to_store(Ctx& ctx, const BoxScore& box) {
    for (;;) {
        show_message(ctx, box_help_row, game_summary(ctx, box));
        const char answer = ask_question(ctx, message_row, "Store this game? (Y/N/D)", "YyNnDd");
        if (answer == 'Y') return Answer::store;
        if (answer == 'N') break;
        if (ask_yes_no(ctx, message_row, "Discard this box score? (Y/N)")) return Answer::discard;
    }
    show_message(ctx, message_row, "");
    return Answer::back;
}

void paint_box_score(Ctx& ctx, const BoxScore& box) {
    clear_screen(ctx);
    ctx.io.console.video_off();
    show_screen(ctx.io.console, Screen::boxscore);
    show_game(ctx, box);
    ctx.io.console.video_on();
}

// The help row as painted, after the question wrote over it.
void repaint_help(Ctx& ctx) {
    const std::vector<std::string> rows = screen_rows_of(screen_name(Screen::boxscore));
    write_at(ctx, box_help_row, 2, ColourPair{colour::yellow, colour::black},
             rows[static_cast<std::size_t>(box_help_row - 1)].substr(1, 78));
    ctx.io.console.set_colour(colours::resting);
}

// A change refused before anything was written.
bool refused(Ctx& ctx, const BoxScoreChange& change) {
    const auto refusal = change_refusal(ctx.league, change);
    if (!refusal) return false;
    error_tone(ctx);
    notify(ctx, message_row, "Not stored: " + *refusal + " Strike any key.");
    return true;
}

// A team's pitching lines after its batting lines: where to go next, and
// the place editing stands (kept for a return). A team without a player
// has no pitcher to choose, and its pitching is passed by.
enum class Stage { game, visitors, visitors_pitching, home, home_pitching, question };

Stage after_pitching(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at, Stage before,
                     Stage next) {
    if (lines_of(ctx, box, team).empty()) return next;
    if (edit_team_pitching(ctx, box, team, side, at) == GridEnd::above_first) return before;
    if (const auto resume = pitching_refused(ctx, box, team)) {
        at = *resume;
        return before == Stage::visitors ? Stage::visitors_pitching : Stage::home_pitching;
    }
    return next;
}

}  // namespace

bool type_box_score(Ctx& ctx, BoxScore& box) {
    Stage stage = Stage::game;
    std::array<GridPlace, 2> at{}, pitching_at{};
    paint_box_score(ctx, box);
    for (;;) {
        switch (stage) {
            case Stage::game:
                edit_game_fields(ctx, box);
                stage = Stage::visitors;
                break;
            case Stage::visitors:
                if (edit_team_lines(ctx, box, box.visitors, "VISITORS", at[0]) == GridEnd::above_first) {
                    stage = Stage::game;
                } else if (const auto resume = team_refusal(ctx, box, box.visitors, box.visitors_runs)) {
                    at[0] = *resume;
                } else {
                    stage = Stage::visitors_pitching;
                }
                break;
            case Stage::visitors_pitching:
                stage =
                    after_pitching(ctx, box, box.visitors, "VISITORS", pitching_at[0], Stage::visitors, Stage::home);
                break;
            case Stage::home:
                if (edit_team_lines(ctx, box, box.home, "HOME", at[1]) == GridEnd::above_first) {
                    stage = Stage::visitors_pitching;
                } else if (const auto resume = team_refusal(ctx, box, box.home, box.home_runs)) {
                    at[1] = *resume;
                } else {
                    stage = Stage::home_pitching;
                }
                break;
            case Stage::home_pitching:
                stage = after_pitching(ctx, box, box.home, "HOME", pitching_at[1], Stage::home, Stage::question);
                break;
            case Stage::question:
                switch (ask_to_store(ctx, box)) {
                    case Answer::store: return true;
                    case Answer::discard: return false;
                    case Answer::back:
                        repaint_help(ctx);
                        at[0] = {};
                        stage = Stage::visitors;
                        break;
                }
                break;
        }
    }
}

void enter_box_scores(Ctx& ctx) {
    if (ctx.league.team_count < 2) {
        clear_screen(ctx);
        notify(ctx, 10, "A box score needs two teams in the league. Strike any key.");
        return;
    }
    for (;;) {
        BoxScore box{.date = ctx.io.clock.date_text()};
        if (offer_scheduled_game(ctx, box) == Offer::leave) return;
        bool stored = false;
        while (!stored) {
            if (!type_box_score(ctx, box)) return;
            const BoxScoreChange change = new_game_change(ctx.league, box);
            if (refused(ctx, change)) continue;
            schedule_unscheduled_game(ctx, box);
            write_box_score_change(ctx, change);
            stored = true;
            const int game = change.results.front().game;
            if (!ask_yes_no(ctx, message_row,
                            "Game " + std::to_string(game) + " stored. Enter another box score? (Y/N)"))
                return;
        }
    }
}

bool edit_stored_game(Ctx& ctx, const GameResult& game) {
    BoxScore box = stored_box_score(ctx.league, game.game);
    for (;;) {
        if (!type_box_score(ctx, box)) return false;
        const BoxScoreChange change = edit_game_change(ctx.league, game, box);
        if (refused(ctx, change)) continue;
        write_box_score_change(ctx, change);
        return true;
    }
}

// --- a stored game shown ----------------------------------------------------------------

namespace {

struct ViewPage {
    int team;
    std::string_view side;
    std::size_t first;      // of the team's lines
    bool pitching = false;  // the team's pitching lines instead
};

}  // namespace

void show_box_score(Ctx& ctx, const GameResult& game) {
    BoxScore box = stored_box_score(ctx.league, game.game);
    std::vector<std::vector<BoxLine>> played(2);
    std::vector<ViewPage> pages;
    const std::pair<int, std::string_view> sides[] = {{box.visitors, "VISITORS"}, {box.home, "HOME"}};
    for (std::size_t s = 0; s < 2; ++s) {
        for (const BoxLine* line : played_lines(box, sides[s].first)) played[s].push_back(*line);
        for (std::size_t first = 0; first == 0 || first < played[s].size(); first += box_lines_per_page)
            pages.push_back({sides[s].first, sides[s].second, first});
        pages.push_back({sides[s].first, sides[s].second, 0, true});
    }
    std::size_t page = 0;
    paint_box_score(ctx, box);
    show_message(ctx, box_help_row, "PgUp PgDn page   Esc M back");
    for (;;) {
        const ViewPage& p = pages[page];
        const std::vector<BoxLine>& lines = played[p.team == box.visitors ? 0 : 1];
        if (p.pitching) {
            show_team_pitching(ctx, box, p.team, p.side);
        } else {
            show_lines_page(ctx, lines, p.first, p.side, p.team, "No line of this team in the log.");
            std::vector<FieldValues> values;
            values.reserve(lines.size());
            for (const BoxLine& line : lines) values.push_back(line.cells);
            for (std::size_t i = p.first; i < std::min(lines.size(), p.first + box_lines_per_page); ++i)
                for (int k = 1; k <= box_column_count; ++k)
                    write_at(ctx, box_first_line_row + static_cast<int>(i - p.first), box_field_column(k),
                             colours::resting, lines[i].cells[static_cast<std::size_t>(k)]);
            show_totals(ctx, values);
        }
        const Key k = ctx.io.keyboard.wait();
        if (k == key::esc || k == "m" || k == "M") return;
        if (k == extended_key(key::scan_page_down) || k == key::down)
            page = std::min(page + 1, pages.size() - 1);
        else if (k == extended_key(key::scan_page_up) || k == key::up)
            page = page > 0 ? page - 1 : 0;
        else
            ctx.io.speaker.bell();
    }
}

}  // namespace dugout
