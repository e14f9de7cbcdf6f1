#include "games/box_score_entry.h"

#include <algorithm>

#include "common/date.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/form_run.h"
#include "forms/grid_run.h"
#include "games/box_score_changes.h"
#include "games/box_score_draft.h"
#include "games/box_score_draft_offer.h"
#include "games/box_score_lines.h"
#include "games/box_score_pitching.h"
#include "games/box_score_pitching_entry.h"
#include "games/box_score_roster.h"
#include "games/inning_window.h"
#include "games/key_map.h"
#include "games/schedule_offer.h"
#include "league/box_scores.h"
#include "league/league.h"
#include "league/record_layout.h"
#include "screens/screen_library.h"

namespace dugout {
namespace {

constexpr int page_column = 68;
constexpr int box_team_name_column = 15;  // beside the team numbers
constexpr std::size_t page_width = 12;
// The box score's own keys, each screen's one table.
enum class OfferKey { discard, dismiss };
const KeyAction<OfferKey> offer_keys[] = {{"D", OfferKey::discard}};

// In the game's fields Tab and Shift-Tab stand for Enter and Up; every other
// key is the field editor's.
const KeyAction<Key> game_field_keys[] = {{key::tab, key::enter}, {key::shift_tab, key::up}};

constexpr std::string_view discard_offer =
    "    Strike a key to go back to the box score      D  discard this box score";

std::string figure_text_of(float value) {
    std::string text = number_text(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

// A team's or a runs field's value: two places, a team of 0 as blanks.
std::string number_field(int value, bool blank_zero) {
    return blank_zero && value == 0 ? "  " : right_aligned(std::to_string(value), 2);
}

// The team a side stands for on the screen: its label and the name.
std::string side_line(Ctx& ctx, std::string_view side, int team) {
    return std::string(side) + "  " + team_name(ctx.league, team);
}

// --- the way out ----------------------------------------------------------------

// The help row as painted, after the question wrote over it.
void repaint_help(Ctx& ctx) {
    const std::vector<std::string> rows = screen_rows_of(screen_name(Screen::boxscore));
    write_at(ctx, box_help_row, 2, ColourPair{colour::yellow, colour::black},
             rows[static_cast<std::size_t>(box_help_row - 1)].substr(1, 78));
    ctx.io.console.set_colour(colours::resting);
}

// A check refused at Esc, its message on the message row: the help row
// offers the way out. D asks whether to discard the box score; any other key
// takes the message away and does nothing else. True to discard.
bool discard_offered(Ctx& ctx) {
    Console& con = ctx.io.console;
    const int row = con.cursor_row(), column = con.cursor_col();  // where the refusal left it
    write_at(ctx, box_help_row, 2, ColourPair{colour::yellow, colour::black}, blank_filled(discard_offer, 78));
    con.set_colour(colours::resting);
    con.locate(row, column);
    const OfferKey k = action_of<OfferKey>(offer_keys, ctx.io.keyboard.wait(), OfferKey::dismiss);
    repaint_help(ctx);
    con.locate(row, column);
    bool discard = false;
    if (k == OfferKey::discard) discard = ask_yes_no(ctx, message_row, "Discard this box score? (Y/N)");
    show_message(ctx, message_row, "");
    return discard;
}

// --- the game's fields -------------------------------------------------------

void show_team_name(Ctx& ctx, int row, int team) {
    write_at(ctx, row, box_team_name_column, colours::bright, blank_filled(team_name(ctx.league, team), 13));
}

// The game's values as its fields hold them, from 1, the line score's window of innings.
FieldValues game_values(const BoxScore& box, int window) {
    FieldValues v{};
    v[date_field] = box.date;
    v[visitors_field] = number_field(box.visitors, true);
    v[visitors_runs_field] = number_field(box.visitors_runs, false);
    v[home_field] = number_field(box.home, true);
    v[home_runs_field] = number_field(box.home_runs, false);
    window_values(box, window, v);
    return v;
}

// A team's H and E beside its runs, from its lines; blank before it has any.
void show_hits_and_errors(Ctx& ctx, const BoxScore& box) {
    const int teams[] = {box.visitors, box.home};
    for (int side = 0; side < 2; ++side) {
        const int team = teams[side];
        const bool any = !played_lines(box, team).empty();
        const int row = box_game_fields[visitors_field - 1].row + side;
        std::string hits, errors;
        if (any) {
            const std::vector<BoxLine>& lines = *box.lines[static_cast<std::size_t>(team)];
            hits = figure_text_of(team_sum(lines, "H"));
            errors = figure_text_of(team_sum(lines, "E"));
        }
        write_at(ctx, row, box_hits_column - 1, colours::bright, right_aligned(hits, 3));
        write_at(ctx, row, box_errors_column - 1, colours::bright, right_aligned(errors, 3));
    }
    ctx.io.console.set_colour(colours::resting);
}

void show_game(Ctx& ctx, const BoxScore& box) {
    const FieldValues values = game_values(box, 0);
    for (std::size_t k = 0; k < box_game_fields.size(); ++k) {
        const FieldDef& f = box_game_fields[k];
        write_at(ctx, f.row, f.column, ColourPair{f.fg, f.bg}, values[k + 1]);
    }
    show_team_name(ctx, box_game_fields[visitors_field - 1].row, box.visitors);
    show_team_name(ctx, box_game_fields[home_field - 1].row, box.home);
    show_hits_and_errors(ctx, box);
}

void copy_out_game(const FieldValues& v, int window, BoxScore& box) {
    box.date = v[date_field];
    box.visitors = static_cast<int>(text_number(v[visitors_field]));
    box.visitors_runs = static_cast<int>(text_number(v[visitors_runs_field]));
    box.home = static_cast<int>(text_number(v[home_field]));
    box.home_runs = static_cast<int>(text_number(v[home_runs_field]));
    copy_out_window(v, window, box);
}

// What refuses a game field beyond its own limits: the date, the teams, an inning.
std::optional<std::string> game_problem(Ctx& ctx, const FieldValues& v, int field) {
    if (field == date_field) {
        if (!is_clock_date(v[date_field])) return std::string(unreal_date_message);
        const std::string today = ctx.io.clock.date_text();
        if (iso_date(v[date_field]) > iso_date(today))
            return "The DATE can't be after today, " + today + ". Please re-enter.";
    }
    if (field == visitors_field || field == home_field) {
        const float visitors = text_number(v[visitors_field]), home = text_number(v[home_field]);
        if (visitors >= 1 && visitors == home) return std::string(same_teams_message);
    }
    if (is_inning_field(field)) return inning_problem(v[static_cast<std::size_t>(field)], inning_side(field) == 1);
    return std::nullopt;
}

std::optional<std::string> any_problem(Ctx& ctx, const FormRun& run, const FieldValues& v, int field) {
    if (auto problem = field_problem(run.fields[field], v[static_cast<std::size_t>(field)])) return problem;
    return game_problem(ctx, v, field);
}

// The first thing refused at Esc: a field in field order, the innings window
// by window, then the line score against the runs; the window it is in.
struct GameRefusal {
    int window, field;
    std::string message;
};
std::optional<GameRefusal> game_refusal(Ctx& ctx, const FormRun& run, const BoxScore& box, int window) {
    for (int k = 1; k < first_inning_field; ++k)
        if (auto problem = any_problem(ctx, run, run.field_values, k)) return GameRefusal{window, k, *problem};
    for (int w = 0; w < inning_windows; ++w) {
        const FieldValues v = game_values(box, w);
        for (int k = first_inning_field; k <= game_field_count; ++k)
            if (field_inning(k, w) != 0)
                if (auto problem = any_problem(ctx, run, v, k)) return GameRefusal{w, k, *problem};
    }
    if (auto refusal = line_score_refusal(ctx.league, box)) {
        if (refusal->inning == 0) return GameRefusal{window, refusal->field, refusal->message};
        return GameRefusal{inning_window(refusal->inning), inning_field(1, refusal->inning), refusal->message};
    }
    return std::nullopt;
}

// The refusal with the cursor where the field is taken up: a number's units
// place, a text's first. At Esc the way out is offered: true to discard.
bool refuse_field(FormRun& run, int field, const std::string& message, bool at_esc) {
    run.current_field = field;
    run.cursor_pos = run.fields[field].type == 'N' ? run.fields[field].length : 1;
    if (!at_esc) {
        show_field_error(run, message);
        return false;
    }
    show_field_message(run, message);
    return discard_offered(run.ctx);
}

// An inning typed stands right-aligned, as the figures do.
void align_inning(FormRun& run, int field) {
    if (!is_inning_field(field)) return;
    std::string& v = run.field_values[field];
    const std::string t = trim_right(v);
    const std::size_t lead = std::min(t.find_first_not_of(' '), t.size());
    v = right_aligned(t.substr(lead), 2);
    const FieldDef& f = run.fields[field];
    write_at(run.ctx, f.row, f.column, ColourPair{f.fg, f.bg}, v);
}

// Edits the game's fields until Esc and every field passes; Tab and
// Shift-Tab move as Enter and Up do. False when the box score is discarded.
bool edit_game_fields(Ctx& ctx, BoxScore& box) {
    FormRun run{.ctx = ctx, .exit_keys = esc_only, .field_count = game_field_count};
    for (int k = 1; k <= run.field_count; ++k) run.fields[k] = box_game_fields[static_cast<std::size_t>(k - 1)];
    run.fields[visitors_field].maximum = run.fields[home_field].maximum = static_cast<float>(ctx.league.team_count);
    int window = 0;  // of the line score's innings
    run.field_values = game_values(box, window);
    show_window(ctx, box, window);
    ctx.io.console.video_on();
    ctx.io.console.block_cursor();
    run.current_field = box.game_given ? visitors_runs_field : date_field;
    box.game_given = false;
    const auto move_window = [&](int to) {
        if (to == window) return;
        window = to;
        window_values(box, window, run.field_values);
        show_window(ctx, box, window);
    };
    for (;;) {
        take_up_field(run);
        while (!run.leave_field) {
            const Key k = ctx.io.keyboard.wait();
            edit_key(run, action_of<Key>(game_field_keys, k, k));
        }
        align_inning(run, run.last_field);
        copy_out_game(run.field_values, window, box);
        show_team_name(ctx, box_game_fields[visitors_field - 1].row, box.visitors);
        show_team_name(ctx, box_game_fields[home_field - 1].row, box.home);
        if (!run.leave_form) {
            if (const auto problem = game_problem(ctx, run.field_values, run.last_field)) {
                refuse_field(run, run.last_field, *problem, false);
                continue;
            }
            const InningPlace next = inning_move(window, run.last_field, run.current_field);
            move_window(next.window);
            run.current_field = next.field;
            continue;
        }
        run.leave_form = false;
        const auto refusal = game_refusal(ctx, run, box, window);
        if (!refusal) return true;
        move_window(refusal->window);
        if (refuse_field(run, refusal->field, refusal->message, true)) return false;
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

// The page's rows blanked (the grid writes the fields).
void show_lines_page(Ctx& ctx, const std::vector<BoxLine>& lines, std::size_t first, std::string_view side, int team,
                     std::string_view when_none = "") {
    show_batting_captions(ctx);  // where a team's pitching lines showed theirs
    clear_row(ctx, box_team_row);
    write_at(ctx, box_team_row, 3, colours::bright, side_line(ctx, side, team));
    show_page_number(ctx, first, lines.size());
    for (int r = 0; r < box_lines_per_page; ++r) clear_row(ctx, box_first_line_row + r);
    if (lines.empty() && !when_none.empty())
        write_at(ctx, box_first_line_row, box_name_column, colours::resting, when_none);
    ctx.io.console.set_colour(colours::resting);
}

// The team's totals under the grid: each figure's sum, blank where nothing
// of the column was typed.
void show_totals(Ctx& ctx, const std::vector<FieldValues>& values) {
    for (int k = first_figure_field; k <= box_column_count; ++k) {
        float sum = 0;
        bool typed = false;
        for (const FieldValues& v : values) {
            typed = typed || !trim_right(v[static_cast<std::size_t>(k)]).empty();
            sum += text_number(v[static_cast<std::size_t>(k)]);
        }
        write_at(ctx, box_totals_row, box_field_column(k) - 1, colours::bright,
                 right_aligned(typed ? figure_text_of(sum) : "", 3));
    }
    ctx.io.console.set_colour(colours::resting);
}

std::vector<BoxLine>& lines_of(Ctx& ctx, BoxScore& box, int team) {
    auto& lines = box.lines[static_cast<std::size_t>(team)];
    if (!lines) lines = team_lines(ctx.league, team, box.edited_game);
    return *lines;
}

// The player a line's typed text names: his name in the field, or a refusal.
// When several names begin so, a choice of them is offered.
std::optional<std::string> resolve_player(Ctx& ctx, const std::vector<int>& roster, std::vector<BoxLine>& lines,
                                          std::size_t line, std::string& value) {
    BoxLine& l = lines[line];
    if (trim_right(value).empty()) {
        l.record = 0;
        return std::nullopt;
    }
    if (l.record != 0)
        if (const PlayerRecord* r = player_numbered(ctx.league, l.record); r && trim_right(value) == line_name(*r))
            return std::nullopt;  // his name as the line shows it
    std::vector<int> found = players_named(ctx.league, roster, value);
    if (found.empty()) return "No player of the team has that number or a name beginning so. Please re-enter.";
    if (found.size() > 9) return "More than nine names begin so: type more letters. Please re-enter.";
    int chosen = found.front();
    if (found.size() > 1) {
        std::string offer, allowed;
        for (std::size_t i = 0; i < found.size(); ++i) {
            offer += std::to_string(i + 1) + " " + line_name(*player_numbered(ctx.league, found[i])) + "  ";
            allowed += static_cast<char>('1' + i);
        }
        const char c = ask_question(ctx, message_row, offer + "Which? ", allowed + "\x1b");
        show_message(ctx, message_row, "");
        if (c == '\x1b') return "No player chosen. Please re-enter.";  // Esc: the field again
        chosen = found[static_cast<std::size_t>(c - '1')];
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != line && lines[i].record == chosen && played(lines[i]))
            return line_name(*player_numbered(ctx.league, chosen)) + " has a line already. Please re-enter.";
    l.record = chosen;
    value = blank_filled(line_name(*player_numbered(ctx.league, chosen)), static_cast<std::size_t>(box_name_width));
    return std::nullopt;
}

// The way lines are typed: a field's own check, the key that ends a line
// and the next line offered.
constexpr std::string_view order_message = "The batting-order place is 1 or more, or blank. Please re-enter.";

GridEnd edit_team_lines(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at) {
    std::vector<BoxLine>& lines = lines_of(ctx, box, team);
    const std::vector<int> roster = team_roster(ctx.league, team, box.edited_game);
    std::size_t list_page = 0;  // the team's list turned to its next cells by its key
    // The line offered last, kept apart from the typed ones until a key reaches it.
    auto offer_next = [&] {
        if (lines.size() >= roster.size() && std::all_of(lines.begin(), lines.end(), played)) return false;
        if (!lines.empty() && lines.back().offered && !played(lines.back())) return true;
        const BoxLine next = offered_line(ctx.league, roster, lines);
        if (next.record == 0) return false;
        lines.push_back(next);
        return true;
    };
    if (lines.empty() || !lines.back().offered) offer_next();
    std::vector<FieldValues> values;
    values.reserve(lines.size());
    for (const BoxLine& line : lines) values.push_back(line.cells);
    if (!lines.empty() && at.line == 0 && at.column == 1 && lines[0].offered) at.column = offered_start(lines[0]);
    const GridLayout layout{box_line_fields, box_lines_per_page};
    auto sync = [&] {
        for (std::size_t i = 0; i < lines.size() && i < values.size(); ++i) {
            lines[i].cells = values[i];
            lines[i].offered = lines[i].offered && !played(lines[i]);  // reached: a line of the team
        }
    };
    GridSteps steps{.show_page =
                        [&](std::size_t first) {
                            show_lines_page(ctx, lines, first, side, team, "No player on this team.");
                            show_team_list(ctx, roster, lines, list_page);
                        },
                    .values_changed =
                        [&] {
                            sync();
                            show_totals(ctx, values);
                        },
                    .refused_at_end = [&] { return discard_offered(ctx); },
                    .own_key = [&](const Key& k) { return turn_team_list(ctx, roster, lines, list_page, k); },
                    .check_field = nullptr,
                    .ends_line = nullptr,
                    .line_done = nullptr,
                    .line_ended = nullptr,
                    .typed_afresh = nullptr};
    steps.check_field = [&](std::size_t line, int column, std::string& value) -> std::optional<std::string> {
        if (column == line_position_field && !is_position(value))
            return "Positions: 1-9 P C 1B 2B 3B SS LF CF RF DH PH PR EH, CF-LF. Please re-enter.";
        if (column == line_order_field && !trim_right(value).empty() && text_number(value) < 1)
            return std::string(order_message);
        if (column != line_player_field) return std::nullopt;
        auto problem = resolve_player(ctx, roster, lines, line, value);
        show_team_list(ctx, roster, lines, list_page);
        return problem;
    };
    steps.ends_line = [](const Key& k, int) { return k == line_end_key; };
    steps.typed_afresh = [](int column) { return column == line_player_field || column == line_position_field; };
    steps.line_done = [&](std::size_t line, int column) { return done_after(values[line], column); };
    steps.line_ended = [&](std::size_t line, int column) {
        fill_rest(values[line]);
        sync();
        int next = line_player_field;
        if (line + 1 >= values.size()) {
            next = offer_next() && lines.size() > values.size() ? offered_start(lines.back()) : 0;
            if (next > 0) values.push_back(lines.back().cells);
            show_team_list(ctx, roster, lines, list_page);
        }
        at = next > 0 ? GridPlace{line + 1, next} : GridPlace{line, column};
        keep_draft(ctx, box);
        return next;
    };
    show_totals(ctx, values);
    if (lines.empty()) show_grid_page(ctx, layout, values, 0, steps);
    const GridEnd end = edit_grid(ctx, layout, values, at, steps);
    sync();
    // The line offered and never reached is no line.
    while (!lines.empty() && lines.back().offered && !played(lines.back())) lines.pop_back();
    show_hits_and_errors(ctx, box);
    return end;
}

// Where editing resumes after a refusal when the team is ended, or the box
// score given up.
struct Resume {
    GridPlace at;
    bool discard = false;
};

// The refusal of a played line (the way out offered), or the runs question
// answered N: where editing resumes; nothing when the team's lines may stand.
std::optional<Resume> team_refusal(Ctx& ctx, const BoxScore& box, int team, int runs) {
    const std::vector<BoxLine>& lines = *box.lines[static_cast<std::size_t>(team)];
    int typed_runs = 0, first_played = -1;
    bool runs_typed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!played(lines[i])) continue;
        if (first_played < 0) first_played = static_cast<int>(i);
        std::optional<LineRefusal> refusal;
        if (lines[i].record == 0)
            refusal =
                LineRefusal{"Line " + std::to_string(i + 1) + " needs its player. Strike a key.", line_player_field};
        else if (!is_position(lines[i].cells[line_position_field]))
            refusal = LineRefusal{player_name(*player_numbered(ctx.league, lines[i].record)) +
                                      ": POS is 1-9 or P C 1B 2B 3B SS LF CF RF DH PH PR EH. Strike a key.",
                                  line_position_field};
        else
            refusal = line_refusal(ctx.league, box, lines[i]);
        if (refusal) {
            attention_tone(ctx);
            show_message(ctx, message_row, refusal->message);
            return Resume{{i, refusal->column}, discard_offered(ctx)};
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
        if (!go_on) return Resume{{static_cast<std::size_t>(first_played), column_of_box_figure(box_figure::runs)}};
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
enum class Stage { game, visitors, visitors_pitching, home, home_pitching, question, discarded };

Stage after_pitching(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at, Stage before,
                     Stage next) {
    if (lines_of(ctx, box, team).empty()) return next;
    const GridEnd end = edit_team_pitching(ctx, box, team, side, at, [&] { return discard_offered(ctx); });
    if (end == GridEnd::abandoned) return Stage::discarded;
    if (end == GridEnd::above_first) return before;
    if (const auto resume = pitching_refused(ctx, box, team)) {
        at = *resume;
        if (discard_offered(ctx)) return Stage::discarded;
        return before == Stage::visitors ? Stage::visitors_pitching : Stage::home_pitching;
    }
    return next;
}

// A team's batting lines, then its check: the stage that follows.
struct Stages {
    Stage before, here, next;
};
Stage after_lines(Ctx& ctx, BoxScore& box, int team, std::string_view side, GridPlace& at, Stages s) {
    const int runs = team == box.visitors ? box.visitors_runs : box.home_runs;
    const GridEnd end = edit_team_lines(ctx, box, team, side, at);
    if (end == GridEnd::abandoned) return Stage::discarded;
    if (end == GridEnd::above_first) return s.before;
    const auto resume = team_refusal(ctx, box, team, runs);
    if (!resume) return s.next;
    at = resume->at;
    return resume->discard ? Stage::discarded : s.here;
}

}  // namespace

bool type_box_score(Ctx& ctx, BoxScore& box) {
    auto stage = static_cast<Stage>(std::clamp(box.stage, 0, static_cast<int>(Stage::home_pitching)));
    std::array<GridPlace, 2>&at = box.at, &pitching_at = box.pitching_at;
    paint_box_score(ctx, box);
    for (;;) {
        // Each part of the box score left is kept in the draft, and where it goes on.
        if (stage <= Stage::home_pitching && static_cast<int>(stage) != box.stage) {
            box.stage = static_cast<int>(stage);
            keep_draft(ctx, box);
        }
        switch (stage) {
            case Stage::game: stage = edit_game_fields(ctx, box) ? Stage::visitors : Stage::discarded; break;
            case Stage::visitors:
                stage = after_lines(ctx, box, box.visitors, "VISITORS", at[0],
                                    {Stage::game, Stage::visitors, Stage::visitors_pitching});
                break;
            case Stage::visitors_pitching:
                stage =
                    after_pitching(ctx, box, box.visitors, "VISITORS", pitching_at[0], Stage::visitors, Stage::home);
                break;
            case Stage::home:
                stage = after_lines(ctx, box, box.home, "HOME", at[1],
                                    {Stage::visitors_pitching, Stage::home, Stage::home_pitching});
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
            case Stage::discarded: return false;
        }
    }
}

namespace {

// The box score to type: the draft offered first (games/box_score_draft_offer.h),
// then a new one. Nothing when the draft is left for later.
std::optional<BoxScore> box_score_to_type(Ctx& ctx) {
    BoxScore fresh{.date = ctx.io.clock.date_text(), .drafted = true};
    fresh.regulation_innings = ctx.league.settings.innings_per_game;
    DraftOffer offer = offer_draft(ctx);
    if (offer.choice == DraftChoice::later) return std::nullopt;
    if (offer.choice == DraftChoice::go_on) return std::move(offer.box);
    return fresh;
}

// The change that stores the box score: a new game, or an edit's undo of
// its game and the corrected game.
BoxScoreChange change_of(Ctx& ctx, const BoxScore& box) {
    if (box.edited_game == 0) return new_game_change(ctx.league, box);
    const GameResult edited = *result_numbered(ctx.league.results, box.edited_game);
    return edit_game_change(ctx.league, edited, box);
}

// The box score typed until it is stored, its game number, or discarded, 0.
// The draft is kept once more with the game's number just before the store:
// a stop after the store reached the results leaves a draft the next read
// finds stored and removes, so no game is stored twice.
int typed_and_stored(Ctx& ctx, BoxScore& box) {
    for (;;) {
        if (!type_box_score(ctx, box)) {
            remove_draft(ctx, box);
            return 0;
        }
        const BoxScoreChange change = change_of(ctx, box);
        if (refused(ctx, change)) continue;
        if (box.edited_game == 0) schedule_unscheduled_game(ctx, box);
        box.storing_game = change.results.front().game;
        keep_draft(ctx, box);
        write_box_score_change(ctx, change);
        remove_draft(ctx, box);
        return box.storing_game;
    }
}

}  // namespace

void enter_box_scores(Ctx& ctx) {
    if (ctx.league.team_count < 2) {
        clear_screen(ctx);
        notify(ctx, 10, "A box score needs two teams in the league. Strike any key.");
        return;
    }
    for (;;) {
        std::optional<BoxScore> typed = box_score_to_type(ctx);
        if (!typed) return;
        BoxScore& box = *typed;
        // A box score begun afresh may start from a game of the schedule; a draft goes on as it was.
        if (box.visitors == 0 && box.home == 0 && offer_scheduled_game(ctx, box) == Offer::leave) return;
        const int game = typed_and_stored(ctx, box);
        if (game == 0) return;
        if (!ask_yes_no(ctx, message_row, "Game " + std::to_string(game) + " stored. Enter another box score? (Y/N)"))
            return;
    }
}

namespace {

// Whether the box score holds every pitching line of the stored game; an
// edit would otherwise take the lines it lacks out of the league. Only a
// file changed by hand has more than six lines a team, or a line of a team
// that did not play.
bool holds_every_pitching_line(Ctx& ctx, const BoxScore& box, int game) {
    const std::size_t stored = game_pitching_rows(ctx.league.pitching.rows, game).size();
    return typed_pitching(box, box.visitors).size() + typed_pitching(box, box.home).size() == stored;
}

}  // namespace

int edit_stored_game(Ctx& ctx, const GameResult& game) {
    BoxScore box = stored_box_score(ctx.league, game.game);
    box.drafted = true;
    if (!holds_every_pitching_line(ctx, box, game.game)) {
        error_tone(ctx);
        notify(ctx, message_row,
               "Game " + std::to_string(game.game) +
                   " has pitching lines a box score can't hold. Not edited. Strike a key.");
        return 0;
    }
    // Typed work first: starting the edit would write over the league's one draft.
    DraftOffer offer = offer_draft(ctx);
    if (offer.choice == DraftChoice::later) return 0;
    return typed_and_stored(ctx, offer.choice == DraftChoice::go_on ? offer.box : box);
}

}  // namespace dugout
