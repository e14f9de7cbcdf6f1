#pragma once
// Comma-separated values as RFC 4180 has them: a field holding a comma, a
// quote, CR or LF is put in quotes with its quotes doubled; rows end with
// CR LF, which the files' line writing adds. One reader for every CSV text
// the program reads (the game log, an import file).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text_lines.h"

namespace dugout {

std::string csv_field(std::string_view text);
// The fields joined by commas, without the line end.
std::string csv_row(const std::vector<std::string>& fields);

// The first characters of a field that a spreadsheet takes as the start of a
// formula: "=", "+", "-", "@", a tab, a CR.
bool begins_like_formula(std::string_view text);

// A field of a CSV file made for people to open in a spreadsheet. Text that
// begins like a formula is written as text: a single quote before it, inside
// the quotes, "'=HYPERLINK(...)", which a spreadsheet shows as the text it
// is; a plain number ("-3", "+1.5") stays as it is. Any other text is
// csv_field's. The program's own files (the game log) take csv_field.
std::string spreadsheet_field(std::string_view text);
std::string spreadsheet_row(const std::vector<std::string>& fields);

// A CSV file for people as its rows of fields, before any is written.
using CsvTable = std::vector<std::vector<std::string>>;
// The one writer of the CSV files made for people (every export): each row
// as spreadsheet_row writes it, so no file can leave a field unguarded.
std::vector<std::string> spreadsheet_lines(const CsvTable& table);

// One row as the reader hands it over. Fields are views into the text, or
// into `unquoted` for a quoted field; they live until the next row.
struct CsvRow {
    static constexpr std::size_t most_fields = 32;  // a row holding more is marked too_many
    std::array<std::string_view, most_fields> fields{};
    // A quoted field's text, for the field kept at its index; the last one
    // takes the quoted fields past most_fields, which are read and dropped,
    // so that reading them never moves a kept field's text.
    std::array<std::string, most_fields + 1> unquoted{};
    std::size_t count = 0;
    bool too_many = false;
    // What breaks the form, empty when nothing does: a quote inside a field
    // that is not quoted, text after a closing quote, a quoted field the text
    // ends inside.
    std::string_view problem;
    bool unclosed = false;  // the text ended inside a quoted field
    int line = 0;           // the line the row starts on, from 1
};

// Calls on_row(const CsvRow&) for every row, in order. A line ends in CR LF,
// LF or CR alone (platform/text_lines.h). Blanks around a quoted field are
// dropped. A quoted field may hold commas, quotes and line ends; one that the
// text ends inside makes the last row, with its problem.
//
// on_row may return a bool: false for a row it takes for no row (a damaged
// line). A row of more than one line that it refuses is read again as its
// first line alone, damaged, and reading goes on from the second: a stray
// quote costs one line, never the rest of the text.
template <class OnRow>
void for_each_csv_row(std::string_view text, OnRow on_row);

struct CsvFields {
    std::vector<std::string> fields;
    std::string problem;  // empty when the line reads as a row
};

// One line (without its end) read as a row; a quoted field left open is a
// problem there.
CsvFields read_csv_line(std::string_view line);

namespace csv_detail {

struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;
};

inline bool line_end_at(std::string_view text, std::size_t at) { return text[at] == '\n' || text[at] == '\r'; }

// The place of the next comma or line end, or the end.
inline std::size_t field_end(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] != ',' && !line_end_at(text, at)) ++at;
    return at;
}

// The place after the comma or the line end at `at` (CR LF counting as one).
inline std::size_t after_separator(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

// Reads one field into the row; false when the text ended inside a quoted field.
bool read_field(Cursor& c, CsvRow& row, std::string_view& field, bool& quoted);

// Whether the caller took the row: what on_row returns, or true when it returns nothing.
template <class OnRow>
bool offer(OnRow& on_row, const CsvRow& row) {
    if constexpr (std::is_same_v<decltype(on_row(row)), bool>) {
        return on_row(row);
    } else {
        on_row(row);
        return true;
    }
}

}  // namespace csv_detail

template <class OnRow>
void for_each_csv_row(std::string_view text, OnRow on_row) {
    csv_detail::Cursor c{text};
    CsvRow row;
    row.line = 1;
    bool after_comma = false;  // a comma at the very end leaves one empty field
    std::size_t row_start = 0;
    while (c.at < text.size() || after_comma) {
        std::string_view field;
        bool quoted = false;
        const bool closed = csv_detail::read_field(c, row, field, quoted);
        const bool row_ends = !closed || c.at >= text.size() || csv_detail::line_end_at(text, c.at);
        if (row.count < CsvRow::most_fields)
            row.fields[row.count++] = field;
        else
            row.too_many = true;
        c.at = csv_detail::after_separator(text, c.at);  // the comma or the line end
        after_comma = !row_ends;
        if (!row_ends) continue;
        const std::size_t second_line = csv_detail::offer(on_row, row) ? c.at : next_line_start(text, row_start);
        if (second_line != std::string_view::npos && second_line < c.at) {
            // Refused, and more than one line: only the first was damaged; read on after it.
            c.at = second_line;
            c.line = row.line;
        } else if (!closed) {
            return;
        }
        ++c.line;
        row.count = 0;
        row.too_many = false;
        row.problem = {};
        row.unclosed = false;
        row.line = c.line;
        row_start = c.at;
    }
}

}  // namespace dugout
