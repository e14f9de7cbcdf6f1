#include "forms/grid_run.h"

#include <algorithm>
#include <utility>

#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/form_run.h"

namespace dugout {
namespace {

int column_count(const GridLayout& layout) { return static_cast<int>(layout.columns.size()); }

std::size_t page_of(const GridLayout& layout, std::size_t line) {
    return line / static_cast<std::size_t>(layout.lines_per_page);
}

// A line's fields where the line stands on its page.
void place_line(FormRun& run, const GridLayout& layout, std::size_t line) {
    const int offset = static_cast<int>(line % static_cast<std::size_t>(layout.lines_per_page));
    for (int k = 1; k <= run.field_count; ++k) {
        run.fields[k] = layout.columns[static_cast<std::size_t>(k - 1)];
        run.fields[k].row += offset;
    }
}

struct Grid {
    FormRun& run;
    const GridLayout& layout;
    std::vector<FieldValues>& values;
    const GridSteps& steps;
    GridPlace at;
    std::size_t shown_page = SIZE_MAX;
    bool fresh = false;  // no key in the field since it was taken up
};

void show_page(Grid& g) {
    const std::size_t page = page_of(g.layout, g.at.line);
    if (page == g.shown_page) return;
    show_grid_page(g.run.ctx, g.layout, g.values, g.at.line, g.steps);
    g.shown_page = page;
}

// Editing goes on at the place: its page shown, its line's values in the run.
void go_to(Grid& g, GridPlace place) {
    g.at = place;
    show_page(g);
    place_line(g.run, g.layout, g.at.line);
    g.run.field_values = g.values[g.at.line];
    g.run.current_field = g.at.column;
    g.run.leave_field = false;
    take_up_field(g.run);
    g.fresh = true;
}

std::size_t last_line(const Grid& g) { return g.values.size() - 1; }

// Where a key that moves in the grid goes from here; nothing for Up on the
// first line, which leaves the grid.
std::optional<GridPlace> moved(const Grid& g, const Key& k) {
    const int columns = column_count(g.layout);
    const auto per_page = static_cast<std::size_t>(g.layout.lines_per_page);
    GridPlace to = g.at;
    if (k == key::up) {
        if (to.line == 0) return std::nullopt;
        --to.line;
    } else if (k == key::down) {
        to.line = std::min(to.line + 1, last_line(g));
    } else if (k == extended_key(key::scan_page_up)) {
        to.line = to.line >= per_page ? to.line - per_page : 0;
    } else if (k == extended_key(key::scan_page_down)) {
        to.line = std::min(to.line + per_page, last_line(g));
    } else if (k == key::tab) {
        if (to.column < columns) {
            ++to.column;
        } else if (to.line < last_line(g)) {
            ++to.line;
            to.column = 1;
        }
    } else if (k == key::shift_tab) {
        if (to.column > 1) {
            --to.column;
        } else if (to.line > 0) {
            --to.line;
            to.column = columns;
        }
    }
    return to;
}

// Left (or Backspace) that the field editor would not move with: on a
// number's blank or sign, or on a field's first position. In a grid of
// mostly blank numbers it goes back a field, as Shift-Tab does.
bool left_leaves_field(const FormRun& run, const Key& k) {
    if (k != key::left && k != key::backspace) return false;
    const FieldDef& f = run.fields[run.current_field];
    const std::string& value = run.field_values[run.current_field];
    const char under = value.size() >= static_cast<std::size_t>(run.cursor_pos)
                           ? value[static_cast<std::size_t>(run.cursor_pos - 1)]
                           : ' ';
    return run.cursor_pos <= 1 || (f.type == 'N' && (under == ' ' || under == '+' || under == '-'));
}

bool moves_in_grid(const Key& k) {
    return k == key::up || k == key::down || k == key::tab || k == key::shift_tab ||
           k == extended_key(key::scan_page_up) || k == extended_key(key::scan_page_down);
}

// Where the field editor went when it left a field: on along the line, or
// from its last field to the next line's first, from its first back to the
// line before's last; the grid's first and last field lead nowhere.
GridPlace after_leave(const Grid& g) {
    const int columns = column_count(g.layout);
    const int from = g.run.last_field, to = g.run.current_field;
    GridPlace place = g.at;
    if (from == columns && to == 1 && columns > 1) {
        if (g.at.line < last_line(g)) {
            ++place.line;
            place.column = 1;
        } else {
            place.column = columns;
        }
    } else if (from == 1 && to == columns && columns > 1) {
        if (g.at.line > 0) {
            --place.line;
            place.column = columns;
        } else {
            place.column = 1;
        }
    } else {
        place.column = to;
    }
    return place;
}

// The first field of the grid that fails its check, with the refusal.
std::optional<std::pair<GridPlace, std::string>> first_problem(const Grid& g) {
    for (std::size_t line = 0; line < g.values.size(); ++line)
        for (int k = 1; k <= column_count(g.layout); ++k)
            if (auto problem = field_problem(g.layout.columns[static_cast<std::size_t>(k - 1)],
                                             g.values[line][static_cast<std::size_t>(k)]))
                return std::make_pair(GridPlace{line, k}, std::move(*problem));
    return std::nullopt;
}

// A line's fields written again, after the command changed its values.
void show_line(Grid& g, std::size_t line) {
    const int offset = static_cast<int>(line % static_cast<std::size_t>(g.layout.lines_per_page));
    for (std::size_t k = 0; k < g.layout.columns.size(); ++k) {
        const FieldDef& f = g.layout.columns[k];
        write_at(g.run.ctx, f.row + offset, f.column, ColourPair{f.fg, f.bg}, g.values[line][k + 1]);
    }
}

// The command's own check of the field being left; false (the refusal
// shown, the cursor back in the field) when it refuses.
bool field_checked(Grid& g) {
    if (!g.steps.check_field) return true;
    std::string& value = g.values[g.at.line][static_cast<std::size_t>(g.at.column)];
    value = g.run.field_values[g.at.column];
    const auto problem = g.steps.check_field(g.at.line, g.at.column, value);
    g.run.field_values[g.at.column] = value;
    show_line(g, g.at.line);
    if (!problem) return true;
    g.run.current_field = g.at.column;
    show_field_error(g.run, *problem);
    take_up_field(g.run);
    return false;
}

// The line ended where editing stands: the command fills it and makes the
// next one; editing goes on there, or stays when there is none.
void end_line(Grid& g) {
    const std::size_t line = g.at.line;
    g.values[line] = g.run.field_values;
    const int column = g.steps.line_ended ? g.steps.line_ended(line, g.at.column) : 1;
    show_line(g, line);
    if (g.steps.values_changed) g.steps.values_changed();
    if (column > 0 && line + 1 < g.values.size()) {
        go_to(g, {line + 1, column});
        show_line(g, line + 1);  // a line the command just made is on no page shown yet
        take_up_field(g.run);
    } else {
        go_to(g, g.at);
    }
}

// The cursor back where editing stands, after the command wrote elsewhere.
void back_to_field(FormRun& run) {
    const FieldDef& f = run.fields[run.current_field];
    run.ctx.io.console.locate(f.row, f.column + run.cursor_pos - 1);
}

}  // namespace

void show_grid_page(Ctx& ctx, const GridLayout& layout, const std::vector<FieldValues>& values, std::size_t line,
                    const GridSteps& steps) {
    const auto per_page = static_cast<std::size_t>(layout.lines_per_page);
    const std::size_t first = page_of(layout, line) * per_page;
    steps.show_page(first);
    for (std::size_t l = first; l < std::min(first + per_page, values.size()); ++l) {
        const int offset = static_cast<int>(l - first);
        for (std::size_t k = 0; k < layout.columns.size(); ++k) {
            const FieldDef& f = layout.columns[k];
            write_at(ctx, f.row + offset, f.column, ColourPair{f.fg, f.bg}, values[l][k + 1]);
        }
    }
}

GridEnd edit_grid(Ctx& ctx, const GridLayout& layout, std::vector<FieldValues>& values, GridPlace& at,
                  const GridSteps& steps) {
    if (values.empty()) return GridEnd::done;
    FormRun run{.ctx = ctx, .exit_keys = "\x1b", .field_count = column_count(layout)};
    Grid g{run, layout, values, steps, at};
    g.at.line = std::min(g.at.line, last_line(g));
    g.at.column = std::clamp(g.at.column, 1, run.field_count);
    ctx.io.console.video_on();
    ctx.io.console.block_cursor();
    go_to(g, g.at);
    for (;;) {
        Key k = ctx.io.keyboard.wait();
        if (steps.own_key && steps.own_key(k)) {
            back_to_field(run);
            continue;
        }
        if (steps.ends_line && steps.ends_line(k, g.at.column)) {
            clear_field_error(run);
            if (!validate_field(run)) {
                take_up_field(run);
                continue;
            }
            if (field_checked(g)) end_line(g);
            continue;
        }
        if (left_leaves_field(run, k)) k = key::shift_tab;
        if (moves_in_grid(k)) {
            clear_field_error(run);
            if (!validate_field(run)) {
                take_up_field(run);
                continue;
            }
            if (!field_checked(g)) continue;
            const std::optional<GridPlace> to = moved(g, k);
            if (!to) {
                at = g.at;
                return GridEnd::above_first;
            }
            go_to(g, *to);
            continue;
        }
        const bool fresh = std::exchange(g.fresh, false);
        if (fresh && steps.typed_afresh && k.size() == 1 && k[0] > ' ' && k[0] < 0x7f &&
            steps.typed_afresh(g.at.column)) {
            const FieldDef& f = run.fields[run.current_field];
            run.field_values[run.current_field] = std::string(static_cast<std::size_t>(f.length), ' ');
        }
        edit_key(run, k);
        values[g.at.line] = run.field_values;
        if (steps.values_changed) {
            steps.values_changed();
            back_to_field(run);  // the totals were written away from it
        }
        if (run.leave_form) {
            run.leave_form = false;
            if (const auto problem = first_problem(g)) {
                go_to(g, problem->first);
                if (!steps.refused_at_end) {
                    show_field_error(run, problem->second);
                } else {
                    show_field_message(run, problem->second);
                    if (steps.refused_at_end()) {
                        at = g.at;
                        return GridEnd::abandoned;
                    }
                }
                take_up_field(run);
                continue;
            }
            at = g.at;
            return GridEnd::done;
        }
        if (!run.leave_field) continue;
        if (!field_checked(g)) continue;
        const GridPlace to = after_leave(g);
        const bool forward = k == key::enter || k == key::down;
        const bool past_last = run.last_field == column_count(layout) && run.current_field == 1;
        if ((past_last && steps.line_ended) ||
            (forward && steps.line_done && steps.line_done(g.at.line, g.at.column))) {
            end_line(g);
            continue;
        }
        go_to(g, to);
    }
}

}  // namespace dugout
