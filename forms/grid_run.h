#pragma once
// A grid of fields: lines that all hold the same fields, a page of lines on
// the screen at a time (a box score's players' lines). The field editor edits
// each field as in any form: a number is typed from the right and a full one
// moves on. The grid moves between the fields: Enter, Tab and Right past a
// field's end to the next field, the last field of a line to the first of
// the next line; Left from a field's first position (or from a number's
// blank, where the field editor would not move) and Shift-Tab back; Up
// and Down to the same field of the line above or below; PgUp and PgDn a page
// up or down; Esc ends the grid once every field passes its check. Leaving a
// field runs its check first, as in a form.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/field_def.h"
#include "forms/form_run_state.h"

namespace dugout {

struct GridLayout {
    std::span<const FieldDef> columns;  // a line's fields; their row is that of a page's first line
    int lines_per_page = 1;
};

// Where editing stands: a line (from 0) and a field of it (from 1).
struct GridPlace {
    std::size_t line = 0;
    int column = 1;
};

// The command's own parts of the screen around the grid.
struct GridSteps {
    // Shows the page from its first line: blanks the page's rows and writes
    // what stands beside the fields (the grid then writes the fields).
    std::function<void(std::size_t first_line)> show_page;
    // After every key that reached a field: what follows from the values (totals).
    std::function<void()> values_changed;
    // After a field refused at Esc, its message on the message row: waits for
    // the key that takes it away, true when the command gives up its values
    // (the grid then ends as abandoned). Without it, any key takes it away.
    std::function<bool()> refused_at_end;
    // A key the command takes before the grid (true when it did): the grid
    // then puts the cursor back in its field.
    std::function<bool(const Key&)> own_key;
    // A field's own check beyond its limits, when it is left: it may rewrite
    // the value (a player's number becomes his name); a refusal keeps the
    // cursor in the field. Without it, the limits alone.
    std::function<std::optional<std::string>(std::size_t line, int column, std::string& value)> check_field;
    // The key that ends a line where it stands (the command fills the rest),
    // and the field Enter leaves after which the line is done (its last
    // typed one, the rest 0): both go on to the next line.
    std::function<bool(const Key&, int column)> ends_line;
    std::function<bool(std::size_t line, int column)> line_done;
    // A line ended: the command fills its rest and makes the next line (it
    // may add one to the values); the field of the next line to take up, 0
    // when there is none.
    std::function<int(std::size_t line, int column)> line_ended;
    // The text fields that a first character typed empties before it, as a
    // number's first digit replaces it (a player's name, a position).
    std::function<bool(int column)> typed_afresh;
};

enum class GridEnd {
    done,         // Esc, every field passing its check
    above_first,  // Up on the first line: the command's fields above the grid
    abandoned     // refused_at_end gave the values up
};

// Edits the values (one FieldValues a line, fields 1 to the columns' count)
// from `at` on; `at` is left where editing stood. With no line at all the
// grid ends at once.
GridEnd edit_grid(Ctx& ctx, const GridLayout& layout, std::vector<FieldValues>& values, GridPlace& at,
                  const GridSteps& steps);

// Shows the page that holds `line`, its values included, as edit_grid does.
void show_grid_page(Ctx& ctx, const GridLayout& layout, const std::vector<FieldValues>& values, std::size_t line,
                    const GridSteps& steps);

}  // namespace dugout
